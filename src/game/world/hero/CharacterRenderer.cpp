/*
 * Turns the hero's state into skeleton skins, animations and a blink. Changes of outfit, gun or
 * smile go through Dress, which sets the whole list of skins at once, while changes of movement go
 * through SetState to UpdateCurrentAnim. Firing plays on a track of its own, so the body's
 * animation can go on beneath it.
 */
#include "game/world/hero/CharacterRenderer.h"

namespace App {
namespace {

constexpr int ArmTrack = 1;

/// By `AnimState`, `CharacterSkin` and gun.
constexpr std::array Animations{"IDLE", "RUN", "DIE", "JUMP"};
constexpr std::array Outfits{"Skin None",       "Skin Default", "Skin Hip Hop",  "Skin Non Vit",
                             "Skin Khung Long", "Skin Heo",     "Skin Doreamon", "Skin Phi Hanh Gia"};
constexpr std::array Guns{"Gun Default", "Gun 1", "Gun 2", "Gun 3", "Gun 4"};
/// By `Face`, after the plain one.
constexpr std::array Faces{"Smile", "Sad"};

} // namespace

void CharacterRenderer::Dress(Host::Skeleton& skeleton, CharacterSkin outfit, BoosterType gun, Face face) {
    const char* outfitName = Outfits.at(static_cast<std::size_t>(outfit));
    const char* gunName = Guns.at(GunIndex(gun));
    if (face == Face::Plain) {
        skeleton.SetSkins({outfitName, gunName});
    } else {
        // The plain face has no skin, so the table starts one later: Smile is 1 and reads entry 0,
        // Sad is 2 and reads entry 1.
        skeleton.SetSkins({outfitName, gunName, Faces.at(static_cast<std::size_t>(face) - 1)});
    }
}

void CharacterRenderer::SetCharacterSkin(CharacterSkin skin) {
    _characterSkin = skin;
    UpdateSkin();
}

void CharacterRenderer::SetSkin(BoosterType gun) {
    _skin = gun;
    UpdateSkin();
    UpdateCurrentAnim();
}

void CharacterRenderer::SetSmile(bool isSmile) {
    _isSmile = isSmile;
    UpdateSkin();
}

void CharacterRenderer::SetState(AnimState state) {
    // The exchange yields the old state, so repeating the same state does not ask for its
    // animation again.
    if (std::exchange(_animState, state) != state) {
        UpdateCurrentAnim();
    }
}

void CharacterRenderer::SetDirection(Vector2 direction, bool isGrounded) {
    // Being in the air comes first: he shows the jump even while moving sideways.
    SetState(!isGrounded ? AnimState::JUMP : direction.x == 0 ? AnimState::IDLE : AnimState::MOVE);
    _animHelper.SetDirection(direction);
}

void CharacterRenderer::Fire() {
    _animHelper.PlayAnimByName("ATTACK GUN", false, [this] { _animHelper.Animation().ClearTrack(ArmTrack); }, ArmTrack);
}

void CharacterRenderer::Hit() {
    const auto setAlpha = [this](float alpha) {
        return [this, alpha] { _animHelper.Animation().SetColor(Color{}.WithAlpha(alpha)); };
    };
    _tween.Kill();
    // Five rounds of 0.28 seconds make 1.4 seconds. Each round ends opaque, so he is left visible.
    _tween = Host::Tween(*this).Call(setAlpha(0)).Wait(0.14f).Call(setAlpha(1)).Wait(0.14f).Loop(5);
}

void CharacterRenderer::UpdateCurrentAnim() {
    const bool loops = _animState == AnimState::IDLE || _animState == AnimState::MOVE;
    _animHelper.PlayAnimByName(Animations.at(static_cast<std::size_t>(_animState)), loops);
}

} // namespace App
