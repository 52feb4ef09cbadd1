#pragma once

#include "host/app/Application.h"

namespace Host {

/// Runs frames in the application's window, at the target rate, until the window is closed or the process
/// is asked to end. The application is paused when this returns.
void RunMainLoop(Application& application);

} // namespace Host
