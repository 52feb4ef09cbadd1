/*
 * Names the tile ids that a level's cells can hold and declares the queries that group them. The
 * number given to a name is the id itself, so the order of the lines is free, while a changed
 * number makes the name stand for another tile. A caller passes an id to a predicate, or walks the
 * view that a getter returns. Blocks, platforms, enemies and boosters belong to none of the three
 * views.
 */
#pragma once

#include <span>

namespace App {

/// What a cell of a level holds: the tile ids of assets/levels/tiles.tsx.
// clang-format off
enum class TileType {
    // Zero is a coin, so a zeroed `TileType` does not mean an empty cell; `IMapManager` tells that
    // with an empty optional.
    Coin_0 = 0,
    Booster_Fish_Bone_8 = 8,
    Booster_Fish_Bone_Respawn_9 = 9,
    Trap_49 = 49,
    Trap_51 = 51,
    // The only name in this first group without its number.
    CharacterSpawn = 60,
    // Enemies take three runs: 61 to 71, 83 to 91 and 106 to 110. A test from 61 to 110 would also
    // catch the boosters 80 to 82, walls such as 73 and decor such as 72.
    Enemy_Spider_61 = 61,
    Enemy_Porcupine_62 = 62,
    Enemy_Venus_FLy_Trap_63 = 63,
    Enemy_Frog_64 = 64,
    Enemy_Robot_65 = 65,
    Enemy_Bee_66 = 66,
    Enemy_Snake_67 = 67,
    Enemy_Snail_68 = 68,
    Enemy_Big_69 = 69,
    Enemy_Ostrich_70 = 70,
    Enemy_Bear_71 = 71,
    Booster_Heart_80 = 80,
    Booster_Shield_81 = 81,
    Booster_Star_82 = 82,
    Enemy_Monkey_83 = 83,
    Enemy_Dinosaur_84 = 84,
    Enemy_Penguin_85 = 85,
    Enemy_GreenTree_86 = 86,
    Enemy_LilyFlower_87 = 87,
    Enemy_Mushroom_88 = 88,
    Enemy_Turtle_89 = 89,
    Enemy_Reindeer_90 = 90,
    Enemy_Scorpion_91 = 91,
    Enemy_Snow_106 = 106,
    Enemy_FireBlue_107 = 107,
    Enemy_Fire_108 = 108,
    Enemy_JellyYellow_109 = 109,
    Enemy_Jelly_110 = 110,
    Mystery_Block_123 = 123,
    Mystery_Block_124 = 124,
    // The two directions are mixed: 157 is vertical, 161 horizontal, 171 vertical again. Tell them
    // apart by name, not by range.
    Vertical_Platform_151 = 151,
    Vertical_Platform_154 = 154,
    Vertical_Platform_157 = 157,
    Horizontal_Platform_161 = 161,
    Horizontal_Platform_164 = 164,
    Vertical_Platform_171 = 171,
    Horizontal_Platform_174 = 174,
    Vertical_Platform_177 = 177,
    Horizontal_Platform_181 = 181,
    // Each water has a static twin ten higher: 207 and 217, 260 and 270, 261 and 271, 363 and 373.
    Water_Green_207 = 207,
    Water_Green_Static_217 = 217,
    Water_Fire_260 = 260,
    Water_Fire_261 = 261,
    Trap_264 = 264,
    Rotate_Trap_265 = 265,
    Water_Fire_Static_270 = 270,
    Water_Fire_Static_271 = 271,
    Fireball_273 = 273,
    Rotate_Platform_282 = 282,
    Rotate_Platform_283 = 283,
    IceBall_294 = 294,
    Goal_303 = 303,
    // Whole or not, this and 354 are the ids that `IsBreakableBlock` accepts.
    Broken_Block_353 = 353,
    Broken_Block_354 = 354,
    Water_Blue_363 = 363,
    Water_Blue_Static_373 = 373,

