#pragma once

#include "game/ui/dialogs/ScreenKit.h"

namespace App {

/// An image that can show any booster or gun.
struct BoosterIcon {
    void Show(BoosterType type) const { image.SetSprite(spriteOf(type)); }

    Image& image;
    Host::Sprite (*spriteOf)(BoosterType type);
};

/// A count of bullets, or the mark for no limit.
struct BulletCounter {
    void Show(Bullets bullets) const {
        text.SetText(bullets.IsUnlimited() ? "" : std::to_string(bullets.count));
        unlimitedLayer.SetActive(bullets.IsUnlimited());
    }

    Label& text;
    Node& unlimitedLayer;
};

/// The music and sound switches.
struct AudioToggles {
    struct Toggle {
        void Show(bool isOn) const {
            on.SetActive(isOn);
            off.SetActive(!isOn);
        }

        Node& on;
        Node& off;
    };

    void Show(const Vantrel::IAudioManager& audio) const {
        music.Show(audio.IsMusicEnabled());
        sound.Show(audio.IsSoundEnabled());
    }

    void FlipMusic(Vantrel::IAudioManager& audio) const {
        audio.SetMusicEnabled(!audio.IsMusicEnabled());
        Show(audio);
    }

    void FlipSound(Vantrel::IAudioManager& audio) const {
        audio.SetSoundEnabled(!audio.IsSoundEnabled());
        Show(audio);
    }

    Toggle music;
    Toggle sound;
};

} // namespace App
