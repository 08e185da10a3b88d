#include "editors/EditorKit.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDropEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <optional>

#include "context/QtItemList.h"
#include "editors/logic/KeyCodes.h"
#include "model/CodePage.h"
#include "platform/core/MessageBoxes.h"

namespace editors {
namespace {

// What the data file can hold of text: a line break (CR LF, LF or CR) becomes
// one blank, and a character Windows-1252 lacks is left out, a lone half of a
// surrogate pair too; refused tells whether anything was left out. A cursor
// position in text stays after what stood before it.
QString FileText(const QString& text, bool& refused, int* cursor = nullptr) {
    QString kept;
    kept.reserve(text.size());
    refused = false;
    const int pos = cursor ? *cursor : 0;
    for (int i = 0; i < text.size();) {
        int units = 1;
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            units = 2;
        else if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            units = 2;
        const QString character = text.mid(i, units);
        int dropped = 0;
        if (character[0] == u'\r' || character[0] == u'\n') {
            kept += u' ';
            dropped = units - 1;
        } else if (!(units == 1 && character[0].isSurrogate()) &&
                   model::FitsCp1252(character.toStdString())) {
            kept += character;
        } else {
            refused = true;
            dropped = units;
        }
        if (cursor && i < pos)
            *cursor -= std::min(dropped, pos - i);
        i += units;
    }
    return kept;
}

// The box's line control applies what validate() makes of each edit (typing,
// and a paste, drop or input method's text that reaches it unmended), so the
// text is mended there.
class FileTextValidator : public QValidator {
public:
    FileTextValidator(QLineEdit& box, platform::MessageBoxes& ui)
        : QValidator(&box), box_(box), ui_(ui), shown_(box.text()) {
        connect(&box, &QLineEdit::textChanged, this,
                [this](const QString& text) { shown_ = text; });
    }

    State validate(QString& input, int& pos) const override {
        bool refused = false;
        QString kept = FileText(input, refused, &pos);
        if (refused)
            ui_.beep();
        // An edit that the mend leaves with nothing to change (a refused
        // character typed) is dropped whole, as the box drops a key at its
        // length limit, so the box keeps its undo history and modified flag.
        // Text the program sets has no undo step and is always mended.
        if (kept == shown_ && input != shown_ && box_.isUndoAvailable())
            return Invalid;
        input = kept;
        return Acceptable;
    }

private:
    QLineEdit& box_;
    platform::MessageBoxes& ui_;
    QString shown_;  // the box's text before the edit being validated
};

// Pastes, drops and an input method's text are mended on the way in, so that
// the box's own length limit cuts the mended text (a line break made one
// blank, refused characters gone, never half a character) and the edit stays
// one the box can undo. Text that needs no mending is left to the box.
class MendedPaste : public QObject {
public:
    MendedPaste(QLineEdit& box, platform::MessageBoxes& ui) : QObject(&box), box_(box), ui_(ui) {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &box_ || box_.isReadOnly())
            return false;
        switch (event->type()) {
            case QEvent::KeyPress: {
                const std::optional<QClipboard::Mode> source =
                    pasteSource(*static_cast<QKeyEvent*>(event));
                return source && insertMended(QGuiApplication::clipboard()->text(*source));
            }
            case QEvent::MouseButtonRelease:
                // The middle button pastes the mouse selection (X11).
                if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
                    !QGuiApplication::clipboard()->supportsSelection())
                    return false;
                return insertMended(QGuiApplication::clipboard()->text(QClipboard::Selection),
                                    true);
            case QEvent::ContextMenu:
                showMenu(*static_cast<QContextMenuEvent*>(event));
                return true;
            case QEvent::Drop:
                return dropMended(*static_cast<QDropEvent*>(event));
            case QEvent::InputMethod:
                return commitMended(*static_cast<QInputMethodEvent*>(event));
            default:
                return false;
        }
    }

private:
    // The text mended, with a beep for what was refused; nothing when the
    // mend changes nothing.
    std::optional<QString> mend(const QString& text) {
        bool refused = false;
        QString mended = FileText(text, refused);
        if (mended == text)
            return std::nullopt;
        if (refused)
            ui_.beep();
        return mended;
    }

