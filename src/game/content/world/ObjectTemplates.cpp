/*
 * Builds the prefabs of the level's objects: terrain, water, pickups, blocks, traps and platforms.
 * Each builder puts pictures, sensors and bodies together from the shared pieces, then adds the
 * component that owns the behaviour and hands it the parts it works on. Where an object has
 * several looks, they are all prepared here, either as one node per look or as a list of sprites,
 * and the component is given the whole set. What a sensor can touch depends on its layer and on
 * the pairs that InstallWorld allows.
 */
#include "game/content/world/Pieces.h"
#include "game/world/objects/Blocks.h"
#include "game/world/objects/Hazards.h"
#include "game/world/objects/Pickups.h"
#include "game/world/objects/Platforms.h"
#include "game/world/objects/Scenery.h"
#include "host/core/Clock.h"
#include "host/tilemap/TiledMap.h"

namespace App::Content {
namespace {

/// Rocks its node up and down, in time with all others of its kind so that a row of waves stays joined.
class Bob final : public Component {
public:
    // The phase is in radians: at 2.4 radians a second, a phase of 2 runs about 0.83 seconds ahead
    // of a phase of 0.
    explicit Bob(double phase) : _phase(phase) {}

private:
    void OnFrame(float) override {
        // The lift comes from the shared clock rather than from summed frame times, so nodes made
        // at different moments still agree. It swings 0.06 either way, once in about 2.6 seconds.
        const auto lift = static_cast<float>(0.06 * std::sin(Shared<Host::Clock>().Time() * 2.4 + _phase));
        // This overwrites x and y and keeps only the depth, so a Bob belongs on a child that has
        // no offset of its own, not on the root of a placed object.
        GetNode().SetLocalPosition({0, lift, GetNode().LocalPosition().z});
    }

