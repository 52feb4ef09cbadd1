#pragma once

#include "game/common/Vocabulary.h"
#include "host/render/Renderer.h"

namespace App {

/// A level's backdrop and weather.
class ParallaxBackground final : public Component {
public:
    static constexpr std::size_t MaxBackground = 4;

    struct View {
        std::array<Host::SpriteRenderer*, MaxBackground> bg;
        Node& snowLayer;
        Node& fireLayer;
        Node& fallingLeafLayer;
    };

    explicit ParallaxBackground(const View& view) : _view(view) {}

    /// An empty sprite hides its layer; layers beyond the list stay as they are.
    void SetBackground(const std::vector<Host::Sprite>& bg) {
        for (std::size_t index = 0; index < std::min(bg.size(), MaxBackground); ++index) {
            _view.bg[index]->SetSprite(bg[index]);
            _view.bg[index]->GetNode().SetActive(static_cast<bool>(bg[index]));
        }
    }

    void SetHasSnow(bool hasSnow) { _view.snowLayer.SetActive(hasSnow); }
    void SetHasFire(bool hasFire) { _view.fireLayer.SetActive(hasFire); }
    void SetHasFallingLeaf(bool hasLeaves) { _view.fallingLeafLayer.SetActive(hasLeaves); }

private:
    View _view;
};

} // namespace App
