#include "runtime/levels/LevelButton.h"

namespace Vantrel {

void LevelButton::SetModel(std::shared_ptr<ILevel> model) {
    if (std::exchange(_model, std::move(model)) != _model) {
        UpdateDisplay();
    }
}

void LevelButton::OnCreate() {
    _view.button.Clicked.Connect(*this, [this] {
        if (_model && _model->IsUnlocked() && PressedCallback) {
            PressedCallback();
        }
    });
    UpdateDisplay();
}

void LevelButton::UpdateDisplay() const {
    const bool isUnlocked = _model && _model->IsUnlocked();
    _view.unlockedLayer.SetActive(isUnlocked);
    _view.lockedLayer.SetActive(!isUnlocked);
    _view.levelText.SetText(_model ? std::to_string(_model->Index() + 1) : "");
    if (_model) {
        _view.button.SetInteractable(isUnlocked);
    }
}

} // namespace Vantrel
