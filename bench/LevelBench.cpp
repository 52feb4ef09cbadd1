/*
 * Sets the update of a crowded level beside a plain Box2D step over copies of the same bodies and
 * shapes. Both benchmarks build the same level and let it run for 20 seconds before timing.
 * LevelStep then times the entity manager's update and fails if it allocates. BareBox2DStep copies
 * the level's colliders into a BareWorld and times only that world. The copy reads the shared
 * physics world and collider roster, so it must come after the rig has filled them.
 */
#include "Allocations.h"
#include "host/physics/Body.h"
#include "host/physics/detail/World.h"
#include "levels/LevelRig.h"

namespace App {
namespace {

using Testing::LevelRig;

constexpr float StepSeconds = LevelRig::FrameSeconds;

/// Forty enemies that walk or fly but throw nothing, two to a pen, under two hundred coins. The hero
/// stands in a pen of his own.
LevelRig CrowdedLevel() {
    // The hero's pen is 4 characters wide and each of the 20 others adds 11 to the rows it
    // touches, so the floor ends up 4 + 220 + 1 = 225 wide.
    std::vector<std::string> rows{"    ", "    ", "    ", "# @ ", "####"};
    for (int pen = 0; pen < 20; ++pen) {
        rows[0] += " oooooooooo";
        rows[3] += pen % 2 == 0 ? "#  s    p  " : "#  t    m  ";
        rows[4] += "###########";
    }
    // Each pen brings only its left wall, so the last one still needs a wall on the right.
    rows[3] += '#';
    rows[4] += '#';
    return {rows,
            {{'o', TileType::Coin_0},
             {'s', TileType::Enemy_Snail_68},
             {'p', TileType::Enemy_Porcupine_62},
             {'t', TileType::Enemy_Turtle_89},
             {'m', TileType::Enemy_Mushroom_88}}};
}

/// The yardstick: the level's bodies and shapes in a Box2D world of their own, with triggers as sensors.
class BareWorld {
public:
    BareWorld() {
        auto& level = Shared<Host::PhysicsWorld>();
        _world.SetGravity(level.world.GetGravity());
        // Resting bodies would otherwise fall asleep and drop out of the step, which would make it
        // cheaper as time goes on.
        _world.SetAllowSleeping(false);
        // Copy looks up each collider's mask here, so the masks must be in place before the roster
        // is walked.
        _masks = level.masks;
        Shared<Host::Roster<Host::Collider>>().ForEach([this](const Host::Collider& collider) { Copy(collider); });
    }

    /// Bodies keep the pace that they had in the level, to and fro.
    void Step() {
        // Turns round every 30 steps: steps 1 to 29 go forward, 30 to 59 back, 60 to 89 forward
        // again.
        const float direction = ++_steps / 30 % 2 == 0 ? 1 : -1;
        for (const auto& [body, speed] : _movers) {
            // Only the horizontal speed is forced; the vertical one is passed through, so gravity
            // keeps its effect.
            body->SetLinearVelocity({speed * direction, body->GetLinearVelocity().y});
        }
        _world.Step(StepSeconds, 6, 3);
    }

    int BodyCount() const { return _world.GetBodyCount(); }
    // Box2D counts a proxy for each edge of a chain, so an outline with four corners adds four.
    int ShapeCount() const { return _world.GetProxyCount(); }

private:
    b2Body& CopyOf(const Host::Body* original) {
        // The first lookup inserts a null pointer and later ones find the body, so colliders of
        // one body share one copy. Colliders without a body share the null key, and so a single
        // static body.
        b2Body*& body = _bodies[original];
        if (!body) {
            // Indexed by the number of the original's type, so the order here must match that
            // enumeration.
            constexpr std::array Types{b2_staticBody, b2_kinematicBody, b2_dynamicBody};
            // No position is set, so each copy starts at the origin and its shapes must be given
            // in world coordinates.
            b2BodyDef definition;
            definition.type = original ? Types.at(static_cast<int>(original->Type())) : b2_staticBody;
            definition.gravityScale = original ? original->GravityScale() : 0;
            definition.fixedRotation = true;
            body = _world.CreateBody(&definition);
            if (original && original->Velocity().x != 0) {
                _movers.emplace_back(body, original->Velocity().x);
            }
        }
        return *body;
    }

    void Copy(const Host::Collider& collider) {
        const Host::Node& node = collider.GetNode();
        const auto attach = [&](const b2Shape& shape) {
            b2FixtureDef definition;
            definition.shape = &shape;
            definition.density = 1;
            definition.friction = 0;
            definition.isSensor = collider.IsTrigger();
            // The layer becomes a single bit, so layer 3 gives category 8; the mask is looked up
            // by the same layer number.
            definition.filter.categoryBits = static_cast<uint16>(1U << node.Layer());
            definition.filter.maskBits = static_cast<uint16>(_masks.at(node.Layer()));
            // Box2D clones the shape into the fixture, so the shapes passed in need to live only
            // until this call returns.
            CopyOf(collider.AttachedBody()).CreateFixture(&definition);
        };
        const Host::Shape& shape = collider.GetShape();
        if (!shape.points.empty()) {
            attach(Host::ConvexShape(shape, node.LocalToWorld()).Get());
        }
        for (const auto& loop : shape.outlines) {
            std::vector<b2Vec2> corners;
            for (const Vector2 corner : loop) {
                corners.push_back(ToBox2D(node.LocalToWorld().Apply(corner)));
            }
            b2ChainShape chain;
            // CreateLoop joins the last corner to the first by itself, so the first one is not
            // repeated.
            chain.CreateLoop(corners.data(), static_cast<int>(corners.size()));
            attach(chain);
        }
    }

    b2World _world{{0, 0}};
    std::array<std::uint32_t, 32> _masks;
    std::map<const Host::Body*, b2Body*> _bodies;
    std::vector<std::pair<b2Body*, float>> _movers;
    int _steps = 0;
};

void LevelStep(benchmark::State& state) {
    LevelRig rig = CrowdedLevel();
    rig.RunSeconds(20);
    IEntityManager& entities = rig.View().EntityManager();
    Bench::RunWithoutAllocating(state, [&entities] { entities.ProcessUpdate(StepSeconds); });
    state.counters["enemies"] = static_cast<double>(rig.All<Enemy>().size());
    state.counters["entities"] = static_cast<double>(entities.Entities().size());
}
BENCHMARK(LevelStep)->Unit(benchmark::kMicrosecond);

void BareBox2DStep(benchmark::State& state) {
    LevelRig rig = CrowdedLevel();
    rig.RunSeconds(20);
    BareWorld world;
    for (auto _ : state) {
        world.Step();
    }
    state.counters["bodies"] = world.BodyCount();
    state.counters["shapes"] = world.ShapeCount();
}
BENCHMARK(BareBox2DStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace App
