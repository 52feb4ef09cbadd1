/*
 * Runs one physics step and tells listeners what touches. Step refreshes the colliders, lets Box2D
 * solve the solids, then gathers touching solids from Box2D's contacts and trigger overlaps from
 * its own tests. Both end up as sorted lists of pairs, and Report compares each list with that of
 * the step before to tell a new contact from a lasting or ended one. The Box2D world, the layer
 * masks and the serial counter are shared with Collider through PhysicsWorld.
 */
#include "host/physics/Physics.h"

#include "host/physics/detail/World.h"

#include <bit>

namespace Host {
namespace {

constexpr int VelocityIterations = 6;
constexpr int PositionIterations = 3;

Collider& ColliderOf(b2Fixture& fixture) {
    // Collider::AttachSolid stored this pointer, so the cast holds only for fixtures made there.
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

bool Overlap(const b2Shape& inWorld, const b2Shape& other, const b2Transform& otherPose) {
    return b2TestOverlap(&inWorld, 0, &other, 0, b2Transform({0, 0}, b2Rot(0)), otherPose);
}

/// Visits the solid fixtures of the given layers that overlap a shape in the world.
template <class Visit>
void QuerySolids(const b2Shape& shape, const Rect& bounds, std::uint32_t layers, Visit visit) {
    struct Query final : b2QueryCallback {
        Query(const b2Shape& shape, std::uint32_t layers, Visit& visit) : shape(shape), layers(layers), visit(visit) {}

        bool ReportFixture(b2Fixture* fixture) override {
            // Bit n of `layers` stands for layer n: with 0b101, layer 2 gives 1 and passes, layer
            // 1 gives 0. The tree that Box2D searches holds enlarged boxes, so a reported fixture
            // may still be clear of the shape and needs the exact test.
            if ((layers >> fixture->GetFilterData().groupIndex & 1) != 0 &&
                Overlap(shape, *fixture->GetShape(), fixture->GetBody()->GetTransform())) {
                visit(*fixture);
            }
            // True keeps the query going to the next fixture.
            return true;
        }

        const b2Shape& shape;
        std::uint32_t layers;
        Visit& visit;
    } query(shape, layers, visit);
    Shared<PhysicsWorld>().world.QueryAABB(&query, {ToBox2D(bounds.Min()), ToBox2D(bounds.Max())});
}

} // namespace

Physics::Pair::Pair(Collider& first, Collider& second) {
    // Box2D may name the two fixtures in either order. Sorting by layer and then serial gives the
    // same two colliders one form, so that pairs can be compared between steps.
    const bool isInOrder = std::tie(first._layer, first._serial) < std::tie(second._layer, second._serial);
    a = isInOrder ? &first : &second;
    b = isInOrder ? &second : &first;
    // Layers and serials are copied, because a later change to a collider must not disturb the
    // order of a sorted list.
    layerA = a->_layer;
    layerB = b->_layer;
    serialA = a->_serial;
    serialB = b->_serial;
}

void Physics::Pairs::BeginStep() {
    // The last step's pairs become `before`; this must run once per step, ahead of the first new
    // pair.
    before.swap(now);
    now.clear();
}

void Physics::Pairs::Sort() {
    std::sort(now.begin(), now.end());
    // One collider can touch another through several fixtures, such as the edges of an outline,
    // yet listeners are to hear of it once. Sorting puts the repeats side by side for std::unique,
    // and Has needs the order for its binary search.
    now.erase(std::unique(now.begin(), now.end()), now.end());
}

bool Physics::Pairs::Has(const std::vector<Pair>& pairs, const Pair& pair) {
    return std::binary_search(pairs.begin(), pairs.end(), pair);
}

void Physics::SetGravity(Vector2 gravity) {
    Shared<PhysicsWorld>().world.SetGravity(ToBox2D(gravity));
}

void Physics::LetMeet(int layerA, int layerB) {
    auto& masks = Shared<PhysicsWorld>().masks;
    // Both directions are set, so that the order of the layers does not matter: LetMeet(2, 5) sets
    // bit 5 in masks[2] and bit 2 in masks[5].
    masks.at(layerA) |= 1U << layerB;
    masks.at(layerB) |= 1U << layerA;
}

void Physics::Step(float delta) {
    PhysicsWorld& physics = Shared<PhysicsWorld>();
    auto& bodies = Shared<Roster<Body>>();
    bodies.ForEach([](Body& body) { body.ReadNode(); });

    for (auto& triggers : _triggersByLayer) {
        // These are plain pointers, good for this step only; they are gathered anew before each
        // use, and no listener runs until Report.
        triggers.clear();
    }
    std::uint32_t solidLayers = 0;
    Shared<Roster<Collider>>().ForEach([&](Collider& collider) {
        // Refresh comes first because it updates _layer, which both branches read.
        collider.Refresh();
        if (collider.IsTrigger()) {
            _triggersByLayer[collider._layer].push_back(&collider);
        } else {
            solidLayers |= 1U << collider._layer;
        }
    });

    physics.world.Step(delta, VelocityIterations, PositionIterations);
    bodies.ForEach([](Body& body) { body.WriteNode(); });

    FindCollisions();
    _overlaps.BeginStep();
    for (const auto& triggers : _triggersByLayer) {
        for (Collider* trigger : triggers) {
            FindOverlaps(*trigger, solidLayers);
        }
    }
    _overlaps.Sort();
    Report();
}

bool Physics::CastBoxDown(const Rect& box, float distance, int layer) const {
    // More than the skin that Box2D keeps round its shapes.
    constexpr float SideClearance = 0.04f;
    // The swept box covers the start as well as the path, so a solid that already overlaps the box
    // counts too. A box at x = 2, y = 5, 1 wide and 1 high, cast down by 2, becomes x from 2.04 to
    // 2.96 and y from 3 to 6.
    const Rect swept{box.x + SideClearance, box.y - distance, box.width - 2 * SideClearance, box.height + distance};
    b2PolygonShape shape;
    shape.SetAsBox(swept.width / 2, swept.height / 2, ToBox2D(swept.Center()), 0);
    bool isHit = false;
    QuerySolids(shape, swept, 1U << layer, [&isHit](b2Fixture&) { isHit = true; });
    return isHit;
}

void Physics::FindCollisions() {
    _collisions.BeginStep();
    for (b2Contact* contact = Shared<PhysicsWorld>().world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists contacts whose bounding boxes overlap while the shapes are still apart.
        if (contact->IsTouching()) {
            _collisions.now.emplace_back(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()));
        }
    }
    _collisions.Sort();
}

void Physics::FindOverlaps(Collider& trigger, std::uint32_t solidLayers) {
    // Shifting down and up again clears the bits below the trigger's own layer: on layer 1, 0b1011
    // becomes 0b1010, and the loop visits layers 1 and 3.
    const std::uint32_t mask = Shared<PhysicsWorld>().masks[trigger._layer];
    const auto shapeOf = [](const Collider& c) { return ConvexShape(c._shape, c.GetNode().LocalToWorld()); };

    // Each pair of triggers is found once, from its lower layer.
    for (std::uint32_t layers = mask >> trigger._layer << trigger._layer; layers != 0; layers &= layers - 1) {
        const Rect bounds = trigger.Bounds();
        for (Collider* other : _triggersByLayer[std::countr_zero(layers)]) {
            // Two triggers on one layer find each other from both sides; Pair gives both finds the
            // same form and Sort drops one. The cheap test of bounds spares most shapes from being
            // built.
            if (other != &trigger && bounds.Overlaps(other->Bounds()) &&
                Overlap(shapeOf(trigger).Get(), shapeOf(*other).Get(), b2Transform({0, 0}, b2Rot(0)))) {
                _overlaps.now.emplace_back(trigger, *other);
            }
        }
    }
    // Solids do not search for triggers themselves, so here the whole mask counts, lower layers
    // included.
    if ((mask & solidLayers) != 0) {
        QuerySolids(shapeOf(trigger).Get(), trigger.Bounds(), mask,
                    [&](b2Fixture& fixture) { _overlaps.now.emplace_back(trigger, ColliderOf(fixture)); });
    }
}

void Physics::Report() {
    // Ends are told before beginnings. A listener must not call Step, which would swap and clear
    // the lists being walked.
    for (const Pair& pair : _collisions.before) {
        if (!Pairs::Has(_collisions.now, pair)) {
            Deliver(pair, &IContactListener::OnCollisionEnd);
        }
    }
    for (const Pair& pair : _collisions.now) {
        if (!Pairs::Has(_collisions.before, pair)) {
            Deliver(pair, &IContactListener::OnCollisionBegin);
        }
    }
    for (const Pair& pair : _overlaps.now) {
        const bool isNew = !Pairs::Has(_overlaps.before, pair);
        Deliver(pair, isNew ? &IContactListener::OnTriggerBegin : &IContactListener::OnTriggerStay);
    }
}

void Physics::Deliver(const Pair& pair, Callback callback) {
    const auto tell = [&](const Node& node, Collider& other) {
        // A callback may add components or switch a collider off, so the size and the pair are
        // checked again before each call.
        for (std::size_t index = 0; index < node.Components().size() && pair.IsCurrent(); ++index) {
            Component& component = *node.Components()[index];
            if (auto* listener = dynamic_cast<IContactListener*>(&component); listener && component.IsRunning()) {
                (listener->*callback)(other);
            }
        }
    };
    if (!pair.IsCurrent()) {
        return;
    }
    for (const auto& [own, other] : {std::pair{pair.a.Get(), pair.b.Get()}, std::pair{pair.b.Get(), pair.a.Get()}}) {
        tell(own->GetNode(), *other);
        // When the body sits on the collider's own node, its components have already been told.
        if (const Body* body = own->AttachedBody(); body && &body->GetNode() != &own->GetNode()) {
            tell(body->GetNode(), *other);
        }
    }
}

} // namespace Host
