#include "platform/qt/WindowKit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace platform {
namespace {

// Watches one window. Key presses reach it when the control with the focus
// left them (a text box leaves Return and Esc, a push button without the
// default role leaves Return), before QDialog's own handling, which would
// press a default button on Return and reject the window on Esc. A window
// that is no dialog gets the same keys: there a push button takes no Return
// of its own at all.
class DialogKeys : public QObject {
public:
    explicit DialogKeys(QWidget& window) : QObject(&window), window_(window) {
        setObjectName("DialogKeys");
        window.installEventFilter(this);
    }

    QPointer<QAbstractButton> esc;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_)
            return false;
        if (event->type() == QEvent::Show) {
            // QDialog gives every push button the default role unless told
            // otherwise, and makes one the default when it is shown.
            for (QPushButton* button : window_.findChildren<QPushButton*>()) {
                if (button->window() != &window_)
                    continue;
                button->setAutoDefault(false);
                button->setDefault(false);
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Escape:
                if (esc && esc->isVisible() && esc->isEnabled())
                    esc->click();
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (auto* focused = qobject_cast<QPushButton*>(window_.focusWidget());
                    focused && focused->isVisible() && focused->isEnabled())
                    focused->click();
                return true;
            default:
                return false;
        }
    }

private:
    QWidget& window_;
};

DialogKeys& keysOf(QWidget& window) {
    if (auto* keys = dynamic_cast<DialogKeys*>(
            window.findChild<QObject*>("DialogKeys", Qt::FindDirectChildrenOnly)))
        return *keys;
    return *new DialogKeys(window);
}

}  // namespace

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
    guardKeys(window);
}

void guardKeys(QWidget& window) {
    keysOf(window);
}

void escPresses(QDialog& window, QAbstractButton& button) {
    keysOf(window).esc = &button;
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
