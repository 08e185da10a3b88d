/*
 * Answers the UI service's calls from the queues the test filled, recording each call first so a
 * test can check what was asked even when a queue ran dry. A modal window is shown, handed to the
 * next queued script, then rejected if it is still visible.
 */
#include "support/qt/ScriptedUi.h"

#include <QDialog>
#include <QPointer>

namespace testing_support {

using platform::MsgAnswer;
using platform::MsgButtons;

MsgAnswer ScriptedUi::msgBox(const std::string& text, MsgButtons buttons, platform::MsgIcon icon,
                             const std::string& title) {
    boxes.push_back({text, buttons, icon, title});
    if (!answers.empty()) {
        MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    // A box with no scripted answer gets OK when it has only OK, No for Yes/No, and Cancel for
    // every other button set.
    switch (buttons) {
        case MsgButtons::OK:
            return MsgAnswer::OK;
        case MsgButtons::YesNo:
            return MsgAnswer::No;
        default:
            return MsgAnswer::Cancel;
    }
}

namespace {
template <typename T>
T takeOr(std::deque<T>& queue, T fallback) {
    if (queue.empty())
        return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
}
}  // namespace

std::optional<std::string> ScriptedUi::getOpenFileName(const platform::FileDialogOptions& o) {
    openDialogs.push_back(o);
    return takeOr<std::optional<std::string>>(openFiles, std::nullopt);
}

std::optional<std::string> ScriptedUi::getSaveFileName(const platform::FileDialogOptions& o) {
    saveDialogs.push_back(o);
    return takeOr<std::optional<std::string>>(saveFiles, std::nullopt);
}

std::optional<QFont> ScriptedUi::chooseFont(const QFont&) {
    return takeOr<std::optional<QFont>>(fonts, std::nullopt);
}

void ScriptedUi::runModal(QDialog& window) {
    modalShown.push_back(window.metaObject()->className());
    // The guard turns null if the script destroyed the window, so the reject below never reaches a
    // deleted dialog.
    QPointer<QDialog> guard(&window);
    window.show();
    if (!modalScripts.empty()) {
        auto script = std::move(modalScripts.front());
        modalScripts.pop_front();
        script(window);
    }
    if (guard && guard->isVisible())
        guard->reject();
}

}  // namespace testing_support
