/*
 * Makes the widgets that the scenes and dialogs are put together from: canvases, buttons,
 * counters, stars, panels and the dressed hero. A widget's nodes go under the given parent, and
 * the part that the caller may still fill, wire or hide is returned. The larger ones build on the
 * smaller: AddButton and AddRoundButton use AddPictureButton, and AddPanel uses Dim and AddRibbon.
 * Positions count from an anchor on the parent to the widget's middle.
 */
#include "game/content/ui/Kit.h"

#include "game/progress/Progress.h"
#include "host/tween/Motion.h"
#include "host/ui/Canvas.h"
#include "runtime/screen/SafeAreaLayer.h"

#include <fmt/format.h>

namespace App::Content {
namespace {

/// A button's face lies this far above its middle, over its lower lip.
constexpr float Lift = 7;

std::string Painted(std::string_view picture, Tone tone) {
    // Must follow the order of Tone, whose value is the index: 0 with "round" gives
    // "ui/round-green". A tone past the last name throws std::out_of_range.
    constexpr std::array Names{"green", "amber", "red", "blue", "grey"};
    return fmt::format("ui/{}-{}", picture, Names.at(static_cast<std::size_t>(tone)));
}

/// Keeps the hero dressed in the outfit that he wears now.
class Mannequin final : public Component {
public:
    Mannequin(Host::Skeleton& skeleton, CharacterRenderer::Face face) : _skeleton(skeleton), _face(face) {}

private:
    void OnCreate() override {
        _skeleton.SetAnimation(0, "IDLE", true);
        OnFrame(0);
    }

    void OnFrame(float) override {
        // The exchange stores the new skin and yields the old, so Dress runs only when the two
        // differ. An empty _skin differs from any skin, which makes the call from OnCreate dress
        // him before the first frame.
        if (const CharacterSkin skin = _characterSkinManager->CurrentSkin(); std::exchange(_skin, skin) != skin) {
            CharacterRenderer::Dress(_skeleton, skin, BoosterType::Default, _face);
        }
    }