    // Puts text in where a paste puts it, mended; false, leaving the paste to
    // the box, when the mend changes nothing.
    bool insertMended(const QString& text, bool deselectFirst = false) {
        const std::optional<QString> mended = mend(text);
        if (!mended)
            return false;
        if (deselectFirst)
            box_.deselect();
        separateUndoStep();
        box_.insert(*mended);
        separateUndoStep();
        return true;
    }

    // A paste is an undo step of its own, apart from the typing around it. The
    // box starts a new step where its cursor moves, so the cursor steps aside
    // and back; a selection that the paste replaces starts one anyway.
    void separateUndoStep() {
        if (box_.hasSelectedText())
            return;
        const int at = box_.cursorPosition();
        const int aside = at > 0 ? at - 1 : at + 1;
        if (aside > box_.text().size())
            return;
        box_.setCursorPosition(aside);
        box_.setCursorPosition(at);
    }

    // The box's own menu, its Paste mended.
    void showMenu(const QContextMenuEvent& event) {
        QMenu* menu = box_.createStandardContextMenu();
        // The menu's Paste carries the caption the box gives it, in the user's language.
        const QString caption = QLineEdit::tr("&Paste");
        for (QAction* action : menu->actions()) {
            if (!action->text().startsWith(caption))
                continue;
            QObject::disconnect(action, &QAction::triggered, &box_, nullptr);
            connect(action, &QAction::triggered, &box_, [this] {
                if (!insertMended(QGuiApplication::clipboard()->text()))
                    box_.paste();
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event.globalPos());
    }

    // The drop handed to the box with its text mended.
    bool dropMended(QDropEvent& event) {
        if (!event.mimeData()->hasText())
            return false;
        const std::optional<QString> text = mend(event.mimeData()->text());
        if (!text)
            return false;
        QMimeData data;
        data.setText(*text);
        QDropEvent mended(event.position(), event.possibleActions(), &data, event.buttons(),
                          event.modifiers());
        mended.setDropAction(event.dropAction());
        QCoreApplication::sendEvent(&box_, &mended);
        event.setDropAction(mended.dropAction());
        event.setAccepted(mended.isAccepted());
        return true;
    }

    // The input method's text handed to the box mended; its pre-edit text and
    // what it replaces stay as they are.
    bool commitMended(QInputMethodEvent& event) {
        const std::optional<QString> text = mend(event.commitString());
        if (!text)
            return false;
        QInputMethodEvent mended(event.preeditString(), event.attributes());
        mended.setCommitString(*text, event.replacementStart(), event.replacementLength());
        QCoreApplication::sendEvent(&box_, &mended);
        event.setAccepted(mended.isAccepted());
        return true;
    }

    QLineEdit& box_;
    platform::MessageBoxes& ui_;
};

// The character a key press types, as a key filter sees it; 0 for keys that
// type nothing, which the box and the window handle.
int typedKey(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Backspace:
            return kBackspace;
        case Qt::Key_Delete:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return 0;
        default:
            break;
    }
    const QString text = key.text();
    if (text.isEmpty())
        return 0;
    const char16_t c = text.at(0).unicode();
    return c < 256 ? c : -1;  // -1: a character no filter takes
}

}  // namespace

void showAsBox(QLabel& label, const QColor& background) {
    label.setTextFormat(Qt::PlainText);
    label.setFrameShape(QFrame::Panel);
    label.setFrameShadow(QFrame::Sunken);
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    // A sunken frame draws its right and bottom edges in the light colour,
    // which is white: on a white box and a white tab page they vanished.
    palette.setColor(QPalette::Light, QColor(190, 190, 190));
    label.setPalette(palette);
}

