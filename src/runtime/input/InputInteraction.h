#pragma once

#include "runtime/core/MoveDirection.h"
#include "runtime/input/InputDetector.h"
#include "runtime/observers/ObserverManager.h"

#include <map>

namespace Vantrel {

template <class T>
struct InputInteractionObserver {
    std::function<void(T value)> OnPerformed;
};

/// Samples its input once a fixed step, keeps a value, and tells its observers when it is performed.
template <class T>
class IInputInteraction : public Host::Object, public ObserverManager<InputInteractionObserver<T>> {
public:
    virtual T Value() const = 0;
    virtual void ProcessUpdate(float delta) = 0;

protected:
    void Perform(T value) { this->DispatchEvent(&InputInteractionObserver<T>::OnPerformed, value); }
};

template <class T>
using Interaction = std::unique_ptr<IInputInteraction<T>>;

/// Performed once, when the detector has been held for `duration` seconds of steps, counting the first.
class HoldInteraction : public IInputInteraction<bool> {
public:
    HoldInteraction(Detector detector, float duration) : _detector(std::move(detector)), _duration(duration) {}

    bool Value() const final { return _performed; }
    void ProcessUpdate(float delta) final;

private:
    Detector _detector;
    float _duration;
    float _elapsed = 0;
    bool _performed = false;
};

/// Performed in the step that first sees the detector held.
struct PressInteraction final : HoldInteraction {
    explicit PressInteraction(Detector detector) : HoldInteraction(std::move(detector), 0) {}
};

/// Performed whenever its direction changes to anything but zero.
class BaseDirectionInteraction : public IInputInteraction<Vector2> {
public:
    Vector2 Value() const final { return _value; }
    void ProcessUpdate(float delta) final;

private:
    virtual Vector2 Sample() const = 0;

    Vector2 _value;
};

/// The sum of the directions that are held; not normalised.
class DirectionInteraction final : public BaseDirectionInteraction {
public:
    explicit DirectionInteraction(std::map<MoveDirection, Detector> detectors) : _detectors(std::move(detectors)) {}

private:
    Vector2 Sample() const override;

    std::map<MoveDirection, Detector> _detectors;
};

/// The latest movement of a drag, in pixels, if it was longer than `minDistance`.
class DragDirectionInteraction final : public BaseDirectionInteraction {
public:
    DragDirectionInteraction(Host::EventTrigger& trigger, float minDistance);

private:
    Vector2 Sample() const override { return _lastDelta; }

    Vector2 _lastDelta;
};

/// Its value keeps only the stronger axis of another interaction's; its observers get that one's unchanged.
class DirectionInteractionNormalizer final : public IInputInteraction<Vector2> {
public:
    explicit DirectionInteractionNormalizer(Interaction<Vector2> interaction);

    Vector2 Value() const override;
    void ProcessUpdate(float delta) override { _interaction->ProcessUpdate(delta); }

private:
    Interaction<Vector2> _interaction;
};

/// The first of its members' values that is not false or zero. Performed whenever a member is.
template <class T>
class MultiInteraction final : public IInputInteraction<T> {
public:
    explicit MultiInteraction(std::vector<Interaction<T>> interactions) : _interactions(std::move(interactions)) {
        for (const auto& interaction : _interactions) {
            interaction->AddObserver({[this](T value) { this->Perform(value); }}).Detach();
        }
    }

    T Value() const override {
        const auto found = std::ranges::find_if(_interactions, [](const auto& item) { return item->Value() != T{}; });
        return found == _interactions.end() ? T{} : (*found)->Value();
    }

    void ProcessUpdate(float delta) override {
        for (const auto& interaction : _interactions) {
            interaction->ProcessUpdate(delta);
        }
    }

private:
    std::vector<Interaction<T>> _interactions;
};

template <class T>
Interaction<T> Or(Interaction<T> interaction, Interaction<T> other) {
    std::vector<Interaction<T>> both;
    both.push_back(std::move(interaction));
    both.push_back(std::move(other));
    return std::make_unique<MultiInteraction<T>>(std::move(both));
}

Interaction<bool> WhenPressed(Detector detector);
Interaction<bool> WhenHeld(Detector detector, float duration);

} // namespace Vantrel