    // A wall added here must also go into `Walls`, or `IsWall` returns false for it. Other kinds
    // take some of the gaps, as 4 and 5 are decor.
    Wall_3 = 3, Wall_6 = 6, Wall_7 = 7, Wall_23 = 23, Wall_26 = 26, Wall_27 = 27, Wall_34 = 34, Wall_35 = 35,
    Wall_36 = 36, Wall_37 = 37, Wall_54 = 54, Wall_55 = 55, Wall_56 = 56, Wall_57 = 57, Wall_73 = 73, Wall_74 = 74,
    Wall_75 = 75, Wall_76 = 76, Wall_77 = 77, Wall_94 = 94, Wall_95 = 95, Wall_96 = 96, Wall_97 = 97, Wall_116 = 116,
    Wall_117 = 117, Wall_189 = 189, Wall_190 = 190, Wall_191 = 191, Wall_192 = 192, Wall_196 = 196, Wall_197 = 197,
    Wall_198 = 198, Wall_200 = 200, Wall_201 = 201, Wall_202 = 202, Wall_206 = 206, Wall_209 = 209, Wall_210 = 210,
    Wall_216 = 216, Wall_226 = 226, Wall_229 = 229, Wall_230 = 230, Wall_231 = 231, Wall_232 = 232, Wall_233 = 233,
    Wall_234 = 234, Wall_236 = 236, Wall_237 = 237, Wall_238 = 238, Wall_239 = 239, Wall_249 = 249, Wall_250 = 250,
    Wall_251 = 251, Wall_252 = 252, Wall_253 = 253, Wall_254 = 254, Wall_255 = 255, Wall_256 = 256, Wall_257 = 257,
    Wall_258 = 258, Wall_259 = 259, Wall_262 = 262, Wall_263 = 263, Wall_274 = 274, Wall_275 = 275, Wall_276 = 276,
    Wall_284 = 284, Wall_285 = 285, Wall_286 = 286, Wall_290 = 290, Wall_291 = 291, Wall_300 = 300, Wall_301 = 301,
    Wall_330 = 330, Wall_331 = 331, Wall_332 = 332, Wall_333 = 333, Wall_338 = 338, Wall_340 = 340, Wall_341 = 341,
    Wall_342 = 342, Wall_355 = 355, Wall_356 = 356, Wall_357 = 357, Wall_364 = 364, Wall_365 = 365, Wall_366 = 366,
    Wall_374 = 374, Wall_375 = 375, Wall_376 = 376, Wall_384 = 384, Wall_385 = 385, Wall_386 = 386, Wall_394 = 394,
    Wall_395 = 395, Wall_396 = 396, Well_280 = 280, Well_281 = 281,

    // No predicate tests for decor; `GetDecors` is the query that lists it.
    Decor_1 = 1, Decor_2 = 2, Decor_4 = 4, Decor_5 = 5, Decor_11 = 11, Decor_12 = 12, Decor_21 = 21, Decor_22 = 22,
    Decor_24 = 24, Decor_25 = 25, Decor_33 = 33, Decor_53 = 53, Decor_72 = 72, Decor_92 = 92, Decor_93 = 93,
    Decor_100 = 100, Decor_101 = 101, Decor_102 = 102, Decor_120 = 120, Decor_121 = 121, Decor_122 = 122,
    Decor_140 = 140, Decor_141 = 141, Decor_142 = 142, Decor_194 = 194, Decor_203 = 203, Decor_204 = 204,
    Decor_205 = 205, Decor_211 = 211, Decor_212 = 212, Decor_213 = 213, Decor_214 = 214, Decor_215 = 215,
    Decor_221 = 221, Decor_222 = 222, Decor_223 = 223, Decor_224 = 224, Decor_225 = 225, Decor_246 = 246,
    Decor_247 = 247, Decor_248 = 248, Decor_272 = 272, Decor_334 = 334, Decor_335 = 335, Decor_336 = 336,
    Decor_337 = 337, Decor_344 = 344, Decor_345 = 345, Decor_346 = 346, Decor_347 = 347, Decor_348 = 348,
    Decor_349 = 349, Decor_350 = 350, Decor_351 = 351, Decor_352 = 352, Decor_358 = 358, Decor_359 = 359,
    Decor_360 = 360, Decor_361 = 361, Decor_362 = 362, Decor_368 = 368, Decor_369 = 369, Decor_370 = 370,
    Decor_371 = 371, Decor_372 = 372, Decor_378 = 378, Decor_379 = 379, Decor_380 = 380, Decor_381 = 381,
    Decor_382 = 382, Decor_388 = 388, Decor_389 = 389, Decor_398 = 398, Decor_399 = 399,

    Support_Editor_150 = 150, Support_Editor_152 = 152, Support_Editor_153 = 153, Support_Editor_155 = 155,
    Support_Editor_156 = 156, Support_Editor_158 = 158, Support_Editor_160 = 160, Support_Editor_162 = 162,
    Support_Editor_163 = 163, Support_Editor_165 = 165, Support_Editor_167 = 167, Support_Editor_169 = 169,
    Support_Editor_170 = 170, Support_Editor_172 = 172, Support_Editor_173 = 173, Support_Editor_175 = 175,
    Support_Editor_176 = 176, Support_Editor_178 = 178, Support_Editor_180 = 180, Support_Editor_182 = 182,
    Support_Editor_266 = 266, Support_Editor_267 = 267, Support_Editor_292 = 292, Support_Editor_293 = 293,
    Support_Editor_302 = 302,
};
// clang-format on

namespace MapHelper {

/// The wells among them.
std::span<const TileType> GetWalls();
std::span<const TileType> GetDecors();
/// Marks for the level designer, which the game passes over.
std::span<const TileType> GetSupportEditor();

// True for wells too, so ask `IsWell` first where the two must differ: for 280 both are true. For
// the blocks, such as 123 and 353, this is false.
bool IsWall(TileType type);
bool IsWell(TileType type);
bool IsBreakableBlock(TileType type);
// A number without a name, such as 168, still fits the enum through a cast, and gets false from
// all four predicates.
bool IsMysteryBlock(TileType type);

} // namespace MapHelper
} // namespace App
