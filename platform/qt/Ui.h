#pragma once
#include <QFont>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/MessageBoxes.h"

class QDialog;
class QWidget;

namespace platform {

// A window whose activation handler reloads its controls. The modal-show helper
// calls it when the window is shown and again when a modal child it opened
// closes, so behaviour never depends on the window manager's focus events.
class Activatable {
public:
    virtual ~Activatable() = default;
    virtual void Form_Activate() = 0;
};

struct FileDialogOptions {
    std::string title;
    // Pairs of description and pattern separated by "|", as
    // "DAD-370 File(s) *.370)|*.370".
    std::string filter;
    std::string initialDir;
    std::string fileName;
    bool confirmOverwrite = false;
};

// Every message box, file or font dialog and modal show of both programs goes
// through one Ui, so tests can run the real windows with scripted answers.
class Ui : public MessageBoxes {
public:
    // nullopt when the user cancels.
    virtual std::optional<std::string> getOpenFileName(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> getSaveFileName(const FileDialogOptions& options) = 0;
    virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;

    // Shows window modally: runs prepare (where the opener hands the window
    // its values), then the window's activation, waits until it is closed,
    // then re-runs the activation of the window that opened it (the previous
    // modal window, or the root window when there is none). The window is
    // modal before its activation pumps events, so no click queued for the
    // opener reaches it meanwhile. A window that is showing already is not
    // shown again: nothing runs, prepare neither, and the answer is false, on
    // which the opener does nothing more, as the window still works for
    // whoever opened it first.
    bool showModal(QDialog& window, const std::function<void()>& prepare = {});
    void setRootWindow(Activatable* root) { root_ = root; }
    // The modal windows open now, outermost first.
    const std::vector<QDialog*>& modalStack() const { return stack_; }

protected:
    // Shows the dialog and returns when it has been closed.
    virtual void runModal(QDialog& window) = 0;

private:
    Activatable* root_ = nullptr;
    std::vector<QDialog*> stack_;
};

// The real UI service: QMessageBox, QFileDialog, QFontDialog and exec().
class QtUi : public Ui {
public:
    MsgAnswer msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                     const std::string& title) override;
    void beep() override;
    std::optional<std::string> getOpenFileName(const FileDialogOptions& options) override;
    std::optional<std::string> getSaveFileName(const FileDialogOptions& options) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;

    // "desc|pattern|desc|pattern" as Qt name filters ("desc (pattern)").
    static QStringList qtFilters(const std::string& filter);

protected:
    void runModal(QDialog& window) override;
};

}  // namespace platform
