#pragma once
#include <QDialog>
#include <array>

#include "editors/logic/ZoneRules.h"
#include "model/Config.h"
#include "platform/qt/Ui.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace context {
struct AppContext;
}

namespace editors {

// The zone channels: one tab per zone with its eight channel switches. The
// switches are reloaded from the model at each activation and written back on
// OK and when the window loses activation.
class Zones : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit Zones(context::AppContext& ctx);

    void GetZones();
    void SaveZones();

    void cmdOK_Click();
    void Form_Activate() override;
    void Form_Deactivate();

    QTabWidget* SSActiveTabs1;
    // chkZone[z - 1][c] is the system's chkZone<z>(c): channel c + 1 of zone z.
    std::array<std::array<QCheckBox*, kZoneChannels>, model::kZones> chkZone;
    QPlainTextEdit* Text1;
    QPushButton* cmdOK;

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void wire();

    context::AppContext& ctx_;
};

}  // namespace editors
