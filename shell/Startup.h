#pragma once

namespace context {
struct AppContext;
}

namespace shell {

// Makes the shell's windows known to the context's Forms, and the main window
// the context's link to it. Runs once, before anything opens a window.
void DefineWindows(context::AppContext& ctx);

// The editor's start procedure. False when another instance is running (the
// program then ends at once, silently); otherwise the main window is up and
// the caller runs the event loop.
bool Main(context::AppContext& ctx);

// Fills the macro command help list, then the voice-word table and lists.
void LoadStartupTables(context::AppContext& ctx);

// How often the start procedure looks at the splash timer while it waits.
inline constexpr int kSplashPollMs = 20;

}  // namespace shell
