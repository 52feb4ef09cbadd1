#include "game/world/enemies/EnemyCatalogue.h"

#include "host/core/Errors.h"

#include <algorithm>

namespace App {
namespace {

using enum Audio;
using enum EnemySkin;
using Projectile = EnemyKind::Projectile;

constexpr EnemyKind Blob(EnemySkin skin) {
    return {.skin = skin, .speed = 1, .point = 0, .move = "Walk Ngang", .die = "Die Ngang"};
}

// clang-format off
constexpr std::array<EnemyKind, EnemySkinCount> Kinds{{
    {.skin = Frog, .speed = 2, .point = 50, .deathSound = FrogDie},
    {.skin = Pig, .speed = 2, .point = 250, .attackRate = 3, .deathSound = PigDie, .attacks = {"Attack"}},
    {.skin = Porcupine, .speed = 1, .point = 200, .deathSound = NhimOcSenDie},
    {.skin = Robot, .speed = 2, .point = 400, .attackRate = 3, .projectile = Projectile{BulletSkin::Robot, 0.4f, 90},
     .attackSound = RobotSkill, .death = Death::Falls, .attacks = {"Attack"}},
    {.skin = Snail, .speed = 1, .point = 50, .death = Death::Falls, .deathSound = NhimOcSenDie, .attacks = {"Attack"}},
    {.skin = Snake, .speed = 2, .point = 350, .attackRate = 3, .projectile = Projectile{BulletSkin::Snake, 0.4f, 90},
     .attackSound = SnakeSkill, .deathSound = SnakeDie, .attacks = {"Attack"}},
    {.skin = VenusFlyTrap, .speed = 2, .point = 200, .gait = Gait::Lurks, .move = "", .moveUp = "Up", .moveDown = "Down",
     .die = "Down"},
    {.skin = Bee, .speed = 3, .point = 200, .gait = Gait::Flies, .death = Death::Falls, .deathSound = NhimOcSenDie,
     .move = "Fly", .moveUp = "", .moveDown = "", .attacks = {}},
    {.skin = Spider, .speed = 1.5f, .point = 200, .gait = Gait::Dangles},
    {.skin = Mushroom, .speed = 2, .point = 100, .deathSound = MushroomDie, .move = "Move"},
    {.skin = Turtle, .speed = 1, .point = 150, .deathSound = TurtleDie, .move = "Move", .attacks = {"Walk"}},
    {.skin = LilyFlower, .speed = 2, .point = 450, .attackRate = 3,
     .projectile = Projectile{BulletSkin::LilyFlower, 0.7f, 90}, .attackSound = LilyflowerSkill,
     .deathSound = LilyflowerDie, .move = "Move", .attacks = {"Attack"}},
    {.skin = Penguin, .speed = 2, .point = 500, .attackRate = 3, .projectile = Projectile{BulletSkin::Penguin, 0.6f, 90},
     .attackSound = PenguinSkill, .deathSound = PenguinDie, .move = "Move", .attacks = {"Attack"}},
    {.skin = GreenTree, .speed = 2, .point = 550, .attackRate = 3, .deathSound = TreeDie, .move = "Move",
     .attacks = {"Attack"}},
    {.skin = DinosaurBoss, .speed = 2, .point = 0, .health = 40, .attackRate = 8, .death = Death::Falls,
     .deathSound = DinoDie, .attacks = {"Attack 01", "Attack 02"}, .bossSounds = {{DinoFire, DinoFootStep}}},
    {.skin = MonkeyBoss, .speed = 1, .point = 0, .health = 20, .attackRate = 10, .death = Death::Collapses,
     .deathSound = MonkeyDie, .move = "Jump", .attacks = {"Dam Dat", "Nem Banana"},
     .bossSounds = {{MonkeyThrowBanana, MonkeyRockFall}}},
    {.skin = Ostrich, .speed = 2.5f, .point = 600, .attackRate = 3, .attackSound = OstrichSkill,
     .deathSound = OstrichDie, .attacks = {"Attack"}},
    {.skin = Reindeer, .speed = 2.5f, .point = 650, .attackRate = 3, .projectile = Projectile{BulletSkin::Blue, 0.5f, 30},
     .attackSound = ReindeerSkill, .deathSound = ReindeerDie, .attacks = {"Attack"}},
    {.skin = BearBoss, .speed = 2, .point = 0, .health = 70, .attackRate = 7, .death = Death::Collapses,
     .deathSound = BearDie, .move = "Move", .moveDown = "", .attacks = {"Attack 1", "Attack 2"},
     .bossSounds = {{BearBunch, BearBunch}}},
    {.skin = ScorpionBoss, .speed = 3, .point = 0, .health = 120, .attackRate = 5, .death = Death::Falls,
     .attacks = {"Attack 01", "Attack 02"}, .bossSounds = {{Gun4, RobotSkill}}},
    Blob(Jelly),
    Blob(JellyYellow),
    Blob(Fire),
    {.skin = Snow, .speed = 1, .point = 0},
    Blob(FireBlue),
}};
// clang-format on

} // namespace

const EnemyKind& KindOf(EnemySkin skin) {
    const auto* kind = std::ranges::find(Kinds, skin, &EnemyKind::skin);
    if (kind == Kinds.end()) {
        throw Host::ArgumentOutOfRangeError("skin");
    }
    return *kind;
}

} // namespace App
