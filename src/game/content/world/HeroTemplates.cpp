#include "game/content/world/Pieces.h"
#include "game/world/hero/Bullets.h"
#include "game/world/hero/Character.h"

#include <fmt/core.h>

namespace App::Content {
namespace {

/// Four times the world's gravity: a tapped jump is three cells high.
constexpr float HeroGravityScale = 4;
constexpr float BeamLength = 6;

void BuildCharacter(Node& node) {
    auto& collider = MakeSolid(node, Layer::HeroBody, BodyType::Dynamic, Shape::Box({-0.35f, 0, 0.7f, 1.5f}, 0.1f),
                               HeroGravityScale);
    SkeletonAnimHelper& skeleton = AddSkeleton(node, "hero", Depth::Hero);

    // The feet reach a head at least a step's fall before the hurtbox can reach the body under it.
    AddSensor(node, Layer::HeroFeet, Shape::Box({-0.35f, -0.2f, 0.7f, 0.6f})).GetNode().Add<CanJumpOnHead>();
    TriggerEntity& hurtbox = AddSensor(node, Layer::HeroHurtbox, Shape::Box({-0.3f, 0.45f, 0.6f, 0.95f}));
    TriggerEntity& sensor = AddSensor(node, Layer::HeroSensor, Shape::Box({-0.3f, 0.05f, 0.6f, 1.4f}));
    // More than a step's rise above his head, so that a block is bumped before it has stopped him; and
    // narrower than he is, so that brushing its side is no bump.
    TriggerEntity& crown = AddSensor(node, Layer::HeroCrown, Shape::Box({-0.28f, 1.4f, 0.56f, 0.41f}));

    node.Add<Vantrel::UpdateComponent>();
    node.Add<Character>(Character::View{.body = node.Get<Host::Body>(),
                                        .collider = collider,
                                        .renderer = node.Add<CharacterRenderer>(skeleton),
                                        .gun = node.Add<Gun>(skeleton.Animation().FollowBone("muzzle")),
                                        .shieldLayer = AddPicture(node, "hero/shield", Depth::Hero - 0.1f).GetNode(),
                                        .triggers = {&hurtbox, &sensor},
                                        .crown = crown});
}

void BuildBullet(Node& node) {
    // It reaches back to the hero's body, so that a shot fired against a wall does not start beyond its face.
    auto& collider =
        MakeSolid(node, Layer::HeroProjectile, BodyType::Kinematic, Shape::Box(Rect::Around({}, {0.7f, 0.25f})), 3);
    Node& renderer = node.AddChild("Renderer");
    Variants<BoosterType> looks;
    for (const BoosterType gun : std::span(AllGuns).first(4)) {
        looks.Add(gun, AddPicture(renderer, fmt::format("objects/bullet-{}", GunIndex(gun)), Depth::Hero).GetNode());
    }
    node.Add<Vantrel::UpdateComponent>();
    node.Add<Bullet>(Bullet::View{node.Get<Host::Body>(), collider, renderer, looks});
}

void BuildLazeBullet(Node& node) {
    node.Add<Vantrel::UpdateComponent>();
    node.Add<LazeBullet>(AddSensor(node, Layer::HeroProjectile, Shape::Box(Rect::Around({}, {BeamLength, 0.35f}))),
                         AddPicture(node, "objects/laser", Depth::Hero).GetNode(), BeamLength);
}

} // namespace

void AddHeroPrefabs(Prefabs& prefabs) {
    prefabs.push_back(Vantrel::Prefab::Of<Character>("Character", BuildCharacter));
    prefabs.push_back(Vantrel::Prefab::Of<Bullet>("Bullet", BuildBullet));
    prefabs.push_back(Vantrel::Prefab::Of<LazeBullet>("LazeBullet", BuildLazeBullet));
}

} // namespace App::Content
