/*
 * Drives key, hover, touch and drag detectors with simulated input and checks the actions and
 * directions built on them. Input goes through the harness, which runs frames so that it is
 * delivered, and then the test calls ProcessUpdate by hand with a chosen time step. Detectors are
 * owned by the action or interaction they are moved into, so each use builds its own.
 */
#include "host/ui/Canvas.h"
#include "runtime/input/InputAction.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using Host::Key;
using testing::ElementsAre;
using Phase = Host::PointerEvent::Phase;

struct InputTest : testing::Test {
    static Detector KeyOf(Key key) { return std::make_unique<KeyDetector>(key); }

    Host::EventTrigger& AddControl(const std::string& name, float x) {
        // At x = -200 and 200 the controls, 200 wide, leave a gap between them, so a touch on one
        // centre cannot also hit the other.
        return AddRect(canvas, name, Host::Place::At({x, 0}, {200, 200})).Add<Host::EventTrigger>();
    }

    void Touch(Phase phase, Vector2 position) {
        app.Touch(phase, position);
        app.RunFrames();
    }

    void SetKey(Key key, bool isDown) {
        app.SetKey(key, isDown);
        app.RunFrames();
    }

    Testing::Harness app;
    Node& canvas = Host::Canvas::AddTo(app.Scene().AddChild()).GetNode();
};

TEST_F(InputTest, APressFiresAtOnceAndAHoldOnceWhenItsTimeIsReached) {
    std::string events;
    // The order of this list shows in the string: within one update the press and hold letters
    // come before the poll's mark.
    const InputActions actions{
        Then(WhenPressed(KeyOf(Key::Space)), [&](bool) { events += 'P'; }),
        Then(WhenHeld(KeyOf(Key::Space), 0.75f), [&](bool) { events += 'H'; }),
        Poll(WhenPressed(KeyOf(Key::Space)), [&](bool isHeld) { events += isHeld ? '#' : '.'; }),
    };
    for (const char step : std::string("##.####.")) {
        SetKey(Key::Space, step == '#');
        for (const auto& action : actions) {
            // Three updates of 0.25 reach the 0.75 hold exactly, since both are exact in binary.
            // The first hold ends after two updates and gives no H; the second gives it on its
            // third update, and the fourth adds no other.
            action->ProcessUpdate(0.25f);
        }
    }
    EXPECT_EQ(events, "P##.P##H##.");
}

TEST_F(InputTest, ADirectionIsTheSumOfWhatIsHeldAndIsPublishedWhenItChangesToNonZero) {
    std::map<MoveDirection, Detector> detectors;
    detectors[MoveDirection::Left] = Or(KeyOf(Key::S), KeyOf(Key::LeftArrow));
    detectors[MoveDirection::Right] = KeyOf(Key::RightArrow);
    detectors[MoveDirection::Up] = KeyOf(Key::UpArrow);
    DirectionInteractionNormalizer interaction(std::make_unique<DirectionInteraction>(std::move(detectors)));
    std::vector<Vector2> published;
    const ObserverHandle handle = interaction.AddObserver({[&](Vector2 value) { published.push_back(value); }});

    const std::vector<std::tuple<Key, bool, Vector2>> steps{{Key::LeftArrow, true, {-1, 0}},
                                                            {Key::S, true, {-1, 0}},
                                                            {Key::RightArrow, true, {0, 0}},
                                                            {Key::RightArrow, false, {-1, 0}},
                                                            {Key::UpArrow, true, {0, 1}}};
    for (const auto& [key, isDown, value] : steps) {
        SetKey(key, isDown);
        interaction.ProcessUpdate(0);
        EXPECT_EQ(interaction.Value(), value);
    }
    // S changes nothing and opposite keys sum to zero, so neither step publishes; releasing Right
    // publishes (-1, 0) again. With Up added, observers get the raw sum (-1, 1) although Value()
    // is reduced to the single axis (0, 1).
    EXPECT_THAT(published, ElementsAre(Vector2{-1, 0}, Vector2{-1, 0}, Vector2{-1, 1}));
}

TEST_F(InputTest, HoverFollowsASlidingFingerButTouchStaysWhereItBegan) {
    Host::EventTrigger& left = AddControl("Left", -200);
    Host::EventTrigger& right = AddControl("Right", 200);
    const HoverDetector leftHover(left), rightHover(right);
    const TouchDetector leftTouch(left), rightTouch(right);
    // Reads the detectors anew on each call, in the order left hover, right hover, left touch,
    // right touch.
    const auto states = [&] {
        return std::vector{leftHover.IsTriggered(), rightHover.IsTriggered(), leftTouch.IsTriggered(),
                           rightTouch.IsTriggered()};
    };
    Touch(Phase::Down, app.CenterOf("Left"));
    EXPECT_THAT(states(), ElementsAre(true, false, true, false));
    Touch(Phase::Move, app.CenterOf("Right"));
    EXPECT_THAT(states(), ElementsAre(false, true, true, false));
    Touch(Phase::Up, app.CenterOf("Right"));
    EXPECT_THAT(states(), testing::Each(false));
}

TEST_F(InputTest, ADragKeepsItsLastLongMovementAndOutranksLaterMembers) {
    std::map<MoveDirection, Detector> keys;
    keys[MoveDirection::Up] = KeyOf(Key::UpArrow);
    const auto interaction = Or<Vector2>(std::make_unique<DragDirectionInteraction>(AddControl("Pad", 0), 5),
                                         std::make_unique<DirectionInteraction>(std::move(keys)));
    const auto step = [&](Phase phase, float x) {
        // The pad sits in the middle of the screen, taken here as pixel (640, 360), so x is the
        // offset from its centre.
        Touch(phase, Vector2{640 + x, 360});
        interaction->ProcessUpdate(0);
        return interaction->Value();
    };
    SetKey(Key::UpArrow, true);
    EXPECT_EQ(step(Phase::Down, 0), (Vector2{0, 1}));
    EXPECT_EQ(step(Phase::Move, 5), (Vector2{0, 1}));
    // A movement has to be longer than 5, so the earlier one of exactly 5 left the key in charge.
    // This one is measured from there: 11 - 5 = 6, kept as a length rather than normalised.
    EXPECT_EQ(step(Phase::Move, 11), (Vector2{6, 0}));
    // An update without movement must not clear the drag; only lifting the finger hands over to
    // the key.
    interaction->ProcessUpdate(0);
    EXPECT_EQ(interaction->Value(), (Vector2{6, 0}));
    EXPECT_EQ(step(Phase::Up, 11), (Vector2{0, 1}));
}

} // namespace
} // namespace Vantrel
