#pragma once

#include "engine/entity/IEntityManager.h"
#include "game/world/rules/ICharacterManager.h"
#include "game/world/rules/IMapManager.h"
#include "host/render/FollowCamera.h"

#include <functional>
#include <variant>

namespace App {

/// How the level's view frames the hero: it turns what he does into a mode, and each frame goes through its rules in
/// order, a later one winning over those before it.
class Framing final : public Host::Object, public Host::ICameraFraming {
public:
    /// Cells from the bottom of the view to its top, at first and wherever it need not grow.
    static constexpr float ViewHeight = 12.5f;
    /// Cells a second, at most, that any edge of the view moves, but for a cut.
    static constexpr float Pace = 40;

    /// On his feet, with no lower ground close ahead.
    struct Standing {};
    /// On his feet, with lower ground a drop below, beyond a brink close ahead: its height.
    struct AtBrink {
        float ground;
    };
    /// Off the ground: the height of the ground that he left, or of lower ground found since, that he may come
    /// down on.
    struct InTheAir {
        float ground;
    };
    using Stance = std::variant<Standing, AtBrink, InTheAir>;
    struct Mode {
        Stance stance;
        /// The box of a boss, living or dying, as far as it lies inside the bounds, which the view leans over to; in
        /// any footing.
        std::optional<Rect> boss;
        /// While she lives, the top of the highest ground near him where he may land, which the view keeps clear of
        /// the counters.
        std::optional<float> highestLanding;
    };

    struct Parts {
        Host::FollowCamera& camera;
        IEntityManager& entities;
        IMapManager& map;
        ICharacterManager& characters;
    };

    explicit Framing(Parts parts);

    const Mode& GetMode() const { return _mode; }

    /// Follows the hero where he has been put, on his feet, in a view of its first size.
    void Follow();
    /// At once onto him, as at the start of a level.
    void Cut();
    /// What he does in this frame, after the world has moved.
    void Watch();
    /// Where the banner, which never gives way, lies over the view while it is shown: shares of the screen from its
    /// lower left. What matters near the hero is kept out from under it.
    void SetBanner(std::function<std::optional<Rect>()> banner) { _banner = std::move(banner); }

    void Frame(Host::FollowCamera& camera, float delta) override;
    void Center(Host::FollowCamera& camera) override;

    /// Cells that the middle of the view may move in a frame in which an edge may move `most` cells and the half
    /// height changes by `growth`, on a screen `aspect` times as wide as it is high.
    static Vector2 PaceRoom(float most, float aspect, float growth);

private:
    std::optional<float> GroundToKeep() const;
    /// The frame's steps, in their order.
    void FollowTheRun(const Host::FollowCamera& camera, std::optional<Vector2> middle, float delta);
    static float KeepTheFooting(float y, float ground, float half);
    static float KeepTheClearance(float y, Vector2 middle, float half);
    void GrowAsHeRises(const Host::FollowCamera& camera, Vector2 middle, float ground, Vector2& next,
                       float& half) const;
    Vector2 HoldTheBoss(const Host::FollowCamera& camera, Vector2 next, Vector2 middle, float half) const;
    /// Where the view goes in the frame, and at what size, no edge of it further than the pace allows.
    static Vector2 Paced(const Host::FollowCamera& camera, Vector2 next, float& half, float delta);
    /// The half height that the view grows toward.
    float WantedHalf(const Host::FollowCamera& camera, std::optional<Vector2> middle) const;
    std::optional<float> LowerGroundAhead(const ICharacter& hero) const;
    float WatchTheAir(const ICharacter& hero);
    void WatchTheBoss();
    /// Where the view aims, for a view of that half height.
    std::optional<Vector2> Aim(std::optional<Vector2> middle, float half) const;
    Vector2 Led(Vector2 middle, float half) const;
    Vector2 LeanToTheBoss(Vector2 aim, Vector2 middle, float half) const;
    /// The most half height that the view grows to for a boss: as far as the map allows.
    float MostBossHalf(const Host::FollowCamera& camera) const;
    /// The most half height that the view grows to: as far as it fits inside the bounds.
    static float MostHalf(const Host::FollowCamera& camera);
    /// The half height that holds the counters' room, where the view can grow to it.
    std::optional<float> CountersRoom(const Host::FollowCamera& camera) const;
    Vector2 RoomForTheCounters(Vector2 aim, float half) const;
    /// Moves or grows the view, by its middle and its half height, where need be so that nothing that matters near
    /// him lies under the banner.
    void ClearOfTheBanner(Vector2& next, float& half) const;

    Parts _parts;
    Mode _mode;
    /// Where the hero last stood.
    float _groundLeft = 0;
    /// The lowest ground that the view has looked down to since he left the ground.
    std::optional<float> _lookedDownTo;
    /// Of the hero, at the last frame.
    std::optional<Vector2> _lastMiddle;
    /// Cells sideways that the aim goes ahead of him while he runs against the lead.
    float _runLead = 0;
    std::function<std::optional<Rect>()> _banner;
};

} // namespace App
