#include "game/ui/level/HudFade.h"

#include "game/screens/Player.h"
#include "game/ui/dialogs/GoldBar.h"
#include "game/ui/level/BossStats.h"
#include "game/world/objects/Pickups.h"
#include "host/device/Screen.h"
#include "host/render/Camera.h"
#include "host/render/Display.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"

#include <numbers>

namespace App {
namespace {

using Testing::Player;

/// Of 255: from here on a pixel of the counters hides what lies behind it.
constexpr int OpaqueAlpha = 160;

void ShowAll(Node& node) {
    node.SetActive(true);
    for (const auto& child : node.Children()) {
        ShowAll(*child);
    }
}

struct HudFadeTest : testing::Test, Player {
    /// Of the pixels that the element draws. The others that fade are left out: the badges of the gifts reach
    /// over the gold.
    static int MostAlpha(const Node& element) {
        const Host::Bitmap picture = PictureOf(element);
        const Rect drawn = HudFade::DrawnBounds(element).value();
        int most = 0;
        for (int y = Host::FloorToInt(drawn.y); y < Host::FloorToInt(drawn.Max().y); ++y) {
            for (int x = Host::FloorToInt(drawn.x); x < Host::FloorToInt(drawn.Max().x); ++x) {
                most = std::max<int>(most, picture.At(x, picture.height - 1 - y)[3]);
            }
        }
        return most;
    }

    /// The counters and controls, the element alone of those that fade, on a transparent ground.
    static Host::Bitmap PictureOf(const Node& element) {
        const Host::Screen& screen = Shared<Host::Screen>();
        Node* hud = element.Parent();
        while (!hud->Find<HudFade>()) {
            hud = hud->Parent();
        }
        std::vector<Node*> others;
        for (Node* other : hud->Get<HudFade>().Elements()) {
            if (other != &element && other->IsActiveInTree()) {
                others.push_back(other);
                other->SetActive(false);
            }
        }
        const auto& canvas = hud->Parent()->Get<Host::Canvas>();
        const Host::Bitmap picture = Host::Display::Render(screen.width, screen.height, Color{0, 0, 0, 0},
                                                           [&canvas](Host::Painter& painter) { canvas.Draw(painter); });
        for (Node* other : others) {
            other->SetActive(true);
        }
        return picture;
    }

    /// The middle of the world behind the element.
    static Vector2 Behind(const Node& element) {
        return WorldBehind(HudFade::DrawnBounds(element).value(), Shared<Host::Screen>().Size(),
                           Host::Camera::Main()->View(), {})
            .Center();
    }
};

TEST_F(HudFadeTest, ACounterOrButtonGivesWayToPickupsBehindItAndComesBackOnceTheyAreGone) {
    /// Seconds from one to the next: it stays see-through between them rather than flicker.
    constexpr float Between = 0.5f;
    StartLevel(2);
    RunSeconds(1);
    const FadeRule& rule = Find("Hud")->Get<HudFade>().Rule();
    for (const std::string_view name : {"Pause", "GoldBar", "Gift0"}) {
        Node& element = *Find(name);
        EXPECT_GE(MostAlpha(element), OpaqueAlpha) << name << " over the empty sky";
        const Vector2 behind = Behind(element);
        // Stars one after another, like a row of coins that the view carries past it.
        for (int star = 0; star < 3; ++star) {
            Level().MapManager().AddDropBooster(behind.x, behind.y, BoosterType::Star, 0);
            RunSeconds(0.1f);
            EXPECT_LT(MostAlpha(element), OpaqueAlpha) << name << " over star " << star;
            for (DropBooster* pickup : Level().EntityManager().FindEntities<DropBooster>()) {
                if (pickup->IsAlive() && (pickup->GetNode().Position().Xy() - behind).Length() < 2) {
                    pickup->Kill();
                }
            }
            RunSeconds(Between);
            EXPECT_LT(MostAlpha(element), OpaqueAlpha) << name << " between the stars, after star " << star;
        }
        RunSeconds(rule.holdSeconds + rule.backSeconds);
        EXPECT_GE(MostAlpha(element), OpaqueAlpha) << name << " once the stars are gone";
    }
}

/// Of 255: from here on a button shows itself over whatever lies behind it.
constexpr int FindableAlpha = 128;

/// Of 255, in brightness: from here on the edge of a button stands out from the ground behind it.
constexpr float EdgeContrast = 80;

/// Over grounds of one colour, the least, of all the ways out from the middle of the element, of the most that a
/// pixel on the way differs in brightness from the ground: an element that reads as a button has an edge all round.
float LeastEdgeContrast(const Host::Bitmap& picture, const Rect& drawn, Color ground) {
    const auto brightness = [](float r, float g, float b) { return 0.2126f * r + 0.7152f * g + 0.0722f * b; };
    const float under = brightness(ground.r, ground.g, ground.b) * 255;
    constexpr int Ways = 48;
    float least = 255;
    for (int way = 0; way < Ways; ++way) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(way) / Ways;
        const Vector2 step{std::cos(angle), std::sin(angle)};
        float most = 0;
        for (float distance = 0; distance < std::max(drawn.width, drawn.height) / 2; distance += 0.5f) {
            const Vector2 at = drawn.Center() + step * distance;
            const int x = Host::FloorToInt(at.x);
            const int y = picture.height - 1 - Host::FloorToInt(at.y);
            if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
                break;
            }
            const auto& pixel = picture.At(x, y);
            const float alpha = pixel[3] / 255.0f;
            const float over = brightness(pixel[0], pixel[1], pixel[2]) * alpha + under * (1 - alpha);
            most = std::max(most, std::abs(over - under));
        }
        least = std::min(least, most);
    }
    return least;
}

