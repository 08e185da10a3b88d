/*
 * Binds the context to its UI and pacer; endProgram defaults to leaving the Qt event loop with
 * status 0.
 */
#include "context/AppContext.h"

#include <QCoreApplication>

namespace context {

AppContext::AppContext(platform::Ui& ui_, platform::Pacer& pacer_)
    : ui(ui_), pacer(pacer_), endProgram([] { QCoreApplication::exit(0); }) {}

}  // namespace context
