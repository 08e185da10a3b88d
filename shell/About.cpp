/*
 * Builds the About dialog, which the start procedure also shows as a splash screen with its OK
 * button hidden. The timer's tick sets the context's SplashDone flag, and that flag ends the start
 * procedure's wait loop. OK only hides the dialog, so the same object can be shown again from the
 * Help menu. Each activation rewrites the version label.
 */
#include "shell/About.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "context/AppContext.h"
#include "platform/qt/WindowKit.h"
#include "shell/ToolPictures.h"

namespace shell {

// The 2,000 ms timer calls Timer1_Timer on its tick, and Main enables it and polls it while the
// splash is up.
About::About(context::AppContext& ctx)
    : Timer1(ctx.pacer, 2000, [this] { Timer1_Timer(); }), ctx_(ctx) {
    setObjectName("About");
    setWindowTitle(QString());
    // A fixed-size dialog whose customised title bar asks only for the title hint, so no close or
    // system buttons are requested.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint);

    auto* picture = new QLabel(this);
    picture->setPixmap(ProgramPicture(64));
    lblTitle = new QLabel("DAD-370 Repeater Controller Editor", this);
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    lblTitle->setFont(big);
    auto* lblVersionCaption = new QLabel("Software Version:", this);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName("lblVersion");
    auto* lblMaker = new QLabel("DAD Repeater Controls", this);
    auto* lblWeb = new QLabel("www.dad370.example", this);
    auto* lblMail = new QLabel("support@dad370.example", this);
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    // About holds no edits: Esc leaves it as OK does (not while it is the
    // splash screen, whose OK is hidden).
    platform::escPresses(*this, *cmdOK);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(18, 18, 18, 18);
    grid->setHorizontalSpacing(16);
    grid->addWidget(picture, 0, 0, 5, 1, Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1, 1, 2);
    grid->addWidget(lblVersionCaption, 1, 1);
    grid->addWidget(lblVersion, 1, 2);
    grid->addWidget(lblMaker, 2, 1, 1, 2);
    grid->addWidget(lblWeb, 3, 1, 1, 2);
    grid->addWidget(lblMail, 4, 1, 1, 2);
    grid->addWidget(cmdOK, 5, 2, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
    // The size is fixed at the layout's preferred size, widened to at least 440 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(440, 0)));

    connect(cmdOK, &QPushButton::clicked, this, &About::cmdOK_Click);
}

void About::Form_Activate() {
    // Set again on every activation from the version constant that is also stored with the
    // settings.
    lblVersion->setText(kEditorVersion);
}

void About::cmdOK_Click() {
    // Hides the dialog without unloading it.
    hide();
}

void About::Timer1_Timer() {
    // The start procedure's wait loop runs until this flag is true.
    ctx_.SplashDone = true;
}

}  // namespace shell
