#pragma once
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace shell {

// The picture of a toolbar tool, by its key ("ID_Open", ...); the button-help
// panel shows the same pictures.
QIcon ToolPicture(const QString& key);

// The program's own picture (About box, window icon).
QPixmap ProgramPicture(int size);

}  // namespace shell
