#pragma once

#include "game/ui/level/HudFade.h"
#include "host/core/Math.h"
#include "host/render/Bitmap.h"
#include "host/scene/Node.h"

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Testing {

struct ScreenShape {
    std::string_view name;
    int width;
    int height;
};

/// The squarest, the commonest and the widest screen that the game is laid out for.
constexpr std::array<ScreenShape, 3> ScreenShapes{{{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"21x9", 1680, 720}}};

/// The outline of the colliders under the node, or a cell around it for a thing that has none.
Host::Rect BoxOf(const Host::Node& node);

/// What a player must see near the hero; the ground that he will land on; a living boss anywhere; a view whose
/// edges move no faster than the framing's pace; and one that shows nothing beyond the camera's bounds.
enum class Sight {
    Enemy,
    Projectile,
    Hazard,
    Pickup,
    Coin,
    Block,
    PitEdge,
    Landing,
    LandingOutOfView,
    Boss,
    Jolt,
    BeyondBounds
};
constexpr std::size_t SightCount = 12;
std::string_view NameOf(Sight sight);

/// Of the opaque pixels of a picture, over the rectangles from its lower left corner.
class OpaqueTable {
public:
    OpaqueTable() = default;
    explicit OpaqueTable(const Host::Bitmap& picture);

    /// Between the columns and rows given, counted from the lower left; what lies outside the picture is clear.
    int Count(int left, int bottom, int right, int top) const;

private:
    int Below(int x, int y) const { return _sums[static_cast<std::size_t>(y) * (_width + 1) + x]; }

    int _width = 0;
    int _height = 0;
    std::vector<int> _sums;
};

/// Where the counters and controls over a level, and the banner over its upper edge, hide the world.
class HudCover {
public:
    /// As the game lays them out on a screen of that shape, with every control that can come up shown.
    HudCover(const ScreenShape& shape, bool hasBoss);

    /// How the game lets its solid elements fade.
    const App::FadeRule& Rule() const { return _rule; }
    /// The screen pixels, counted from the lower left, of each element that the game fades, in its order; none for
    /// one that is not shown.
    std::span<const std::optional<Host::Rect>> Fading() const { return _fading; }
    /// The names of the fading elements' nodes, in their order.
    std::span<const std::string> Names() const { return _names; }

    /// Of a rectangle of screen pixels, counted from the lower left, with the fading elements at those opacities,
    /// in their order, or solid without them.
    float HiddenShare(const Host::Rect& pixels, std::span<const float> opacities = {}) const;
    /// The counters and controls alone, on a transparent ground.
    Host::Bitmap Picture(std::span<const float> opacities = {}) const;
    /// Where the banner lies, as shares of the screen from its lower left.
    const Host::Rect& Banner() const { return _banner; }

private:
    /// An element drawn alone at each opacity between see-through and solid that it passes on the game's clock.
    struct Fader {
        int left = 0;
        int bottom = 0;
        std::vector<Host::Bitmap> looks;
        std::vector<OpaqueTable> opaque;
    };

    /// The look that is at least as solid as the opacity.
    std::size_t LookOf(std::span<const float> opacities, std::size_t fader) const;

    App::FadeRule _rule;
    Host::Rect _banner;
    std::vector<std::optional<Host::Rect>> _fading;
    std::vector<std::string> _names;
    std::vector<Fader> _faders;
    /// All that does not fade.
    Host::Bitmap _rest;
    OpaqueTable _restOpaque;
};

/// In how many frames of a route something of each kind was hidden.
struct Blindness {
    int Total() const;

    std::array<int, SightCount> frames{};
    int framesSeen = 0;
    /// Cells: the furthest that an edge of the view moved in a frame.
    float steepest = 0;
    /// Of the frames seen, those with a living boss in the level, and in how many of them each fading element, in
    /// the cover's order, was less than solid.
    struct Faded {
        std::string element;
        int frames = 0;
    };
    int bossFrames = 0;
    std::vector<Faded> fadedWithBoss;
};

struct Watching {
    /// Looks at one frame in so many.
    int stride = 1;
    /// If set, a picture of the first frame of each stretch in which something is hidden goes there.
    std::filesystem::path pictures;
};

/// Plays a level's recorded route on a screen of that shape, counting from 1.
Blindness Watch(int level, const ScreenShape& shape, const Watching& watching = {});

} // namespace Testing
