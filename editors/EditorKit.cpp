#include "editors/EditorKit.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

#include "context/QtItemList.h"
#include "editors/logic/KeyCodes.h"
#include "model/CodePage.h"
#include "platform/core/MessageBoxes.h"

namespace editors {
namespace {

// The box's line control applies what validate() makes of each edit (typing, a
// paste, a drop, an input method's text), so the text is mended there, and
// only then cut to the box's limit: the line control's own limit would cut a
// paste before its line breaks and refused characters are taken out. The
// length is checked here alone.
class FileTextValidator : public QValidator {
public:
    FileTextValidator(QLineEdit& box, platform::MessageBoxes& ui, int maxLength)
        : QValidator(&box),
          ui_(ui),
          maxLength_(maxLength),
          before_(box.text()),
          modifiedBefore_(box.isModified()) {
        box.setMaxLength(kNoLimit);
        // Mending an edit sets the text anew, which clears the box's modified
        // flag: an edit that changed the text leaves the box modified, one
        // that changed nothing (a refused character, a key at the limit)
        // leaves the flag as it was.
        connect(&box, &QLineEdit::textEdited, this, [this, &box](const QString& text) {
            box.setModified(modifiedBefore_ || text != before_);
        });
        connect(&box, &QLineEdit::textChanged, this, [this, &box](const QString& text) {
            before_ = text;
            modifiedBefore_ = box.isModified();
        });
    }

    State validate(QString& input, int& pos) const override {
        QString kept;
        kept.reserve(input.size());
        int cursor = pos;
        bool refused = false;
        for (int i = 0; i < input.size();) {
            int units = 1;
            if (input[i] == u'\r' && i + 1 < input.size() && input[i + 1] == u'\n')
                units = 2;
            else if (input[i].isHighSurrogate() && i + 1 < input.size() &&
                     input[i + 1].isLowSurrogate())
                units = 2;
            const QString character = input.mid(i, units);
            int dropped = 0;
            if (character[0] == u'\r' || character[0] == u'\n') {
                kept += u' ';
                dropped = units - 1;
            } else if (!(units == 1 && character[0].isSurrogate()) &&
                       model::FitsCp1252(character.toStdString())) {
                kept += character;
            } else {
                // A lone half of a pair is no character at all.
                refused = true;
                dropped = units;
            }
            // The cursor stays after what stood before it.
            if (i < pos)
                cursor -= std::min(dropped, pos - i);
            i += units;
        }
        if (refused)
            ui_.beep();
        // What is kept holds only characters of the code page, one unit each.
        // Over the limit, the end of what was just put in goes, as it stands
        // before the cursor: a key typed at the limit changes nothing.
        if (maxLength_ > 0 && kept.size() > maxLength_) {
            const qsizetype excess = kept.size() - maxLength_;
            const qsizetype beforeCursor = std::min<qsizetype>(excess, cursor);
            kept.remove(cursor - beforeCursor, beforeCursor);
            cursor -= static_cast<int>(beforeCursor);
            kept.truncate(maxLength_);
        }
        input = kept;
        pos = cursor;
        return Acceptable;
    }

private:
    static constexpr int kNoLimit = 32767;  // the line control's own default

    platform::MessageBoxes& ui_;
    int maxLength_;
    QString before_;
    bool modifiedBefore_;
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

void takeFileTextOnly(QLineEdit& box, platform::MessageBoxes& ui, int maxLength) {
    box.setValidator(new FileTextValidator(box, ui, maxLength));
}

void takeFileTextOnly(QComboBox& box, platform::MessageBoxes& ui) {
    if (QLineEdit* edit = box.lineEdit())
        takeFileTextOnly(*edit, ui);
}

}  // namespace editors
