/*
 * Lays out the splash, menu and map scenes, a notice banner and a small test panel. A scene gets a
 * canvas with a stage that CoverScale fits over the screen, for whatever must line up with the
 * background picture; the menu and the map also get a safe area for their controls. The parts that
 * a scene has to reach are made first and passed to its component, and buttons are then wired to
 * that component. RegisterHubScenes gives the builders to the shared scene tree, which must exist
 * by then.
 */
#include "game/common/Lookup.h"
#include "game/content/ui/Bosses.h"
#include "game/content/ui/Kit.h"
#include "game/content/ui/Layouts.h"
#include "game/content/world/World.h"
#include "game/ui/dialogs/SaveNotice.h"
#include "game/ui/scenes/MapScene.h"
#include "game/ui/scenes/MenuScene.h"
#include "game/ui/scenes/Navigation.h"
#include "game/ui/scenes/SplashScene.h"
#include "game/ui/shops/GoldShopLayer.h"
#include "host/scene/SceneTree.h"
#include "runtime/console/ConsoleManagerView.h"
#include "runtime/content/FrameworkResources.h"
#include "runtime/platform/PlatformManager.h"

#include <fmt/format.h>

namespace App::Content {
namespace {

constexpr Vector2 TitleSize{2520, 1080};
constexpr Vector2 MapPanelSize{1920, 1080};
constexpr int MapPanelCount = 4;
// Four panels of 1920 make a map 7680 wide. StopOf, the stage and the scrolled node all measure by
// this size, so it must match the pictures.
constexpr Vector2 MapSize{MapPanelSize.x * MapPanelCount, MapPanelSize.y};

/// The middles of the level buttons, from the map's top left corner with y down.
constexpr auto Stops = std::to_array<Vector2>({
    {290, 720},  {510, 770},  {690, 640},  {590, 440},  {760, 320},  {980, 380},  {1050, 590}, {1220, 760},
    {1450, 750}, {1650, 610}, {2050, 730}, {2250, 610}, {2250, 390}, {2470, 320}, {2620, 490}, {2690, 710},
    {2920, 780}, {3090, 620}, {3310, 750}, {3560, 630}, {3970, 520}, {4150, 360}, {4370, 410}, {4340, 640},
    {4530, 780}, {4750, 690}, {4860, 470}, {5080, 390}, {5210, 610}, {5480, 630}, {5890, 740}, {6120, 780},
    {6280, 620}, {6210, 400}, {6420, 310}, {6630, 420}, {6670, 650}, {6870, 780}, {7100, 760}, {7320, 640},
});
static_assert(Stops.size() == LevelCount, "Each level needs one of the Stops, its button's place on the world map");

/// Keeps its rectangle over its parent's, scaled so that a picture of the given size leaves no gap.
class CoverScale final : public Component {
public:
    CoverScale(Host::UiRect& rect, Vector2 pictureSize) : _rect(rect), _pictureSize(pictureSize) {}

private:
    // Sets the size at once, so that the stage does not wait unscaled for its first frame. The
    // node needs a parent with a UiRect by now.
    void OnCreate() override { OnFrame(0); }

    // Takes the larger ratio, so the picture overflows on one axis instead of falling short on the
    // other. On a screen of 2520 by 1440 the title's ratios are 1 and 1.33; the scale is 1.33 and
    // the rectangle 1890 by 1080, which once scaled covers the screen exactly, while the picture,
    // 2520 wide, hangs over by 315 of the stage's units on either side. Reading the parent each
    // frame follows a screen that changes size.
    void OnFrame(float) override {
        const Vector2 screen = GetNode().Parent()->Get<Host::UiRect>().Size();
        const float scale = std::max(screen.x / _pictureSize.x, screen.y / _pictureSize.y);
        GetNode().SetLocalScale({scale, scale});
        _rect.SetSize(screen / scale);
    }

