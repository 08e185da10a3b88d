#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/Ui.h"

namespace testing_support {

// The UI service of GUI tests: message boxes and dialogs answer from queues and
// are recorded; a modal window is shown, driven by the next queued script (which
// clicks with QTest and usually closes it), and closed if the script left it open.
class ScriptedUi : public platform::Ui {
public:
    struct Box {
        std::string text;
        platform::MsgButtons buttons;
        platform::MsgIcon icon;
        std::string title;
    };

    platform::MsgAnswer msgBox(const std::string& text, platform::MsgButtons buttons,
                               platform::MsgIcon icon, const std::string& title) override;
    void beep() override { ++beeps; }
    std::optional<std::string> getOpenFileName(const platform::FileDialogOptions& o) override;
    std::optional<std::string> getSaveFileName(const platform::FileDialogOptions& o) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;

    // Answers, taken in order. An unscripted box answers OK, No or Cancel (the
    // harmless choice); an unscripted file or font dialog is cancelled.
    std::deque<platform::MsgAnswer> answers;
    std::deque<std::optional<std::string>> openFiles;
    std::deque<std::optional<std::string>> saveFiles;
    std::deque<std::optional<QFont>> fonts;
    // One script per modal show, in order; gets the window being shown.
    std::deque<std::function<void(QDialog&)>> modalScripts;

    std::vector<Box> boxes;
    std::vector<platform::FileDialogOptions> openDialogs;
    std::vector<platform::FileDialogOptions> saveDialogs;
    std::vector<std::string> modalShown;  // class names of the windows shown modally
    int beeps = 0;

protected:
    void runModal(QDialog& window) override;
};

}  // namespace testing_support
