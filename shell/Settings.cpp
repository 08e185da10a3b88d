/*
 * Reads the settings at start and writes them at exit. Loading stamps the running version into the
 * settings, so the next write stores it, and shows that version on the About window.
 */
#include "shell/Settings.h"

#include <QLabel>

#include "context/AppContext.h"
#include "platform/qt/EditorSettings.h"
#include "shell/About.h"

namespace shell {

void LoadSettings(context::AppContext& ctx) {
    ctx.settings = platform::readEditorSettings();
    ctx.settings.EditorVersion = kEditorVersion;
    ctx.forms.get<About>().lblVersion->setText(kEditorVersion);
    ctx.pacer.pump();
}

void SaveSettings(context::AppContext& ctx) {
    platform::writeEditorSettings(ctx.settings);
    ctx.pacer.pump();
}

}  // namespace shell
