#include "platform/qt/WindowKit.h"

#include <QMouseEvent>

namespace platform {

void placeTwips(QWidget& w, int left, int top, int width, int height) {
    w.setGeometry(px(left), px(top), px(width), px(height));
}

QFont dialogFont() {
    return QFont("Verdana", 8);
}

void setUpDialog(QDialog& window, const QString& name, const QString& caption, Frame frame) {
    window.setObjectName(name);
    window.setWindowTitle(caption);
    window.setFont(dialogFont());
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::CustomizeWindowHint;
    if (frame == Frame::WithCloseBox)
        flags |= Qt::WindowCloseButtonHint;
    window.setWindowFlags(flags);
}

QString arrayName(const QString& name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

QLabel* makeTextLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

ClickLabel::ClickLabel(QWidget* parent) : ClickLabel(QString(), parent) {}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

}  // namespace platform
