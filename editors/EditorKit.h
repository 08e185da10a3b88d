#pragma once
// Pieces the editor windows share: the value box a click hands to a popup, and
// the help box.
#include <QClipboard>
#include <QColor>
#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/qt/WindowKit.h"

class QComboBox;
class QDialog;
class QGridLayout;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class MessageBoxes;
}

namespace editors {

// A sunken box of the given colour that shows its text as it is, never as markup.
void showAsBox(QLabel& label, const QColor& background);

// A value that a click hands to a popup (a code or a timer for the keypad): a
// white box, named as element index of the control array name.
platform::ClickLabel* makeValueLabel(QWidget* parent, const QString& name, int index);

// One row of a list of values: the title in the first column of grid, the
// value label in the second; both are element index of their control arrays.
std::pair<QLabel*, platform::ClickLabel*> addValueRow(QGridLayout& grid, int row,
                                                      const std::string& title,
                                                      const QString& titleName,
                                                      const QString& valueName, int index);

// The read-only help box "Text1" of a window, wrapping its lines.
QPlainTextEdit* makeHelpBox(QWidget* parent, const QString& designText, int width);

// The button that leaves an editor window, captioned "OK".
QPushButton* makeOKButton(QWidget* parent, const QString& name);

// The editors' common arrangement: the controls on the left, the help box on
// the right with OK below it; the window keeps the size that this needs.
void layOutEditor(QDialog& window, QWidget& controls, QPlainTextEdit& help, QPushButton& ok);

// The code of a pick-only combo box's selected item; the stored value when
// nothing is selected, so the model only ever gets a code the list offers or
// its own.
std::string SelectedCode(const QComboBox& box, const std::string& stored);

// A box where text is typed or pasted takes only what the data file can hold:
// a line break (CR LF, LF or CR) becomes one blank, and a character that
// Windows-1252 lacks is not taken, with a beep. A paste, a drop or an input
// method's text is mended before the box's maximum length cuts it, so all that
// fits once mended goes in. Typing and pasting anything else work as usual, up
// to the box's maximum length. Every box of the editors that takes typed text,
// an editable combo box's included, is set up so (a combo box once it is
// editable).
void takeFileTextOnly(QLineEdit& box, platform::MessageBoxes& ui);
void takeFileTextOnly(QComboBox& box, platform::MessageBoxes& ui);

// Where a paste key takes its text, as a line edit takes it: Ctrl+Shift+Insert
// the mouse selection where the keyboard scheme binds it to Paste (the X11
// schemes do), every other paste key the clipboard; nothing for a key that is
// not bound to Paste. pasteKeys are the keyboard scheme's Paste bindings.
std::optional<QClipboard::Mode> pasteSource(
    const QKeyEvent& key,
    const QList<QKeySequence>& pasteKeys = QKeySequence::keyBindings(QKeySequence::Paste));

// A box that only typing fills, each typed character through the window's key
// filter: nothing is pasted (keys, menu, middle click), dropped or composed by
// an input method. The filter gets the typed character (kBackspace for
// Backspace) and the box as it stands, and answers the character to take it or
// 0 to refuse it; keys that type nothing (arrows, Delete, Tab, Return, Esc) go
// to the box and the window as usual.
class KeyFilterBox : public QLineEdit {
    Q_OBJECT
public:
    using Filter = std::function<int(int key, const QLineEdit& box)>;
    explicit KeyFilterBox(Filter filter, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Filter filter_;
};

// The maker's name as the decoration picture "Image1" of a dialog.
QLabel* makeNamePicture(QWidget* parent);

}  // namespace editors
