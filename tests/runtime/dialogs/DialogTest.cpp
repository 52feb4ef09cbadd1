/*
 * Takes dialogs through showing, hiding and their results in a scene whose time the harness moves
 * on. The fixture sets up a canvas, a dialog manager on top of it and a list of events, which the
 * tests compare as a whole to check order as well as content. Dialogs from AddDialog bypass the
 * manager and so add no events of their own unless a helper reports for them. Without a
 * transition, Show and Hide finish at once; with one, frames have to run first.
 */
#include "runtime/content/FrameworkResources.h"
#include "runtime/dialogs/BlockDialog.h"
#include "runtime/dialogs/DialogHelper.h"
#include "runtime/dialogs/PopUp.h"
#include "support/Harness.h"
#include "support/Throws.h"

namespace Vantrel {
namespace {

using testing::ElementsAre;
using Testing::RaisesWith;

struct DialogTest : testing::Test {
    DialogTest() {
        canvases->PushCanvas(canvas);
        ServiceLocator::Instance().Provide(dialogs);
        // Detach leaves the observer registered without a handle to keep.
        dialogs
            ->AddObserver({[this](Dialog&, auto& name, auto& button) { events.push_back(name + " " + button); },
                           [this](Dialog&, auto& name) { events.push_back("show " + name); },
                           [this](Dialog&, auto& name) { events.push_back("hid " + name); }})
            .Detach();
    }

    ResultDialog<DialogResult>& AddDialog() {
        return AddRect(canvas.GetNode(), "Dialog").Add<ResultDialog<DialogResult>>();
    }

