#pragma once

namespace shell {

struct AppContext;

// The editor's start procedure. False when another instance is running (the
// program then ends at once, silently); otherwise the main window is up and
// the caller runs the event loop.
bool Main(AppContext& ctx);

// Fills the macro command help list, then the voice-word table and lists.
void LoadStartupTables(AppContext& ctx);

// Reads the settings at start (and shows the version in the About window);
// writes them at exit.
void LoadSettings(AppContext& ctx);
void SaveSettings(AppContext& ctx);

// How often the start procedure looks at the splash timer while it waits.
inline constexpr int kSplashPollMs = 20;

}  // namespace shell
