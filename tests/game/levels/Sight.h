#pragma once

#include "host/core/Math.h"
#include "host/render/Bitmap.h"
#include "host/scene/Node.h"

#include <array>
#include <filesystem>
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

/// What a player must see near the hero. The last two are the ground that he will land on.
enum class Sight { Enemy, Projectile, Hazard, Star, Coin, Block, PitEdge, Landing, LandingOutOfView };
constexpr std::size_t SightCount = 9;
std::string_view NameOf(Sight sight);

/// Where the counters and controls over a level hide the world.
class HudCover {
public:
    /// As the game lays them out on a screen of that shape, with every control that can come up shown.
    HudCover(const ScreenShape& shape, bool hasBoss);

    /// Of a rectangle of screen pixels, counted from the lower left.
    float HiddenShare(const Host::Rect& pixels) const;
    /// The counters and controls alone, on a transparent ground.
    const Host::Bitmap& Picture() const { return _picture; }

private:
    int OpaqueBelow(int x, int y) const;

    Host::Bitmap _picture;
    /// Of opaque pixels, over the rectangle from the lower left corner to each point.
    std::vector<int> _sums;
};

/// In how many frames of a route something of each kind was hidden.
struct Blindness {
    int Total() const;

    std::array<int, SightCount> frames{};
    int framesSeen = 0;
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
