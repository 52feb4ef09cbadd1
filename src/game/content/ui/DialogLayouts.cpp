/*
 * Builds the game's dialogs out of the widgets in Kit and ties each layout to its dialog
 * component. A builder gets a root node, adds a panel with its labels and buttons, then adds the
 * component to the root and hands it the parts that it has to reach. Only then can the handlers be
 * wired, since Wire needs the finished component. The builders keep no state between calls, and
 * the rest of the program reaches them through RegisterDialogs alone.
 */
#include "game/content/ui/Kit.h"
#include "game/content/ui/Layouts.h"
#include "game/ui/dialogs/SharedDialogs.h"
#include "game/ui/level/PauseDialog.h"
#include "game/ui/level/ResultDialogs.h"
#include "game/ui/level/ReviveDialog.h"
#include "game/ui/level/StartLevelDialog.h"

namespace App::Content {
namespace {

/// A button in the row along a panel's lower edge.
constexpr Place Footer(float x, float width) {
    // The x is counted from the middle of the panel's edge. With its middle 112 above that edge
    // and a height of 120, the button covers 52 to 172.
    return Place::At(Anchor::Bottom, {x, 112}, {width, 120});
}

/// The rows for music and sound, around the given height.
struct AudioRows {
    // The middles lie 128 apart and the rows are 116 high, which leaves a gap of 12. For y = 105
    // they land at 169 and 41.
    AudioRows(Node& panel, float y)
        : music(AddPictureButton(panel, "Music", "ui/well", Place::At({0, y + 64}, {660, 116}))),
          sound(AddPictureButton(panel, "Sound", "ui/well", Place::At({0, y - 64}, {660, 116}))),
          toggles{AddToggle(music.GetNode(), "music"), AddToggle(sound.GetNode(), "sound")} {}

    // Separate from the constructor because the dialog takes the toggles when it is made, so the
    // rows must exist before it does.
    template <class Dialog>
    void WireTo(Dialog& dialog) const {
        Wire(music, dialog, &Dialog::OnMusicButtonPressed);
        Wire(sound, dialog, &Dialog::OnSoundButtonPressed);
    }

    static AudioToggles::Toggle AddToggle(Node& row, std::string_view icon) {
        AddIcon(row, icon, 76, {70, 0}, Anchor::Left);
        Host::TextStyle style = Ink(54);
        style.align = Host::TextAlign::Left;
        // The row's node name doubles as the text that the player reads, so renaming the node
        // changes the screen.
        AddLabel(row, row.Name(), style, Place::Fill({135, 10}));
        constexpr Place Switch = Place::At(Anchor::Right, {-110, 0}, {160, 84});
        return {AddImage(row, "ui/toggle-on", Switch).GetNode(), AddImage(row, "ui/toggle-off", Switch).GetNode()};
    }

