#pragma once

#include "game/common/Vocabulary.h"
#include "host/core/Signal.h"

namespace App {

/// Shows its steps one after the other. Each is a panel, which starts inactive and is tapped away.
class Tutorial final : public Component {
public:
    explicit Tutorial(std::vector<Node*> steps) : _tutorialSteps(std::move(steps)) {}

    std::size_t CurrentStep() const { return _currentStep; }

    /// A step beyond the last completes the tutorial.
    void SetCurrentStep(std::size_t step) {
        _currentStep = std::min(step, _tutorialSteps.size());
        for (std::size_t index = 0; index < _tutorialSteps.size(); ++index) {
            _tutorialSteps[index]->SetActive(index == step);
        }
        if (step >= _tutorialSteps.size()) {
            Completed.Emit();
        }
    }

    void OnStepPressed() { SetCurrentStep(_currentStep + 1); }
    void Complete() { SetCurrentStep(_tutorialSteps.size()); }

    Host::Signal<> Completed;

private:
    std::vector<Node*> _tutorialSteps;
    std::size_t _currentStep = 0;
};

} // namespace App
