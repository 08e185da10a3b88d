#pragma once
#include <QDialog>
#include <memory>

#include "context/QtItemList.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace context {
struct AppContext;
}

namespace editors {

// The courtesy tones' picker: a frequency and a time, picked or typed. The tone
// window fills its lists, puts the texts in, shows it and reads the texts back;
// it is made once and only ever hidden, so lists and texts survive.
class ToneSet : public QDialog {
    Q_OBJECT
public:
    explicit ToneSet(context::AppContext& ctx);

    void cmdOK_Click();
    // The tone window reads the texts right after the picker closes, so a
    // close through the frame keeps them, as OK does.
    void reject() override;

    // Shows text in a combo's text field, with its item selected when it has one.
    static void ShowText(QComboBox& box, const QString& text);

    QGroupBox* frameTone;
    QComboBox* cmbToneFreq;
    QGroupBox* frameDly;
    QComboBox* cmbToneDly;
    QPushButton* cmdOK;

    // The lists as the vocabulary fills see them.
    std::unique_ptr<context::ComboItemList> cmbToneFreqItems;
    std::unique_ptr<context::ComboItemList> cmbToneDlyItems;
};

}  // namespace editors
