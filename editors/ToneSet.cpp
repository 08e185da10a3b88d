/*
 * Builds the courtesy-tone picker: two editable combo boxes, one for frequency and one for delay,
 * each in its own group box, above an OK button that only hides the dialog. Each combo gets an
 * item-list wrapper built after the box exists. reject routes to cmdOK_Click, so every way of
 * closing ends in the same hide. ShowText puts a text in a combo and selects the matching item
 * when there is one.
 */
#include "editors/ToneSet.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "context/AppContext.h"
#include "editors/EditorKit.h"
#include "platform/qt/WindowKit.h"

namespace editors {

namespace {

// A combo box whose text field takes typing as well as a pick; typed text is
// read as it stands, never added to the list nor completed.
QComboBox* makeTextCombo(QWidget* parent, const char* name) {
    auto* box = platform::named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    // Keeps the text field wide enough for six characters even while the list is empty.
    box->setMinimumContentsLength(6);
    return box;
}

}  // namespace

ToneSet::ToneSet(context::AppContext& ctx) {
    platform::setUpDialog(*this, "ToneSet", " Courtesy Tone Programming");

    frameTone = platform::named(new QGroupBox("Frequency Hertz", this), "frameTone");
    cmbToneFreq = makeTextCombo(frameTone, "cmbToneFreq");
    frameDly = platform::named(new QGroupBox("Delay Milliseconds", this), "frameDly");
    cmbToneDly = makeTextCombo(frameDly, "cmbToneDly");
    for (QComboBox* box : {cmbToneFreq, cmbToneDly})
        takeFileTextOnly(*box, ctx.ui);
    cmdOK = makeOKButton(this, "cmdOK");

    (new QVBoxLayout(frameTone))->addWidget(cmbToneFreq);
    (new QVBoxLayout(frameDly))->addWidget(cmbToneDly);
    auto* frames = new QHBoxLayout;
    frames->addWidget(frameTone);
    frames->addWidget(frameDly);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    // Freezes the dialog at the size the layout asks for now, so it cannot be resized.
    setFixedSize(sizeHint());

    // The wrappers take the combos by reference, so they are made only after both boxes exist.
    cmbToneFreqItems = std::make_unique<context::ComboItemList>(*cmbToneFreq);
    cmbToneDlyItems = std::make_unique<context::ComboItemList>(*cmbToneDly);

    connect(cmdOK, &QPushButton::clicked, this, &ToneSet::cmdOK_Click);
}

void ToneSet::cmdOK_Click() {
    hide();
}

void ToneSet::reject() {
    cmdOK_Click();
}

void ToneSet::ShowText(QComboBox& box, const QString& text) {
    // findText gives -1 when no item matches exactly and with the same case, and index -1 clears
    // the selection. Setting the edit text second matters: on an editable combo, setting the index
    // rewrites the field. For example, "1000" with no such item leaves nothing selected but still
    // shows 1000.
    box.setCurrentIndex(box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    box.setEditText(text);
}

}  // namespace editors
