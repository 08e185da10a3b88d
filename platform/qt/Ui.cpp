/*
 * Runs the application's modal dialogs and the standard Qt boxes. Ui::showModal keeps a stack of
 * open modal windows and refuses a window that is already shown or stacked. When the dialog
 * closes, it calls Form_Activate on the window that opened it, or on the root when the stack was
 * empty. QtUi maps the platform's button and icon enums onto QMessageBox and maps its result back
 * to MsgAnswer. It also converts pipe-separated filter strings for the file dialogs and wraps the
 * font dialog; runModal is where a dialog's own event loop runs.
 */
#include "platform/qt/Ui.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPointer>
#include <algorithm>

namespace platform {

bool Ui::showModal(QDialog& window, const std::function<void()>& prepare) {
    if (window.isVisible() || std::find(stack_.begin(), stack_.end(), &window) != stack_.end())
        return false;
    if (prepare)
        prepare();
    // The opener is taken before the push; a stacked window that is not Activatable gives null,
    // and then nothing is reactivated.
    Activatable* opener = stack_.empty() ? root_ : dynamic_cast<Activatable*>(stack_.back());
    stack_.push_back(&window);
    // prepare or Form_Activate may destroy the window; the guard then skips runModal, though the
    // stack entry is still popped.
    QPointer<QDialog> guard(&window);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    if (auto* activatable = dynamic_cast<Activatable*>(&window))
        activatable->Form_Activate();
    if (guard)
        runModal(window);
    stack_.pop_back();
    if (opener)
        opener->Form_Activate();
    return true;
}

MsgAnswer QtUi::msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                       const std::string& title) {
    // Parented to the active window so the box stays over it; when there is none, the box is
    // top-level.
    QMessageBox box(QApplication::activeWindow());
    // The system's texts are plain; a path or value must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setWindowTitle(QString::fromStdString(title));
    switch (icon) {
        case MsgIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::None:
            break;
    }
    switch (buttons) {
        case MsgButtons::OK:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::OKCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case MsgButtons::RetryCancel:
            box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Retry:
            return MsgAnswer::Retry;
        case QMessageBox::Ok:
            return MsgAnswer::OK;
        default:
            // Closing the box answers as its only or its cancelling button would.
            return buttons == MsgButtons::OK      ? MsgAnswer::OK
                   : buttons == MsgButtons::YesNo ? MsgAnswer::No
                                                  : MsgAnswer::Cancel;
    }
}

void QtUi::beep() {
    QApplication::beep();
}

QStringList QtUi::qtFilters(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    // Filters come as description|pattern pairs: "Text (*.txt)|*.txt|All|*.*" yields "Text
    // (*.txt)" and "All (*.*)", and an odd trailing part is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // A description that already names its pattern in parentheses is taken as it is.
        const QString named = "(" + parts[i + 1] + ")";
        out << (parts[i].endsWith(named) ? parts[i] : parts[i] + " " + named);
    }
    return out;
}

namespace {

std::optional<std::string> runFileDialog(const FileDialogOptions& options, bool save) {
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(options.title),
                       QString::fromStdString(options.initialDir));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(QtUi::qtFilters(options.filter));
    // The overwrite prompt stays off unless the options ask for it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    if (!options.fileName.empty())
        dialog.selectFile(QString::fromStdString(options.fileName));
    // Cancelling, or accepting with nothing selected, gives nullopt; otherwise the first selected
    // path is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

}  // namespace

std::optional<std::string> QtUi::getOpenFileName(const FileDialogOptions& options) {
    return runFileDialog(options, false);
}

std::optional<std::string> QtUi::getSaveFileName(const FileDialogOptions& options) {
    return runFileDialog(options, true);
}

std::optional<QFont> QtUi::chooseFont(const QFont& initial) {
    bool ok = false;
    // ok is false when the dialog is cancelled, which gives nullopt instead of the returned font.
    QFont font = QFontDialog::getFont(&ok, initial, QApplication::activeWindow());
    if (!ok)
        return std::nullopt;
    return font;
}

void QtUi::runModal(QDialog& window) {
    // exec runs the dialog's own event loop until it closes; showModal relies on this call
    // returning only then.
    window.exec();
}

}  // namespace platform