    Host::UiRect& _rect;
    Vector2 _pictureSize;
};

Node& AddStage(Node& canvas, Vector2 pictureSize) {
    Node& stage = AddRect(canvas, "Stage", Place::At({}, pictureSize));
    stage.Add<CoverScale>(stage.Get<Host::UiRect>(), pictureSize);
    return stage;
}

/// Returns the stage that the picture is on.
Node& AddTitle(Node& canvas) {
    Node& stage = AddStage(canvas, TitleSize);
    AddImage(stage, "screens/title", Place::At({}, TitleSize));
    // On the canvas, not the stage, so the logo is neither scaled nor cropped with the picture.
    AddImage(canvas, "ui/logo", Place::At(Anchor::Top, {0, -215}, {1000, 330}));
    return stage;
}

/// A round button with its name beneath it.
Button& AddHubButton(Node& parent, const char* name, Tone tone, std::string_view icon, Vector2 position,
                     std::string caption) {
    Button& button = AddRoundButton(parent, name, tone, icon, position, Anchor::BottomRight, 150);
    AddLabel(button.GetNode(), std::move(caption), Outlined(40), Place::At(Anchor::Bottom, {0, -16}, {180, 56}));
    return button;
}

void BuildSplash(Node& scene, const std::function<Task<>()>& startServices) {
    Node& canvas = AddCanvas(scene);
    AddImage(AddTitle(canvas), "portraits/hero-cheer", Place::At({-360, -120}, {380, 420}));
    Host::TextStyle style = Outlined(64);
    style.align = Host::TextAlign::Left;
    canvas.Add<SplashScene>(AddLabel(canvas, "LOADING", style, Place::At(Anchor::Bottom, {130, 100}, {500, 90})),
                            startServices);
}

void AddVersion(Node& parent) {
    // An empty picture name leaves the image out, so the version text is all that shows of the
    // button.
    Button& button = AddPictureButton(parent, "Version", {}, Place::At(Anchor::BottomLeft, {150, 45}, {280, 90}));
    AddLabel(button.GetNode(), "", Outlined(30)).GetNode().Add<Vantrel::BuildInfoView>();
    Wire(button, button.GetNode().Add<Vantrel::ConsoleManagerView>(Vantrel::BuildConsoleDialog),
         &Vantrel::ConsoleManagerView::OnPressed);
}

void BuildMenu(Node& scene) {
    Node& canvas = AddCanvas(scene);
    AddMannequin(AddTitle(canvas), {-360, -320}, 250, CharacterRenderer::Face::Smile);

    Node& safe = AddSafeArea(canvas, "Controls");
    Button& play = AddButton(safe, "Play", Tone::Green, Place::At({230, -60}, {500, 170}), "PLAY", "play");
    Button& skins = AddHubButton(safe, "Skins", Tone::Blue, "outfit", {-320, 135}, "Outfits");
    Node& warning =
        AddImage(skins.GetNode(), "ui/round-red", Place::At(Anchor::TopRight, {-16, -16}, {60, 60})).GetNode();
    AddLabel(warning, "!", Outlined(40), Place::Fill({}, {0, 3}));
    const CaptionButton bonus =
        AddButton(safe, "Bonus", Tone::Amber, Place::At(Anchor::BottomRight, {-610, 130}, {350, 120}), "", "video");
    AddIcon(bonus.button.GetNode(), "coin", 60, {-48, 7}, Anchor::Right);

    auto& menu = canvas.Add<MenuScene>(MenuScene::View{play.GetNode(), bonus.button.GetNode(), warning, bonus.caption});
    Wire(play, menu, &MenuScene::OnPlayButtonPressed);
    Wire(skins, menu, &MenuScene::OnSkinButtonPressed);
    Wire(bonus, menu, &MenuScene::OnBonusButtonPressed);
    Wire(AddHubButton(safe, "Shop", Tone::Blue, "shop", {-130, 135}, "Shop"), menu, &MenuScene::OnShopButtonPressed);
    Wire(AddRoundButton(safe, "Settings", Tone::Blue, "settings", {-95, -90}, Anchor::TopRight), menu,
         &MenuScene::OnSettingsButtonPressed);
    Wire(AddRoundButton(safe, "RateUs", Tone::Blue, "rate", {-240, -90}, Anchor::TopRight), menu,
         &MenuScene::OnRateButtonPressed);
    WireShop(AddGoldBar(safe, Anchor::TopLeft, {210, -80}), menu);
    AddVersion(safe);
}

Vector2 StopOf(std::size_t level) {
    // Turns a point measured from the top left, y down, into one measured from the map's middle, y
    // up. The first stop, {290, 720}, becomes {-3550, -180}. An index past the table throws
    // std::out_of_range.
    const Vector2 stop = Stops.at(level);
    return {stop.x - MapSize.x / 2, MapSize.y / 2 - stop.y};
}

LevelButton AddLevelButton(Node& map, std::size_t level) {
    using enum LevelButton::Face;
    Button& button = AddPictureButton(map, fmt::format("Level{}", level + 1), {}, Place::At(StopOf(level), {150, 150}));
    Node& node = button.GetNode();
    // Holds at most one portrait. The kind is optional so that Show with an empty value matches
    // nothing and hides it.
    Variants<std::optional<EnemySkin>> bosses;
    // The table is keyed by the level counted from 0, whereas the node's name counts from 1.
    const auto boss = Lookup(Constant::BOSS_AT_LEVEL, static_cast<int>(level));
    if (boss) {
        const BossCard& card = *std::ranges::find(BossCards, *boss, &BossCard::skin);
        bosses.Add(boss, AddImage(node, card.portrait, Place::At({0, 118}, {160, 160})).GetNode());
    }
    Variants<LevelButton::Face> faces;
    faces.Add(Locked, AddImage(node, "ui/level-locked", Place::Fill()).GetNode());
    faces.Add(Unlocked, AddImage(node, boss ? "ui/level-boss" : "ui/level-unlocked", Place::Fill()).GetNode());
    faces.Add(Current, AddImage(node, "ui/level-current", Place::Fill()).GetNode());
    Label& number = AddLabel(node, "", Outlined(56), Place::At({0, 2}, {90, 80}));
    Node& starRow = AddRect(node, "Stars");
    return {button, std::move(faces), number, starRow, AddStars(starRow, 3, 52, {0, -76}), std::move(bosses)};
}

void BuildMap(Node& scene) {
    Node& canvas = AddCanvas(scene);
    // Fitted over the screen, the stage is the window through which the wider map scrolls. On a
    // screen of 1920 by 1080 the ratios are 0.25 and 1, so the height decides the scale and a
    // quarter of the map shows.
    Node& stage = AddStage(canvas, MapSize);
    // At its start, where the scene leaves it until the last world is reached.
    Node& map = AddRect(stage, "Map", Place::At(Anchor::Left, {MapSize.x / 2, 0}, MapSize));
    // The middles fall at 960, 2880, 4800 and 6720, and each picture is 1923 wide, so neighbours
    // overlap by 3.
    for (int panel = 0; panel < MapPanelCount; ++panel) {
        // A little too wide, so that no seam opens between two at an odd scale.
        AddImage(map, fmt::format("map/{}", panel),
                 Place::At(Anchor::Left, {(static_cast<float>(panel) + 0.5f) * MapPanelSize.x, 0},
                           MapPanelSize + Vector2{3, 0}),
                 Image::Fit::Stretch);
    }
    Node& safe = AddSafeArea(canvas, "Controls");
    MapScene::View view{.scrollRect =
                            stage.Add<Host::ScrollView>(map.Get<Host::UiRect>(), Host::ScrollView::Axis::Horizontal),
                        .goldBar = AddGoldBar(safe, Anchor::TopRight, {-200, -80})};
    // Fills the list in level order, so an index into levelButtons is the level counted from 0.
    for (std::size_t level = 0; level < Stops.size(); ++level) {
        view.levelButtons.push_back(AddLevelButton(map, level));
    }
    auto& hub = canvas.Add<MapScene>(std::move(view));
    Wire(AddRoundButton(safe, "Menu", Tone::Red, "home", {95, -90}, Anchor::TopLeft), hub,
         &MapScene::OnMenuButtonPressed);
    Button& bonus =
        AddHubButton(safe, "Bonus", Tone::Amber, "video", {-510, 125}, fmt::format("+{}", Constant::REWARD_WATCH_ADS));
    // Empty while the bonus can be had. Beside the button, and so below the lowest row of stars on the map.
    Host::TextStyle wait = Outlined(44);
    // The text lies left of the button and ends 12 short of it; aligned right, it keeps that end
    // while its length changes.
    wait.align = Host::TextAlign::Right;
    Label& waitText = AddLabel(bonus.GetNode(), "", wait, Place::At(Anchor::Left, {-142, 0}, {260, 60}));
    waitText.GetNode().SetName("Wait");
    bonus.GetNode().Add<CountdownText>(waitText);
    Wire(bonus, hub, &MapScene::OnFreeCoinButtonPressed);
    Wire(AddHubButton(safe, "Skins", Tone::Blue, "outfit", {-320, 125}, "Outfits"), hub,
         &MapScene::OnSkinButtonPressed);
    Wire(AddHubButton(safe, "Shop", Tone::Blue, "shop", {-130, 125}, "Shop"), hub, &MapScene::OnShopButtonPressed);
}

} // namespace

void AddSaveNotice(Node& persistent) {
    // Over the scenes and their fades, and under the sample ads; low enough to leave a banner ad its room.
    constexpr int NoticeOrder = 150;
    Node& canvas = Host::Canvas::AddTo(persistent.AddChild("SaveNoticeCanvas"), NoticeOrder).GetNode();
    // Covers 120 to 320 below the top edge, which leaves the uppermost 120 free.
    Node& banner = AddImage(canvas, "ui/panel", Place::At(Anchor::Top, {0, -220}, {1300, 200})).GetNode();
    Label& text = AddLabel(banner, "", Ink(38), Place::Fill({60, 46}));
    // The component goes on the canvas, so hiding the banner does not switch it off as well.
    canvas.Add<SaveNotice>(banner, text);
}

void RegisterHubScenes(std::function<Task<>()> startServices) {
    auto& scenes = Shared<Host::SceneTree>();
    // The closure below owns startServices, so BuildSplash can be lent a reference whenever the
    // scene is built, even more than once.
    scenes.RegisterScene(SplashSceneName,
                         [start = std::move(startServices)](Node& scene) { BuildSplash(scene, start); });
    scenes.RegisterScene(MenuSceneName, BuildMenu);
    scenes.RegisterScene(MapSceneName, BuildMap);
}

// Returns the component so that the caller can reach it. The panel covers 20 to 600 from the left
// edge, with the field and the button 25 apart.
TestLayer& AddTestLayer(Node& parent, TestLayer::Cheats cheats) {
    Node& layer = AddImage(parent, "ui/panel", Place::At(Anchor::Left, {310, 0}, {580, 220})).GetNode();
    auto& test = layer.Add<TestLayer>(AddTextField(layer, Place::At({-110, 0}, {250, 100}), "Level"), cheats);
    Wire(AddButton(layer, "Go", Tone::Green, Place::At({140, 0}, {200, 120}), "GO"), test, &TestLayer::OnSelectLevel);
    return test;
}

} // namespace App::Content
