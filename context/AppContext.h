#pragma once
#include <functional>
#include <string>

#include "context/Exchange.h"
#include "context/MainWindowLink.h"
#include "model/Config.h"
#include "platform/core/Pacer.h"
#include "platform/core/PortCtl.h"
#include "platform/qt/EditorSettings.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Ui.h"
#include "vocabulary/ItemList.h"
#include "vocabulary/VoiceWords.h"

namespace context {

// The commands of the main window that open the windows of the editors, the
// transfers, the report and Setup. Each starts empty, and its menu item or
// tool then does nothing; the wiring (app/Wiring.cpp) sets each once, before
// the start procedure runs.
//
// Upload and Download open the transfer dialog in its upload ("1") or
// download ("2") view, with its progress frame hidden.
struct WindowCommands {
    std::function<void()> Zones, Codes, Timers, CWForm, Voice, Tone, EMacros, UMacros, Scheduler,
        PrintData, Upload, Download, TestSerial, Setup;
};

// The lists that the start-up tables fill while the splash is up: the macro
// help window's command list and the word-construction window's word lists.
// A list left out is filled into nothing.
struct StartupLists {
    vocabulary::ItemList* Combo1 = nullptr;  // MacHelp
    vocabulary::ItemList* cboVoice = nullptr;
    vocabulary::ItemList* cbocall = nullptr;
    vocabulary::ItemList* cboSpecial = nullptr;
};

// Everything the editor's windows share: the configuration, the settings, the
// platform services, the hand-over values of the popups and the windows.
// main() builds one; a test builds its own. Nothing here knows a window class:
// the main window is reached through MainWindowLink, the others through Forms.
struct AppContext {
    AppContext(platform::Ui& ui, platform::Pacer& pacer);
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    platform::Ui& ui;
    platform::Pacer& pacer;

    model::Config config;
    model::EditorCopies copies;
    platform::Settings settings;
    vocabulary::VoiceWords voiceWords;  // filled at start-up
    platform::PortCtl* port = nullptr;  // the serial port, owned by main()
    std::string programFolder;          // where the open and save dialogs start

    KeyPadExchange keypad;
    VoiceExchange voice;
    ReviewExchange review;

    // Set by the splash timer, polled by the start procedure.
    bool SplashDone = false;

    // False when another instance of the editor runs already.
    std::function<bool()> claimSingleInstance = [] { return true; };
    // Loads, hidden, the windows that show the start-up tables and returns their
    // lists. Unset, only the word table is filled.
    std::function<StartupLists(AppContext&)> startupLists;
    // Ends the program once the main window has closed.
    std::function<void()> endProgram;
    // The main window, loaded at first use; set by the shell.
    std::function<MainWindowLink&()> mainWindowLink;

    WindowCommands commands;

    // Last, so the windows go before the state they refer to.
    platform::Forms forms;

    MainWindowLink& mainWindow() { return mainWindowLink(); }
};

}  // namespace context
