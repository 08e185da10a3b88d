// Tessaly: the DAD-370 firmware loader.
#include <QApplication>

#include "loader/ui/ISPMain.h"
#include "platform/core/SerialPort.h"
#include "platform/qt/QtPacer.h"
#include "platform/qt/SettingsFile.h"
#include "platform/qt/Ui.h"

int main(int argc, char** argv) {
    // The application object is made first, as Qt needs it before any widget or timer exists.
    QApplication app(argc, argv);
    platform::SerialPort port(platform::loadPortPaths());
    platform::QtPacer pacer;
    platform::QtUi ui;
    loader::ISPMain window(port, pacer, ui);
    // Main only shows the window; exec then runs the event loop, and its result becomes the exit
    // code.
    loader::Main(window);
    return app.exec();
}
