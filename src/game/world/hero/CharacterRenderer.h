#pragma once

#include "game/common/Kinds.h"
#include "game/world/rules/SkeletonAnimHelper.h"
#include "host/tween/Tween.h"

namespace App {

/// The hero's animations, outfit, gun and face.
class CharacterRenderer final : public Component {
public:
    enum class AnimState { IDLE, MOVE, DIE, JUMP };
    enum class Face { Plain, Smile, Sad };

    /// Puts an outfit and a gun on the hero's skeleton, and a look on his face.
    static void Dress(Host::Skeleton& skeleton, CharacterSkin outfit, BoosterType gun, Face face);

    explicit CharacterRenderer(SkeletonAnimHelper& animHelper) : _animHelper(animHelper) {}

    void SetCharacterSkin(CharacterSkin skin);
    /// The gun in his hand.
    void SetSkin(BoosterType gun);
    bool IsSmile() const { return _isSmile; }
    void SetSmile(bool isSmile);
    void SetState(AnimState state);
    void SetDirection(Vector2 direction, bool isGrounded);

    /// The recoil, over whatever the body is doing.
    void Fire();
    /// Blinks.
    void Hit();

private:
    void OnCreate() override { UpdateCurrentAnim(); }
    void UpdateCurrentAnim();
    void UpdateSkin() { Dress(_animHelper.Animation(), _characterSkin, _skin, _isSmile ? Face::Smile : Face::Plain); }

    SkeletonAnimHelper& _animHelper;
    AnimState _animState = AnimState::IDLE;
    CharacterSkin _characterSkin = CharacterSkin::Basic;
    BoosterType _skin = BoosterType::Default;
    Host::Tween _tween;
    bool _isSmile = false;
};

} // namespace App
