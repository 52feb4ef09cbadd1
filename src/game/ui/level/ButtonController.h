#pragma once

#include "game/ui/dialogs/Widgets.h"

namespace App {

enum class ButtonControllerType { Left, Right, Up, Fire, Shield };

/// One of the five on-screen controls.
class ButtonController final : public Component {
public:
    struct View {
        Host::EventTrigger& trigger;
        Image& bgImage;
        BoosterIcon icon;
        Node& counterLayer;
        BulletCounter counter;
    };

    /// One that can dim does so while its count is zero; how much of the world shows through it is in its pictures.
    ButtonController(ButtonControllerType type, const View& view, bool canDim)
        : _type(type), _view(view), _canDim(canDim) {}

    Host::EventTrigger& Trigger() const { return _view.trigger; }
    BoosterType GunType() const { return _gunType; }
    void SetGunType(BoosterType gun);
    int Counter() const { return _counter; }
    void SetCounter(int count);

private:
    void OnCreate() override;

    ButtonControllerType _type;
    View _view;
    BoosterType _gunType = BoosterType::Default;
    int _counter = 0;
    bool _canDim;
};

} // namespace App
