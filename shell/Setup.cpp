/*
 * Builds the Setup dialog and moves its two start-up switches between the checkboxes and the
 * context's settings. Each activation copies the settings into the boxes, and Exit copies the
 * boxes back before unloading the window, so the settings written at program exit hold what the
 * user left ticked. Load Default Settings replaces the configuration with the factory one, names
 * it as the current file and enables the file commands. The button is then switched off until the
 * next activation.
 */
#include "shell/Setup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "context/AppContext.h"
#include "context/HelpText.h"
#include "model/Config.h"
#include "platform/qt/HelpBox.h"
#include "platform/qt/WindowKit.h"
#include "shell/ToolPictures.h"

namespace shell {

Setup::Setup(context::AppContext& ctx) : ctx_(ctx) {
    // The widgets must exist before wire connects their buttons.
    build();
    wire();
}

void Setup::build() {
    platform::setUpDialog(*this, "Setup", " DAD-370 Setup");

    SSFrame1 = platform::named(new QGroupBox("DAD-370 Editor Setup", this), "SSFrame1");
    Image1 = platform::named(new QLabel(SSFrame1), "Image1");
    Image1->setPixmap(ProgramPicture(64));

    Frame1 = platform::named(new QGroupBox("Default Settings", SSFrame1), "Frame1");
    cmdDefaults = platform::named(new QPushButton("Load Default Settings", Frame1), "cmdDefaults");
    auto* defaults = new QVBoxLayout(Frame1);
    defaults->addWidget(cmdDefaults);

    SSFrame4 = platform::named(new QGroupBox(" At Program Start ", SSFrame1), "SSFrame4");
    chkTips[0] = platform::named(new QCheckBox("Show Startup Tips", SSFrame4), "chkTips", 0);
    chkTips[1] = platform::named(new QCheckBox("Show Toolbar Button Help", SSFrame4), "chkTips", 1);
    auto* start = new QVBoxLayout(SSFrame4);
    start->addWidget(chkTips[0]);
    start->addWidget(chkTips[1]);

    Picture1 = platform::named(new QFrame(SSFrame1), "Picture1");
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Text1 = platform::named(new QPlainTextEdit(Picture1), "Text1");
    Text1->setReadOnly(true);
    Text1->setFrameStyle(QFrame::NoFrame);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* help = new QVBoxLayout(Picture1);
    help->setContentsMargins(0, 0, 0, 0);
    help->addWidget(Text1);
    // The help area has a fixed height of 170 and no horizontal scroll bar, so long help lines
    // wrap instead of scrolling sideways.
    Picture1->setFixedHeight(170);

    cmdExit = platform::named(new QPushButton("Exit Setup Form", this), "cmdExit");

    auto* choices = new QHBoxLayout;
    choices->addWidget(Image1, 0, Qt::AlignTop);
    choices->addSpacing(8);
    choices->addWidget(Frame1, 0, Qt::AlignTop);
    choices->addWidget(SSFrame4, 1);
    auto* inside = new QVBoxLayout(SSFrame1);
    inside->addLayout(choices);
    inside->addWidget(Picture1);

    auto* top = new QVBoxLayout(this);
    top->addWidget(SSFrame1);
    top->addWidget(cmdExit, 0, Qt::AlignRight);
    // At least 520 pixels wide, otherwise as large as the layout asks, and not resizable by the
    // user.
    setFixedSize(sizeHint().expandedTo({520, 0}));
}

void Setup::wire() {
    connect(cmdExit, &QPushButton::clicked, this, &Setup::cmdExit_Click);
    connect(cmdDefaults, &QPushButton::clicked, this, &Setup::cmdDefaults_Click);
}

void Setup::GetSettings() {
    chkTips[0]->setChecked(ctx_.settings.ShowTipsAtStartup);
    chkTips[1]->setChecked(ctx_.settings.ShowButtonHelp);
}

void Setup::StartTips() {
    ctx_.settings.ShowTipsAtStartup = chkTips[0]->isChecked();
    ctx_.settings.ShowButtonHelp = chkTips[1]->isChecked();
}

void Setup::Form_Activate() {
    // Re-enabled on every activation, which undoes the disabling done by an earlier Load Default
    // Settings.
    cmdDefaults->setEnabled(true);
    GetSettings();
    // The text of help topic kHelpTopic passes through HelpBoxText before it fills the read-only
    // area.
    Text1->setPlainText(platform::HelpBoxText(context::GetHelpText(kHelpTopic)));
}

void Setup::cmdExit_Click() {
    // The checkbox states go into the settings before the window is unloaded and its boxes are
    // gone.
    StartTips();
    ctx_.forms.unload(*this);
    ctx_.pacer.pump();
}

void Setup::cmdDefaults_Click() {
    // No file is written: the factory configuration is named Default.370 in
    // the program folder, where a later Save puts it.
    model::LoadDefaults(ctx_.config, ctx_.copies);
    // Unlike an opened file's path, this one has no leading blank, and it is not added to the
    // recent-file list.
    ctx_.mainWindow().SetCurrentPath(ctx_.programFolder + "/Default.370");
    // Disabled so the defaults load only once per activation. The file commands are then switched
    // on, so the defaults are edited like a loaded file.
    cmdDefaults->setEnabled(false);
    ctx_.mainWindow().EnableFileCommands(true);
    // The voice hook is optional and is called only when the context holds one.
    if (ctx_.VoiceLoadMessages)
        ctx_.VoiceLoadMessages();
    ctx_.pacer.pump();
}

}  // namespace shell
