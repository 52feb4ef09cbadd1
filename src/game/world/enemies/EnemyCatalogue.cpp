/*
 * Keeps a constant table with one row of traits for each enemy skin, and finds a row by its skin.
 * A row names only what differs from the defaults in `EnemyKind`, so a change to a default reaches
 * each row that leaves that field out. Some defaults follow another field: `moveUp`, `moveDown`
 * and the first attack take the row's own `move`. Thus Mushroom, which sets only `move` to "Move",
 * gets "Move" for all four. The compile-time check under the table ties its order to the
 * enumeration, so a new skin needs its row at the matching place.
 */
#include "game/world/enemies/EnemyCatalogue.h"

#include "game/common/Lookup.h"
#include "host/core/Errors.h"

#include <algorithm>

namespace App {
namespace {

using enum Audio;
using enum EnemySkin;
using enum TileType;
using Projectile = EnemyKind::Projectile;

// Fills a row for kinds that differ in skin and tile alone. `moveUp`, `moveDown` and the first
// attack are not set here, so they become "Walk Ngang" too. Snow stays outside because it uses the
// default "Walk" and "Die". With no gait and no attack rate given, such a kind walks and has no
// timed attack.
constexpr EnemyKind Blob(EnemySkin skin, TileType tile) {
    return {.skin = skin, .tile = tile, .speed = 1, .point = 0, .move = "Walk Ngang", .die = "Die Ngang"};
}

// clang-format off
constexpr std::array Kinds = std::to_array<EnemyKind>({
    {.skin = Frog, .tile = Enemy_Frog_64, .speed = 2, .point = 50, .deathSound = FrogDie},
    {.skin = Pig, .tile = Enemy_Big_69, .speed = 2, .point = 250, .attackRate = 3, .deathSound = PigDie,
     .attacks = {"Attack"}},
    {.skin = Porcupine, .tile = Enemy_Porcupine_62, .speed = 1, .point = 200, .deathSound = NhimOcSenDie},
    {.skin = Robot, .tile = Enemy_Robot_65, .speed = 2, .point = 400, .attackRate = 3,
     .projectile = Projectile{BulletSkin::Robot, 0.4f, 90}, .attackSound = RobotSkill, .death = Death::Falls,
     .attacks = {"Attack"}},
    {.skin = Snail, .tile = Enemy_Snail_68, .speed = 1, .point = 50, .death = Death::Falls, .deathSound = NhimOcSenDie,
     .attacks = {"Attack"}},
    {.skin = Snake, .tile = Enemy_Snake_67, .speed = 2, .point = 350, .attackRate = 3,
     .projectile = Projectile{BulletSkin::Snake, 0.4f, 90}, .attackSound = SnakeSkill, .deathSound = SnakeDie,
     .attacks = {"Attack"}},
    {.skin = VenusFlyTrap, .tile = Enemy_Venus_FLy_Trap_63, .speed = 2, .point = 200, .gait = Gait::Lurks, .move = "",
     .moveUp = "Up", .moveDown = "Down", .die = "Down"},
    {.skin = Bee, .tile = Enemy_Bee_66, .speed = 3, .point = 200, .gait = Gait::Flies, .death = Death::Falls,
     .deathSound = NhimOcSenDie, .move = "Fly", .moveUp = "", .moveDown = "", .attacks = {}},
    {.skin = Spider, .tile = Enemy_Spider_61, .speed = 1.5f, .point = 200, .gait = Gait::Dangles},
    {.skin = Mushroom, .tile = Enemy_Mushroom_88, .speed = 2, .point = 100, .deathSound = MushroomDie, .move = "Move"},
    {.skin = Turtle, .tile = Enemy_Turtle_89, .speed = 1, .point = 150, .deathSound = TurtleDie, .move = "Move",
     .attacks = {"Walk"}},
    {.skin = LilyFlower, .tile = Enemy_LilyFlower_87, .speed = 2, .point = 450, .attackRate = 3,
     .projectile = Projectile{BulletSkin::LilyFlower, 0.7f, 90}, .attackSound = LilyflowerSkill,
     .deathSound = LilyflowerDie, .move = "Move", .attacks = {"Attack"}},
    {.skin = Penguin, .tile = Enemy_Penguin_85, .speed = 2, .point = 500, .attackRate = 3,
     .projectile = Projectile{BulletSkin::Penguin, 0.6f, 90}, .attackSound = PenguinSkill, .deathSound = PenguinDie,
     .move = "Move", .attacks = {"Attack"}},
    {.skin = GreenTree, .tile = Enemy_GreenTree_86, .speed = 2, .point = 550, .attackRate = 3, .deathSound = TreeDie,
     .move = "Move", .attacks = {"Attack"}},
    {.skin = DinosaurBoss, .tile = Enemy_Dinosaur_84, .speed = 2, .point = 0, .health = 40, .attackRate = 8,
     .death = Death::Falls, .deathSound = DinoDie, .attacks = {"Attack 01", "Attack 02"},
     .bossSounds = {{DinoFire, DinoFootStep}}},
    {.skin = MonkeyBoss, .tile = Enemy_Monkey_83, .speed = 1, .point = 0, .health = 20, .attackRate = 10,
     .death = Death::Collapses, .deathSound = MonkeyDie, .move = "Jump", .attacks = {"Dam Dat", "Nem Banana"},
     .bossSounds = {{MonkeyThrowBanana, MonkeyRockFall}}},
    {.skin = Ostrich, .tile = Enemy_Ostrich_70, .speed = 2.5f, .point = 600, .attackRate = 3,
     .attackSound = OstrichSkill, .deathSound = OstrichDie, .attacks = {"Attack"}},
    {.skin = Reindeer, .tile = Enemy_Reindeer_90, .speed = 2.5f, .point = 650, .attackRate = 3,
     .projectile = Projectile{BulletSkin::Blue, 0.5f, 30}, .attackSound = ReindeerSkill, .deathSound = ReindeerDie,
     .attacks = {"Attack"}},
    {.skin = BearBoss, .tile = Enemy_Bear_71, .speed = 2, .point = 0, .health = 70, .attackRate = 7,
     .death = Death::Collapses, .deathSound = BearDie, .move = "Move", .moveDown = "",
     .attacks = {"Attack 1", "Attack 2"}, .bossSounds = {{BearBunch, BearBunch}}},
    {.skin = ScorpionBoss, .tile = Enemy_Scorpion_91, .speed = 3, .point = 0, .health = 120, .attackRate = 5,
     .death = Death::Falls, .attacks = {"Attack 01", "Attack 02"}, .bossSounds = {{Gun4, RobotSkill}}},
    Blob(Jelly, Enemy_Jelly_110),
    Blob(JellyYellow, Enemy_JellyYellow_109),
    Blob(Fire, Enemy_Fire_108),
    {.skin = Snow, .tile = Enemy_Snow_106, .speed = 1, .point = 0},
    Blob(FireBlue, Enemy_FireBlue_107),
});
// clang-format on

static_assert(IsOnePerValue(Kinds, EnemySkinCount, &EnemyKind::skin), "a row for each EnemySkin, in its order");

} // namespace

// Views the table itself instead of a copy. The table is static, so the span and the names in its
// rows stay valid for the whole run.
std::span<const EnemyKind> AllKinds() {
    return Kinds;
}

// Searches by skin rather than indexing, so a value cast from a bad number can't read past the
// table. The reference points into the static table, so a caller may keep it, as `ZombieRenderer`
// does for its whole life.
const EnemyKind& KindOf(EnemySkin skin) {
    const auto* kind = std::ranges::find(Kinds, skin, &EnemyKind::skin);
    // Reaching the end means that no row has this skin. That iterator must not be dereferenced, so
    // the throw comes before the return.
    if (kind == Kinds.end()) {
        throw Host::ArgumentOutOfRangeError("skin");
    }
    return *kind;
}

} // namespace App