    Host::Skeleton& _skeleton;
    CharacterRenderer::Face _face;
    Inject<ICharacterSkinManager> _characterSkinManager;
    std::optional<CharacterSkin> _skin;
};

// A type without a case is taken for a gun, so a new booster of another sort needs its own line
// here.
Host::Sprite SpriteOf(BoosterType type) {
    switch (type) {
    case BoosterType::Heart:
    case BoosterType::Heart100: return Host::Sprite("icons/heart");
    case BoosterType::Speed: return Host::Sprite("icons/speed");
    case BoosterType::Shield: return Host::Sprite("icons/shield");
    case BoosterType::Star: return Host::Sprite("icons/star");
    default: return Host::Sprite(fmt::format("guns/gun-{}", GunIndex(type)));
    }
}

Label& AddCaption(Node& face, float height, std::string caption, std::string_view icon) {
    // For a height of 120 the icon is 72, its middle 60 from the left. The text's margins of 60,
    // shifted by 36, then become 96 on the left and 24 on the right; without an icon both are 24.
    const float iconSize = icon.empty() ? 0 : height * 0.6f;
    if (!icon.empty()) {
        AddIcon(face, icon, iconSize, {24 + iconSize / 2, Lift}, Anchor::Left);
    }
    return AddLabel(face, std::move(caption), Outlined(height * 0.44f),
                    Place::Fill({24 + iconSize / 2, height / 8}, {iconSize / 2, Lift}));
}

} // namespace

Node& AddCanvas(Node& scene) {
    return Host::Canvas::AddTo(scene.AddChild("Canvas")).GetNode();
}

Node& AddSafeArea(Node& canvas, std::string name) {
    return AddRect(canvas, std::move(name)).Add<Vantrel::SafeAreaLayer>().GetNode();
}

Image& AddIcon(Node& parent, std::string_view icon, float size, Vector2 position, Vector2 anchor) {
    return AddImage(parent, fmt::format("icons/{}", icon), Place::At(anchor, position, {size, size}));
}

BoosterIcon AddBoosterIcon(Node& parent, const Place& place, BoosterType type) {
    return {AddRect(parent, "Icon", place).Add<Image>(SpriteOf(type)), SpriteOf};
}

BulletCounter AddBulletCounter(Node& parent, const Place& place) {
    Node& counter = AddRect(parent, "Bullets", place);
    const BulletCounter bullets{AddLabel(counter, "", Outlined(place.size.y * 0.75f)),
                                AddIcon(counter, "infinity", place.size.y).GetNode()};
    bullets.Show({});
    return bullets;
}

Button& AddPictureButton(Node& parent, std::string name, std::string_view picture, const Place& place) {
    Node& node = AddRect(parent, std::move(name), place);
    if (!picture.empty()) {
        node.Add<Image>(Host::Sprite(picture));
    }
    return node.Add<Button>();
}

CaptionButton AddButton(Node& parent, std::string name, Tone tone, const Place& place, std::string caption,
                        std::string_view icon) {
    Button& button = AddPictureButton(parent, std::move(name), Painted("button", tone), place);
    // The caption is sized by place.size.y, so the place needs a real height and not one stretched
    // between anchors.
    return {button, AddCaption(button.GetNode(), place.size.y, std::move(caption), icon)};
}

Label& AddPriceTag(Node& card, Tone tone, std::string caption, std::string_view icon) {
    constexpr float Height = 92;
    // Stretched between the card's lower corners and 36 narrower, thus 18 in on either side; it
    // covers 16 to 108 above the lower edge.
    const Place place{Anchor::BottomLeft, Anchor::BottomRight, {0, 16 + Height / 2}, {-36, Height}};
    return AddCaption(AddImage(card, Painted("button", tone), place).GetNode(), Height, std::move(caption), icon);
}

Button& AddRoundButton(Node& parent, std::string name, Tone tone, std::string_view icon, Vector2 position,
                       Vector2 anchor, float size) {
    Button& button =
        AddPictureButton(parent, std::move(name), Painted("round", tone), Place::At(anchor, position, {size, size}));
    AddIcon(button.GetNode(), icon, size * 0.58f, {0, size * 0.04f});
    return button;
}

Button& AddCloseButton(Node& panel) {
    // The middle lies 28 inside the corner and half the size is 58, so the cross juts out by 30 on
    // two sides.
    return AddRoundButton(panel, "Close", Tone::Red, "close", {-28, -28}, Anchor::TopRight, 116);
}

Label& AddCounter(Node& parent, std::string_view icon, const Place& place) {
    Node& counter = AddRect(parent, "Counter", place);
    AddIcon(AddImage(counter, "ui/pill", Place::Fill()).GetNode(), icon, 84, {22, 0}, Anchor::Left);
    return AddLabel(counter, "0", Counted(46), Place::Fill({42, 4}, {22, 0}));
}

GoldBar& AddGoldBar(Node& parent, Vector2 anchor, Vector2 position, bool hasPlus) {
    Button& bar = AddPictureButton(parent, "GoldBar", {}, Place::At(anchor, position, {300, 110}));
    auto& goldBar = bar.GetNode().Add<GoldBar>(AddCounter(bar.GetNode(), "coin", Place::At({-22, 0}, {256, 70})));
    Wire(bar, goldBar, &GoldBar::OnGoldBarButtonPressed);
    if (hasPlus) {
        Wire(AddRoundButton(bar.GetNode(), "Plus", Tone::Green, "plus", {-26, 0}, Anchor::Right, 80), goldBar,
             &GoldBar::OnPlusButtonPressed);
    }
    return goldBar;
}

std::vector<Node*> AddStars(Node& parent, int count, float size, Vector2 position) {
    std::vector<Node*> lit;
    for (int star = 0; star < count; ++star) {
        // Centres the row on the position. Three stars of 100 stand at -102, 0 and 102; an even
        // count has no star in the middle.
        const float offset = (static_cast<float>(star) - static_cast<float>(count - 1) / 2) * size * 1.02f;
        Node& socket = AddIcon(parent, "star-empty", size, position + Vector2{offset, 0}).GetNode();
        lit.push_back(&AddIcon(socket, "star", size).GetNode());
    }
    return lit;
}

Host::TextField& AddTextField(Node& parent, const Place& place, std::string placeholder) {
    Node& field = AddImage(parent, "ui/field", place).GetNode();
    Label& hint = AddLabel(field, std::move(placeholder), Ink(42), Place::Fill({30, 16}));
    hint.SetColor(Color{}.WithAlpha(0.45f));
    return field.Add<Host::TextField>(AddLabel(field, "", Ink(42), Place::Fill({30, 16})), hint.GetNode());
}

void AddSunburst(Node& parent, float size, Vector2 position) {
    Image& image = AddImage(parent, "ui/sunburst", Place::At(position, {size, size}));
    image.SetColor({1, 0.8f, 0.35f});
    Node& rays = image.GetNode();
    // A whole turn ends at the angle where it began, and Linear keeps the pace even, so the loop
    // shows no join.
    Host::Tween(rays).Then(RotateTo(rays, -360, 24).With(Host::Ease::Linear)).Loop();
}

void AddMannequin(Node& parent, Vector2 feet, float unitsPerCell, CharacterRenderer::Face face) {
    Node& hero = AddRect(parent, "Hero", Place::At(feet, {}));
    // The skeleton must come first, as both the image and Mannequin are given a reference to it.
    auto& skeleton = hero.Add<Host::Skeleton>("hero");
    hero.Add<Host::SkeletonImage>(skeleton, unitsPerCell);
    hero.Add<Mannequin>(skeleton, face);
}

// Adds components to the root itself. AddPanel already calls it, so a root with a panel must not
// be dimmed again.
void Dim(Node& root, float alpha) {
    root.Add<Host::UiRect>(Place::Fill());
    root.Add<Image>().SetColor(Color::Hex(0x120c1c, alpha));
    root.Add<Host::PointerTarget>();
}

Node& AddPanel(Node& root, std::string title, Vector2 size) {
    Dim(root);
    Node& panel = AddImage(root, "ui/panel", Place::At({0, -20}, size)).GetNode();
    if (!title.empty()) {
        // A panel 820 wide gets a ribbon of 620; from 920 up it stays at 720.
        AddRibbon(panel, std::move(title), std::min(size.x - 200, 720.0f));
    }
    return panel;
}

Label& AddRibbon(Node& panel, std::string title, float width) {
    Node& ribbon = AddImage(panel, "ui/ribbon", Place::At(Anchor::Top, {0, -12}, {width, 120})).GetNode();
    return AddLabel(ribbon, std::move(title), Outlined(58), Place::Fill({90, 16}, {0, 9}));
}

} // namespace App::Content
