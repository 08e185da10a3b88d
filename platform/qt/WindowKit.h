#pragma once
// The small pieces every window of both programs is built from: placement in
// twips, the common dialog set-up, names for control arrays, and labels that
// answer a click.
#include <QDialog>
#include <QLabel>
#include <QString>

class QAbstractButton;

namespace platform {

// The design geometry is in twips; the windows use 15 twips to the pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) {
    return twips / kTwipsPerPixel;
}

// Sets a control's geometry from its design position and size in twips.
void placeTwips(QWidget& w, int left, int top, int width, int height);

// What sort of frame a dialog gets. Every dialog is fixed, without minimise and
// maximise buttons; a popup that only its own buttons may close has no close box.
enum class Frame { WithCloseBox, NoCloseBox };

// The common set-up of a dialog window: its name (the system's window name,
// which tests find it by), caption, the windows' font, the fixed frame and the
// keys of guardKeys.
void setUpDialog(QDialog& window, const QString& name, const QString& caption,
                 Frame frame = Frame::WithCloseBox);

// The keys of every window, dialog or not, as the system's windows have them.
// No push button is a default button, so Return presses the push button that
// has the focus and nothing else: Return in a text box, cell, list or check
// box never closes a window. Esc does nothing, so it never drops what the user
// did; the frame's close box stays as the window has it.
void guardKeys(QWidget& window);
// Esc clicks button: the Cancel button of a window that has one, or the OK of
// a window that holds no edits. Includes guardKeys.
void escPresses(QDialog& window, QAbstractButton& button);

// The font of the system's dialogs.
QFont dialogFont();

// Element index of a control array, named "name(index)" (lblCode(3)).
QString arrayName(const QString& name, int index);
template <class W>
W* named(W* control, const QString& name, int index = -1) {
    control->setObjectName(index < 0 ? name : arrayName(name, index));
    return control;
}

// A label for text from the configuration, a file, a path or the user, shown as
// it stands and never as markup ("<b>" stays "<b>"). Every label the kit makes
// is plain text like this one.
QLabel* makeTextLabel(QWidget* parent, const QString& text = QString());

// A plain-text label with word wrap for text whose words may be longer than a
// line (a message typed without blanks): such a word is broken inside, where
// QLabel's own wrap lets it run past the edge. Lines still break at blanks
// wherever the words fit. Margin and indent are not used.
class WrappingTextLabel : public QLabel {
public:
    explicit WrappingTextLabel(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the frame and the contents margins take, the same at every size.
    QSize frameRoom() const;
};

// A label that answers the mouse: a value that opens a popup when clicked, a
// row number that opens a review on a double click. It shows the hand pointer
// and plain text.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);
    ClickLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace platform
