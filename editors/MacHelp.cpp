/*
 * Builds the macro help window: a boxed help text that always shows its vertical scroll bar,
 * sitting above an editable combo box and OK. Form_Activate picks the help text by Tag each time
 * the window is activated. "Event" loads the event macro help and "User" loads the user macro
 * help. OK and Esc only hide the window, so Combo1 and whatever Combo1List filled into it stay in
 * place for the next showing.
 */
#include "editors/MacHelp.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "context/AppContext.h"
#include "context/HelpText.h"
#include "editors/EditorKit.h"
#include "platform/qt/HelpBox.h"
#include "platform/qt/WindowKit.h"

namespace editors {
namespace {

constexpr int kEventMacroHelp = 70;
constexpr int kUserMacroHelp = 75;
constexpr int kHelpWidth = 480;

}  // namespace

// Combo1 is created here because Combo1List binds to it. Members initialise in declaration order,
// so Combo1 must stay declared before Combo1List.
MacHelp::MacHelp(context::AppContext& ctx) : Combo1(new QComboBox(this)), Combo1List(*Combo1) {
    platform::setUpDialog(*this, "MacHelp", QString());

    Picture1 = platform::named(new QFrame(this), "Picture1");
    Picture1->setFrameShape(QFrame::Box);
    Text1 = makeHelpBox(Picture1, QString(), kHelpWidth);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* framed = new QVBoxLayout(Picture1);
    framed->setContentsMargins(4, 4, 4, 4);
    framed->addWidget(Text1);

    platform::named(Combo1, "Combo1");
    Combo1->setEditable(true);
    // This comes after setEditable because the combo box overload sets up the box only once it is
    // editable.
    takeFileTextOnly(*Combo1, ctx.ui);
    // Typing into the edit field only shows the text; the list stays the summary.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setEditText("Macro Pointer Listing.  Click for display  ---->");
    Combo1->setMaxVisibleItems(20);

    cmdOK = makeOKButton(this, "cmdOK");
    cmdOK->setMinimumWidth(80);
    // The window holds no edits: Esc leaves it as OK does.
    platform::escPresses(*this, *cmdOK);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Combo1, 1);
    bottom->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Picture1, 1);
    layout->addLayout(bottom);
    Text1->setMinimumHeight(340);
    // The help box's minimum height is set first so that sizeHint counts it before the window is
    // fixed at that size.
    setFixedSize(sizeHint());
    wire();
}

void MacHelp::wire() {
    connect(cmdOK, &QPushButton::clicked, this, &MacHelp::cmdOK_Click);
}

void MacHelp::LoadEHelp() {
    Text1->setPlainText(platform::HelpBoxText(context::GetHelpText(kEventMacroHelp)));
}

void MacHelp::LoadUHelp() {
    Text1->setPlainText(platform::HelpBoxText(context::GetHelpText(kUserMacroHelp)));
}

void MacHelp::cmdOK_Click() {
    hide();
}

// A Tag other than "Event" or "User" loads nothing, so the help text from the previous showing
// stays.
void MacHelp::Form_Activate() {
    if (Tag == "Event")
        LoadEHelp();
    else if (Tag == "User")
        LoadUHelp();
}

}  // namespace editors
