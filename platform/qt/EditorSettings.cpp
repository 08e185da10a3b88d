/*
 * Reads and writes the editor's settings in the EDITOR and PRINTER groups of an INI store. Each
 * value is parsed leniently, so a missing or malformed entry keeps the Settings default. The
 * helpers rejoin text that the INI reader split at commas, accept True and False in any letter
 * case, and check numbers against the range of a short. The overloads without a store open the
 * user's settings file and pass it to the store versions, and writing syncs the store at the end.
 */
#include "platform/qt/EditorSettings.h"

#include <QSettings>
#include <limits>

#include "platform/qt/SettingsFile.h"

namespace platform {

namespace {

// A hand-edited value with commas reads back from the INI file as a list.
QString text(QSettings& store, const char* key, const QString& fallback) {
    const QVariant v = store.value(key);
    if (!v.isValid())
        return fallback;
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(',');
    return v.toString();
}

bool boolean(QSettings& store, const char* key, bool fallback) {
    const QString v = text(store, key, {}).trimmed();
    if (v.compare("True", Qt::CaseInsensitive) == 0)
        return true;
    if (v.compare("False", Qt::CaseInsensitive) == 0)
        return false;
    return fallback;
}

int shortNumber(QSettings& store, const char* key, int fallback) {
    bool ok = false;
    const int v = text(store, key, {}).trimmed().toInt(&ok);
    // Non-numeric text fails toInt, and values outside a short's range fall back too: 40000 gives
    // the default, while -5 is kept.
    if (!ok || v < std::numeric_limits<short>::min() || v > std::numeric_limits<short>::max())
        return fallback;
    return v;
}

const char* boolText(bool b) {
    return b ? "True" : "False";
}

}  // namespace

Settings readEditorSettings(QSettings& store) {
    Settings s;
    store.beginGroup("EDITOR");
    s.SerialPort = shortNumber(store, "SerialPort", s.SerialPort);
    s.ShowTipsAtStartup = boolean(store, "ShowTipsAtStartup", s.ShowTipsAtStartup);
    s.ShowButtonHelp = boolean(store, "ShowButtonHelp", s.ShowButtonHelp);
    for (int k = 0; k < 4; ++k) {
        const QByteArray key = "HoldFile" + QByteArray::number(k + 1);
        // A missing HoldFile key yields an empty string rather than keeping any earlier value.
        s.HoldFile[k] = text(store, key.constData(), {}).toStdString();
    }
    store.endGroup();
    store.beginGroup("PRINTER");
    s.PrinterFont = text(store, "Font", QString::fromStdString(s.PrinterFont)).toStdString();
    s.PrinterFontSize =
        text(store, "Size", QString::fromStdString(s.PrinterFontSize)).toStdString();
    store.endGroup();
    return s;
}

void writeEditorSettings(QSettings& store, const Settings& s) {
    store.beginGroup("EDITOR");
    store.setValue("SerialPort", QString::number(s.SerialPort));
    store.setValue("EditorVersion", QString::fromStdString(s.EditorVersion));
    store.setValue("ShowTipsAtStartup", boolText(s.ShowTipsAtStartup));
    store.setValue("ShowButtonHelp", boolText(s.ShowButtonHelp));
    for (int k = 0; k < 4; ++k)
        store.setValue(QString("HoldFile%1").arg(k + 1), QString::fromStdString(s.HoldFile[k]));
    store.endGroup();
    store.beginGroup("PRINTER");
    store.setValue("Font", QString::fromStdString(s.PrinterFont));
    store.setValue("Size", QString::fromStdString(s.PrinterFontSize));
    store.endGroup();
    // sync writes the changes to the file now rather than when the store is destroyed.
    store.sync();
}

Settings readEditorSettings() {
    return readEditorSettings(*openSettings());
}

void writeEditorSettings(const Settings& settings) {
    writeEditorSettings(*openSettings(), settings);
}

}  // namespace platform
