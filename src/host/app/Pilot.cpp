/*
 * Runs an Application step by step from code, with a fixed frame time in place of a real loop.
 * SetKey and Touch only hand input to the shared Input and run no frame, while both forms of Tap
 * also run the frames that follow. Start is the one place where an application is made, for the
 * constructor and for Restart alike.
 */
#include "host/app/Pilot.h"

#include "host/core/Clock.h"
#include "host/core/Errors.h"
#include "host/core/Files.h"
#include "host/device/Screen.h"
#include "host/scene/SceneTree.h"
#include "host/ui/UiRect.h"

#include <cstdlib>

namespace Host {
namespace {

// Searches children from last to first, and each before its parent, so the match latest in tree
// order wins: of two siblings with the same name, the second is returned. An inactive node hides
// everything below it.
Node* FindLast(Node& node, std::string_view name) {
    if (!node.IsActiveInTree()) {
        return nullptr;
    }
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
        if (Node* found = FindLast(**child, name)) {
            return found;
        }
    }
    return node.Name() == name ? &node : nullptr;
}

} // namespace

// The test for an empty folder reads the member, not the parameter that was moved from, so
// _options must stay declared before _ownsData.
Pilot::Pilot(std::function<void()> install, Options options)
    : _install(std::move(install)), _options(std::move(options)), _ownsData(_options.data.empty()) {
    if (_ownsData) {
        // mkdtemp replaces the six X in place, so afterwards this string holds the real name.
        std::string folder = std::filesystem::temp_directory_path() / "brasswick-XXXXXX";
        if (!mkdtemp(folder.data())) {
            throw FileError(folder, "cannot be made");
        }
        _options.data = folder;
    }
    Start();
}

Pilot::~Pilot() {
    // Left to the member's own destruction, the application would outlive its data folder, which
    // is removed just below.
    _application.reset();
    if (std::error_code ignored; _ownsData) {
        remove_all(_options.data, ignored);
    }
}

void Pilot::Restart(const std::function<void()>& whileClosed) {
    _application->SetPaused(true);
    // Destroyed before Start makes the next one. The assignment there alone would build the new
    // application while the old one still lived.
    _application.reset();
    if (whileClosed) {
        whileClosed();
    }
    Start();
}

void Pilot::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        _application->RunFrame(FrameSeconds);
    }
}

void Pilot::RunSeconds(float seconds) {
    // Rounded because the quotient of two floats may land just beside a whole number; half a
    // second is 30 frames.
    RunFrames(RoundToInt(seconds / FrameSeconds));
}

bool Pilot::RunUntil(const std::function<bool()>& condition, float mostSeconds) {
    // The condition is tested before the first frame and again after the last: ten seconds allow
    // 600 frames and 601 tests.
    for (int left = RoundToInt(mostSeconds / FrameSeconds); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

void Pilot::SetKey(Key key, bool isDown) {
    Shared<Input>().SetKey(key, isDown);
}

void Pilot::Touch(PointerEvent::Phase phase, Vector2 position, int finger) {
    Shared<Input>().AddPointerEvent({phase, finger, position});
}

void Pilot::Tap(Vector2 position) {
    Touch(PointerEvent::Phase::Down, position);
    Touch(PointerEvent::Phase::Up, position);
    RunFrames(2);
}

void Pilot::Tap(std::string_view name) {
    Tap(CenterOf(name));
}

Vector2 Pilot::CenterOf(std::string_view name) {
    const Node* node = Find(name);
    if (!node) {
        throw KeyNotFoundError("Nothing on the screen is named " + std::string(name));
    }
    return node->Get<UiRect>().ScreenBounds().Center();
}

Node* Pilot::Find(std::string_view name) {
    return FindLast(Shared<SceneTree>().Root(), name);
}

void Pilot::Resize(int width, int height) {
    Shared<Screen>().width = width;
    Shared<Screen>().height = height;
    RunFrames();
}

void Pilot::SavePicture(const std::filesystem::path& file) {
    ReplaceFile(file, Application::Capture().EncodePng());
}

void Pilot::Start() {
    _application = std::make_unique<Application>(_options);
    // Set back at each start, also after Restart, and ahead of the callback so that it sees the
    // fixed date.
    Shared<Clock>().SetUnixTime(StartTime);
    if (_install) {
        _install();
    }
}

} // namespace Host
