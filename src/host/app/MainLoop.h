#pragma once

#include "host/app/Application.h"

#include <functional>

namespace Host {

/// Puts a message in front of the player in a small window of its own, whether or not the game has one.
using MessageWindow = std::function<void(const std::string& message)>;
void ShowMessageWindow(const std::string& message);

/// Starts the application, has `install` register the game's content, and runs its main loop; gives the code to
/// exit with. A start that is refused is said on standard error and, unless there is no display to show it on,
/// in a message window: a game started from a desktop menu has no terminal, and would seem to do nothing.
int RunGame(const Options& options, const std::function<void()>& install,
            const MessageWindow& messageWindow = ShowMessageWindow);

/// Runs frames in the application's window, at the target rate, until the window is closed or the process
/// is asked to end. The application is paused when this returns.
void RunMainLoop(Application& application);

} // namespace Host