    // The two rows must stay declared ahead of toggles: members are initialised in this order, and
    // toggles reads both.
    Button& music;
    Button& sound;
    AudioToggles toggles;
};

void BuildInfo(Node& root) {
    Node& panel = AddPanel(root, "NOTICE", {920, 520});
    Label& content = AddLabel(panel, "", Ink(58), Place::At({0, 50}, {780, 220}));
    const CaptionButton ok = AddButton(panel, "Ok", Tone::Green, Footer(0, 260), "OK");
    const CaptionButton cancel = AddButton(panel, "Cancel", Tone::Red, Footer(-275, 260), "CANCEL");
    // OK then stands alone in the middle. Should the dialog show Cancel through the View, the two
    // still fit side by side: Cancel covers -405 to -145 and OK -130 to 130.
    cancel.button.GetNode().SetActive(false);
    auto& dialog =
        root.Add<InfoDialog>(panel, InfoDialog::View{content, ok.caption, cancel.caption, cancel.button.GetNode()});
    Wire(ok, dialog, &InfoDialog::OnOkButtonPressed);
    Wire(cancel, dialog, &InfoDialog::OnCloseButtonPressed);
    Wire(AddCloseButton(panel), dialog, &InfoDialog::OnCloseButtonPressed);
}

void BuildFeedback(Node& root) {
    Node& panel = AddPanel(root, "FEEDBACK", {1040, 680});
    AddLabel(panel, "What could we do better?", Ink(52), Place::At({0, 205}, {900, 80}));
    auto& dialog = root.Add<FeedbackDialog>(panel, AddTextField(panel, Place::At({0, 15}, {900, 270}), "Type here"));
    Wire(AddButton(panel, "Send", Tone::Green, Footer(0, 360), "SEND", "mail"), dialog,
         &FeedbackDialog::OnSendButtonPressed);
    Wire(AddCloseButton(panel), dialog, &FeedbackDialog::OnCloseButtonPressed);
}

void BuildSettings(Node& root) {
    Node& panel = AddPanel(root, "SETTINGS", {820, 660});
    const AudioRows rows(panel, 105);
    auto& dialog = root.Add<SettingsDialog>(panel, rows.toggles);
    rows.WireTo(dialog);
    // The name is both the node's name and the caption beneath the button. Captions are 210 wide
    // in columns 220 apart, so a longer word has no room to spread.
    const auto addLink = [&](const char* name, std::string_view icon, float x, auto handler) {
        Wire(AddRoundButton(panel, name, Tone::Blue, icon, {x, -125}), dialog, handler);
        AddLabel(panel, name, Ink(36), Place::At({x, -220}, {210, 50}));
    };
    addLink("Community", "people", -220, &SettingsDialog::OnFacebookButtonPressed);
    addLink("News", "chat", 0, &SettingsDialog::OnTwitterButtonPressed);
    addLink("Privacy", "privacy", 220, &SettingsDialog::OnPolicyButtonPressed);
    Wire(AddCloseButton(panel), dialog, &SettingsDialog::OnCloseButtonPressed);
}

void BuildNoInternet(Node& root) {
    Node& panel = AddPanel(root, "NO CONNECTION", {920, 660});
    AddIcon(panel, "no-internet", 200, {0, 140});
    AddLabel(panel, "Please check your connection and try again.", Ink(50), Place::At({0, -50}, {720, 150}));
    // Retry is the sole button here; the layout gives the player no cross to close the dialog
    // with.
    auto& dialog = root.Add<NoInternetDialog>(panel);
    Wire(AddButton(panel, "Retry", Tone::Green, Footer(0, 360), "RETRY", "retry"), dialog,
         &NoInternetDialog::OnRetryButtonPressed);
}

void BuildRate(Node& root) {
    Node& panel = AddPanel(root, "RATE US", {980, 600});
    AddLabel(panel, "How do you like Brasswick?", Ink(54), Place::At({0, 160}, {840, 90}));
    const std::vector<Node*> stars = AddStars(panel, RateDialog::MostStars, 150, {0, 15});
    auto& dialog = root.Add<RateDialog>(panel, stars);
    // The button sits on the star's socket, its parent, rather than on the lit star, so hiding the
    // lit star leaves the button in place. The count is raised first, so the leftmost star is
    // Star1 and passes 1 to the handler.
    for (int count = 0; Node * star : stars) {
        ++count;
        Wire(AddPictureButton(*star->Parent(), "Star" + std::to_string(count), {}, Place::Fill()), dialog,
             &RateDialog::OnStarButtonPressed, count);
    }
    Wire(AddButton(panel, "Rate", Tone::Green, Footer(0, 360), "RATE"), dialog, &RateDialog::OnRateButtonPressed);
    Wire(AddCloseButton(panel), dialog, &RateDialog::OnCloseButtonPressed);
}

void BuildStartLevel(Node& root) {
    // The panel gets no title of its own, since AddPanel keeps its ribbon's label to itself and
    // this dialog has to be given that label.
    Node& panel = AddPanel(root, {}, {1040, 700});
    Label& title = AddRibbon(panel, {}, 640);
    AddLabel(panel, "Your supplies", Ink(48), Place::At({0, 228}, {800, 70}));
    std::vector<BoosterStartItem> items;
    for (const int column : {-1, 0, 1}) {
        // The columns -1, 0 and 1 give the names Supply0 to Supply2 and middles at -295, 0 and
        // 295, with 25 between the cards.
        Button& card = AddPictureButton(panel, "Supply" + std::to_string(column + 1), "ui/card",
                                        Place::At({static_cast<float>(column) * 295, 35}, {270, 280}));
        Node& node = card.GetNode();
        items.push_back({card, AddBoosterIcon(node, Place::At({0, 40}, {190, 150})),
                         AddLabel(node, "", Ink(60), Place::At({0, -78}, {130, 76}))});
        AddIcon(AddImage(node, "ui/round-green", Place::At(Anchor::BottomRight, {-26, 26}, {88, 88})).GetNode(), "plus",
                52, {0, 3});
    }
    auto& dialog = root.Add<StartLevelDialog>(panel, title, std::move(items));
    Wire(AddButton(panel, "Play", Tone::Green, Footer(0, 420), "PLAY", "play"), dialog, &StartLevelDialog::PlayButton);
    Wire(AddCloseButton(panel), dialog, &StartLevelDialog::OnCloseButtonPressed);
}

void BuildPause(Node& root) {
    Node& panel = AddPanel(root, "PAUSED", {860, 600});
    const AudioRows rows(panel, 75);
    auto& dialog = root.Add<PauseDialog>(panel, rows.toggles);
    rows.WireTo(dialog);
    Wire(AddRoundButton(panel, "Quit", Tone::Red, "home", {-290, 122}, Anchor::Bottom), dialog,
         &PauseDialog::OnQuitButtonPressed);
    Wire(AddRoundButton(panel, "Replay", Tone::Blue, "retry", {-145, 122}, Anchor::Bottom), dialog,
         &PauseDialog::OnReplayButtonPressed);
    Wire(AddButton(panel, "Continue", Tone::Green, Place::At(Anchor::Bottom, {148, 122}, {416, 120}), "CONTINUE",
                   "play"),
         dialog, &PauseDialog::OnContinueButtonPressed);
    Wire(AddCloseButton(panel), dialog, &PauseDialog::OnCloseButtonPressed);
}

void BuildRevive(Node& root) {
    Node& panel = AddPanel(root, "REVIVE?", {940, 640});
    AddMannequin(panel, {-190, -110}, 200, CharacterRenderer::Face::Sad);
    // One place serves the back, the ring and the number, so moving it keeps them centred on one
    // another.
    constexpr Place Ring = Place::At({190, 65}, {300, 300});
    AddImage(panel, "ui/ring-back", Ring);
    Image& ring = AddImage(panel, "ui/ring", Ring, Image::Fit::FillClockwise);
    Label& countdown = AddLabel(panel, "", Outlined(140), Ring);
    const CaptionButton pay = AddButton(panel, "Pay", Tone::Green, Footer(-200, 360), "", "coin");
    auto& dialog = root.Add<ReviveDialog>(panel, ReviveDialog::View{countdown, ring, pay.caption});
    Wire(pay, dialog, &ReviveDialog::OnReplayButtonPressed);
    Wire(AddButton(panel, "WatchAd", Tone::Amber, Footer(200, 360), "FREE", "video"), dialog,
         &ReviveDialog::OnWatchAdsButtonPressed);
}

void BuildLevelComplete(Node& root) {
    Node& panel = AddPanel(root, "LEVEL COMPLETE!", {1160, 720});
    AddSunburst(panel, 500, {-290, 40});
    AddMannequin(panel, {-290, -150}, 225, CharacterRenderer::Face::Smile);
    Node& starRow = AddRect(panel, "WonStars");
    // With a size of 170 the stars stand 173.4 apart, at 41.6, 215 and 388.4. Their sockets hang
    // under starRow, so the row can be hidden or moved as one.
    std::vector<Node*> stars = AddStars(starRow, 3, 170, {215, 150});
    Node& well = AddImage(panel, "ui/well", Place::At({215, -45}, {420, 130})).GetNode();
    AddIcon(well, "coin", 100, {85, 0}, Anchor::Left);
    Label& reward = AddLabel(well, "", Ink(80), Place::Fill({90, 10}, {50, 0}));
    const CaptionButton watchAd = AddButton(panel, "WatchAd", Tone::Amber, Footer(-120, 380), "", "video");
    // The 7 equals the Lift of Kit.cpp, which is private to that file; change both together or the
    // coin leaves the line of the caption.
    AddIcon(watchAd.button.GetNode(), "coin", 64, {-52, 7}, Anchor::Right);
    auto& dialog = root.Add<LevelCompleteDialog>(
        panel, LevelCompleteDialog::View{watchAd.button.GetNode(), reward, watchAd.caption, starRow, std::move(stars)});
    Wire(AddRoundButton(panel, "Home", Tone::Red, "home", {-420, 112}, Anchor::Bottom), dialog,
         &LevelCompleteDialog::OnHomeButtonPressed);
    Wire(watchAd, dialog, &LevelCompleteDialog::OnWatchAdsButtonPressed);
    Wire(AddButton(panel, "Next", Tone::Green, Footer(300, 380), "NEXT", "next"), dialog,
         &LevelCompleteDialog::OnNextLevelButtonPressed);
}

// No cross is added, so the four buttons are the only controls that the player has.
void BuildLevelFailed(Node& root) {
    Node& panel = AddPanel(root, "LEVEL FAILED", {1000, 680});
    AddMannequin(panel, {-215, -130}, 215, CharacterRenderer::Face::Sad);
    const CaptionButton watchAd =
        AddButton(panel, "WatchAd", Tone::Amber, Place::At({215, 135}, {400, 120}), "", "video");
    AddIcon(watchAd.button.GetNode(), "coin", 64, {-52, 7}, Anchor::Right);
    auto& dialog = root.Add<LevelFailedDialog>(panel, watchAd.button, watchAd.caption);
    Wire(watchAd, dialog, &LevelFailedDialog::OnWatchAdsButtonPressed);
    Wire(AddButton(panel, "Shop", Tone::Blue, Place::At({215, -15}, {400, 120}), "SHOP", "shop"), dialog,
         &LevelFailedDialog::OnShopButtonPressed);
    Wire(AddButton(panel, "Map", Tone::Red, Footer(-215, 400), "MAP", "map"), dialog,
         &LevelFailedDialog::OnEndLevelButtonPressed);
    Wire(AddButton(panel, "Retry", Tone::Green, Footer(215, 400), "RETRY", "retry"), dialog,
         &LevelFailedDialog::OnReplayButtonPressed);
}

} // namespace

// A new dialog needs a builder and a line here. The ten builders share one signature, so the
// compiler accepts a swapped pair: check that each builder adds the same type that it is
// registered under.
void RegisterDialogs() {
    RegisterDialog<InfoDialog>(BuildInfo);
    RegisterDialog<FeedbackDialog>(BuildFeedback);
    RegisterDialog<SettingsDialog>(BuildSettings);
    RegisterDialog<NoInternetDialog>(BuildNoInternet);
    RegisterDialog<RateDialog>(BuildRate);
    RegisterDialog<StartLevelDialog>(BuildStartLevel);
    RegisterDialog<PauseDialog>(BuildPause);
    RegisterDialog<ReviveDialog>(BuildRevive);
    RegisterDialog<LevelCompleteDialog>(BuildLevelComplete);
    RegisterDialog<LevelFailedDialog>(BuildLevelFailed);
}

} // namespace App::Content
