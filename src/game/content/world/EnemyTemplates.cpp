/*
 * Builds the enemies and their bullets. The Enemy prefab has a body, a collider and a hidden
 * health bar but no looks: it is handed BuildGuise, which makes the rig, sensors and muzzle for a
 * given skin. A bullet instead carries a picture for every skin from the start. The tables that
 * turn skins into file names are checked at compile time, so a new skin without an entry stops the
 * build.
 */
#include "game/common/Lookup.h"
#include "game/content/world/Pieces.h"
#include "game/world/enemies/Enemy.h"
#include "game/world/enemies/ZombieBullet.h"

namespace App::Content {
namespace {

using enum EnemySkin;

/// Under skeletons/enemies.
// clang-format off
constexpr auto Skeletons = std::to_array<std::pair<EnemySkin, const char*>>({
    {Frog, "frog"}, {Pig, "pig"}, {Porcupine, "porcupine"}, {Robot, "robot"}, {Snail, "snail"}, {Snake, "snake"},
    {VenusFlyTrap, "venus-fly-trap"}, {Bee, "bee"}, {Spider, "spider"}, {Mushroom, "mushroom"}, {Turtle, "turtle"},
    {LilyFlower, "lily-flower"}, {Penguin, "penguin"}, {GreenTree, "green-tree"}, {DinosaurBoss, "dinosaur-boss"},
    {MonkeyBoss, "monkey-boss"}, {Ostrich, "ostrich"}, {Reindeer, "reindeer"}, {BearBoss, "bear-boss"},
    {ScorpionBoss, "scorpion-boss"}, {Jelly, "jelly"}, {JellyYellow, "jelly-yellow"}, {Fire, "fire"}, {Snow, "snow"},
    {FireBlue, "fire-blue"},
});
// clang-format on
static_assert(IsOnePerValue(Skeletons, EnemySkinCount, &std::pair<EnemySkin, const char*>::first),
              "a skeleton for each EnemySkin, in its order");

/// Under art/projectiles.
constexpr auto Projectiles = std::to_array<std::pair<BulletSkin, const char*>>({
    {BulletSkin::Blue, "blue"},
    {BulletSkin::Red, "red"},
    {BulletSkin::Robot, "robot"},
    {BulletSkin::Snake, "snake"},
    {BulletSkin::LilyFlower, "lily-flower"},
    {BulletSkin::Penguin, "penguin"},
    {BulletSkin::TreeLaze, "tree-laze"},
});
// BuildZombieBullet walks this table and adds one look per entry, so a skin left out here would
// have no picture to show.
static_assert(IsOnePerValue(Projectiles, BulletSkinCount, &std::pair<BulletSkin, const char*>::first),
              "a picture for each BulletSkin, in its order");

/// Hangs a sensor on each of the skeleton's boxes, and gives back that of the box `body`.
const Host::Collider& AddSensors(Node& layer, Host::Skeleton& skeleton) {
    const Host::Collider* body = nullptr;
    for (const Host::SkeletonData::Box& box : skeleton.Data().boxes) {
        // An animation keeps its box keys in the same order as the skeleton's boxes, so the
        // pointer difference gives the index. This works only while `box` is a reference into that
        // array; a copy would have an unrelated address.
        const auto isKeyed = [&](const auto& animation) {
            return !animation.boxes[&box - skeleton.Data().boxes.data()].empty();
        };
        // A box on the root that no animation switches stays put, however the body bounces about.
        const bool isFixed = box.bone == 0 && std::ranges::none_of(skeleton.Data().animations, isKeyed);
        Node& holder = isFixed ? layer : skeleton.FollowBox(box.name);
        // Any name other than these two makes a hazard, so a new box in a rig hurts the hero
        // unless it is called "body" or "head".
        const int kind = box.name == "body"   ? Layer::EnemyHurtbox
                         : box.name == "head" ? Layer::EnemyHead
                                              : Layer::Hazard;
        Node& sensor = AddSensor(holder, kind, Shape::Box(box.rect)).GetNode();
        if (kind == Layer::EnemyHead) {
            sensor.Add<Head>();
        }
        body = kind == Layer::EnemyHurtbox ? &sensor.Get<Host::Collider>() : body;
    }
    // The body box is required because the caller gets a reference to its collider; a rig without
    // one is reported by its file name.
    if (!body) {
        throw Host::FileError(skeleton.Data().file, "there is no box \"body\"");
    }
    return *body;
}

Node& AddThread(Node& layer) {
    // Behind the terrain and long enough to leave the view, so that it always seems to hang from something.
    Host::SpriteRenderer& thread = AddPicture(layer, "enemies/spider-thread", 0);
    // This replaces the depth of 0 given above. At 1.2 the thread lies behind the terrain, which
    // is at 1.
    thread.GetNode().SetLocalPosition({0, 0.9f, Depth::Lurker});
    thread.SetSize({thread.Size().x, 14});
    return thread.GetNode();
}

// The lambda fills `body` and `muzzle` by reference while Instantiate runs it, so both may be read
// only after that call. The muzzle stays null for a kind of enemy that has no projectile. The
// flytrap is drawn at the Lurker depth, behind the terrain, and the others in front of it.
Enemy::Guise BuildGuise(Node& enemy, EnemySkin skin) {
    const std::string name = SkeletonOf(skin);
    Node* muzzle = nullptr;
    const Host::Collider* body = nullptr;
    Node& layer = enemy.Instantiate(
        [&](Node& node) {
            auto& helper = AddSkeleton(node, name, skin == EnemySkin::VenusFlyTrap ? Depth::Lurker : Depth::Enemy);
            body = &AddSensors(node, helper.Animation());
            muzzle = KindOf(skin).projectile ? &helper.Animation().FollowBone("muzzle") : nullptr;
            node.Add<ZombieRenderer>(skin, helper, skin == EnemySkin::Spider ? &AddThread(node) : nullptr);
        },
        name);
    return {layer, layer.Get<ZombieRenderer>(), muzzle, *body};
}

// The bar hangs 1.8 above the enemy's origin, one cell over the top of the 0.8 high body box, and
// stays hidden until its node is activated.
HealthBar& AddHealthBar(Node& enemy) {
    Node& node = enemy.AddChild("HealthBar", {0, 1.8f, Depth::Effect});
    node.SetActive(false);
    Host::SpriteRenderer& fill = AddPicture(node, "objects/laser", 0);
    fill.SetSize({1, 0.2f});
    return node.Add<HealthBar>(fill, node.AddChild("Points").Add<Host::TextRenderer>(Host::TextStyle{.size = 0.5f}));
}

void BuildEnemy(Node& node) {
    // The box stands on the origin, so the node's position is where the feet are. The Normal layer
    // is paired with walls alone in MeetingLayers, so this collider carries the enemy over the
    // ground while the sensors of the guise deal with the hero.
    auto& collider = MakeSolid(node, Layer::Normal, BodyType::Dynamic, Shape::Box({-0.4f, 0, 0.8f, 0.8f}, 0.1f), 3);
    node.Add<Vantrel::UpdateComponent>();
    node.Add<Enemy>(Enemy::View{node.Get<Host::Body>(), collider, AddHealthBar(node), BuildGuise});
}

void BuildZombieBullet(Node& node) {
    AddSensor(node, Layer::Hazard, Shape::Circle({}, 0.18f));
    Variants<BulletSkin> looks;
    for (const auto& [skin, name] : Projectiles) {
        looks.Add(skin, AddPicture(node, std::string("projectiles/") + name, Depth::Hero).GetNode());
    }
    node.Add<Vantrel::UpdateComponent>();
    node.Add<ZombieBullet>(node.Add<Host::Body>(BodyType::Dynamic), looks);
}

} // namespace

// The skin's value is the index, which is why the table must keep the order of the enum: Frog, the
// first, gives "enemies/frog". A value past the end throws std::out_of_range.
std::string SkeletonOf(EnemySkin skin) {
    return std::string("enemies/") + Skeletons.at(static_cast<std::size_t>(skin)).second;
}

void AddEnemyPrefabs(Prefabs& prefabs) {
    prefabs.push_back(Vantrel::Prefab::Of<Enemy>("Enemy", BuildEnemy));
    prefabs.push_back(Vantrel::Prefab::Of<ZombieBullet>("ZombieBullet", BuildZombieBullet));
}

} // namespace App::Content
