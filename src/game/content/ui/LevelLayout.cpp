#include "game/content/ui/Bosses.h"
#include "game/content/ui/Kit.h"
#include "game/content/ui/Layouts.h"
#include "game/content/world/World.h"
#include "game/ui/level/HudFade.h"
#include "game/ui/scenes/LevelScene.h"
#include "game/ui/scenes/Navigation.h"
#include "host/device/Screen.h"
#include "host/scene/SceneTree.h"

#include <fmt/format.h>

namespace App::Content {
namespace {

// The middle of the upper edge stays free for the ad banner.
constexpr Place LeftPad = Place::At(Anchor::BottomLeft, {140, 125}, {200, 200});
constexpr Place RightPad = Place::At(Anchor::BottomLeft, {360, 125}, {200, 200});
constexpr Place FirePad = Place::At(Anchor::BottomRight, {-360, 125}, {200, 200});
constexpr Place JumpPad = Place::At(Anchor::BottomRight, {-140, 125}, {200, 200});
constexpr Place ShieldPad = Place::At(Anchor::BottomRight, {-110, 320}, {150, 150});
constexpr Place SwapPad = Place::At(Anchor::BottomRight, {-545, 90}, {130, 130});
constexpr Place ProgressBar = Place::At(Anchor::Bottom, {-30, 50}, {560, 36});
/// Of the controls and the bars along the bottom, which lie over the ground: what walks behind them shows through.
constexpr float SeeThrough = 0.5f;
/// Of a control's badge, or a button's face, that has a picture over it.
constexpr float SeeThroughUnder = 0.35f;
/// Of a picture over a see-through pad, face or badge: the two together still let the world show through.
constexpr float SeeThroughOver = 0.4f;
/// Of a bar's back, and of what fills it: the fill is what a player reads.
constexpr float SeeThroughBar = 0.22f;
constexpr float SeeThroughFill = 0.5f;
/// Of a picture over the world that only marks a place, or that stands beside what is to be read.
constexpr float SeeThroughAlone = 0.6f;

/// The solid counters and buttons give way to what lies behind them: each picture at under the opacity of the
/// HUD that hides the world, within three frames, for what comes within a cell, or as far as the view carries
/// things in that time; and they come back over a quarter of a second once nothing has lain behind them for 0.6 of
/// one, so that a row of coins carried past them does not make them flicker.
constexpr FadeRule GiveWay{
    .seeThrough = 0.2f, .seconds = 0.05f, .backSeconds = 0.25f, .holdSeconds = 0.6f, .margin = 1};
/// Of the pause button, at the least: faded, it can still be found, and its face and icon together stay under the
/// opacity that hides the world.
constexpr float FindableSeeThrough = 0.33f;
/// Of the dark rim round the pause button, which stays while the button gives way: over clouds and sky it still
/// shows a button's edge, and it lies beside the face, not under it.
constexpr float RimSeeThrough = 0.55f;
/// Of a counter's figure, at the least: faded, it can still be read over bright clouds, and with its pill under it
/// stays under the opacity that hides the world.
constexpr float ReadableSeeThrough = 0.53f;

Image& SeenThrough(Image& image, float opacity = SeeThrough) {
    image.SetColor(image.GetColor().WithAlpha(opacity));
    return image;
}

/// A gun on the fire pad. The pads' pictures let the world show through them.
Host::Sprite PadSpriteOf(BoosterType gun) {
    return Host::Sprite(fmt::format("ui/pad-gun-{}", GunIndex(gun)));
}

/// A control's picture, with the gun for a pad without an icon: returns the background and the icon.
std::pair<Image&, BoosterIcon> AddPadFace(Node& pad, std::string_view icon) {
    Image& background = AddImage(pad, "ui/pad", Place::Fill());
    Image& face = AddRect(background.GetNode(), "Icon", {{0.2f, 0.2f}, {0.8f, 0.8f}, {}, {}})
                      .Add<Image>(icon.empty() ? PadSpriteOf(BoosterType::Default)
                                               : Host::Sprite(fmt::format("ui/pad-{}", icon)));
    return {background, {face, PadSpriteOf}};
}

ButtonController& AddPad(Node& hud, std::string name, ButtonControllerType type, const Place& place,
                         std::string_view icon = {}) {
    Node& pad = AddRect(hud, std::move(name), place);
    const auto [background, face] = AddPadFace(pad, icon);
    Node& badge =
        SeenThrough(AddImage(pad, "ui/tag", Place::At(Anchor::Top, {0, 30}, {92, 50})), SeeThroughUnder).GetNode();
    const BulletCounter bullets = AddBulletCounter(badge, Place::At({}, {76, 46}));
    SeenThrough(bullets.unlimitedLayer.Get<Image>(), SeeThroughOver);
    const ButtonController::View view{pad.Add<Host::EventTrigger>(), background, face, badge, bullets};
    return pad.Add<ButtonController>(type, view, type == ButtonControllerType::Fire);
}

GunFace AddGunFace(Node& button, float opacity = 1, float iconOpacity = 1) {
    Node& enabled = SeenThrough(AddImage(button, "ui/round-blue", Place::Fill()), opacity).GetNode();
    Node& disabled = SeenThrough(AddImage(button, "ui/round-grey", Place::Fill()), opacity).GetNode();
    return {AddBoosterIcon(button, Place::Fill({18, 18}, {0, 5})), enabled, disabled, iconOpacity};
}

SelectGunV2Button& AddSwapButton(Node& hud, IBoosterManager& stock) {
    Button& button = AddPictureButton(hud, "SwapGun", {}, SwapPad);
    auto& swap =
        button.GetNode().Add<SelectGunV2Button>(AddGunFace(button.GetNode(), SeeThroughUnder, SeeThroughOver), stock);
    SeenThrough(AddIcon(button.GetNode(), "swap", 52, {-14, -14}, Anchor::TopRight), SeeThroughOver);
    Wire(button, swap, &SelectGunV2Button::OnPressed);
    return swap;
}

BuyGunButton AddBuyGunButton(Node& hud) {
    Button& button = AddPictureButton(hud, "BuyGun", {}, Place::At(Anchor::TopRight, {-150, -185}, {260, 110}));
    Node& pill = AddImage(button.GetNode(), "ui/pill", Place::At({}, {220, 70})).GetNode();
    AddIcon(AddImage(pill, "ui/round-green", Place::At(Anchor::Right, {-14, 0}, {72, 72})).GetNode(), "plus", 42,
            {0, 3});
    return {button, AddBoosterIcon(pill, Place::At(Anchor::Left, {22, 0}, {110, 90})),
            AddBulletCounter(pill, Place::At({12, 0}, {90, 60}))};
}

/// Returns the button and its rim.
std::pair<Button&, Node&> AddPauseButton(Node& hud) {
    constexpr float Size = 110;
    // The rim's picture is as much larger than a round button's as its ring reaches beyond one.
    constexpr float RimSize = Size * 160 / 128;
    Button& button = AddPictureButton(hud, "Pause", {}, Place::At(Anchor::TopRight, {-78, -68}, {Size, Size}));
    Node& rim =
        SeenThrough(AddImage(button.GetNode(), "ui/round-rim", Place::At({}, {RimSize, RimSize})), RimSeeThrough)
            .GetNode();
    Node& face = AddImage(button.GetNode(), "ui/round-blue", Place::Fill()).GetNode();
    AddIcon(face, "pause", Size * 0.58f, {0, Size * 0.04f});
    return {button, rim};
}

BossStats& AddBossStats(Node& hud) {
    Node& bar = SeenThrough(AddImage(hud, "ui/bar-back", ProgressBar), SeeThroughBar).GetNode();
    Image& health = SeenThrough(
        AddImage(bar, "ui/bar-fill-red", {Anchor::BottomLeft, Anchor::TopRight, {}, {}, Anchor::Left}), SeeThroughFill);
    Image& avatar = AddRect(bar, "Avatar", Place::At(Anchor::Left, {-80, 24}, {130, 130})).Add<Image>();
    // Only the name is solid, so only the name gives way to what lies behind it, and as the counters' figures do.
    Label& name = AddLabel(bar, "", Outlined(44), Place::At({0, 50}, {480, 60}));
    name.GetNode().SetName("BossName");
    BossStats::View view{
        .avatar = SeenThrough(avatar, SeeThroughAlone), .txtName = name, .healthBar = health.GetNode()};
    for (const BossCard& card : BossCards) {
        view.avatars.push_back({card.skin, Host::Sprite(card.portrait), card.name});
    }
    bar.SetActive(false);
    return bar.Add<BossStats>(std::move(view));
}

/// Adds to `fading` those of its parts that are solid, and to `figures` the figures on them that the player reads.
LevelHud& AddHud(Node& hud, LevelView& level, std::vector<Node*>& fading, std::vector<const Node*>& figures) {
    using enum ButtonControllerType;
    Node& stars = AddRect(hud, "Stars", Place::At(Anchor::TopRight, {-458, -62}, {}));
    Node& distance = SeenThrough(AddImage(hud, "ui/bar-back", ProgressBar), SeeThroughBar).GetNode();
    Image& travelled =
        SeenThrough(AddImage(distance, "ui/bar-fill", Place::Fill(), Image::Fit::FillFromLeft), SeeThroughFill);
    SeenThrough(AddIcon(distance, "trophy", 70, {10, 6}, Anchor::Right), SeeThroughFill);
    LevelHud::View view{
        .leftButton = AddPad(hud, "Left", Left, LeftPad, "left"),
        .rightButton = AddPad(hud, "Right", Right, RightPad, "right"),
        .upButton = AddPad(hud, "Jump", Up, JumpPad, "up"),
        .fireButton = AddPad(hud, "Fire", Fire, FirePad),
        .shieldButton = AddPad(hud, "Shield", Shield, ShieldPad, "shield"),
        .buyGunButton = AddBuyGunButton(hud),
        .selectGunButton = AddSwapButton(hud, level.CharacterManager().BoosterManager()),
        .healthText = AddCounter(hud, "heart", Place::At(Anchor::TopLeft, {110, -62}, {150, 70})),
        .timerText = AddCounter(hud, "clock", Place::At(Anchor::TopRight, {-250, -62}, {180, 70})),
        .scoreText = AddLabel(hud, "", Counted(34), Place::At(Anchor::TopRight, {-525, -178}, {130, 90})),
        .countEnemyDieTxt = AddCounter(hud, "skull", Place::At(Anchor::TopRight, {-375, -178}, {150, 70})),
        .starsLayer = AddStars(stars, 3, 62),
        .bossStats = AddBossStats(hud),
        .collectStarsLayer = stars,
        .barDistance = distance,
        .fillDistance = travelled};
    ShowFirst(view.starsLayer, 0);
    // An empty slot only holds the place of a star to come.
    for (Node* star : view.starsLayer) {
        SeenThrough(star->Parent()->Get<Image>(), SeeThroughAlone);
    }
    view.shieldButton.GetNode().SetActive(false);
    for (const Label* counter : {&view.healthText, &view.timerText, &view.countEnemyDieTxt}) {
        fading.push_back(counter->GetNode().Parent());
        figures.push_back(&counter->GetNode());
    }
    Node& bossName = *view.bossStats.GetNode().FindChild("BossName");
    figures.insert(figures.end(), {&view.scoreText.GetNode(), &bossName});
    fading.insert(fading.end(), {&view.scoreText.GetNode(), &stars, &view.buyGunButton.button.GetNode(),
                                 &view.fireButton.GetNode(), &view.shieldButton.GetNode(), &bossName});
    return hud.Add<LevelHud>(std::move(view), level);
}

RewardAdItem AddRewardAdItem(Node& hud, int slot) {
    Button& button =
        AddPictureButton(hud, fmt::format("Gift{}", slot), "ui/round-amber",
                         Place::At(Anchor::TopLeft, {70 + 120 * static_cast<float>(slot), -178}, {110, 110}));
    Node& node = button.GetNode();
    const BoosterIcon icon = AddBoosterIcon(node, Place::Fill({18, 18}, {0, 5}));
    AddIcon(node, "video-ad", 46, {-12, -12}, Anchor::TopRight);
    return {button, icon, AddLabel(node, "", Outlined(32), Place::At(Anchor::Bottom, {0, 4}, {110, 44}))};
}

Tutorial& AddTutorial(Node& canvas) {
    struct Step {
        const char* title;
        const char* text;
        std::vector<std::pair<Place, std::string_view>> pads;
    };
    const std::array steps{
        Step{"RUN",
             "Hold the arrow buttons, or the <color=#c8452f>Left</color> and <color=#c8452f>Right</color> keys.",
             {{LeftPad, "left"}, {RightPad, "right"}}},
        Step{"JUMP",
             "Tap the jump button, or the <color=#c8452f>Up</color> key. Hold it to jump higher, tap again for a "
             "double jump, and land on "
             "enemies to squash them.",
             {{JumpPad, "up"}}},
        Step{"SHOOT",
             "Tap the gun button, or the <color=#c8452f>Space</color> key. Pick up fish bones for more bullets.",
             {{FirePad, {}}}},
        Step{"SHIELD",
             "When you have a shield, tap its button or the <color=#c8452f>S</color> key. Now find the three "
             "stars and reach the end in time!",
             {{ShieldPad, "shield"}}},
    };
    Node& root = AddRect(canvas, "Tutorial");
    std::vector<Node*> panels;
    for (const Step& step : steps) {
        Node& page = *panels.emplace_back(&root.AddChild("Step"));
        Node& panel = AddPanel(page, step.title, {1060, 420});
        AddImage(panel, "portraits/hero-basic", Place::At({-350, -10}, {260, 290}));
        AddLabel(panel, step.text, Ink(48), Place::At({130, 10}, {680, 240}));
        AddLabel(panel, "Tap or click to go on", Ink(32), Place::At({130, -140}, {680, 44}))
            .SetColor(Color{}.WithAlpha(0.6f));
        for (const auto& [place, icon] : step.pads) {
            Node& pad = AddImage(page, "ui/ring", place).GetNode();
            AddPadFace(pad, icon);
            Pulse(pad, 1.12f, 0.45f, 0.45f);
        }
        page.SetActive(false);
    }
    auto& tutorial = root.Add<Tutorial>(panels);
    for (Node* page : panels) {
        Wire(AddPictureButton(*page, "NextStep", {}, Place::Fill()), tutorial, &Tutorial::OnStepPressed);
    }
    root.SetActive(false);
    return tutorial;
}

void BuildLevel(Node& scene) {
    Node& canvas = AddCanvas(scene);
    LevelView& level = AddLevelView(scene);

    Node& hudNode = AddSafeArea(canvas, "Hud");
    std::vector<Node*> fading;
    std::vector<const Node*> figures;
    LevelHud& hud = AddHud(hudNode, level, fading, figures);
    GoldBar& goldBar = AddGoldBar(hudNode, Anchor::TopLeft, {350, -62});
    const auto [pause, rim] = AddPauseButton(hudNode);
    std::vector<RewardAdItem> gifts{AddRewardAdItem(hudNode, 0), AddRewardAdItem(hudNode, 1)};
    auto& gunGift =
        hudNode.Add<WatchAdGetGunManager>(AddRewardAdItem(hudNode, 2), level.CharacterManager().BoosterManager());
    for (const RewardAdItem& gift : gifts) {
        fading.push_back(&gift.button.GetNode());
    }
    fading.push_back(&gunGift.GiftButton().GetNode());
    Label& banner = AddLabel(canvas, "", Outlined(130), Place::At({0, 200}, {900, 180}));
    banner.GetNode().SetActive(false);
    Tutorial& tutorial = AddTutorial(canvas);
    Node& loading = canvas.AddChild("Loading");
    Dim(loading, 1);

    auto& flow = canvas.Add<LevelScene>(
        LevelScene::View{level, hud, goldBar, banner, loading, tutorial, std::move(gifts), gunGift});
    Wire(pause, flow, &LevelScene::OnPauseButtonPressed);
    WireShop(goldBar, flow);
    fading.insert(fading.end(), {&goldBar.GetNode(), &pause.GetNode()});
    auto& fade = hudNode.Add<HudFade>(GiveWay, std::move(fading),
                                      HudFade::Parts{.camera = level.Camera().GetCamera(),
                                                     .screen = [] { return Shared<Host::Screen>().Size(); },
                                                     .matters = level.Matters()});
    fade.KeepFindable(pause.GetNode(), FindableSeeThrough);
    fade.KeepReadable(rim, 1);
    figures.push_back(&goldBar.AmountText().GetNode());
    for (const Node* figure : figures) {
        fade.KeepReadable(*figure, ReadableSeeThrough);
    }
}

} // namespace

void RegisterLevelScene() {
    Shared<Host::SceneTree>().RegisterScene(LevelSceneName, BuildLevel);
}

SelectGunController& AddSelectGunController(Node& parent, IBoosterManager& boosterManager) {
    Node& bar = AddImage(parent, "ui/well", Place::At(Anchor::Bottom, {0, 200}, {760, 170})).GetNode();
    std::vector<SelectGunButton> buttons;
    for (const BoosterType gun : AllGuns) {
        const Vector2 position{(static_cast<float>(GunIndex(gun)) - 2) * 144, 6};
        Button& button =
            AddPictureButton(bar, fmt::format("SelectGun{}", GunIndex(gun)), {}, Place::At(position, {128, 128}));
        Node& highlight = AddImage(button.GetNode(), "ui/ring", Place::Fill({-12, -12})).GetNode();
        const GunFace face = AddGunFace(button.GetNode());
        face.icon.Show(gun);
        buttons.push_back(
            {button, face, AddBulletCounter(button.GetNode(), Place::At({0, -58}, {110, 46})), highlight});
    }
    Node& hand = AddRect(bar, "Hand", Place::At({}, {}));
    AddIcon(hand, "hand", 110, {30, -70});
    hand.SetActive(false);
    return bar.Add<SelectGunController>(std::move(buttons), hand, boosterManager);
}

ActiveDynamicJoystick& AddJoystick(Node& parent) {
    Node& area = AddRect(parent, "Joystick", {Anchor::BottomLeft, Anchor::Center, {}, {}});
    Node& base = AddImage(area, "ui/joystick-base", Place::At(Anchor::BottomLeft, {240, 220}, {300, 300})).GetNode();
    Node& knob = AddImage(base, "ui/joystick-knob", Place::At({}, {140, 140})).GetNode();
    return area.Add<ActiveDynamicJoystick>(base.Get<Host::UiRect>(), knob.Get<Host::UiRect>());
}

} // namespace App::Content
