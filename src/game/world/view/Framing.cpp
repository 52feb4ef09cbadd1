#include "game/world/view/Framing.h"

#include "game/world/enemies/Enemy.h"
#include "game/world/objects/Platforms.h"
#include "game/world/view/WhatMatters.h"
#include "host/physics/Collider.h"

#include <limits>

namespace App {
namespace {

// The rules' numbers, in cells, seconds and cells a second. `Watch` finds the ground to keep by looking over the brink
// and down; `Frame` then goes through the others in its own order, a later one winning over those before it.

/// Lead: the view's middle 2 cells ahead of the hero's feet to the right and 3 over them, also while he runs left.
constexpr Vector2 Lead{2, 3};
/// A faster move of him is a jump to a new place, which the view does not lead.
constexpr float MaxRun = 30;
/// Slack: how far he may stray from the aim before the view goes after him, while it keeps no ground under him.
constexpr Vector2 Slack{0.4f, 1.8f};
/// Look over the brink: where he stands or runs, within 4 cells ahead, for ground more than 2 below his feet, which
/// rest a hair over the ground, down to 10; it is then the ground that the view keeps.
constexpr float EdgeReach = 4;
constexpr float Drop = 2;
/// Look down in the air: where he may come down within a second, 3 cells to either side while he rises, down to
/// 10 below the ground that he left; a moving platform at the lowest that it gets to in that second. What is found
/// stays in view until he lands.
constexpr float LookAhead = 1;
constexpr float SteerReach = 3;
constexpr float FramedFall = 10;
/// Headroom: off the ground, the view rises with him only to keep 4 cells over his feet.
constexpr float Headroom = 4;
/// Drop ahead: below the ground that he left, the view drops 2 cells ahead of him.
constexpr float DropAhead = 2;
/// Footing: 2 cells of the ground that he left or may come down on stay in view...
constexpr float Footing = 2;
/// ...clearance: ...but 3 cells over his feet win.
constexpr float Clearance = 3;
/// Growth: where both do not fit, the view grows up to 1.6 times its height, and at once as he keeps rising.
constexpr float Stretch = 1.6f;
/// Boss: the view leans over to a boss, living or dying, keeping her half a cell inside, as far as the hero's feet
/// keep 2.5 cells from its sides and 4.5 from its top and bottom; and after the glide, as far, her whole box stays in
/// view.
constexpr float BossMargin = 0.5f;
constexpr Vector2 HeroMargin{2.5f, 4.5f};
/// ...and grows, up to twice its height, to hold both.
constexpr float BossStretch = 2;
/// Counters' room: while she lives, the highest shelf near him (`HighestLanding`) stays under the top third of the
/// view, where the counters are, so that they stay solid through the fight...
constexpr float CountersShare = 1.0f / 3;
/// ...and 1/5 of the view under her feet, where her bar is: the view grows and rises to hold both, where the map is
/// wide and tall enough and its bottom lies that far under her feet; else it leaves them be.
constexpr float UnderFeetShare = 0.2f;
/// Halvings that find the size that the bounds let the view grow to in a frame: to within a thousandth of the pace.
constexpr int SizeSteps = 10;
/// Cells: a boss's feet rest a hair off the ground.
constexpr float Tolerance = 0.1f;
/// Banner: the banner over the middle of the view's top never gives way, as the counters do, so the view rises until
/// what matters within 13 cells of him lies under it, or, where that would lose the ground that it keeps, drops
/// until it lies over the view. It sets out while what matters is still 1.3 cells off, what the pace moves it in two
/// frames, and for what comes within 2.5 cells of its sides, so that the pace does not let it slip under the banner
/// on the way.
constexpr float BannerReach = 13;
constexpr Vector2 BannerMargin{2.5f, 1.3f};
/// Cells of the ground that it keeps which still show when it rises: the top half of a cell, and a hair.
constexpr float BannerFooting = 0.6f;
// Pace (`Framing::Pace`): whatever these ask for, no edge of the view moves faster than 40 cells a second. Last, the
// bounds: the view grows no further than fits inside them, and the follow camera keeps it there.

/// The top of the highest wall or block in the column below the height, down to the bottom.
std::optional<float> GroundUnder(IMapManager& map, int x, float height, float bottom) {
    for (int y = Host::FloorToInt(height) - 1; y >= Host::FloorToInt(bottom); --y) {
        if (map.GetTile(x, y)) {
            return static_cast<float>(y + 1);
        }
    }
    return std::nullopt;
}

/// The part of the box that lies inside the bounds, if any does.
std::optional<Rect> Inside(const Rect& box, const std::optional<Rect>& bounds) {
    if (!bounds) {
        return box;
    }
    const Vector2 low{std::max(box.x, bounds->x), std::max(box.y, bounds->y)};
    const Vector2 high{std::min(box.Max().x, bounds->Max().x), std::min(box.Max().y, bounds->Max().y)};
    return low.x < high.x && low.y < high.y ? std::optional(Rect::Between(low, high)) : std::nullopt;
}

struct Span {
    float low;
    float high;
};

struct Keep {
    float middle;
    float reach;
};

/// Along one axis, a middle of the view moved toward those that show the span to within the reach of their middle,
/// and no further than keeps the hero within the reach of his.
float Lean(float aim, Span sight, float sightReach, Keep hero) {
    const float low = sight.high - sightReach;
    const float high = sight.low + sightReach;
    const float shown = low <= high ? std::clamp(aim, low, high) : (sight.low + sight.high) / 2;
    const float kept = std::clamp(shown, hero.middle - hero.reach, hero.middle + hero.reach);
    return shown > aim ? std::max(aim, kept) : std::min(aim, kept);
}

} // namespace

Framing::Framing(Parts parts) : _parts(parts) {
    _parts.camera.SetFraming(this);
}

void Framing::Follow() {
    Host::FollowCamera& camera = _parts.camera;
    camera.AddTarget(_parts.characters.GetCharacter()->GetNode());
    camera.SetBounds(
        {0, 0, static_cast<float>(_parts.map.Width()), std::max(static_cast<float>(_parts.map.Height()), ViewHeight)});
    camera.ResetSize();
    _mode.stance = Standing{};
    _groundLeft = _parts.characters.Position().y;
    _lookedDownTo.reset();
}

void Framing::Cut() {
    WatchTheBoss();
    _parts.camera.CenterOnTargets();
}

void Framing::Watch() {
    if (const ICharacter* hero = _parts.characters.GetCharacter()) {
        const float feet = hero->GetNode().Position().y;
        if (hero->IsGrounded()) {
            _groundLeft = feet;
            _lookedDownTo.reset();
            const std::optional<float> lower = LowerGroundAhead(*hero);
            _mode.stance = lower ? Stance{AtBrink{*lower}} : Stance{Standing{}};
        } else {
            _mode.stance = InTheAir{WatchTheAir(*hero)};
        }
    }
    WatchTheBoss();
}

std::optional<float> Framing::LowerGroundAhead(const ICharacter& hero) const {
    // Where he stands still he may go either way.
    const Vector2 feet = hero.GetNode().Position().Xy();
    const float heading = hero.Velocity().x;
    const float left = feet.x - (heading > 0 ? 0 : EdgeReach);
    const float right = feet.x + (heading < 0 ? 0 : EdgeReach);
    std::optional<float> ground;
    for (int x = Host::FloorToInt(left); x <= Host::FloorToInt(right); ++x) {
        if (const auto top = GroundUnder(_parts.map, x, feet.y, feet.y - FramedFall); top && *top < feet.y - Drop) {
            ground = std::min(ground.value_or(*top), *top);
        }
    }
    return ground;
}

float Framing::WatchTheAir(const ICharacter& hero) {
    // He may come down on lower ground than he left, under him or where he is heading, a map's or a platform's.
    // Measured from the ground that he left, so that the top of a high jump does not lift the look out of reach.
    const Vector2 feet = hero.GetNode().Position().Xy();
    const float ahead = hero.Velocity().x * LookAhead;
    const float reach = hero.Velocity().y > 0 ? SteerReach : 0.5f;
    const float left = feet.x + std::min(-reach, ahead - 0.5f);
    const float right = feet.x + std::max(reach, ahead + 0.5f);
    const float bottom = std::min(feet.y, _groundLeft) - FramedFall;
    // A platform counts where it may be by the time he comes down: at the lowest that it can get to within reach.
    struct Deck {
        float left;
        float right;
        float top;
    };
    std::vector<Deck> decks;
    for (const MovablePlatform* platform : _parts.entities.FindEntities<MovablePlatform>()) {
        const Host::Rect sweep = platform->Sweep(LookAhead);
        const float lowest = std::max(sweep.y + platform->GetNode().Get<Host::Collider>().Bounds().height, bottom);
        if (lowest <= feet.y && lowest <= sweep.Max().y) {
            decks.push_back({sweep.x, sweep.Max().x, lowest});
        }
    }
    float ground = _groundLeft;
    for (int x = Host::FloorToInt(left); x <= Host::FloorToInt(right); ++x) {
        std::optional<float> top = GroundUnder(_parts.map, x, feet.y, bottom);
        for (const Deck& deck : decks) {
            if (deck.right > static_cast<float>(x) && deck.left < static_cast<float>(x + 1)) {
                top = std::max(top.value_or(deck.top), deck.top);
            }
        }
        ground = std::min(ground, top.value_or(ground));
    }
    // Once found, lower ground stays in view for the rest of the jump, lest the view wander up and down.
    _lookedDownTo = std::min(_lookedDownTo.value_or(ground), ground);
    return *_lookedDownTo;
}

void Framing::WatchTheBoss() {
    const auto& enemies = _parts.entities.FindEntities<Enemy>();
    // A dying boss stays in view until he is gone. One that falls through the floor passes under the map, where the
    // bounds keep the view from going: only as much of him as lies inside them counts, while any does, lest the view
    // grow for the rest and show only more sky.
    const auto boss = std::ranges::find_if(enemies, [](const Enemy* enemy) { return enemy->IsBoss(); });
    _mode.boss = boss == enemies.end() ? std::nullopt : Inside((*boss)->Bounds(), _parts.camera.Bounds());
    const ICharacter* hero = _parts.characters.GetCharacter();
    _mode.highestLanding = _mode.boss && hero ? HighestLanding(_parts.map, MiddleOf(*hero)) : std::optional<float>{};
}

std::optional<float> Framing::GroundToKeep() const {
    return std::visit(
        [](const auto& stance) -> std::optional<float> {
            if constexpr (std::is_same_v<std::decay_t<decltype(stance)>, Standing>) {
                return std::nullopt;
            } else {
                return stance.ground;
            }
        },
        _mode.stance);
}

void Framing::Frame(Host::FollowCamera& camera, float delta) {
    const std::optional<Vector2> middle = camera.Middle();
    const std::optional<float> ground = GroundToKeep();
    // Lead, also while he runs against it.
    FollowTheRun(camera, middle, delta);
    // Growth, boss and counters' room, as far as the bounds allow, glided to.
    const float last = camera.GetCamera().HalfHeight();
    float half = last + (WantedHalf(camera, middle) - last) * camera.Share(delta).y;
    // Lead, headroom, drop ahead, boss and counters' room, glided to within the slack: off the ground the aim holds
    // still by itself, and slack would let the ground slip out of view.
    Vector2 next = camera.Glide(Aim(middle, half), {Slack.x, ground ? 0 : Slack.y}, delta, half);
    // Footing, then clearance: where the view cannot hold both, he comes first.
    if (ground) {
        next.y = KeepTheFooting(next.y, *ground, half);
    }
    if (ground && middle) {
        next.y = KeepTheClearance(next.y, *middle, half);
        GrowAsHeRises(camera, *middle, *ground, next, half);
    }
    // The boss's whole box.
    if (_mode.boss && middle) {
        next = HoldTheBoss(camera, next, *middle, half);
    }
    // The banner.
    ClearOfTheBanner(next, half);
    // Pace, then the bounds.
    camera.Show(Paced(camera, next, half, delta), half);
}

void Framing::FollowTheRun(const Host::FollowCamera& camera, std::optional<Vector2> middle, float delta) {
    // The glide trails a target that runs by as far as it goes in the lag, and running against the lead that would
    // eat into the little that the view shows ahead of him.
    const float run = middle && _lastMiddle && delta > 0 ? (middle->x - _lastMiddle->x) / delta : 0;
    const float trail = std::abs(run) <= MaxRun ? run * camera.Lag().x : 0;
    _lastMiddle = middle;
    _runLead = trail * Lead.x < 0 ? trail : 0;
}

float Framing::KeepTheFooting(float y, float ground, float half) {
    return std::min(y, ground - Footing + half);
}

float Framing::KeepTheClearance(float y, Vector2 middle, float half) {
    return std::max(y, middle.y + Clearance - half);
}

void Framing::GrowAsHeRises(const Host::FollowCamera& camera, Vector2 middle, float ground, Vector2& next,
                            float& half) const {
    // As from a bounce, which outruns a view that glides to his height: rather than lift its bottom off the ground,
    // the view grows at once by as much as its top rises, as long as half the footing shows.
    const Vector2 center = camera.GetNode().LocalPosition().Xy();
    const float bottom = std::max(center.y - half, ground - Footing / 2);
    const std::optional<Rect>& bounds = camera.Bounds();
    const float top = bounds ? std::min(next.y + half, bounds->Max().y) : next.y + half;
    if (std::holds_alternative<InTheAir>(_mode.stance) && next.y - half > bottom && middle.y >= ground) {
        half = std::max(half, std::min({(top - bottom) / 2, camera.StartHalfHeight() * Stretch, MostHalf(camera)}));
        next.y = top - half;
    }
}

Vector2 Framing::HoldTheBoss(const Host::FollowCamera& camera, Vector2 next, Vector2 middle, float half) const {
    // The lean aims to keep her a margin inside, but the glide trails her as she walks: her whole box stays in view.
    const Vector2 size = camera.HalfSize(half);
    const Vector2 heroReach = size - HeroMargin;
    const Rect& boss = *_mode.boss;
    return {Lean(next.x, {boss.x, boss.Max().x}, size.x, {middle.x, heroReach.x}),
            Lean(next.y, {boss.y, boss.Max().y}, size.y, {middle.y, heroReach.y})};
}

Vector2 Framing::Paced(const Host::FollowCamera& camera, Vector2 next, float& half, float delta) {
    // Whatever the rules before ask for, such as ground found further down as he leaves a ledge, a boss that turns
    // or a new mode, is panned to rather than jumped to. Growing moves the edges too, the sides by the screen's shape
    // as much as the top and bottom.
    const Vector2 center = camera.GetNode().LocalPosition().Xy();
    const float last = camera.GetCamera().HalfHeight();
    const float most = Pace * delta;
    const float aspect = camera.HalfSize(1).x;
    const auto paced = [&](float size) {
        const Vector2 goal = camera.Confined(next, size);
        const Vector2 room = PaceRoom(most, aspect, size - last);
        return Vector2{std::clamp(goal.x, center.x - room.x, center.x + room.x),
                       std::clamp(goal.y, center.y - room.y, center.y + room.y)};
    };
    const auto isPushed = [&](float size) {
        const Vector2 shown = paced(size);
        const Vector2 inside = camera.Confined(shown, size);
        return inside.x != shown.x || inside.y != shown.y;
    };
    half = std::clamp(half, last - most / std::max(aspect, 1.0f), last + most / std::max(aspect, 1.0f));
    // Where the bounds would push a view of the new size further than that, as at a corner of the map, where growing
    // moves its middle, it changes its size for the frame only as far as they do not.
    if (isPushed(half)) {
        float kept = last;
        float pushed = half;
        for (int step = 0; step < SizeSteps; ++step) {
            const float size = (kept + pushed) / 2;
            (isPushed(size) ? pushed : kept) = size;
        }
        half = kept;
    }
    return paced(half);
}

Vector2 Framing::PaceRoom(float most, float aspect, float growth) {
    // A change of size that takes the whole of the pace, as the clamp of the size allows, leaves none; rounding must
    // not leave less.
    const Vector2 room = Vector2{most, most} - Vector2{aspect, 1} * std::abs(growth);
    return {std::max(room.x, 0.0f), std::max(room.y, 0.0f)};
}

float Framing::WantedHalf(const Host::FollowCamera& camera, std::optional<Vector2> middle) const {
    const std::optional<float> ground = GroundToKeep();
    const float start = camera.StartHalfHeight();
    // Growth: where there is ground to keep under him, toward the height that holds it along with his clearance;
    // else back to the first.
    float wanted = start;
    if (ground && middle && middle->y >= *ground) {
        const float needed = (middle->y + Clearance - (*ground - Footing)) / 2;
        wanted = std::clamp(needed, start, start * Stretch);
    }
    // Boss: as large as holds her along with him, each with its margin, as far as the map allows.
    if (_mode.boss && middle) {
        const Rect& boss = *_mode.boss;
        const Vector2 low{std::min(boss.x - BossMargin, middle->x - HeroMargin.x),
                          std::min(boss.y - BossMargin, middle->y - HeroMargin.y)};
        const Vector2 high{std::max(boss.Max().x + BossMargin, middle->x + HeroMargin.x),
                           std::max(boss.Max().y + BossMargin, middle->y + HeroMargin.y)};
        const float aspect = camera.HalfSize(1).x;
        float needed = std::max((high.x - low.x) / 2 / aspect, (high.y - low.y) / 2);
        // Counters' room.
        needed = std::max(needed, CountersRoom(camera).value_or(0));
        wanted = std::max(wanted, std::clamp(needed, start, std::max(start, MostBossHalf(camera))));
    }
    // Bounds: no growth passes them, in either direction.
    return std::min(wanted, MostHalf(camera));
}

void Framing::Center(Host::FollowCamera& camera) {
    _lastMiddle.reset();
    _runLead = 0;
    // A cut at the size that the view has, the first at the start of a level; it grows from there at its pace.
    const float half = camera.GetCamera().HalfHeight();
    camera.JumpTo(Aim(camera.Middle(), half).value_or(camera.GetNode().LocalPosition().Xy()));
}

std::optional<Vector2> Framing::Aim(std::optional<Vector2> middle, float half) const {
    if (!middle) {
        return std::nullopt;
    }
    const Vector2 led = Led(*middle, half);
    return _mode.boss ? RoomForTheCounters(LeanToTheBoss(led, *middle, half), half) : led;
}

Vector2 Framing::Led(Vector2 feet, float half) const {
    const Vector2 middle = feet + Vector2{_runLead, 0};
    const std::optional<float> ground = GroundToKeep();
    if (!ground) {
        return middle + Lead;
    }
    // Drop ahead.
    if (middle.y < *ground) {
        return middle + Lead - Vector2{0, DropAhead};
    }
    const float headroom = middle.y + Headroom - half;
    if (std::holds_alternative<AtBrink>(_mode.stance)) {
        // Look over the brink: down no further than keeps the footing under the ground beyond it, and so as much sky
        // as it can.
        return Vector2{middle.x + Lead.x, std::max(std::min(middle.y + Lead.y, *ground - Footing + half), headroom)};
    }
    // Headroom.
    return Vector2{middle.x + Lead.x, std::max(*ground + Lead.y, headroom)};
}

Vector2 Framing::LeanToTheBoss(Vector2 aim, Vector2 middle, float half) const {
    const Vector2 size = _parts.camera.HalfSize(half);
    const Vector2 bossReach = size - Vector2{BossMargin, BossMargin};
    const Vector2 heroReach = size - HeroMargin;
    const Rect& boss = *_mode.boss;
    return {Lean(aim.x, {boss.x, boss.Max().x}, bossReach.x, {middle.x, heroReach.x}),
            Lean(aim.y, {boss.y, boss.Max().y}, bossReach.y, {middle.y, heroReach.y})};
}

float Framing::MostBossHalf(const Host::FollowCamera& camera) const {
    return std::min(camera.StartHalfHeight() * BossStretch, MostHalf(camera));
}

float Framing::MostHalf(const Host::FollowCamera& camera) {
    const float start = camera.StartHalfHeight();
    const std::optional<Rect>& bounds = camera.Bounds();
    if (!bounds) {
        return std::numeric_limits<float>::infinity();
    }
    // A map narrower than the first view leaves it as it is.
    return std::max(start, std::min(bounds->height / 2, bounds->width / 2 / camera.HalfSize(1).x));
}

std::optional<float> Framing::CountersRoom(const Host::FollowCamera& camera) const {
    if (!_mode.boss || !_mode.highestLanding) {
        return std::nullopt;
    }
    // Where the bottom of the map would lift her feet, or the map would narrow the view, it does not grow for them.
    const float feet = _mode.boss->y;
    const float half = (*_mode.highestLanding - feet) / (1 - CountersShare - UnderFeetShare) / 2;
    const std::optional<Rect>& bounds = camera.Bounds();
    const bool isLifted = bounds && feet - bounds->y < UnderFeetShare * 2 * half - Tolerance;
    const bool isTooTall = bounds && half > bounds->height / 2;
    return half <= MostBossHalf(camera) && !isLifted && !isTooTall ? std::optional(half) : std::nullopt;
}

Vector2 Framing::RoomForTheCounters(Vector2 aim, float half) const {
    if (!CountersRoom(_parts.camera)) {
        return aim;
    }
    const float clear = *_mode.highestLanding + CountersShare * 2 * half - half;
    return {aim.x, std::max(aim.y, std::min(clear, _mode.boss->y - UnderFeetShare * 2 * half + half))};
}

void Framing::ClearOfTheBanner(Vector2& next, float& half) const {
    // While a boss lives, the counters' room keeps the shelves of her arena under the banner as well.
    const std::optional<Rect> share = _banner && !_mode.boss ? _banner() : std::nullopt;
    const ICharacter* hero = _parts.characters.GetCharacter();
    if (!share || !hero) {
        return;
    }
    const Vector2 middle = MiddleOf(*hero);
    const float feet = hero->GetNode().Position().y;
    const bool isInTheAir = std::holds_alternative<InTheAir>(_mode.stance);
    // The heights of the view's top, at that half height, at which what matters would lie under the banner: those
    // that overlap the top, and those that overlap them.
    const auto clearAt = [&](float size) {
        const Vector2 whole = _parts.camera.HalfSize(size) * 2;
        const float left = next.x - whole.x / 2 + share->x * whole.x - BannerMargin.x;
        const float right = next.x - whole.x / 2 + share->Max().x * whole.x + BannerMargin.x;
        const float depth = (1 - share->y) * whole.y;
        std::vector<Span> under;
        const auto add = [&](const Rect& box) {
            const Vector2 nearest{std::clamp(middle.x, box.x, box.Max().x), std::clamp(middle.y, box.y, box.Max().y)};
            if (box.Max().x > left && box.x < right && (nearest - middle).Length() <= BannerReach) {
                under.push_back({box.y - BannerMargin.y, box.Max().y + depth + BannerMargin.y});
            }
        };
        for (const Thing& thing : ThingsThatMatter(_parts.entities)) {
            add(thing.Box());
        }
        for (int x = std::max(0, Host::FloorToInt(left));
             x <= std::min(_parts.map.Width() - 1, Host::FloorToInt(right)); ++x) {
            for (int y = std::max(0, Host::FloorToInt(middle.y - BannerReach));
                 y <= std::min(_parts.map.Height() - 1, Host::FloorToInt(middle.y + BannerReach)); ++y) {
                const Rect cell{static_cast<float>(x), static_cast<float>(y), 1, 1};
                if (IsPitBrink(_parts.map, x, y)) {
                    add(cell);
                } else if (isInTheAir && cell.y >= feet - 1 && IsGroundTop(_parts.map, x, y)) {
                    // A ledge over him that he may come down on, by the top half of its cell.
                    add({cell.x, cell.y + 0.5f, 1, 0.5f});
                }
            }
        }
        const float top = next.y + whole.y / 2;
        Span clear{top, top};
        for (bool isGrown = true; isGrown;) {
            isGrown = false;
            for (const Span& span : under) {
                if (span.low < clear.high && span.high > clear.low &&
                    (span.low < clear.low || span.high > clear.high)) {
                    clear = {std::min(clear.low, span.low), std::max(clear.high, span.high)};
                    isGrown = true;
                }
            }
        }
        return clear;
    };
    Span clear = clearAt(half);
    if (clear.low == clear.high) {
        return;
    }
    // While it moves for the banner it does not shrink, which would take the pace from the move and let its top sink.
    if (const float last = _parts.camera.GetCamera().HalfHeight(); half < last) {
        half = last;
        clear = clearAt(half);
        if (clear.low == clear.high) {
            return;
        }
    }
    const Vector2 size = _parts.camera.HalfSize(half) * 2;
    const float depth = (1 - share->y) * size.y;
    const float top = next.y + size.y / 2;
    // Up, as long as the ground that it keeps, or that he stands on, still shows, or down, as long as his clearance
    // does; else up with its bottom where it is, by growing, as far as growth goes.
    const std::optional<Rect>& bounds = _parts.camera.Bounds();
    const float highest = bounds ? bounds->Max().y : clear.high;
    const bool canRise = clear.high - size.y <= GroundToKeep().value_or(feet) - BannerFooting && clear.high <= highest;
    // In the air he may come down on a shelf over him, which must not leave the view.
    const float shelf = isInTheAir ? HighestLanding(_parts.map, middle).value_or(feet) + Footing / 4 : feet;
    const bool canDrop = clear.low >= std::max(feet + Clearance, shelf) && (!bounds || clear.low - size.y >= bounds->y);
    // The nearer way, since on the way what is under the banner stays under it.
    if (canRise && (!canDrop || clear.high - top <= top - clear.low)) {
        next.y = clear.high - size.y / 2;
        return;
    }
    if (canDrop) {
        next.y = clear.low - size.y / 2;
        return;
    }
    // The banner deepens as the view grows: its top must clear the highest thing by its depth at the new size.
    const float bottom = next.y - size.y / 2;
    const float shared = depth / size.y;
    const float grown = std::min((clear.high - depth - shared * bottom) / (1 - shared), highest);
    const float most = std::max(half, std::min(_parts.camera.StartHalfHeight() * Stretch, MostHalf(_parts.camera)));
    half = std::clamp((grown - bottom) / 2, half, most);
    next.y = bottom + half;
    // Grown, it keeps inside the map's sides, so that the bounds do not hold it to its size.
    if (bounds) {
        const float side = _parts.camera.HalfSize(half).x;
        next.x = bounds->width > 2 * side ? std::clamp(next.x, bounds->x + side, bounds->Max().x - side) : next.x;
    }
}

} // namespace App
