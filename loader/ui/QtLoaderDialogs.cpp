#include "loader/ui/QtLoaderDialogs.h"

#include <QFileDialog>

namespace loader {

std::optional<std::string> QtLoaderDialogs::openFile(const std::string& title,
                                                     const std::string& filter,
                                                     const std::string& folder) {
    // The file list matches the pattern regardless of case, so "*.HEX" also
    // offers the lower-case names that Linux tools write.
    const QString path = QFileDialog::getOpenFileName(parent_, QString::fromStdString(title),
                                                      QString::fromStdString(folder),
                                                      QString::fromStdString(filter));
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

}  // namespace loader
