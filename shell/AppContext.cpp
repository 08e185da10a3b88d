/*
 * Constructs the context: endProgram leaves the Qt event loop with code 0, and the main, About and
 * tip windows are registered with Forms as factories that are given this context. mainWindow
 * fetches the main window from Forms.
 */
#include "shell/AppContext.h"

#include <QCoreApplication>

#include "shell/About.h"
#include "shell/VOR370E.h"
#include "shell/frmTip.h"

namespace shell {

AppContext::AppContext(platform::Ui& ui_, platform::Pacer& pacer_)
    : ui(ui_), pacer(pacer_), endProgram([] { QCoreApplication::exit(0); }) {
    forms.define<VOR370E>([this] { return new VOR370E(*this); });
    forms.define<About>([this] { return new About(*this); });
    forms.define<frmTip>([this] { return new frmTip(*this); });
}

VOR370E& AppContext::mainWindow() {
    return forms.get<VOR370E>();
}

}  // namespace shell
