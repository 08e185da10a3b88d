/*
 * Drives the zone-channel window through both its menu entry and its toolbar tool. It checks the
 * tab and checkbox captions and the help text, then which ways of leaving the window write
 * ZoneBits. OK and losing activation store the switches, while closing through the frame does not.
 * Each zone is held as eight '0'/'1' characters, where character c is checkbox c. The upload packs
 * character c of a zone into bit c of that zone's byte.
 */
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "context/HelpText.h"
#include "editors/Zones.h"
#include "editors/logic/Captions.h"
#include "platform/qt/HelpBox.h"
#include "support/editor/EditorFixture.h"
#include "transfer/MemoryImage.h"

namespace {

using testing_support::EditorTest;

class ZonesWindow : public EditorTest {};

TEST_F(ZonesWindow, ShowsTheStoredBitsAndOKStoresEightBitsPerZoneEverywhere) {
    startWithDefaults();
    // In "1x1", only characters 0 and 2 are '1', so boxes 0 and 2 show checked. OK then rewrites
    // the zone as the full "10100000".
    ctx->config.ZoneBits[0] = "1x1";  // odd text from a hand-edited file
    ctx->config.ZoneBits[1] = "00000000";
    ctx->config.ZoneBits[7] = "11111111";

    ASSERT_TRUE(fromMenu("mnuZones", [&](QDialog& d) {
        auto& w = dynamic_cast<editors::Zones&>(d);
        EXPECT_EQ(w.windowTitle(), " DAD-370 Zone Channels");
        EXPECT_EQ(w.Text1->toPlainText().toStdString(),
                  platform::HelpBoxText(context::GetHelpText(10)).toStdString());
        ASSERT_EQ(w.SSActiveTabs1->count(), 8);
        for (int z = 1; z <= 8; ++z) {
            EXPECT_EQ(w.SSActiveTabs1->tabText(z - 1), QString("Zone %1").arg(z));
            for (int c = 0; c < 8; ++c)
                EXPECT_EQ(
                    control<QCheckBox>(w, QString("chkZone%1").arg(z), c).text().toStdString(),
                    editors::ZoneChannelCaption(z, c));
        }
        EXPECT_TRUE(control<QCheckBox>(w, "chkZone1", 0).isChecked());
        EXPECT_FALSE(control<QCheckBox>(w, "chkZone1", 1).isChecked());
        EXPECT_TRUE(control<QCheckBox>(w, "chkZone1", 2).isChecked());
        EXPECT_TRUE(control<QCheckBox>(w, "chkZone8", 7).isChecked());
        screenshot(w, "Zones-zone1");

        w.SSActiveTabs1->setCurrentIndex(1);
        // Checking box 2 of zone 2 turns "00000000" into "00100000".
        click(w, "chkZone2", 2);
        screenshot(w, "Zones-zone2");
        w.SSActiveTabs1->setCurrentIndex(3);
        screenshot(w, "Zones-zone4");
        w.SSActiveTabs1->setCurrentIndex(4);
        screenshot(w, "Zones-zone5");
        click(w, "cmdOK");
    }));

    EXPECT_EQ(ctx->config.ZoneBits[0], "10100000");
    EXPECT_EQ(ctx->config.ZoneBits[1], "00100000");
    EXPECT_EQ(ctx->config.ZoneBits[7], "11111111");
    EXPECT_FALSE(ctx->forms.isLoaded<editors::Zones>()) << "OK unloads the window";
    EXPECT_EQ(savedAndReadBack().ZoneBits, ctx->config.ZoneBits);
    const auto image = uploadImage();
    // "10100000" has ones at characters 0 and 2, giving 0b00000101. "00100000" gives 0b00000100.
    EXPECT_EQ(image[transfer::layout::kZoneBytes + 0], 0b00000101);
    EXPECT_EQ(image[transfer::layout::kZoneBytes + 1], 0b00000100);
}

TEST_F(ZonesWindow, ClosingThroughTheFrameStoresNothingAndTheToolReopensFromTheModel) {
    startWithDefaults();
    const auto before = ctx->config.ZoneBits;
    ASSERT_TRUE(fromTool("ID_Zones", [&](QDialog& w) {
        // The frame close discards the change, and the reopened window checks the box from the
        // model value.
        click(w, "chkZone3", 0);
        w.close();
    }));
    EXPECT_EQ(ctx->config.ZoneBits, before);

    ASSERT_TRUE(fromTool("ID_Zones", [&](QDialog& w) {
        EXPECT_EQ(control<QCheckBox>(w, "chkZone3", 0).isChecked(), before[2][0] == '1');
        click(w, "cmdOK");
    }));
}

TEST_F(ZonesWindow, LosingActivationStoresTheSwitches) {
    startWithDefaults();
    ctx->config.ZoneBits[2] = "00000000";
    ASSERT_TRUE(fromMenu("mnuZones", [&](QDialog& w) {
        // The window must be active first so that the switch to another window below counts as a
        // loss of activation.
        w.activateWindow();
        QApplication::processEvents();
        click(w, "chkZone3", 0);
        EXPECT_EQ(ctx->config.ZoneBits[2], "00000000") << "nothing stored while it is active";

        // Another window takes the activation, as when the user switches away.
        QWidget other;
        other.show();
        other.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(ctx->config.ZoneBits[2], "10000000");

        // Back in the window, a change then closed through the frame stays out.
        w.activateWindow();
        QApplication::processEvents();
        // This second change is discarded by the frame close, so only the first change, stored on
        // deactivation, remains.
        click(w, "chkZone3", 1);
        w.close();
        QApplication::processEvents();
    }));
    EXPECT_EQ(ctx->config.ZoneBits[2], "10000000");
}

}  // namespace
