/*
 * Starts the editor. It refuses to run without a display, then builds the Qt application, the
 * platform services and the shared context, and wires every window into that context. The start
 * procedure runs next, and the Qt event loop runs only if that procedure returns true.
 */
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/Wiring.h"
#include "context/AppContext.h"
#include "platform/core/SerialPort.h"
#include "platform/qt/ProgramFolder.h"
#include "platform/qt/QtPacer.h"
#include "platform/qt/SettingsFile.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/Ui.h"
#include "shell/Startup.h"

namespace {

// A variable counts only when it is set and non-empty. QT_QPA_PLATFORM alone, for example set to
// offscreen, is enough to go on.
bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "VOR370E: no display to show the editor on (DISPLAY and "
                     "WAYLAND_DISPLAY are not set).\n");
        return 1;
    }
    QApplication app(argc, argv);
    // The main window's exit handling ends the program, after its prompt.
    app.setQuitOnLastWindowClosed(false);

    platform::QtUi ui;
    platform::QtPacer pacer;
    platform::SingleInstanceLock instance("VOR370E.lock");
    platform::SerialPort port(platform::loadPortPaths());

    context::AppContext ctx(ui, pacer);
    ctx.port = &port;
    ctx.programFolder = platform::programFolder();
    ctx.claimSingleInstance = [&instance] { return instance.acquire(); };
    app::WireWindows(ctx);

    // A false result ends the program with status 0 without entering the event loop.
    if (!shell::Main(ctx))
        return 0;
    return app.exec();
}