TEST_F(HudFadeTest, ThePauseButtonCanStillBeFoundWhileItGivesWay) {
    StartLevel(2);
    RunSeconds(1);
    Node& pause = *Find("Pause");
    const Vector2 behind = Behind(pause);
    Level().MapManager().AddDropBooster(behind.x, behind.y, BoosterType::Star, 0);
    RunSeconds(0.5f);
    EXPECT_LT(MostAlpha(pause), OpaqueAlpha);
    EXPECT_GE(MostAlpha(pause), FindableAlpha);
    // It still reads as a button over white clouds and over the sky, from its deepest blue to its palest.
    const Host::Bitmap picture = PictureOf(pause);
    for (const Color ground : {Color::Hex(0xffffff), Color::Hex(0x62bdf0), Color::Hex(0xa8e0f7)}) {
        EXPECT_GE(LeastEdgeContrast(picture, HudFade::DrawnBounds(pause).value(), ground), EdgeContrast)
            << "over " << ground.r << " " << ground.g << " " << ground.b;
    }
}

/// Seen through, no pixel of an element reaches the opacity that hides the world, even with every picture of the
/// controls that come and go shown at once. The pause button, which fades less, is held to it above.
TEST_F(HudFadeTest, AFadedElementHidesNothingBehindIt) {
    // The monkey's glade, for the boss's bar.
    StartLevel(9);
    RunSeconds(1);
    HudFade& fade = Find("Hud")->Get<HudFade>();
    for (const std::string_view name : {"Fire", "Shield", "Gift0", "Gift1", "Gift2"}) {
        ShowAll(*Find("Hud")->FindChild(name));
    }
    for (Node* element : fade.Elements()) {
        if (!HudFade::DrawnBounds(*element)) {
            continue;
        }
        fade.Show(*element, fade.Rule().seeThrough);
        EXPECT_LT(MostAlpha(*element), OpaqueAlpha) << element->Name();
    }
}

/// Of 255: from here on a figure's outline stands out from the clouds behind it.
constexpr int ReadableAlpha = 100;

/// Puts out of sight all that an element draws but the figure, and returns what it put out.
std::vector<Node*> HideAllBut(Node& node, const Node& figure) {
    std::vector<Node*> hidden;
    for (const auto& child : node.Children()) {
        bool holds = false;
        for (const Node* on = &figure; on && !holds; on = on->Parent()) {
            holds = on == child.get();
        }
        if (holds) {
            std::ranges::move(HideAllBut(*child, figure), std::back_inserter(hidden));
        } else if (child->IsActiveInTree()) {
            child->SetActive(false);
            hidden.push_back(child.get());
        }
    }
    return hidden;
}

/// Seen through, the figures on the counters fade less far than their pills and icons, and stay readable.
TEST_F(HudFadeTest, AFadedCounterKeepsItsFigureReadable) {
    StartLevel(2);
    RunSeconds(1);
    HudFade& fade = Find("Hud")->Get<HudFade>();
    int counters = 0;
    for (Node* element : fade.Elements()) {
        Node* figure = element->Find<Host::Label>() ? element : nullptr;
        for (const auto& child : element->Children()) {
            if (element->Name() == "Counter" && child->Find<Host::Label>()) {
                figure = child.get();
            }
        }
        if (element->Name() == "GoldBar") {
            figure = &element->Get<GoldBar>().AmountText().GetNode();
        }
        if (!figure || !HudFade::DrawnBounds(*element)) {
            continue;
        }
        ++counters;
        fade.Show(*element, fade.Rule().seeThrough);
        EXPECT_LT(MostAlpha(*element), OpaqueAlpha) << element->Name() << " with its pill";
        const std::vector<Node*> hidden = HideAllBut(*element, *figure);
        EXPECT_GE(MostAlpha(*element), ReadableAlpha) << element->Name() << "'s figure";
        for (Node* part : hidden) {
            part->SetActive(true);
        }
    }
    // The hearts, the time, the kills, the score and the gold.
    EXPECT_EQ(counters, 5);
}

