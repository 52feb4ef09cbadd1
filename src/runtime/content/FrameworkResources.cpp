/*
 * Builds the framework's node trees in code. `InstallFramework` registers builders and button
 * animations under the paths by which they are found, while the console, info and pop-up builders
 * are left for a game to use. A builder adds the child nodes first, because the component that
 * drives them takes references to them.
 */
#include "runtime/content/FrameworkResources.h"

#include "host/scene/Resources.h"
#include "runtime/audio/AudioPlayer.h"
#include "runtime/console/ConsoleDialog.h"
#include "runtime/dialogs/BlockDialog.h"
#include "runtime/dialogs/DialogHelper.h"
#include "runtime/dialogs/PopUp.h"
#include "runtime/platform/Vibration.h"
#include "runtime/scenes/TransitionLayer.h"

namespace Vantrel {
namespace {

using Host::Place;

// The block dialog's order must stay above the transition's; the gap leaves room for canvases in
// between.
constexpr int TransitionOrder = 100;
constexpr int BlockOrder = 200;

constexpr Color Paper = Color::Hex(0xf4f1ea);
constexpr Color Ink = Color::Hex(0x22272e);
constexpr Color Accent = Color::Hex(0x2f6fd0);

void BuildAudioPlayer(Node& node) {
    // The inner `Add` runs first, so the source exists before the player that takes it.
    node.Add<AudioPlayer>(node.Add<Host::AudioSource>());
}

void BuildBlockDialog(Node& node) {
    Host::Canvas::AddTo(node, BlockOrder);
    node.Add<Host::PointerTarget>();
    node.Add<BlockDialog>();
}

void BuildTransitionLayer(Node& node) {
    Host::Canvas::AddTo(node, TransitionOrder);
    Host::Image& image = AddFill(node, Color::Hex(0x1c110a));
    image.GetNode().Add<Host::PointerTarget>();
    node.Add<TransitionLayer>(image);
}

Host::Button& AddButton(Node& parent, const std::string& caption, const Place& place) {
    // The button goes on the fill's own node, and the caption also serves as that node's name, so
    // equal captions give equal names.
    Node& node = AddFill(parent, Accent, place).GetNode();
    node.SetName(caption);
    AddLabel(node, caption, {.size = 44}, Place::Fill({16, 8}));
    return node.Add<Host::Button>();
}

/// Dims the screen, takes its presses, and gives the panel in its middle.
Node& AddPanel(Node& node, Vector2 size) {
    node.Add<Host::UiRect>(Place::Fill());
    node.Add<Host::PointerTarget>();
    // The dimming is added before the panel, which has to lie over it.
    AddFill(node, {0, 0, 0, 0.6f});
    return AddFill(node, Paper, Place::At({}, size)).GetNode();
}

} // namespace

void InstallFramework() {
    auto& resources = Shared<Host::Resources>();
    resources.Register(std::string(AudioPlayer::Path), BuildAudioPlayer);
    resources.Register(std::string(BlockDialog::Path), BuildBlockDialog);
    resources.Register(std::string(TransitionLayer::Path), BuildTransitionLayer);
    // A pressed button of width 100 becomes 108 wide with the first animation and 92 with the
    // second.
    for (const auto& [path, scale] :
         {std::pair{DialogHelper::AnimationPaths[0], 1.08f}, {DialogHelper::AnimationPaths[1], 0.92f}}) {
        // The scale is captured by value because the registered function outlives the loop's
        // pairs.
        resources.RegisterAsset<Host::ButtonAnimation>(std::string(path), [scale] {
            return std::make_shared<Host::ButtonAnimation>(Host::ButtonAnimation{.pressedScale = scale});
        });
    }
    Shared<Vibration>().Initialize();
}

void BuildInfoDialog(Node& node) {
    Node& panel = AddPanel(node, {900, 500});
    // The text starts empty. Measured from the centre, it spans -70 to 210 and the button below
    // -205 to -95, so they stay apart inside a panel reaching from -250 to 250.
    node.Add<InfoDialog>(AddLabel(panel, {}, {.size = 52, .color = Ink}, Place::At({0, 70}, {800, 280})));
    node.Add<DialogHelper>("info",
                           std::vector<DialogHelper::Module>{
                               DialogHelper::DialogModule{panel},
                               DialogHelper::ButtonModule{AddButton(panel, "OK", Place::At({0, -150}, {300, 110}))},
                           });
}

void BuildConsoleDialog(Node& node) {
    // The panel and the column start without a size, because `ConsoleDialog` sets both on creation
    // from the number of commands.
    Node& panel = AddPanel(node, {});
    Node& column = AddRect(panel, "Commands", Place::At({}, {}));
    // The dialog counts 150 for each row and nothing between rows, so spacing added here would
    // push the last rows out of the column.
    column.Add<Host::VerticalLayout>(0);
    node.Add<ConsoleDialog>(ConsoleDialog::View{
        .panel = panel.Get<Host::UiRect>(),
        .layout = column.Get<Host::UiRect>(),
        .closeButton = AddButton(panel, "Close", Place::At(Host::Anchor::TopRight, {100, -45}, {170, 90})),
        .addButton = [&column](const std::string& caption) -> Host::Button& {
            // The row size must equal `RowSize` in the console dialog, or the computed height is
            // wrong. The visible gap between buttons comes from the inset within the row.
            return AddButton(AddRect(column, "Row", Place::At({}, {300, 150})), caption, Place::Fill({0, 10}));
        },
    });
}

void BuildPopUp(Node& node) {
    node.Add<Host::UiRect>(Place::At({}, {1200, 100}));
    // The label is made without text and handed to the `PopUp`.
    node.Add<PopUp>(AddLabel(node, {}, {.size = 56, .outline = 5, .outlineColor = Ink}));
}

} // namespace Vantrel
