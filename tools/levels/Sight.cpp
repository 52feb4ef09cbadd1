#include "levels/Sight.h"

#include "game/app/Game.h"
#include "game/common/Constant.h"
#include "game/ui/dialogs/GameDialog.h"
#include "game/ui/scenes/LevelScene.h"
#include "game/ui/scenes/Navigation.h"
#include "game/world/enemies/ZombieBullet.h"
#include "game/world/objects/Blocks.h"
#include "game/world/objects/Hazards.h"
#include "game/world/objects/Pickups.h"
#include "game/world/rules/IMapManager.h"
#include "game/world/view/Framing.h"
#include "game/world/view/WhatMatters.h"
#include "host/core/Errors.h"
#include "host/core/Files.h"
#include "host/physics/Collider.h"
#include "host/render/Camera.h"
#include "host/render/Display.h"
#include "host/ui/Canvas.h"
#include "host/ui/Opacity.h"
#include "levels/Route.h"

#include <fmt/format.h>

#include <map>
#include <numeric>

namespace Testing {
namespace {

using namespace App;
using Host::Rect;
using Host::Vector2;

/// What a pixel of the counters and controls needs to hide what is behind it: more than a half-transparent pad.
constexpr std::uint8_t OpaqueAlpha = 160;
/// What lies further from the middle of the hero, in cells, is not his business yet.
constexpr float NearDistance = 8;
/// A thing of which a quarter is hidden is no longer seen for what it is.
constexpr float HiddenShare = 0.25f;
/// Cells that an edge of the view may move in a frame beyond the framing's pace, for rounding.
constexpr float PaceTolerance = 1e-3f;
/// Cells that an edge of the view may lie beyond the camera's bounds, for rounding.
constexpr float BoundsTolerance = 1e-3f;
/// Seconds that the level scene shows a level paused before play, at the least: its start delay, after the start
/// dialog has zoomed in and out on every level but the first.
constexpr float StartDialogTime = 2 * DialogZoomTime;
/// Pictures of each kind of thing in one level, at most.
constexpr int PicturesOfAKind = 3;
/// Those of the controls whose badges and faces come and go.
constexpr std::array<std::string_view, 5> ChangingControls{"Fire", "Shield", "Gift0", "Gift1", "Gift2"};

Sight KindOf(Matter matter) {
    switch (matter) {
    case Matter::Enemy: return Sight::Enemy;
    case Matter::Projectile: return Sight::Projectile;
    case Matter::Hazard: return Sight::Hazard;
    case Matter::Pickup: return Sight::Pickup;
    case Matter::Coin: return Sight::Coin;
    case Matter::Block: return Sight::Block;
    }
    return Sight::Enemy;
}

bool IsBossLevel(int number) {
    return std::ranges::any_of(Constant::BOSS_AT_LEVEL,
                               [number](const auto& stop) { return stop.first == number - 1; });
}

void ShowAll(Node& node) {
    node.SetActive(true);
    for (const auto& child : node.Children()) {
        ShowAll(*child);
    }
}

float DistanceTo(const Rect& box, Vector2 point) {
    const Vector2 nearest{std::clamp(point.x, box.x, box.Max().x), std::clamp(point.y, box.y, box.Max().y)};
    return (nearest - point).Length();
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

/// Cells of ground at the brink of a pit, which goes down to the bottom of the map, as the game has them.
std::vector<Rect> FindPitEdges(const IMapManager& map) {
    std::vector<Rect> edges;
    for (int x = 0; x < map.Width(); ++x) {
        for (int y = 0; y < map.Height(); ++y) {
            if (IsPitBrink(map, x, y)) {
                edges.push_back({static_cast<float>(x), static_cast<float>(y), 1, 1});
            }
        }
    }
    return edges;
}

/// The hero and the camera in one frame.
struct Moment {
    Rect view;
    Vector2 feet;
    /// Of his body.
    Vector2 middle;
    float rise = 0;
    /// His own jumps since he last stood.
    int jumps = 0;
    bool isPresent = false;
    bool isGrounded = false;
    /// Of the elements that fade, as the game has them.
    std::vector<float> opacities;
};

/// Follows a route frame by frame, and keeps what it needs to judge the landings afterwards.
class Lookout {
public:
    Lookout(int number, const ScreenShape& shape, const HudCover& cover, const Watching& watching)
        : _number(number),
          _shape(shape),
          _cover(cover),
          _watching(watching),
          _rig(number - 1, {.width = shape.width, .height = shape.height, .isHeadless = true}),
          _pitEdges(FindPitEdges(_rig.View().MapManager())) {
        // The banner where the level scene tells the view that it lies.
        _rig.View().SetBanner([banner = cover.Banner()] { return std::optional(banner); });
        // The game's own fading, over stand-ins drawn where the cover has its elements, after the level in each frame
        // as the counters are.
        Node& counters = _rig.View().GetNode().Parent()->AddChild("Counters");
        for (std::size_t index = 0; index < cover.Fading().size(); ++index) {
            _standIns.push_back(&counters.AddChild(fmt::format("StandIn{}", index)));
            _blindness.fadedWithBoss.push_back({.element = cover.Names()[index]});
        }
        counters.Add<HudFade>(
            cover.Rule(), _standIns,
            HudFade::Parts{
                .camera = _rig.View().Camera().GetCamera(),
                .screen =
                    [shape] { return Vector2{static_cast<float>(shape.width), static_cast<float>(shape.height)}; },
                .matters = _rig.View().Matters(),
                .drawn =
                    [this](const Node& element) {
                        const auto index = std::ranges::find(_standIns, &element) - _standIns.begin();
                        return _cover.Fading()[index];
                    }});
    }

    /// Takes pictures of the landings given, by their frames, and of nothing else.
    Blindness Run(const std::map<int, Rect>& landingPictures = {}) {
        _isSecondLook = !landingPictures.empty();
        // The level scene holds a level paused for a moment after loading it, as the view grows from its first size.
        _rig.View().SetPaused(true);
        _rig.RunSeconds(LevelScene::StartDelay + (_number > 1 ? StartDialogTime : 0));
        _rig.View().SetPaused(false);
        int frame = 0;
        for (const Beat beat : LoadRoute(_number)) {
            beat.SetKeys();
            for (int step = 0; step < Beat::Frames; ++step, ++frame) {
                _rig.RunFrames();
                _moments.push_back(Now());
                if (frame % _watching.stride == 0) {
                    LookAtThings(frame);
                    ++_blindness.framesSeen;
                }
                if (const auto landing = landingPictures.find(frame); landing != landingPictures.end()) {
                    Snap(Sight::Landing, frame, landing->second);
                }
            }
        }
        JudgeLandings();
        return _blindness;
    }

    const std::map<int, Rect>& BadLandings() const { return _badLandings; }

private:
    Moment Now() const {
        Moment moment{.view = Host::Camera::Main()->View()};
        for (const Node* standIn : _standIns) {
            moment.opacities.push_back(standIn->Get<Host::Opacity>().Value());
        }
        if (const Character* hero = _rig.Hero()) {
            moment.feet = _rig.HeroPosition();
            moment.middle = MiddleOf(*hero);
            moment.rise = hero->Velocity().y;
            moment.jumps = hero->JumpCount();
            moment.isPresent = true;
            moment.isGrounded = hero->IsGrounded();
        }
        return moment;
    }

    /// The screen pixels of a box of the world, counted from the lower left, in the view of a frame.
    Rect OnScreen(const Rect& box, const Rect& view) const {
        const Vector2 scale{static_cast<float>(_shape.width) / view.width,
                            static_cast<float>(_shape.height) / view.height};
        return {(box.x - view.x) * scale.x, (box.y - view.y) * scale.y, box.width * scale.x, box.height * scale.y};
    }

    bool IsHiddenAt(int frame, const Rect& box) const {
        const Moment& then = _moments.at(frame);
        return _cover.HiddenShare(OnScreen(box, then.view), then.opacities) >= HiddenShare;
    }

    bool IsHidden(const Rect& box, Vector2 hero) const {
        return DistanceTo(box, hero) <= NearDistance && IsHiddenAt(static_cast<int>(_moments.size()) - 1, box);
    }

    template <class T>
    std::vector<Rect> BoxesOf(const std::function<bool(const T&)>& counts = {}) const {
        std::vector<Rect> boxes;
        for (const T* thing : _rig.All<T>()) {
            if (thing->IsAlive() && thing->GetNode().IsActiveInTree() && (!counts || counts(*thing))) {
                boxes.push_back(BoxOf(thing->GetNode()));
            }
        }
        return boxes;
    }

    void LookAtThings(int frame) {
        const Moment& now = _moments.back();
        if (!now.isPresent) {
            return;
        }
        const Vector2 hero = now.middle;
        // What the game counts as mattering, by the kinds of the check, and the brinks of pits.
        std::array<std::vector<Rect>, SightCount> things;
        for (const Thing& thing : ThingsThatMatter(_rig.View().EntityManager())) {
            things.at(static_cast<std::size_t>(KindOf(thing.kind))).push_back(thing.Box());
        }
        things.at(static_cast<std::size_t>(Sight::PitEdge)) = _pitEdges;
        for (const Sight sight : {Sight::Enemy, Sight::Projectile, Sight::Hazard, Sight::Pickup, Sight::Coin,
                                  Sight::Block, Sight::PitEdge}) {
            const std::vector<Rect>& boxes = things.at(static_cast<std::size_t>(sight));
            const auto hidden = std::ranges::find_if(boxes, [&](const Rect& box) { return IsHidden(box, hero); });
            Count(sight, frame, hidden != boxes.end() ? std::optional(*hidden) : std::nullopt);
        }
        const std::vector<Rect> bosses =
            BoxesOf<Enemy>([](const Enemy& enemy) { return enemy.IsBoss() && !enemy.IsDying(); });
        const auto lost = std::ranges::find_if(bosses, [&](const Rect& box) { return !now.view.Overlaps(box); });
        Count(Sight::Boss, frame, lost != bosses.end() ? std::optional(*lost) : std::nullopt);
        if (!bosses.empty()) {
            ++_blindness.bossFrames;
            for (std::size_t element = 0; element < now.opacities.size(); ++element) {
                _blindness.fadedWithBoss[element].frames += now.opacities[element] < 1 ? 1 : 0;
            }
        }
        // A move of the view from the frame before, at the start of the level too, bar its first frame.
        std::optional<Rect> jolt;
        if (_moments.size() >= 2) {
            const Rect& before = _moments[_moments.size() - 2].view;
            const float most =
                std::max({std::abs(now.view.x - before.x), std::abs(now.view.y - before.y),
                          std::abs(now.view.Max().x - before.Max().x), std::abs(now.view.Max().y - before.Max().y)});
            _blindness.steepest = std::max(_blindness.steepest, most);
            if (most > Framing::Pace * Host::Pilot::FrameSeconds + PaceTolerance) {
                jolt = now.view;
            }
        }
        Count(Sight::Jolt, frame, jolt);
        const std::optional<Rect>& bounds = _rig.View().Camera().Bounds();
        const bool isBeyond =
            bounds && (now.view.x < bounds->x - BoundsTolerance || now.view.y < bounds->y - BoundsTolerance ||
                       now.view.Max().x > bounds->Max().x + BoundsTolerance ||
                       now.view.Max().y > bounds->Max().y + BoundsTolerance);
        Count(Sight::BeyondBounds, frame, isBeyond ? std::optional(now.view) : std::nullopt);
    }

    void Count(Sight sight, int frame, std::optional<Rect> hidden) {
        const auto kind = static_cast<std::size_t>(sight);
        if (hidden) {
            ++_blindness.frames.at(kind);
            if (!_wasHidden.at(kind) && !_isSecondLook) {
                Snap(sight, frame, *hidden);
            }
        }
        _wasHidden.at(kind) = hidden.has_value();
    }

    /// The top half of the cell under his feet where he next stands, or bounces off something. His feet rest a
    /// hair below the top of the ground, so the whole cell would be out of view on the map's bottom row.
    std::optional<Rect> LandingOf(int frame) const {
        for (std::size_t later = frame + 1; later < _moments.size(); ++later) {
            const Moment& then = _moments[later];
            if (!then.isPresent) {
                return std::nullopt;
            }
            if (then.isGrounded) {
                return Rect{then.feet.x - 0.5f, then.feet.y - 0.5f, 1, 0.5f};
            }
            if (_moments[later - 1].rise < 0 && then.rise > 0) {
                // A second jump in the air turns him where nothing holds him: where he comes down is not yet known.
                if (then.jumps > _moments[later - 1].jumps) {
                    return std::nullopt;
                }
                return Rect{then.feet.x - 0.5f, then.feet.y - 0.5f, 1, 0.5f};
            }
        }
        return std::nullopt;
    }

    void JudgeLandings() {
        std::optional<Sight> before;
        for (int frame = 0; frame < std::ssize(_moments); frame += _watching.stride) {
            const Moment& now = _moments[frame];
            const std::optional<Rect> landing = now.isPresent && !now.isGrounded ? LandingOf(frame) : std::nullopt;
            std::optional<Sight> fault;
            if (landing && !Contains(now.view, *landing)) {
                fault = Sight::LandingOutOfView;
            } else if (landing && IsHiddenAt(frame, *landing)) {
                fault = Sight::Landing;
            }
            if (fault) {
                ++_blindness.frames.at(static_cast<std::size_t>(*fault));
                if (fault != before) {
                    _badLandings.emplace(frame, *landing);
                }
            }
            before = fault;
        }
    }

    /// The world as the rig draws it, the counters and controls over it, and a red frame around the hidden thing.
    void Snap(Sight sight, int frame, const Rect& box) {
        int& taken = _pictures.at(static_cast<std::size_t>(sight));
        if (_watching.pictures.empty() || taken++ >= PicturesOfAKind) {
            return;
        }
        Host::Bitmap picture = Host::Application::Capture();
        const Host::Bitmap hud = _cover.Picture(_moments.back().opacities);
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
            const float alpha = hud.pixels[i][3] / 255.0f;
            for (int channel = 0; channel < 3; ++channel) {
                auto& value = picture.pixels[i][channel];
                value = static_cast<std::uint8_t>(value * (1 - alpha) + hud.pixels[i][channel] * alpha);
            }
        }
        const Rect frameBox = OnScreen(box, _moments.back().view);
        const auto mark = [&picture](int x, int y) {
            if (x >= 0 && y >= 0 && x < picture.width && y < picture.height) {
                picture.At(x, picture.height - 1 - y) = {255, 0, 0, 255};
            }
        };
        const int left = Host::FloorToInt(frameBox.x) - 2;
        const int right = Host::FloorToInt(frameBox.Max().x) + 2;
        const int bottom = Host::FloorToInt(frameBox.y) - 2;
        const int top = Host::FloorToInt(frameBox.Max().y) + 2;
        for (int line = 0; line < 3; ++line) {
            for (int x = left; x <= right; ++x) {
                mark(x, bottom - line);
                mark(x, top + line);
            }
            for (int y = bottom; y <= top; ++y) {
                mark(left - line, y);
                mark(right + line, y);
            }
        }
        Host::ReplaceFile(_watching.pictures /
                              fmt::format("{:02}-{}-{}-{:05}.png", _number, _shape.name, NameOf(sight), frame),
                          picture.EncodePng());
    }

    int _number;
    ScreenShape _shape;
    const HudCover& _cover;
    Watching _watching;
    LevelRig _rig;
    std::vector<Rect> _pitEdges;
    std::vector<Node*> _standIns;
    std::vector<Moment> _moments;
    std::map<int, Rect> _badLandings;
    Blindness _blindness;
    std::array<bool, SightCount> _wasHidden{};
    std::array<int, SightCount> _pictures{};
    bool _isSecondLook = false;
};

const HudCover& CoverFor(const ScreenShape& shape, bool hasBoss) {
    static std::map<std::pair<std::string_view, bool>, HudCover> covers;
    const auto key = std::pair(shape.name, hasBoss);
    if (const auto found = covers.find(key); found != covers.end()) {
        return found->second;
    }
    return covers.emplace(key, HudCover(shape, hasBoss)).first->second;
}

} // namespace

Rect BoxOf(const Host::Node& node) {
    return Host::OutlineOfColliders(node).value_or(Rect::Around(node.Position().Xy(), {1, 1}));
}

std::string_view NameOf(Sight sight) {
    static constexpr std::array<std::string_view, SightCount> Names{
        "enemy",   "projectile",          "hazard",           "pickup", "coin",         "block", "pit-edge",
        "landing", "landing-out-of-view", "boss-out-of-view", "jolt",   "beyond-bounds"};
    return Names.at(static_cast<std::size_t>(sight));
}

OpaqueTable::OpaqueTable(const Host::Bitmap& picture)
    : _width(picture.width),
      _height(picture.height),
      _sums(static_cast<std::size_t>(picture.width + 1) * (picture.height + 1), 0) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const bool isOpaque = picture.At(x, _height - 1 - y)[3] >= OpaqueAlpha;
            _sums[static_cast<std::size_t>(y + 1) * (_width + 1) + x + 1] =
                isOpaque + Below(x, y + 1) + Below(x + 1, y) - Below(x, y);
        }
    }
}

