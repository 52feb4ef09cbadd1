#pragma once

#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "runtime/levels/ILevelManager.h"

namespace Vantrel {

/// Shows a level's number and lock as they were when it got the level.
class LevelButton final : public Component {
public:
    struct View {
        Node& unlockedLayer;
        Node& lockedLayer;
        Host::Label& levelText;
        Host::Button& button;
    };

    explicit LevelButton(const View& view) : _view(view) {}

    /// May be null.
    const std::shared_ptr<ILevel>& Model() const { return _model; }
    void SetModel(std::shared_ptr<ILevel> model);

    /// Called only for an unlocked level.
    std::function<void()> PressedCallback;

private:
    void OnCreate() override;
    void UpdateDisplay() const;

    View _view;
    std::shared_ptr<ILevel> _model;
};

} // namespace Vantrel
