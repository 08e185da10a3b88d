#include "platform/qt/WindowKit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTextLayout>
#include <QtMath>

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

// Lays text out in lines of width, breaking inside a word only where the word
// alone is wider than a line; returns the height of the lines.
qreal layOutLines(QTextLayout& layout, qreal width, Qt::Alignment alignment) {
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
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

WrappingTextLabel::WrappingTextLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

bool WrappingTextLabel::hasHeightForWidth() const {
    return true;
}

int WrappingTextLabel::heightForWidth(int width) const {
    const QSize frame = frameRoom();
    QTextLayout layout(text(), font(), this);
    return frame.height() + qCeil(layOutLines(layout, width - frame.width(), alignment()));
}

QSize WrappingTextLabel::sizeHint() const {
    const int width = QLabel::sizeHint().width();
    return {width, heightForWidth(width)};
}

QSize WrappingTextLabel::minimumSizeHint() const {
    // At the narrowest, one character to a line.
    return frameRoom() + QSize(fontMetrics().maxWidth(), fontMetrics().lineSpacing());
}

void WrappingTextLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    const QRect box = contentsRect();
    QTextLayout layout(text(), font(), this);
    const qreal height = layOutLines(layout, box.width(), alignment());
    qreal top = box.top();
    if (alignment() & Qt::AlignVCenter)
        top += (box.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += box.height() - height;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(box.left(), top));
}

QSize WrappingTextLabel::frameRoom() const {
    return size() - contentsRect().size();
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