/// Seen through, the boss's bar still shows her health as it does unfaded, and her name stays readable.
TEST_F(HudFadeTest, AFadedBossBarStaysReadable) {
    // The monkey's glade.
    StartLevel(9);
    RunSeconds(1);
    HudFade& fade = Find("Hud")->Get<HudFade>();
    const Node& bar = Find("Hud")->FindBelow<BossStats>()->GetNode();
    const Node& health = *bar.FindChild("ui/bar-fill-red");
    const Node& name = bar.FindBelow<Host::Label>()->GetNode();
    const auto mostAlphaOn = [](const Node& part) {
        const Host::Screen& screen = Shared<Host::Screen>();
        const Host::Bitmap picture =
            Host::Display::Render(screen.width, screen.height, Color{0, 0, 0, 0},
                                  [](Host::Painter& painter) { Find("Canvas")->Get<Host::Canvas>().Draw(painter); });
        const Rect drawn = part.Get<Host::UiRect>().ScreenBounds();
        int most = 0;
        for (int y = Host::FloorToInt(drawn.y); y < Host::FloorToInt(drawn.Max().y); ++y) {
            for (int x = Host::FloorToInt(drawn.x); x < Host::FloorToInt(drawn.Max().x); ++x) {
                most = std::max<int>(most, picture.At(x, picture.height - 1 - y)[3]);
            }
        }
        return most;
    };
    const int solidHealth = mostAlphaOn(health);
    ASSERT_GT(solidHealth, 0);
    for (Node* element : fade.Elements()) {
        fade.Show(*element, fade.Rule().seeThrough);
    }
    EXPECT_EQ(mostAlphaOn(health), solidHealth);
    EXPECT_GE(mostAlphaOn(name), ReadableAlpha);
    EXPECT_LT(mostAlphaOn(name), OpaqueAlpha);
}

TEST(FadeRuleTest, GivesWayQuicklyComesBackSlowlyAndLooksAsFarAheadAsTheViewCarriesThings) {
    constexpr float Frame = 1.0f / 60;
    constexpr FadeRule Rule{.seeThrough = 0.2f, .seconds = 3 * Frame, .backSeconds = 15 * Frame, .margin = 1};
    const auto framesTo = [&](float from, bool isSomethingBehind) {
        int frames = 0;
        for (float opacity = from; opacity != (isSomethingBehind ? Rule.seeThrough : 1); ++frames) {
            opacity = StepOpacity(Rule, opacity, isSomethingBehind, Frame);
        }
        return frames;
    };
    EXPECT_EQ(framesTo(1, true), 3);
    EXPECT_EQ(framesTo(Rule.seeThrough, false), 15);

    // A screen of 100 by 50 pixels over a view of 10 by 5 cells: ten pixels to a cell.
    const std::vector<std::optional<Rect>> pixels{Rect{0, 0, 10, 10}, std::nullopt};
    const Rect view{0, 0, 10, 5};
    struct Case {
        Rect lastView;
        Rect reach;
        Rect ground;
    };
    for (const auto& [lastView, reach, ground] : {
             Case{view, {-1, -1, 3, 3}, {0, 0, 1, 1}},
             // Down half a cell a frame: over the three frames of a fade and one on either side, two and a half.
             Case{{0, 0.5f, 10, 5}, {-1, -3.5f, 3, 8}, {0, -2.5f, 1, 6}},
             // Growing a cell wider counts as fast as moving a cell.
             Case{{0, 0, 9, 5}, {-6, -1, 13, 3}, {-5, 0, 11, 1}},
         }) {
        const std::vector<WhatMatters::Behind> areas = AreasBehind(pixels, {100, 50}, view, lastView, Rule, Frame);
        ASSERT_EQ(areas.size(), 2u);
        for (const auto& [got, wanted] : {std::pair(areas[0].reach, reach), std::pair(areas[0].ground, ground)}) {
            for (const auto [a, b] : {std::pair(got.Min(), wanted.Min()), std::pair(got.Max(), wanted.Max())}) {
                EXPECT_NEAR(a.x, b.x, 1e-4f) << lastView.y << " " << lastView.width;
                EXPECT_NEAR(a.y, b.y, 1e-4f) << lastView.y << " " << lastView.width;
            }
        }
        EXPECT_EQ(areas[1].reach, Rect{});
    }
}

} // namespace
} // namespace App
