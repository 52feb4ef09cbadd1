#pragma once

#include <array>

// The numbers and the names of these enumerations are stored in the save.
namespace App {

/// Everything the hero can collect or buy. `Default` is the basic gun, whose bullets are fish bones.
enum class BoosterType { Heart, Heart100, Speed, Default, Gun1, Gun2, Gun3, Gun4, Shield, Star };

constexpr auto NamesOf(BoosterType) {
    return std::array{"Heart", "Heart100", "Speed", "Default", "Gun1", "Gun2", "Gun3", "Gun4", "Shield", "Star"};
}

constexpr std::array AllGuns{BoosterType::Default, BoosterType::Gun1, BoosterType::Gun2, BoosterType::Gun3,
                             BoosterType::Gun4};

constexpr bool IsGun(BoosterType type) {
    return type >= BoosterType::Default && type <= BoosterType::Gun4;
}

/// A gun's place in `AllGuns`; out of range for anything else.
constexpr std::size_t GunIndex(BoosterType gun) {
    return static_cast<std::size_t>(gun) - static_cast<std::size_t>(BoosterType::Default);
}

/// The bullets held for one gun.
struct Bullets {
    static constexpr int Unlimited = 2147483647;

    bool IsUnlimited() const { return count == Unlimited; }

    int count = 0;
};

/// The hero's outfits.
enum class CharacterSkin { Basic, WatchAdRed, WatchAdBlue, YellowHat, Dino, Pig, Doremon, Pilot };

constexpr auto NamesOf(CharacterSkin) {
    return std::array{"Basic", "WatchAdRed", "WatchAdBlue", "YellowHat", "Dino", "Pig", "Doremon", "Pilot"};
}

// clang-format off
enum class EnemySkin {
    Frog, Pig, Porcupine, Robot, Snail, Snake, VenusFlyTrap, Bee, Spider, Mushroom, Turtle, LilyFlower, Penguin,
    GreenTree, DinosaurBoss, MonkeyBoss, Ostrich, Reindeer, BearBoss, ScorpionBoss, Jelly, JellyYellow, Fire, Snow,
    FireBlue,
};
// clang-format on

constexpr int EnemySkinCount = 25;

constexpr bool IsBoss(EnemySkin skin) {
    using enum EnemySkin;
    return skin == DinosaurBoss || skin == MonkeyBoss || skin == BearBoss || skin == ScorpionBoss;
}

} // namespace App
