// Tessaly: the DAD-370 firmware loader.
#include <QApplication>

#include "loader/ui/ISPMain.h"
#include "loader/ui/QtLoaderDialogs.h"
#include "platform/core/SerialPort.h"
#include "platform/qt/QtPacer.h"
#include "platform/qt/SettingsFile.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::SerialPort port(platform::loadPortPaths());
    platform::QtPacer pacer;
    loader::QtLoaderDialogs dialogs;
    loader::ISPMain window(port, pacer, dialogs);
    dialogs.setParent(&window);
    loader::Main(window);
    return app.exec();
}
