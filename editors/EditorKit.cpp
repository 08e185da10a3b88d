#include "editors/EditorKit.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace editors {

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

}  // namespace editors
