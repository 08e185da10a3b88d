/*
 * Shows one tab per zone, each with kZoneChannels check boxes for its channels. GetZones decodes
 * each zone's text in ctx_.config.ZoneBits into the boxes at every activation. SaveZones encodes
 * the boxes back with ZoneText. Saving happens on OK and when the window loses activation while
 * still shown.
 */
#include "editors/Zones.h"

#include <QCheckBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "context/AppContext.h"
#include "context/HelpText.h"
#include "editors/EditorKit.h"
#include "editors/logic/Captions.h"
#include "platform/qt/HelpBox.h"
#include "platform/qt/WindowKit.h"

namespace editors {

Zones::Zones(context::AppContext& ctx) : ctx_(ctx) {
    buildControls();
    wire();
}

void Zones::buildControls() {
    platform::setUpDialog(*this, "Zones", " DAD-370 Zone Channels");

    SSActiveTabs1 = platform::named(new QTabWidget(this), "SSActiveTabs1");
    // All eight zone tabs in view at once.
    SSActiveTabs1->tabBar()->setUsesScrollButtons(false);
    for (int z = 1; z <= model::kZones; ++z) {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        for (int c = 0; c < kZoneChannels; ++c) {
            auto* box = new QCheckBox(QString::fromStdString(ZoneChannelCaption(z, c)), page);
            // Zones are counted from 1 in names and captions and from 0 in the array; for example,
            // zone 3 channel 0 is chkZone[2][0], named "chkZone3" with index 0.
            chkZone[z - 1][c] = platform::named(box, QString("chkZone%1").arg(z), c);
            column->addWidget(box, 0, Qt::AlignLeft);
        }
        column->addStretch();
        SSActiveTabs1->addTab(page, QString("Zone %1").arg(z));
    }

    Text1 = makeHelpBox(this, "Zones Help", 220);
    cmdOK = makeOKButton(this, "cmdOK");

    layOutEditor(*this, *SSActiveTabs1, *Text1, *cmdOK);
}

void Zones::wire() {
    connect(cmdOK, &QPushButton::clicked, this, &Zones::cmdOK_Click);
}

void Zones::GetZones() {
    for (int z = 0; z < model::kZones; ++z) {
        // Decodes the zone's stored text into one flag per channel.
        const auto channels = ZoneChannels(ctx_.config.ZoneBits[z]);
        for (int c = 0; c < kZoneChannels; ++c)
            chkZone[z][c]->setChecked(channels[c]);
    }
}

void Zones::SaveZones() {
    for (int z = 0; z < model::kZones; ++z) {
        // Value-initialised to all false before each channel is read from its box.
        std::array<bool, kZoneChannels> channels{};
        for (int c = 0; c < kZoneChannels; ++c)
            channels[c] = chkZone[z][c]->isChecked();
        ctx_.config.ZoneBits[z] = ZoneText(channels);
    }
}

void Zones::Form_Activate() {
    GetZones();
    // Help topic 10 is shown beside the tabs.
    Text1->setPlainText(platform::HelpBoxText(context::GetHelpText(10)));
}

void Zones::cmdOK_Click() {
    // The boxes are read into the model before the window is unloaded.
    SaveZones();
    ctx_.forms.unload(*this);
    ctx_.pacer.pump();
}

void Zones::Form_Deactivate() {
    SaveZones();
}

void Zones::changeEvent(QEvent* event) {
    // The base handler runs first, so Qt's own handling of the change is kept.
    QDialog::changeEvent(event);
    // Only a window still on screen is deactivated; one being closed through
    // its frame commits nothing. The deactivation of a window being hidden can
    // come while it still counts as visible, so ask whether it is hidden.
    if (event->type() == QEvent::ActivationChange && !isHidden() && !isActiveWindow())
        Form_Deactivate();
}

}  // namespace editors
