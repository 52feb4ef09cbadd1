/*
 * Builds the effect prefabs: each builder hangs the visible part on a child node and hands it to
 * the component that drives it. The part has to exist first, because the component takes it on
 * construction. AddEffectPrefabs pairs each builder with the type of the component it adds to the
 * root, and appends the pairs to the caller's list.
 */
#include "game/content/world/Pieces.h"
#include "game/world/effects/Effects.h"

namespace App::Content {
namespace {

void BuildExplosion(Node& node) {
    node.Add<ExplosionAnimation>(AddSkeleton(node, "objects/explosion", Depth::Effect));
}

// Directions are degrees with 90 pointing up, so 20 to 160 is a fan centred on straight up, and
// gravity then bends the stars back down.
void BuildBlood(Node& node) {
    node.Add<Vantrel::UpdateComponent>();
    node.Add<BloodAnimation>(AddParticles(node,
                                          {.sprite = Sprite("effects/hit-star"),
                                           .burst = 6,
                                           .lifetime = {0.35f, 0.6f},
                                           .speed = {3, 6},
                                           .direction = {20, 160},
                                           .scale = {0.6f, 1},
                                           .spin = {-400, 400},
                                           .gravity = 14,
                                           .colorOverLife = FadingOut()},
                                          {0, 0, Depth::Effect}));
}

void BuildFxCollectGold(Node& node) {
    node.Add<FxCollectGold>(AddParticles(node,
                                         {.sprite = Sprite("effects/sparkle"),
                                          .burst = 6,
                                          .lifetime = {0.25f, 0.45f},
                                          .speed = {1.2f, 2.8f},
                                          .scale = {0.6f, 1.1f},
                                          .spin = {-200, 200},
                                          .colorOverLife = FadingOut()},
                                         {0, 0.5f, Depth::Effect}));
}

void BuildKillEffect(Node& node) {
    const Host::TextStyle style{.size = 0.6f, .color = Color::Hex(0xffe08a), .outline = 0.06f};
    // Lift holds the raise of one cell and the depth, so the label starts at its own origin and
    // can be moved without losing either.
    Node& label = node.AddChild("Lift", {0, 1, Depth::Effect}).AddChild("Points");
    node.Add<KillEffect>(label.Add<Host::TextRenderer>(style));
}

} // namespace

void AddEffectPrefabs(Prefabs& prefabs) {
    prefabs.push_back(Vantrel::Prefab::Of<ExplosionAnimation>("ExplosionAnimation", BuildExplosion));
    prefabs.push_back(Vantrel::Prefab::Of<BloodAnimation>("BloodAnimation", BuildBlood));
    prefabs.push_back(Vantrel::Prefab::Of<FxCollectGold>("FxCollectGold", BuildFxCollectGold));
    prefabs.push_back(Vantrel::Prefab::Of<KillEffect>("KillEffect", BuildKillEffect));
}

} // namespace App::Content
