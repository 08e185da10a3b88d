#pragma once
#include <QDialog>
#include <array>
#include <string>

#include "platform/qt/Ui.h"
#include "platform/qt/WindowKit.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace context {
struct AppContext;
}

namespace editors {

// The twenty voice messages, five to a page, each shown as its words. A click
// on a message opens the word-construction dialog; a changed text is stored at
// once, so the window has OK only.
class Voice : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit Voice(context::AppContext& ctx);

    // Public methods.
    void LoadMessages();
    static int CountSpaces(const std::string& ST);
    static int CountWords(const std::string& ST);
    void SaveVoice(int Index);

    // Event handlers.
    void Form_Activate() override;
    void cmdOK_Click();
    void lblMess_Click(int Index);
    void optVocSelect_Click(int Index);

    static constexpr int kHelpTopic = 50;
    static constexpr int kPages = 4;
    static constexpr int kRows = 5;

    QGroupBox* Frame1;  // "Message Group Select"
    std::array<QRadioButton*, kPages> optVocSelect;
    std::array<QLabel*, kRows> Label1;
    std::array<platform::ClickLabel*, kRows> lblMess;
    QPushButton* cmdOK;
    QPlainTextEdit* Text1;

    // Index of the first message shown: 0, 5, 10 or 15.
    int MessageOffset = 0;

private:
    void build();
    void wire();
    void Form_Load();

    context::AppContext& ctx_;
};

}  // namespace editors
