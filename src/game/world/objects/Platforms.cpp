/*
 * Moves platforms to and fro and carries those who stand on them. A strategy works out the next
 * position, and also the range that can be reached, so the two have to agree on speed and limits.
 * Riders become children of the platform's node and so move along with it; they are sorted out
 * before each move and handed back to the level when the platform ends.
 */
#include "game/world/objects/Platforms.h"

#include "game/world/enemies/Enemy.h"

namespace App {

Vector2 HorizontalPlatformStrategy::Process(Vector2 position, float delta) {
    // Turns after the limit is passed, so it may overshoot by a step. With a start of 10 and a
    // limit of 3, it turns back at 13.02; between the ends the direction is kept.
    if (position.x - _startPosition.x > _limitMax) {
        _direction = -1;
    } else if (position.x <= _startPosition.x) {
        _direction = 1;
    }
    return {position.x + _direction * delta * Speed, position.y};
}

Vector2 VerticalPlatformStrategy::Process(Vector2 position, float delta) {
    // The two limits are measured differently: with a start of 5, a minimum of 2 and a maximum of
    // 4, it turns above 9 and at or below 2.
    if (position.y - _startPosition.y > _limitMax) {
        _direction = -1;
    } else if (position.y <= _limitMin) {
        _direction = 1;
    }
    return {position.x, position.y + _direction * delta * Speed};
}

Rect HorizontalPlatformStrategy::Reach(Vector2 position, float seconds) const {
    const float way = Speed * seconds;
    // Direction is ignored and both ways are allowed for. From 11, with a start of 10 and a limit
    // of 3, one second gives 9 to 13, cut to 10 to 13.
    return Rect::Between({std::max(_startPosition.x, position.x - way), position.y},
                         {std::min(_startPosition.x + _limitMax, position.x + way), position.y});
}

Rect VerticalPlatformStrategy::Reach(Vector2 position, float seconds) const {
    const float way = Speed * seconds;
    // The smaller of the two lower bounds, so a platform that starts beneath its minimum is still
    // covered.
    return Rect::Between({position.x, std::max(std::min(_startPosition.y, _limitMin), position.y - way)},
                         {position.x, std::min(_startPosition.y + _limitMax, position.y + way)});
}

void HasMovePlatform::UpdateRiders() {
    const Rect deck = _deck.Bounds();
    // Half a cell of margin on every side, so a short hop does not drop a visitor from the list.
    const Rect near = Rect::Around(deck.Center(), deck.Size() + Vector2{1, 1});
    std::erase_if(_visitors, [&](const Handle<Host::Collider>& visitor) {
        if (visitor) {
            // Runs before the visitor may be dropped below, so one who has moved away goes back to
            // the level before being forgotten.
            SetRiding(visitor->GetNode(), IsStanding(*visitor));
        }
        return !visitor || !visitor->IsRunning() || !visitor->Bounds().Overlaps(near);
    });
}

void HasMovePlatform::OnEnd() {
    // Riders are handed back here, so that they do not stay children of a platform that has ended.
    for (const Handle<Host::Collider>& visitor : std::exchange(_visitors, {})) {
        if (visitor) {
            SetRiding(visitor->GetNode(), false);
        }
    }
}

void HasMovePlatform::OnCollisionBegin(Host::Collider& other) {
    const Node& node = other.GetNode();
    // Contact can begin again while a visitor is still listed, so the search keeps one entry per
    // collider.
    if ((node.Find<ICharacter>() || node.Find<Enemy>()) &&
        std::ranges::find(_visitors, Handle(&other)) == _visitors.end()) {
        _visitors.emplace_back(&other);
    }
}

bool HasMovePlatform::IsStanding(const Host::Collider& rider) const {
    constexpr float Tolerance = 0.05f;
    const Rect deck = _deck.Bounds();
    const Rect body = rider.Bounds();
    // The feet must be within 0.05 of the deck's top: with the top at 3, feet at 3.04 ride and at
    // 3.06 do not. Touching edge to edge sideways is not enough.
    return rider.IsRunning() && std::abs(body.y - deck.Max().y) < Tolerance && body.Max().x > deck.x &&
           body.x < deck.Max().x;
}

void HasMovePlatform::SetRiding(Node& rider, bool isRiding) const {
    Node& level = *GetNode().Parent();
    // Someone who stands on two platforms stays with the first until he is off it.
    if (rider.Parent() == (isRiding ? &level : &GetNode())) {
        // Keeping the world pose stops the rider from jumping when the parent changes.
        rider.SetParent(isRiding ? GetNode() : level, Node::Keep::WorldPose);
    }
}

Rect MovablePlatform::Sweep(float seconds) const {
    const Rect deck = GetNode().Get<Host::Collider>().Bounds();
    const Rect travel = _strategy->Reach(Position(), seconds);
    const Vector2 offset = deck.Min() - Position();
    // The travel box is for the platform's position, so it is shifted and widened to hold the
    // deck. At 10 with a deck from 9 to 11, travel of 10 to 13 becomes 9 to 14.
    return {travel.x + offset.x, travel.y + offset.y, travel.width + deck.width, travel.height + deck.height};
}

void MovablePlatform::SetConfig(Config config) {
    _renderer.SetSprite(_sprites.at(static_cast<std::size_t>(config.skin)));
    _strategy = std::move(config.strategy);
}

void MovablePlatform::Step(float delta) {
    // Has to come before the move, while the deck's bounds still match where the riders stand.
    _riders.UpdateRiders();
    // Uses the strategy unchecked, so SetConfig must have supplied one before the first step.
    GetNode().SetPosition(WithDepth(_strategy->Process(Position(), delta)));
}

void RotatePlatform::SetSkin(RotatePlatformSkin skin) {
    constexpr std::array Names{"Van Go", "Van Ice"};
    _animHelper.SetSkin(Names.at(static_cast<std::size_t>(skin)));
}

} // namespace App