    Testing::Harness app{InstallFramework};
    Host::Canvas& canvas = Host::Canvas::AddTo(app.Scene().AddChild());
    std::shared_ptr<CanvasManager> canvases = std::make_shared<CanvasManager>();
    std::shared_ptr<DialogManager> dialogs =
        std::make_shared<DialogManager>(canvases, std::vector{Prefab::Of<InfoDialog>("Info", BuildInfoDialog)});
    std::vector<std::string> events;
};

TEST_F(DialogTest, ItIsActiveOnlyBetweenItsTransitionsAndTheFirstResultCounts) {
    auto& dialog = AddDialog();
    // The transition takes 0.25 seconds and starts from a scale of 0.01, so the waits of 0.3
    // seconds below outlast it.
    AddZoomTransition(dialog, dialog.GetNode(), 0.25f, 0.01f);
    // Notes whether the dialog is active at the moment of the callback. The step is copied, as the
    // parameter is gone by then.
    const auto note = [&](std::string step) {
        return [&, step] { events.push_back(step + (dialog.IsActive() ? " active" : "")); };
    };
    dialog.AddObserver({note("will show"), note("did show"), note("will hide"), note("did hide")}).Detach();

    dialog.Show().Detach();
    EXPECT_EQ(dialog.GetNode().LocalScale().x, 0.01f);
    // The dialog isn't active until it has fully appeared, so this is refused and logged, and the
    // showing goes on.
    dialog.Hide().Detach();
    EXPECT_EQ(app.TakeErrors("Hide() called when not active"), 1);
    app.RunSeconds(0.3f);
    EXPECT_EQ(dialog.GetNode().LocalScale().x, 1);
    dialog.Show().Detach();
    EXPECT_EQ(app.TakeErrors("Show() called when active"), 1);

    const auto result = GetResult(dialog);
    dialog.Hide(DialogResult::Buy).Detach();
    // Comes while the dialog is already hiding, so Buy stays the result.
    dialog.Hide(DialogResult::Back).Detach();
    // The result is held back until the dialog has gone, not given when Hide is called.
    EXPECT_FALSE(result.IsDone());
    app.RunSeconds(0.3f);
    EXPECT_EQ(result.Result(), DialogResult::Buy);
    EXPECT_THAT(events, ElementsAre("will show", "did show active", "will hide active", "did hide"));
    EXPECT_EQ(app.Find("Dialog"), nullptr);
}

TEST_F(DialogTest, HidingWithoutAResultFailsItsAwaiter) {
    auto& dialog = AddDialog();
    dialog.Show().Result();
    const auto result = GetResult(dialog);
    dialog.Hide().Result();
    // Someone waiting for the result gets an error instead of waiting forever.
    EXPECT_THAT([&] { result.Result(); }, RaisesWith("Invalid dialog result"));
}

TEST_F(DialogTest, ABlockKeepsPressesOutUntilItsActionEndsEvenInFailure) {
    const Task<> shown = ShowInfoDialog(*dialogs, "Hello");
    app.RunSeconds(0.3f);
    EXPECT_EQ(app.Find("Info")->FindBelow<Host::Label>()->Text(), "Hello");

    const CompletionSource<int> action;
    const auto blocked = BlockDialog::Block<int>([&] { return action.GetTask(); });
    // The press lands on the block, so there is no "info close" among the events.
    app.Tap("OK");
    EXPECT_THAT(events, ElementsAre("show info"));
    // A failure has to lift the block as well, or the dialog below could never be closed. The
    // error still reaches the caller.
    action.Fail(std::make_exception_ptr(Host::Error("No ad")));
    EXPECT_THAT([&] { blocked.Result(); }, RaisesWith("No ad"));
    app.RunFrames();

    app.Tap("OK");
    // A second press while the dialog is closing adds no further event.
    app.Tap("OK");
    ASSERT_TRUE(app.RunUntil([&] { return shown.IsDone(); }));
    EXPECT_THAT(events, ElementsAre("show info", "info close", "hid info"));
}

TEST_F(DialogTest, AToggleFlipsItsSettingOnlyWhileTheDialogIsActive) {
    const auto audio = std::make_shared<NullAudioManager>();
    // Provided before the helper is added, so that its sound module finds this service.
    ServiceLocator::Instance().Provide(audio);
    auto& dialog = AddDialog();
    Node& on = dialog.GetNode().AddChild();
    Node& off = dialog.GetNode().AddChild();
    auto& button = AddRect(dialog.GetNode(), "Toggle").Add<Host::Button>();
    dialog.GetNode().Add<DialogHelper>("settings", std::vector<DialogHelper::Module>{DialogHelper::SoundModule{
                                                       {button, ButtonAnimation::ZoomIn, &on, &off}}});
    app.Tap("Toggle");
    // The sound starts disabled and the press left it so, because the dialog isn't shown yet. The
    // two nodes already match the setting.
    EXPECT_TRUE(!audio->IsSoundEnabled() && !on.IsActive() && off.IsActive());

    dialog.Show().Result();
    app.Tap("Toggle");
    EXPECT_TRUE(audio->IsSoundEnabled() && on.IsActive() && !off.IsActive());
    EXPECT_THAT(events, ElementsAre("show settings", "settings sound"));
}

TEST_F(DialogTest, APopUpRisesFadesAndGoes) {
    // The manager is a temporary, so the pop-up has to finish without it.
    PopUpManager(canvases, BuildPopUp).Show("Saved");
    const Host::Label& label = *app.Find("PopUp")->FindBelow<Host::Label>();
    // After 0.9 seconds it has risen by 50 and almost faded; by 1.1 it is destroyed, and the label
    // with it.
    app.RunSeconds(0.9f);
    EXPECT_EQ(label.GetNode().LocalPosition().y, 50);
    EXPECT_LT(label.GetColor().a, 0.2f);
    app.RunSeconds(0.2f);
    EXPECT_EQ(app.Find("PopUp"), nullptr);
}

TEST_F(DialogTest, CreationNeedsOneTemplateAndACanvas) {
    const Prefab info = Prefab::Of<InfoDialog>("Info", BuildInfoDialog);
    // Two templates of one type would leave open which to create.
    EXPECT_THROW(DialogManager(canvases, {info, info}), Host::ArgumentError);
    canvases->PopCanvas();
    // The canvas is missing here too, so this error shows that the template is looked up first.
    // The type has to match exactly: InfoDialog's template doesn't serve for Dialog.
    EXPECT_THROW(CreateDialog<Dialog>(*dialogs), Host::KeyNotFoundError);
    EXPECT_THROW(CreateDialog<InfoDialog>(*dialogs), Host::InvalidOperationError);
    EXPECT_THROW(canvases->PopCanvas(), Host::InvalidOperationError);
}

} // namespace
} // namespace Vantrel
