/*
 * Draws the pictures of the toolbar tools and of the program itself. A tool key found in the badge
 * table gets a coloured rounded square with a short white text, drawn at 32 pixels. The file and
 * transfer keys that are not in the table take the current style's standard icons. ProgramPicture
 * paints a mast with a beacon and two pairs of wave arcs. Every coordinate is a fraction of the
 * requested size, so the same drawing serves the 64-pixel and 160-pixel uses.
 */
#include "shell/ToolPictures.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <map>

namespace shell {

namespace {

// 32 pixels, the same as the toolbar's icon size.
constexpr int kSize = 32;

struct Badge {
    QColor colour;
    QString text;
};

// Tools without a fitting picture of the style get a coloured badge.
const std::map<QString, Badge>& badges() {
    // A function-local static, built on the first call and shared by every later call.
    static const std::map<QString, Badge> table{
        {"ID_SetUp", {QColor(90, 90, 110), QString::fromUtf8("\u2699")}},
        {"ID_Zones", {QColor(30, 110, 180), "Z"}},
        {"ID_Codes", {QColor(150, 60, 150), "#"}},
        {"ID_Timers", {QColor(200, 120, 20), "T"}},
        {"ID_CW", {QColor(40, 140, 70), "CW"}},
        {"ID_Tones", {QColor(190, 50, 60), QString::fromUtf8("\u266A")}},
        {"ID_Messages", {QColor(20, 140, 150), "M"}},
        {"ID_EMacros", {QColor(60, 80, 170), "E"}},
        {"ID_UMacros", {QColor(120, 80, 40), "U"}},
        {"ID_Scheduler", {QColor(100, 130, 30), "S"}},
        {"ID_Print", {QColor(70, 70, 70), "P"}},
    };
    return table;
}

QPixmap badge(const Badge& b, int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 1.5 pixels so the 1.5-pixel outline stays inside the pixmap. The corner radius is a
    // sixth of the size, about 5.3 at 32.
    const QRectF box(1.5, 1.5, size - 3, size - 3);
    p.setPen(QPen(b.colour.darker(140), 1.5));
    p.setBrush(b.colour);
    p.drawRoundedRect(box, size / 6.0, size / 6.0);
    QFont f = QApplication::font();
    f.setBold(true);
    // Two-character texts such as CW get 42 % of the size and single characters get 60 %. At 32
    // pixels that is 13.44 and 19.2, which setPixelSize receives as 13 and 19.
    f.setPixelSize(b.text.size() > 1 ? size * 0.42 : size * 0.6);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, b.text);
    return pm;
}

QStyle::StandardPixmap standardPicture(const QString& key) {
    if (key == "ID_Open")
        return QStyle::SP_DialogOpenButton;
    if (key == "ID_Save")
        return QStyle::SP_DialogSaveButton;
    if (key == "ID_UpLoad")
        return QStyle::SP_ArrowUp;
    if (key == "ID_DnLoad")
        return QStyle::SP_ArrowDown;
    // Any key not matched above, including an unknown one, gets the close-button picture.
    return QStyle::SP_DialogCloseButton;  // ID_Exit
}

}  // namespace

QIcon ToolPicture(const QString& key) {
    auto it = badges().find(key);
    if (it != badges().end())
        return QIcon(badge(it->second, kSize));
    // Keys outside the badge table take the standard icon of the application's current style.
    return QApplication::style()->standardIcon(standardPicture(key));
}

QPixmap ProgramPicture(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A repeater mast with its radio waves.
    const qreal s = size;
    // Pen widths scale with the size as well: s/16 is 4 pixels at size 64.
    p.setPen(QPen(QColor(30, 60, 120), s / 16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s / 2, s * 0.35), QPointF(s * 0.3, s * 0.95));
    p.drawLine(QPointF(s / 2, s * 0.35), QPointF(s * 0.7, s * 0.95));
    p.drawLine(QPointF(s * 0.38, s * 0.65), QPointF(s * 0.62, s * 0.65));
    p.setBrush(QColor(200, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(s / 2, s * 0.3), s / 12, s / 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 40, 40), s / 24, Qt::SolidLine, Qt::RoundCap));
    for (int r = 1; r <= 2; ++r) {
        // The radii are 0.16 and 0.28 of the size, about 10 and 18 pixels at 64, all centred on
        // the beacon at 0.3 of the height.
        const qreal radius = s * 0.12 * r + s * 0.04;
        const QRectF arc(s / 2 - radius, s * 0.3 - radius, 2 * radius, 2 * radius);
        // Qt measures these angles in sixteenths of a degree. Each arc spans 90 degrees, one from
        // -45 to 45 on the right and the other from 135 to 225 on the left.
        p.drawArc(arc, -45 * 16, 90 * 16);
        p.drawArc(arc, 135 * 16, 90 * 16);
    }
    return pm;
}

}  // namespace shell