int OpaqueTable::Count(int left, int bottom, int right, int top) const {
    left = std::clamp(left, 0, _width);
    right = std::clamp(right, 0, _width);
    bottom = std::clamp(bottom, 0, _height);
    top = std::clamp(top, 0, _height);
    if (left >= right || bottom >= top) {
        return 0;
    }
    return Below(right, top) - Below(left, top) - Below(right, bottom) + Below(left, bottom);
}

HudCover::HudCover(const ScreenShape& shape, bool hasBoss) {
    Host::Pilot pilot(App::Install, {.width = shape.width, .height = shape.height, .isHeadless = true});
    // A new player goes straight into the first level.
    if (!pilot.RunUntil([] { return Host::Pilot::Find("Hud"); }, 30)) {
        throw Host::Error("The first level did not come up");
    }
    if (hasBoss) {
        const Task<> loaded = LoadLevelScene(Constant::BOSS_AT_LEVEL.front().first);
        if (!pilot.RunUntil([&loaded] { return loaded.IsDone(); }, 30)) {
            throw Host::Error("The boss's level did not come up");
        }
        // Into play, where the banner comes back from behind the dialog before it.
        if (!pilot.RunUntil([] { return Host::Pilot::Find("Play"); }, 30)) {
            throw Host::Error("The boss's level was not offered");
        }
        pilot.RunSeconds(1);
        pilot.Tap("Play");
    }
    // The banner lies over the level's upper edge all through play.
    if (!pilot.RunUntil([] { return Host::Pilot::Find("SampleBanner"); }, 30)) {
        throw Host::Error("The banner did not come up");
    }
    pilot.RunSeconds(1);
    const Vector2 screen{static_cast<float>(shape.width), static_cast<float>(shape.height)};
    const Rect banner = Host::Pilot::Find("SampleBanner")->Get<Host::UiRect>().ScreenBounds();
    _banner = Rect::Between(banner.Min() / screen, banner.Max() / screen);
    Node& hud = *Host::Pilot::Find("Hud");
    for (const std::string_view name : ChangingControls) {
        ShowAll(*hud.FindChild(name));
    }
    Node& canvas = *hud.Parent();
    for (const auto& child : canvas.Children()) {
        child->SetActive(child.get() == &hud);
    }
    pilot.RunFrames();

    HudFade& fade = hud.Get<HudFade>();
    _rule = fade.Rule();
    const auto elements = fade.Elements();
    // The banner lies over the level's upper edge all through play, and gives way to nothing.
    const Host::Canvas& bannerCanvas = Host::Pilot::Find("SampleBanner")->Parent()->Get<Host::Canvas>();
    const auto render = [&](bool withBanner = false) {
        return Host::Display::Render(shape.width, shape.height, Color{0, 0, 0, 0}, [&](Host::Painter& painter) {
            canvas.Get<Host::Canvas>().Draw(painter);
            if (withBanner) {
                bannerCanvas.Draw(painter);
            }
        });
    };
    for (Node* element : elements) {
        _fading.push_back(HudFade::DrawnBounds(*element));
        _names.push_back(element->Name());
        element->SetActive(false);
    }
    _rest = render(true);
    _restOpaque = OpaqueTable(_rest);
    // On a clock of whole frames an element fades in even steps, the finer of them on its way back. An opacity
    // between two looks counts as the more solid one.
    const float finest = std::max(_rule.seconds, _rule.backSeconds);
    const int steps = _rule.seeThrough < 1 ? std::max(1, Host::RoundToInt(finest / Host::Pilot::FrameSeconds)) : 0;
    // Outlines and soft edges reach a little beyond the rectangles.
    constexpr int Bleed = 6;
    std::vector<Host::Rect> crops;
    for (const std::optional<Rect>& drawn : _fading) {
        Fader& fader = _faders.emplace_back();
        if (drawn) {
            fader.left = Host::FloorToInt(drawn->x) - Bleed;
            fader.bottom = Host::FloorToInt(drawn->y) - Bleed;
            crops.push_back(Rect::Between({static_cast<float>(fader.left), static_cast<float>(fader.bottom)},
                                          {static_cast<float>(Host::FloorToInt(drawn->Max().x) + Bleed),
                                           static_cast<float>(Host::FloorToInt(drawn->Max().y) + Bleed)}));
        } else {
            crops.emplace_back();
        }
    }
    // Elements whose pictures lie apart are drawn together, which saves most of the drawing.
    std::vector<std::vector<std::size_t>> batches;
    for (std::size_t index = 0; index < _fading.size(); ++index) {
        const auto isApart = [&](const std::vector<std::size_t>& batch) {
            return std::ranges::none_of(batch, [&](std::size_t other) { return crops[other].Overlaps(crops[index]); });
        };
        if (_fading[index]) {
            if (const auto batch = std::ranges::find_if(batches, isApart); batch != batches.end()) {
                batch->push_back(index);
            } else {
                batches.push_back({index});
            }
        }
    }
    for (const std::vector<std::size_t>& batch : batches) {
        for (const std::size_t index : batch) {
            elements[index]->SetActive(true);
        }
        for (int step = 0; step <= steps; ++step) {
            const float opacity = steps > 0 ? _rule.seeThrough + (1 - _rule.seeThrough) * static_cast<float>(step) /
                                                                     static_cast<float>(steps)
                                            : 1;
            for (const std::size_t index : batch) {
                fade.Show(*elements[index], opacity);
            }
            const Host::Bitmap picture = render();
            for (const std::size_t index : batch) {
                Fader& fader = _faders[index];
                const Rect& crop = crops[index];
                const int height = Host::RoundToInt(crop.height);
                const Host::Bitmap& look = fader.looks.emplace_back(picture.Crop(
                    fader.left, shape.height - fader.bottom - height, Host::RoundToInt(crop.width), height));
                fader.opaque.emplace_back(look);
            }
        }
        for (const std::size_t index : batch) {
            elements[index]->SetActive(false);
        }
    }
}

