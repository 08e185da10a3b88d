/*
 * Checks ComboItemList and ListWidgetItemList, the ItemList adapters over QComboBox and
 * QListWidget, by running the vocabulary fills through them. Codes must land under kItemDataRole,
 * and help lines must carry no data. A fill must leave no entry selected and must emit no index,
 * text or row change signal. The spies are created after each widget's starting state is set, so
 * they count only signals from the fill.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <ostream>

#include "context/QtItemList.h"
#include "vocabulary/CommandHelp.h"
#include "vocabulary/OptionLists.h"
#include "vocabulary/VoiceWords.h"

// Readable failure messages for texts of the widgets.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

using context::ComboItemList;
using context::kItemDataRole;
using context::ListWidgetItemList;

namespace {

// Text typed into an editable combo, which must survive the help fill.
const QString kCaption = "Macro Pointer Listing.  Click for display  ---->";

TEST(ComboItemList, HelpLinesKeepTheEditableBoxsCaptionAndCarryNoData) {
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText(kCaption);
    QSignalSpy indexChanges(&combo, &QComboBox::currentIndexChanged);
    QSignalSpy textChanges(&combo, &QComboBox::currentTextChanged);

    ComboItemList list(combo);
    vocabulary::FillCommandHelpList(list);

    // There are 179 help lines and none is selected. The caption stays the shown text, and the
    // last line is four blanks.
    ASSERT_EQ(combo.count(), 179);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentText(), kCaption);
    EXPECT_EQ(combo.itemText(0), " 1110 = Port #1 Transmitter OFF");
    EXPECT_EQ(combo.itemText(178), "    ");
    // Help lines get no setItemData call, so no item holds data under kItemDataRole.
    for (int i = 0; i < combo.count(); ++i)
        EXPECT_FALSE(combo.itemData(i, kItemDataRole).isValid()) << i;
    EXPECT_EQ(indexChanges.count(), 0);
    EXPECT_EQ(textChanges.count(), 0);
}

TEST(ComboItemList, AFillLeavesNothingSelectedAndCodesAsItemData) {
    QComboBox combo;
    combo.addItems({"old", "older"});
    // The starting selection makes the fill's clear matter: the index must become -1 without a
    // currentIndexChanged signal.
    combo.setCurrentIndex(1);
    QSignalSpy indexChanges(&combo, &QComboBox::currentIndexChanged);

    ComboItemList list(combo);
    vocabulary::FillToneFrequencies(list);
    vocabulary::FillToneFrequencies(list);

    ASSERT_EQ(combo.count(), 33);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentText(), "");
    EXPECT_EQ(indexChanges.count(), 0);
    for (int code = 0; code < 33; ++code)
        EXPECT_EQ(combo.itemData(code, kItemDataRole).toInt(), code);
    EXPECT_EQ(combo.itemText(1), "207");
    // newIndex reports the last added row, which is 32 after 33 entries.
    EXPECT_EQ(list.newIndex(), 32);
}

TEST(ComboItemList, EmptyingAnEditableBoxAlsoEmptiesItsShownText) {
    QComboBox cw, mute;
    cw.setEditable(true);
    mute.setEditable(true);
    cw.addItem("x");
    cw.setEditText("typed");
    mute.setEditText("typed");

    ComboItemList cwList(cw), muteList(mute);
    // On an editable box, clear also empties the edit text, and newIndex on an empty box is -1.
    cwList.clear();
    EXPECT_EQ(cw.count(), 0);
    EXPECT_EQ(cw.currentText(), "");
    EXPECT_EQ(cwList.newIndex(), -1);

    vocabulary::FillCWFrequencies(cwList, muteList);
    EXPECT_EQ(cw.count(), 32);
    EXPECT_EQ(mute.count(), 33);
    // mute had no items, yet its typed text is gone too, because the fill clears it.
    EXPECT_EQ(cw.currentText(), "");
    EXPECT_EQ(mute.currentText(), "");
    EXPECT_EQ(cw.itemText(0), "207");
    EXPECT_EQ(mute.itemText(1), "207");
    EXPECT_EQ(cw.itemData(0, kItemDataRole).toInt(), 1);
    EXPECT_EQ(mute.itemData(1, kItemDataRole).toInt(), 1);
}

TEST(ComboItemList, LoadsTheThreeWordLists) {
    QComboBox voice, call, special;
    ComboItemList voiceList(voice), callList(call), specialList(special);
    vocabulary::VoiceWords table;
    vocabulary::LoadVoiceWords(table, voiceList, callList, specialList);
    // Loading twice shows that the combos are cleared before each load as well.
    vocabulary::LoadVoiceWords(table, voiceList, callList, specialList);

    EXPECT_EQ(voice.count(), 284);
    EXPECT_EQ(call.count(), 36);
    EXPECT_EQ(special.count(), 6);
    EXPECT_EQ(voice.itemText(208), "Tone");
    EXPECT_EQ(voice.itemData(208, kItemDataRole).toInt(), 854);
    EXPECT_EQ(call.itemText(35), "9");
    EXPECT_EQ(special.itemData(5, kItemDataRole).toInt(), 963);
    EXPECT_EQ(voice.currentIndex(), -1);
}

TEST(ComboItemList, RefusesItemDataForAMissingEntry) {
    QComboBox combo;
    ComboItemList list(combo);
    // An empty box has no row 0, so setting data there throws std::out_of_range.
    EXPECT_THROW(list.setItemData(0, 1), std::out_of_range);
}

TEST(ListWidgetItemList, FillsTheCharacterListWithoutSelectingAnEntry) {
    QListWidget widget;
    widget.addItem("old");
    widget.setCurrentRow(0);
    QSignalSpy rowChanges(&widget, &QListWidget::currentRowChanged);

    ListWidgetItemList list(widget);
    vocabulary::FillCWCharacters(list);
    vocabulary::FillCWCharacters(list);

    ASSERT_EQ(widget.count(), 47);
    EXPECT_EQ(widget.currentRow(), -1);
    EXPECT_TRUE(widget.selectedItems().isEmpty());
    EXPECT_EQ(rowChanges.count(), 0);
    // Row 38 is the blank character, and row 46 is the last, with its code as data.
    EXPECT_EQ(widget.item(38)->text(), " ");
    EXPECT_EQ(widget.item(46)->text(), "#");
    EXPECT_EQ(widget.item(46)->data(kItemDataRole).toInt(), 46);
    EXPECT_EQ(list.newIndex(), 46);
    // Row 47 is one past the end.
    EXPECT_THROW(list.setItemData(47, 0), std::out_of_range);
}

}  // namespace