    double _phase;
};

// The collider starts with a default shape, as the builder knows nothing of the level's tiles. The
// tileset is the same file that CheckTiles demands of every layer, so the two paths have to change
// together.
void BuildWall(Node& node) {
    auto& renderer = node.AddChild("Tiles", {0, 0, Depth::Terrain})
                         .Add<Host::TileLayerRenderer>(Host::TiledMap::LoadTileset("levels/tiles.tsx"));
    node.Add<Wall>(renderer, MakeSolid(node, Layer::Wall, BodyType::Static, {}));
}

void BuildWater(Node& node) {
    // The order is body, back, front, and the Sprites below list their pictures in the same order.
    // The hero at depth 0 is drawn between the back wave at 0.8 and the body at -0.2, so he
    // appears to stand in the water; the front wave at -0.25 covers the body's edge.
    const Water::Renderers renderers{&AddPicture(node, {}, Depth::Water), &AddPicture(node, {}, Depth::Scenery),
                                     &AddPicture(node, {}, Depth::Water - 0.05f)};
    renderers[1]->GetNode().Add<Bob>(0);
    renderers[2]->GetNode().Add<Bob>(2);
    const auto sprites = [](const std::string& color) {
        const std::string path = "objects/water-" + color;
        return Water::Sprites{Sprite(path + "-body"), Sprite(path + "-back"), Sprite(path + "-front")};
    };
    node.Add<Water>(renderers, std::array{sprites("blue"), sprites("green"), sprites("fire")});
}

// No sensor or collider is added here, so the goal takes no part in the meetings of layers.
void BuildGoal(Node& node) {
    AddSkeleton(node, "objects/goal", Depth::Scenery).PlayAnimByName("Idle", true);
    node.Add<Prismarc>();
}

void BuildCoin(Node& node) {
    AddSkeleton(node, "objects/coin", Depth::Object).PlayAnimByName("Idle", true);
    // The circle spans heights 0.08 to 0.92, so it fills the cell that stands on the coin's
    // origin.
    node.Add<Coin>(AddSensor(node, Layer::Pickup, Shape::Circle({0, 0.5f}, 0.42f)));
}

// Both children are made inside the arguments of one call, and C++ does not fix which comes first,
// so nothing may rely on their order under the node.
void BuildDropBooster(Node& node) {
    node.Add<DropBooster>(AddSensor(node, Layer::Pickup, Shape::Circle({0, 0.55f}, 0.48f)),
                          AddSkeleton(node, "objects/booster", Depth::Object));
}

/// The solid cell, and the sensor along its underside last.
std::vector<Host::Collider*> AddBlockColliders(Node& node) {
    // A braced list is evaluated from left to right, so the solid body exists before the sensor is
    // added. BuildMysteryBlock takes the last entry as the underside, so a further collider must
    // not be appended here.
    return {
        &MakeSolid(node, Layer::Wall, BodyType::Static, Shape::Box(Rect::Around({}, {1, 1}))),
        &AddSensor(node, Layer::BlockUnderside, Shape::Box({-0.5f, -0.5f, 1, 0.3f})).GetNode().Get<Host::Collider>()};
}

/// Wider than the cell, so that the hero's sensor reaches it while his body is against the block; and under the
/// block's top, so that standing on it or beside it is no meeting.
std::vector<Host::Collider*> AddBrokenBlockColliders(Node& node) {
    // The order becomes solid, underside, flank. The hero's body is 0.35 to a side, so against the
    // block his centre is 0.85 from the block's; his sensor, 0.3 to a side, then reaches to 0.55,
    // inside the flank's 0.65. The flank's top is at 0.45, just under the block's top at 0.5.
    std::vector<Host::Collider*> colliders = AddBlockColliders(node);
    colliders.push_back(
        &AddSensor(node, Layer::BlockFlank, Shape::Box({-0.65f, -0.5f, 1.3f, 0.95f})).GetNode().Get<Host::Collider>());
    return colliders;
}

void BuildBrokenBlock(Node& node) {
    // No sprite is set for the shards, because each entry of `looks` pairs a block picture with
    // the shard picture of its colour.
    auto& shards = AddParticles(node,
                                {.burst = 8,
                                 .area = Rect::Around({}, {0.7f, 0.7f}),
                                 .lifetime = {0.6f, 0.9f},
                                 .speed = {4, 9},
                                 .direction = {40, 140},
                                 .scale = {0.7f, 1.2f},
                                 .spin = {-500, 500},
                                 .gravity = 30,
                                 .colorOverLife = FadingOut()},
                                {0, 0, Depth::Effect});
    node.Add<BrokenBlock>(
        BrokenBlock::View{.renderer = AddPicture(node, {}, Depth::Object),
                          .particles = shards,
                          .colliders = AddBrokenBlockColliders(node),
                          .looks = {{{Sprite("objects/block-yellow"), Sprite("effects/shard-yellow")},
                                     {Sprite("objects/block-orange"), Sprite("effects/shard-orange")}}}});
}

void BuildMysteryBlock(Node& node) {
    const std::vector<Host::Collider*> colliders = AddBlockColliders(node);
    node.Add<MysteryBlock>(MysteryBlock::View{AddPicture(node, {}, Depth::Object - 0.1f), Sprite("objects/mystery-on"),
                                              Sprite("objects/mystery-off"), *colliders.back()});
}

void BuildFireBall(Node& node) {
    AddSensor(node, Layer::Hazard, Shape::Circle({}, 0.3f));
    Variants<FireBall::SkinBall> looks;
    looks.Add(FireBall::SkinBall::Fire, AddPicture(node, "objects/ball-fire", Depth::Enemy).GetNode());
    looks.Add(FireBall::SkinBall::Ice, AddPicture(node, "objects/ball-ice", Depth::Enemy).GetNode());
    node.Add<Vantrel::UpdateComponent>();
    // It leaps about seven cells.
    node.Add<FireBall>(node.Add<Host::Body>(BodyType::Dynamic, 1.4f), looks);
}

void BuildTrap(Node& node) {
    Variants<Trap::TrapSkin> looks;
    // Each look gets a hurting shape of its own under its picture, since the shapes differ in size
    // and place; the ball and the rotating trap share theirs between looks.
    const auto add = [&](Trap::TrapSkin skin, std::string_view picture, float depth, Shape hurting) {
        Node& layer = AddPicture(node, picture, depth).GetNode();
        AddSensor(layer, Layer::Hazard, std::move(hurting)).GetNode().Add<TrapTrigger>();
        looks.Add(skin, layer);
    };
    add(Trap::TrapSkin::Steel, "objects/spikes-steel", Depth::Object, Shape::Box({-0.38f, 0, 0.76f, 0.55f}));
    add(Trap::TrapSkin::Wood, "objects/spikes-wood", Depth::Object, Shape::Box({-0.38f, 0, 0.76f, 0.55f}));
    // The saw lies behind the terrain, so the ground hides whatever part of it overlaps.
    add(Trap::TrapSkin::BigCircle_49, "objects/saw", Depth::Lurker, Shape::Circle({}, 0.85f));
    // The urchin hurts well below the trap's origin, from 3.05 to 1.95 under it.
    add(Trap::TrapSkin::Urchin_51, "objects/urchin", Depth::Object, Shape::Circle({0, -2.5f}, 0.55f));
    node.Add<Vantrel::UpdateComponent>();
    node.Add<Trap>(looks);
}

void BuildRotateTrap(Node& node) {
    Variants<RotateTrap::RotateTrapSkin> looks;
    looks.Add(RotateTrap::RotateTrapSkin::Steel, AddPicture(node, "objects/rotating-steel", Depth::Enemy).GetNode());
    looks.Add(RotateTrap::RotateTrapSkin::Wood, AddPicture(node, "objects/rotating-wood", Depth::Enemy).GetNode());
    node.Add<Vantrel::UpdateComponent>();
    // The box covers 0.4 to 1.7 from the hub and the circle 1.52 to 2.48, so they overlap without
    // a gap and the innermost 0.4 does no harm. Sensors and pictures are all children of this
    // node, so turning it turns them together.
    node.Add<RotateTrap>(
        std::vector{&AddSensor(node, Layer::Hazard, Shape::Box(Rect::Around({1.05f, 0}, {1.3f, 0.4f}))),
                    &AddSensor(node, Layer::Hazard, Shape::Circle({2, 0}, 0.48f))},
        looks);
}

void BuildMovablePlatform(Node& node) {
    auto& deck = MakeSolid(node, Layer::Wall, BodyType::Kinematic, Shape::Box(Rect::Around({}, {3, 0.6f})));
    std::vector<Sprite> sprites;
    // The loop variable is a std::string because two plain literals could not be joined with `+`.
    // The sprites keep the order of this list, so inserting a name shifts the index of those after
    // it.
    for (const std::string name :
         {"wood", "steel", "ice", "fire-stone", "forest", "candy", "chocolate", "grass", "purple"}) {
        sprites.emplace_back("objects/platform-" + name);
    }
    node.Add<Vantrel::UpdateComponent>();
    node.Add<MovablePlatform>(AddPicture(node, {}, Depth::Object), node.Add<HasMovePlatform>(deck), sprites);
}

void BuildRotatePlatform(Node& node) {
    SkeletonAnimHelper& helper = AddSkeleton(node, "objects/rotate-platform", Depth::Object);
    Host::Skeleton& skeleton = helper.Animation();
    // The solid sits on the node that follows the rig's "plank" box, not on the root, so it turns
    // with the animation; the body is kinematic because the animation moves it and not gravity.
    // The rig must have a box of that name.
    Node& plank = skeleton.FollowBox("plank");
    MakeSolid(plank, Layer::Wall, BodyType::Kinematic, Shape::Box(skeleton.Data().FindBox("plank")->rect));
    helper.PlayAnimByName("Turn", true);
    node.Add<RotatePlatform>(helper);
}

} // namespace

void AddObjectPrefabs(Prefabs& prefabs) {
    using Vantrel::Prefab;
    // An initializer list hands out its elements as copies, so a Prefab has to be copyable here.
    // They go after whatever the list already holds.
    prefabs.insert(prefabs.end(), {
                                      Prefab::Of<Wall>("Wall", BuildWall),
                                      Prefab::Of<Water>("Water", BuildWater),
                                      Prefab::Of<Prismarc>("Prismarc", BuildGoal),
                                      Prefab::Of<Coin>("Coin", BuildCoin),
                                      Prefab::Of<DropBooster>("DropBooster", BuildDropBooster),
                                      Prefab::Of<BrokenBlock>("BrokenBlock", BuildBrokenBlock),
                                      Prefab::Of<MysteryBlock>("MysteryBlock", BuildMysteryBlock),
                                      Prefab::Of<FireBall>("FireBall", BuildFireBall),
                                      Prefab::Of<Trap>("Trap", BuildTrap),
                                      Prefab::Of<RotateTrap>("RotateTrap", BuildRotateTrap),
                                      Prefab::Of<MovablePlatform>("MovablePlatform", BuildMovablePlatform),
                                      Prefab::Of<RotatePlatform>("RotatePlatform", BuildRotatePlatform),
                                  });
}

} // namespace App::Content
