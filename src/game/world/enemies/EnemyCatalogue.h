#pragma once

#include "game/common/Audio.h"
#include "game/common/Kinds.h"
#include "game/world/rules/TileType.h"

#include <optional>
#include <span>
#include <string_view>

namespace App {

enum class Gait { Walks, Lurks, Flies, Dangles };

enum class Death {
    /// Flat after a stomp; otherwise it falls.
    Squashes,
    Falls,
    /// On the ground, in full shape.
    Collapses,
};

enum class BulletSkin { Blue, Red, Robot, Snake, LilyFlower, Penguin, TreeLaze };

constexpr int BulletSkinCount = 7;

/// All that tells one kind of enemy from another.
struct EnemyKind {
    struct Projectile {
        BulletSkin skin;
        /// Seconds from the start of the attack.
        float delay;
        /// Degrees from straight up.
        float angle;
    };

    EnemySkin skin;
    /// Its mark in the maps.
    TileType tile;
    /// Cells a second.
    float speed;
    /// The score that a kill earns, shown rising from it; 0 shows none.
    int point;
    int health = 1;
    Gait gait = Gait::Walks;
    /// Seconds between attacks; 0 for a kind that has none.
    float attackRate = 0;
    /// Without one, an attack is carried by its animation.
    std::optional<Projectile> projectile;
    std::optional<Audio> attackSound;
    Death death = Death::Squashes;
    std::optional<Audio> deathSound;

    // Animations; an empty name stands for one that the kind lacks.
    std::string_view move = "Walk";
    std::string_view moveUp = move;
    std::string_view moveDown = move;
    /// Played in turn.
    std::array<std::string_view, 2> attacks{move};
    std::string_view die = "Die";
    /// A boss's, for the events of its attacks: the second sound goes with the first attack.
    std::optional<std::array<Audio, 2>> bossSounds;
};

/// One for each `EnemySkin`, in its order.
std::span<const EnemyKind> AllKinds();
/// Raises for a value outside the enumeration.
const EnemyKind& KindOf(EnemySkin skin);

} // namespace App
