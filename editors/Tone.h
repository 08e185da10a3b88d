#pragma once
#include <QDialog>
#include <array>
#include <string>

#include "model/Config.h"
#include "platform/qt/Ui.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace context {
struct AppContext;
}
namespace platform {
class ClickLabel;
}

namespace editors {

// The eight courtesy tones, one tab each. A click on a tone or a gap opens the
// picker and puts the pick into the model at once; OK, and any other close,
// rebuilds the stored lines from the picks.
class Tone : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit Tone(context::AppContext& ctx);

    static std::string RevDisplayDelay(const std::string& SEL);
    static std::string DisplayDelay(const std::string& SEL);
    void LoadTones();
    static std::string DisplayTone(const std::string& SEL);
    static std::string RevToneDisplay(const std::string& SEL);
    void SaveTones();

    void cmdClear_Click();
    void cmdOK_Click();
    void Form_Activate() override;
    void Form_Load();
    void lblDly1_Click(int Index);
    void lblDly2_Click(int Index);
    void lblTone1_Click(int Index);
    void lblTone2_Click(int Index);
    void lblTone3_Click(int Index);

    // Picks are in the model already; a close through the frame saves the
    // lines as OK does, so the records and the lines never disagree.
    void reject() override;

    using Labels = std::array<QLabel*, model::kCourtesyTones>;
    using ClickLabels = std::array<platform::ClickLabel*, model::kCourtesyTones>;

    QTabWidget* SSActiveTabs1;
    ClickLabels lblTone1;
    Labels lblT1Dly;
    ClickLabels lblDly1;
    ClickLabels lblTone2;
    Labels lblT2Dly;
    ClickLabels lblDly2;
    ClickLabels lblTone3;
    Labels lblT3Dly;
    QLabel* lblHeading;
    std::array<QLabel*, 5> lblColumn;
    QPushButton* cmdClear;
    QPushButton* cmdOK;
    QPlainTextEdit* Text1;

private:
    using Field = std::string model::CourtesyTone::*;

    void buildControls();
    void wire();
    // Picks tone K's frequency and length, or a gap's time, for tone Index.
    void pickTone(const ClickLabels& toneLabels, const Labels& lengthLabels, Field tone,
                  Field length, int Index);
    void pickGap(const ClickLabels& gapLabels, Field gap, int Index);

    context::AppContext& ctx_;
};

}  // namespace editors
