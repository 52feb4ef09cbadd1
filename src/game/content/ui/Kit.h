// The pieces that every layout is put together from. Measures are layout units.
#pragma once

#include "game/ui/dialogs/GoldBar.h"
#include "game/ui/dialogs/Widgets.h"
#include "game/world/hero/CharacterRenderer.h"
#include "host/scene/Resources.h"
#include "host/ui/TextField.h"

namespace App::Content {

namespace Anchor = Host::Anchor;
using Host::AddFill;
using Host::AddImage;
using Host::AddLabel;
using Host::AddRect;
using Host::Place;

/// Dark, for a panel.
constexpr Host::TextStyle Ink(float size) {
    return {.size = size, .color = Color::Hex(0x5a3719)};
}

/// White, for a button or the playfield.
constexpr Host::TextStyle Outlined(float size) {
    return {.size = size, .outline = size / 10};
}

/// White with a heavy dark outline, for a counter's figures over the playfield: where the counters give way to
/// what lies behind them, the outline still draws each figure over white clouds.
constexpr Host::TextStyle Counted(float size) {
    return {.size = size, .outline = size / 6, .outlineColor = Color::Hex(0x24160b)};
}

/// Green to go on, amber for an ad, red to leave, blue for the rest.
enum class Tone { Green, Amber, Red, Blue, Grey };

struct CaptionButton {
    operator Button&() const { return button; } // Implicit: most callers want only the button

    Button& button;
    Label& caption;
};

Node& AddCanvas(Node& scene);
/// For what is anchored to the screen's edges, so that no notch hides it.
Node& AddSafeArea(Node& canvas, std::string name);

/// An icon of that size whose middle stands `position` away from a point of its parent.
Image& AddIcon(Node& parent, std::string_view icon, float size, Vector2 position = {}, Vector2 anchor = Anchor::Center);
BoosterIcon AddBoosterIcon(Node& parent, const Place& place, BoosterType type = BoosterType::Default);
BulletCounter AddBulletCounter(Node& parent, const Place& place);

/// A button is named after what it does, which is how the tests find it.
Button& AddPictureButton(Node& parent, std::string name, std::string_view picture, const Place& place);
CaptionButton AddButton(Node& parent, std::string name, Tone tone, const Place& place, std::string caption,
                        std::string_view icon = {});
/// What a card shows where a button would be; the whole card takes the press.
Label& AddPriceTag(Node& card, Tone tone, std::string caption, std::string_view icon = {});
Button& AddRoundButton(Node& parent, std::string name, Tone tone, std::string_view icon, Vector2 position,
                       Vector2 anchor = Anchor::Center, float size = 128);
/// In a panel's upper right corner.
Button& AddCloseButton(Node& panel);

/// A pill with an icon on its left end, and the figure over it; the figure and the pill lie side by side under one
/// node that draws nothing, so that each can be made see-through by itself.
Label& AddCounter(Node& parent, std::string_view icon, const Place& place);
GoldBar& AddGoldBar(Node& parent, Vector2 anchor, Vector2 position, bool hasPlus = true);
/// Empty stars side by side. Returns the lit ones that lie over them.
std::vector<Node*> AddStars(Node& parent, int count, float size, Vector2 position = {});
Host::TextField& AddTextField(Node& parent, const Place& place, std::string placeholder);
/// Rays that turn slowly.
void AddSunburst(Node& parent, float size, Vector2 position);
/// The hero in the outfit that he wears now, standing about with his feet at `feet`.
void AddMannequin(Node& parent, Vector2 feet, float unitsPerCell, CharacterRenderer::Face face);

/// Makes a node dim the whole screen and take every press.
void Dim(Node& root, float alpha = 0.62f);
/// Dims the screen, and returns a panel in the middle of it with a title on its upper edge.
Node& AddPanel(Node& root, std::string title, Vector2 size);
Label& AddRibbon(Node& panel, std::string title, float width);

/// Calls a handler on each click, and lets it run on if it is a flow.
template <class Owner, class Handler, class... Arguments>
void Wire(Button& button, Owner& owner, Handler handler, Arguments... arguments) {
    button.Clicked.Connect(owner, [&owner, handler, arguments...] {
        if constexpr (std::is_void_v<std::invoke_result_t<Handler, Owner&, Arguments...>>) {
            std::invoke(handler, owner, arguments...);
        } else {
            std::invoke(handler, owner, arguments...).Detach();
        }
    });
}

/// Makes both the bar and its plus lead to the shop.
template <class Screen>
void WireShop(GoldBar& goldBar, Screen& screen) {
    for (auto* pressed : {&goldBar.GoldBarPressed, &goldBar.PlusPressed}) {
        pressed->Connect(screen, [&screen] { screen.OnShopButtonPressed(); });
    }
}

/// Registers a dialog's layout where `ScreenKit::Create` looks for it.
template <class Dialog>
void RegisterDialog(Host::Template layout) {
    Shared<Host::Resources>().Register(DialogPath(Dialog::Name), std::move(layout));
}

} // namespace App::Content
