#pragma once

#include "game/ui/dialogs/ScreenKit.h"

namespace App {

/// A boss's face, name and health bar.
class BossStats final : public Component {
public:
    struct MapSkinAvatar {
        EnemySkin skin;
        Host::Sprite avatar;
        std::string name;
    };

    struct View {
        std::vector<MapSkinAvatar> avatars;
        Image& avatar;
        Label& txtName;
        Node& healthBar;
    };

    explicit BossStats(View view) : _view(std::move(view)) {}

    /// A boss without an entry keeps the face and name that are there.
    void SetSkin(EnemySkin skin) {
        if (const auto entry = std::ranges::find(_view.avatars, skin, &MapSkinAvatar::skin);
            entry != _view.avatars.end()) {
            _view.avatar.SetSprite(entry->avatar);
            _view.txtName.SetText(entry->name);
        }
    }

    int Health() const { return _health; }

    /// The first report is taken as the full bar.
    void SetHealth(int health) {
        _maxHealth = _maxHealth > 0 ? _maxHealth : std::max(health, 1);
        _health = std::clamp(health, 0, _maxHealth);
        _view.healthBar.SetLocalScale({static_cast<float>(_health) / static_cast<float>(_maxHealth), 1});
    }

private:
    View _view;
    int _health = 0;
    int _maxHealth = 0;
};

} // namespace App