std::size_t HudCover::LookOf(std::span<const float> opacities, std::size_t fader) const {
    const std::size_t solid = _faders[fader].looks.size() - 1;
    if (opacities.empty() || solid == 0) {
        return solid;
    }
    // A hair of rounding must not make the look of a settled opacity the next more solid one.
    const float share = (opacities[fader] - _rule.seeThrough) / (1 - _rule.seeThrough);
    return std::clamp<std::size_t>(
        static_cast<std::size_t>(std::max(0.0f, std::ceil(share * static_cast<float>(solid) - 1e-3f))), 0, solid);
}

float HudCover::HiddenShare(const Rect& pixels, std::span<const float> opacities) const {
    // The looks reach over the screen's edges, where nothing is drawn.
    const auto clampX = [this](float x) { return std::clamp(Host::RoundToInt(x), 0, _rest.width); };
    const auto clampY = [this](float y) { return std::clamp(Host::RoundToInt(y), 0, _rest.height); };
    const int left = clampX(pixels.x);
    const int right = clampX(pixels.Max().x);
    const int bottom = clampY(pixels.y);
    const int top = clampY(pixels.Max().y);
    int opaque = _restOpaque.Count(left, bottom, right, top);
    for (std::size_t index = 0; index < _faders.size(); ++index) {
        if (const Fader& fader = _faders[index]; !fader.looks.empty()) {
            opaque += fader.opaque[LookOf(opacities, index)].Count(left - fader.left, bottom - fader.bottom,
                                                                   right - fader.left, top - fader.bottom);
        }
    }
    return static_cast<float>(opaque) / std::max(1.0f, pixels.width * pixels.height);
}

