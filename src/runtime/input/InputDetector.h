#pragma once

#include "host/input/Input.h"
#include "host/ui/PointerTarget.h"
#include "runtime/core/Vocabulary.h"

namespace Vantrel {

/// Answers whether a control or a key is held right now.
class IInputDetector : public Host::Object {
public:
    virtual bool IsTriggered() const = 0;
};

using Detector = std::unique_ptr<IInputDetector>;

/// One flag for all pointers, which one event of a control sets and another clears.
class EventDetector : public IInputDetector {
public:
    bool IsTriggered() const final { return _isTriggered; }

protected:
    EventDetector(Host::Signal<>& set, Host::Signal<>& clear) {
        set.Connect(*this, [this] { _isTriggered = true; });
        clear.Connect(*this, [this] { _isTriggered = false; });
    }

private:
    bool _isTriggered = false;
};

/// Follows a finger that slides on and off the control.
struct HoverDetector final : EventDetector {
    explicit HoverDetector(Host::EventTrigger& trigger) : EventDetector(trigger.Entered, trigger.Exited) {}
};

/// Needs the touch to begin on the control.
struct TouchDetector final : EventDetector {
    explicit TouchDetector(Host::EventTrigger& trigger) : EventDetector(trigger.Pressed, trigger.Released) {}
};

class KeyDetector final : public IInputDetector {
public:
    explicit KeyDetector(Host::Key code) : _code(code) {}

    bool IsTriggered() const override { return Shared<Host::Input>().IsHeld(_code); }

private:
    Host::Key _code;
};

class MultiDetector final : public IInputDetector {
public:
    explicit MultiDetector(std::vector<Detector> detectors) : _detectors(std::move(detectors)) {}

    bool IsTriggered() const override { return std::ranges::any_of(_detectors, &IInputDetector::IsTriggered); }

private:
    std::vector<Detector> _detectors;
};

inline Detector Or(Detector detector, Detector other) {
    std::vector<Detector> both;
    both.push_back(std::move(detector));
    both.push_back(std::move(other));
    return std::make_unique<MultiDetector>(std::move(both));
}

} // namespace Vantrel
