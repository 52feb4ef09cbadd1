#pragma once

#include "host/app/Options.h"
#include "host/core/Context.h"
#include "host/core/Log.h"
#include "host/core/LogFile.h"
#include "host/render/Bitmap.h"

#include <optional>

namespace Host {

/// One run, from start-up to shut-down. Once it has been made, the game registers its content and asks for
/// its first scene; then a window's main loop, or a test, runs the frames.
class Application {
public:
    /// Raises when the data folder is in use, the settings are unreadable or there is no display.
    explicit Application(const Options& options);
    ~Application();

    void RunFrame(float realSeconds);
    /// Pausing tells the scene and commits the save, since the process may never come back.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return _isPaused; }

    /// What the screen shows now.
    static Bitmap Capture();

private:
    void WriteLog(LogLevel level, std::string_view line);

    Options _options;
    std::optional<LogFile> _logFile;
    LogSink _logSink;
    Context _context;
    bool _isPaused = false;
};

} // namespace Host