Host::Bitmap HudCover::Picture(std::span<const float> opacities) const {
    Host::Bitmap picture = _rest;
    for (std::size_t index = 0; index < _faders.size(); ++index) {
        const Fader& fader = _faders[index];
        if (fader.looks.empty()) {
            continue;
        }
        const Host::Bitmap& look = fader.looks[LookOf(opacities, index)];
        const int top = picture.height - fader.bottom - look.height;
        for (int y = 0; y < look.height; ++y) {
            for (int x = 0; x < look.width; ++x) {
                const int toX = fader.left + x;
                const int toY = top + y;
                if (toX < 0 || toY < 0 || toX >= picture.width || toY >= picture.height) {
                    continue;
                }
                const auto& over = look.At(x, y);
                auto& under = picture.At(toX, toY);
                const float a = over[3] / 255.0f;
                const float b = under[3] / 255.0f * (1 - a);
                const float total = a + b;
                for (int channel = 0; channel < 3 && total > 0; ++channel) {
                    under[channel] = static_cast<std::uint8_t>((over[channel] * a + under[channel] * b) / total);
                }
                under[3] = static_cast<std::uint8_t>(std::lround(total * 255));
            }
        }
    }
    return picture;
}

int Blindness::Total() const {
    return std::accumulate(frames.begin(), frames.end(), 0);
}

Blindness Watch(int level, const ScreenShape& shape, const Watching& watching) {
    const HudCover& cover = CoverFor(shape, IsBossLevel(level));
    Blindness blindness;
    std::map<int, Rect> landings;
    {
        Lookout lookout(level, shape, cover, watching);
        blindness = lookout.Run();
        landings = lookout.BadLandings();
    }
    if (!watching.pictures.empty() && !landings.empty()) {
        Lookout(level, shape, cover, watching).Run(landings);
    }
    return blindness;
}

} // namespace Testing