platform::ClickLabel* makeValueLabel(QWidget* parent, const QString& name, int index) {
    auto* label = platform::named(new platform::ClickLabel(parent), name, index);
    showAsBox(*label, Qt::white);
    label->setMinimumSize(90, label->fontMetrics().lineSpacing() + 8);
    label->setIndent(4);  // keeps the text off the frame without moving the frame inwards
    return label;
}

std::pair<QLabel*, platform::ClickLabel*> addValueRow(QGridLayout& grid, int row,
                                                      const std::string& title,
                                                      const QString& titleName,
                                                      const QString& valueName, int index) {
    QWidget* parent = grid.parentWidget();
    auto* caption =
        platform::named(new QLabel(QString::fromStdString(title), parent), titleName, index);
    platform::ClickLabel* value = makeValueLabel(parent, valueName, index);
    grid.addWidget(caption, row, 0);
    grid.addWidget(value, row, 1);
    return {caption, value};
}

QPlainTextEdit* makeHelpBox(QWidget* parent, const QString& designText, int width) {
    auto* box = platform::named(new QPlainTextEdit(designText, parent), "Text1");
    box->setReadOnly(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFixedWidth(width);
    return box;
}

QPushButton* makeOKButton(QWidget* parent, const QString& name) {
    return platform::named(new QPushButton("OK", parent), name);
}

void layOutEditor(QDialog& window, QWidget& controls, QPlainTextEdit& help, QPushButton& ok) {
    auto* side = new QVBoxLayout;
    side->addWidget(&help);
    side->addWidget(&ok, 0, Qt::AlignRight);
    auto* top = new QHBoxLayout(&window);
    top->addWidget(&controls);
    top->addLayout(side);
    window.setFixedSize(window.sizeHint());
}

QLabel* makeNamePicture(QWidget* parent) {
    auto* picture = platform::named(new QLabel("DAD-370", parent), "Image1");
    QFont bold = picture->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    picture->setFont(bold);
    return picture;
}

KeyFilterBox::KeyFilterBox(Filter filter, QWidget* parent)
    : QLineEdit(parent), filter_(std::move(filter)) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void KeyFilterBox::keyPressEvent(QKeyEvent* event) {
    // Pasting could bring in what typing cannot.
    if (event->matches(QKeySequence::Paste))
        return;
    const int key = typedKey(*event);
    if (key != 0 && filter_(key, *this) == 0)
        return;
    QLineEdit::keyPressEvent(event);
}

// The middle button would paste the mouse selection (X11).
void KeyFilterBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton)
        QLineEdit::mousePressEvent(event);
}

void KeyFilterBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(event);
}

std::string SelectedCode(const QComboBox& box, const std::string& stored) {
    if (box.currentIndex() < 0)
        return stored;
    return std::to_string(box.currentData(context::kItemDataRole).toInt());
}

void takeFileTextOnly(QLineEdit& box, platform::MessageBoxes& ui) {
    box.setValidator(new FileTextValidator(box, ui));
    // A box that only typing fills refuses pastes and drops itself.
    if (!qobject_cast<KeyFilterBox*>(&box))
        new MendedPaste(box, ui);
    // Mending an edit sets the text anew, which would clear the box's
    // modified flag; the user did edit it.
    QObject::connect(&box, &QLineEdit::textEdited, &box, [&box] { box.setModified(true); });
}

std::optional<QClipboard::Mode> pasteSource(const QKeyEvent& key,
                                            const QList<QKeySequence>& pasteKeys) {
    // As QKeyEvent::matches: the keypad and group switch make no difference.
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (!pasteKeys.contains(QKeySequence(QKeyCombination(modifiers, Qt::Key(key.key())))))
        return std::nullopt;
    // Only the X11 schemes bind this key to Paste, and there the line edit
    // pastes the mouse selection with it.
    if (key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && key.key() == Qt::Key_Insert)
        return QClipboard::Selection;
    return QClipboard::Clipboard;
}

void takeFileTextOnly(QComboBox& box, platform::MessageBoxes& ui) {
    if (QLineEdit* edit = box.lineEdit())
        takeFileTextOnly(*edit, ui);
}

}  // namespace editors
