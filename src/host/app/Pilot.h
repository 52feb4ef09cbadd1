#pragma once

#include "host/app/Application.h"
#include "host/input/Input.h"
#include "host/scene/Node.h"

#include <functional>
#include <memory>

namespace Host {

/// Runs an application on a fixed clock and works its keys and screen as a player would. Tests and tools
/// stand on it.
class Pilot {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    /// Where the calendar starts.
    static constexpr std::int64_t StartTime = 1'800'000'000;

    /// `install` is called whenever the application has started. Without a data folder among the options,
    /// a temporary one lasts as long as the pilot.
    explicit Pilot(std::function<void()> install = {}, Options options = {.isHeadless = true});
    ~Pilot();
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;

    Application& GetApplication() { return *_application; }
    const std::filesystem::path& DataFolder() const { return _options.data; }

    /// Closes the application as a player does, and starts it again on the same data, after `whileClosed`.
    void Restart(const std::function<void()>& whileClosed = {});

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False if it has not come true within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float mostSeconds = 10);

    static void SetKey(Key key, bool isDown);
    static void Touch(PointerEvent::Phase phase, Vector2 position, int finger = 0);
    /// Presses and lifts, which takes two frames.
    void Tap(Vector2 position);
    /// Taps the middle of the last active node of that name, whatever may be covering it. Raises if there is none.
    void Tap(std::string_view name);
    static Vector2 CenterOf(std::string_view name);
    /// The last active node of that name; null if there is none.
    static Node* Find(std::string_view name);

    void Resize(int width, int height);
    static void SavePicture(const std::filesystem::path& file);

private:
    void Start();

    std::function<void()> _install;
    Options _options;
    bool _ownsData;
    std::unique_ptr<Application> _application;
};

} // namespace Host
