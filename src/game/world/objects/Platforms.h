#pragma once

#include "game/world/rules/SkeletonAnimHelper.h"
#include "game/world/rules/WorldVocabulary.h"
#include "host/physics/Collider.h"

namespace App {

enum class PlatformSkin { Wood, Steel, Ice, FireStone, Forest, Candy, Chocolate, Grass, Purple };

class IMovePlatformStrategy {
public:
    virtual ~IMovePlatformStrategy() = default;

    /// Where a platform at `position` is after a step.
    virtual Vector2 Process(Vector2 position, float delta) = 0;
    /// The box that a platform at `position` can get to within the seconds, give or take a step.
    virtual Rect Reach(Vector2 position, float seconds) const = 0;
};

/// Between its start and `limitMax` to the right of that.
class HorizontalPlatformStrategy final : public IMovePlatformStrategy {
public:
    /// Cells a second.
    static constexpr float Speed = 2;

    HorizontalPlatformStrategy(Vector2 startPosition, float limitMax)
        : _startPosition(startPosition), _limitMax(limitMax) {}

    Vector2 Process(Vector2 position, float delta) override;
    Rect Reach(Vector2 position, float seconds) const override;

private:
    Vector2 _startPosition;
    float _limitMax;
    float _direction = 1;
};

/// Between the height `limitMin` in the level and `limitMax` above its start.
class VerticalPlatformStrategy final : public IMovePlatformStrategy {
public:
    /// Cells a second.
    static constexpr float Speed = 3.5f;

    VerticalPlatformStrategy(Vector2 startPosition, float limitMin, float limitMax)
        : _startPosition(startPosition), _limitMin(limitMin), _limitMax(limitMax) {}

    Vector2 Process(Vector2 position, float delta) override;
    Rect Reach(Vector2 position, float seconds) const override;

private:
    Vector2 _startPosition;
    float _limitMin;
    float _limitMax;
    float _direction = 1;
};

/// Carries whoever stands on its platform, by making them its children. Anyone else belongs to the level.
class HasMovePlatform final : public Vantrel::EntityComponent, public Host::IContactListener {
public:
    explicit HasMovePlatform(Host::Collider& deck) : _deck(deck) {}

    /// Just before the platform moves.
    void UpdateRiders();

private:
    void OnEnd() override;
    void OnCollisionBegin(Host::Collider& other) override;
    bool IsStanding(const Host::Collider& rider) const;
    void SetRiding(Node& rider, bool isRiding) const;

    Host::Collider& _deck;
    /// Those who have touched it and are still near.
    std::vector<Handle<Host::Collider>> _visitors;
};

class MovablePlatform final : public Entity {
public:
    struct Config {
        PlatformSkin skin;
        std::unique_ptr<IMovePlatformStrategy> strategy;
    };

    /// The sprites are by `PlatformSkin`.
    MovablePlatform(Host::SpriteRenderer& renderer, HasMovePlatform& riders, std::vector<Host::Sprite> sprites)
        : _renderer(renderer), _riders(riders), _sprites(std::move(sprites)) {}

    Vector2 Position() const { return GetNode().Position().Xy(); }
    /// Everywhere in the level that its deck can get to within the seconds.
    Rect Sweep(float seconds) const;
    void SetConfig(Config config);

private:
    void OnCreate() override { StepWith(*this, &MovablePlatform::Step); }
    void Step(float delta);

    Host::SpriteRenderer& _renderer;
    HasMovePlatform& _riders;
    std::vector<Host::Sprite> _sprites;
    std::unique_ptr<IMovePlatformStrategy> _strategy;
};

/// A plank that its animation turns over.
class RotatePlatform final : public Entity {
public:
    enum class RotatePlatformSkin { Wood, Ice };

    explicit RotatePlatform(SkeletonAnimHelper& animHelper) : _animHelper(animHelper) {}

    void SetSkin(RotatePlatformSkin skin);

private:
    SkeletonAnimHelper& _animHelper;
};

} // namespace App
