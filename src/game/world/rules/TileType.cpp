/*
 * Sorts tile ids into groups by listing them in tables; the ids are scattered, so no single range
 * would hold a group. The getters hand out views of the tables, and the predicates either search a
 * table or compare with two ids. A new wall, decor or editor mark must go into its table as well
 * as into the enum: nothing ties the two together, and the compiler does not notice a tile left
 * out.
 */
#include "game/world/rules/TileType.h"

#include <algorithm>
#include <array>

namespace App::MapHelper {
namespace {

using enum TileType;

// clang-format off
constexpr std::array Walls{
    Wall_3, Wall_6, Wall_7, Wall_23, Wall_26, Wall_27, Wall_34, Wall_35, Wall_36, Wall_37, Wall_54, Wall_55, Wall_56,
    Wall_57, Wall_73, Wall_74, Wall_75, Wall_76, Wall_77, Wall_94, Wall_95, Wall_96, Wall_97, Wall_116, Wall_117,
    Wall_189, Wall_190, Wall_191, Wall_192, Wall_196, Wall_197, Wall_198, Wall_200, Wall_201, Wall_202, Wall_206,
    Wall_209, Wall_210, Wall_216, Wall_226, Wall_229, Wall_230, Wall_231, Wall_232, Wall_233, Wall_234, Wall_236,
    Wall_237, Wall_238, Wall_239, Wall_249, Wall_250, Wall_251, Wall_252, Wall_253, Wall_254, Wall_255, Wall_256,
    Wall_257, Wall_258, Wall_259, Wall_262, Wall_263, Wall_274, Wall_275, Wall_276, Wall_284, Wall_285, Wall_286,
    Wall_290, Wall_291, Wall_300, Wall_301, Wall_330, Wall_331, Wall_332, Wall_333, Wall_338, Wall_340, Wall_341,
    Wall_342, Wall_355, Wall_356, Wall_357, Wall_364, Wall_365, Wall_366, Wall_374, Wall_375, Wall_376, Wall_384,
    Wall_385, Wall_386, Wall_394, Wall_395, Wall_396, Well_280, Well_281,
};

// Wall ids lie in between, such as 3 between `Decor_2` and `Decor_4`, so this cannot become a
// range.
constexpr std::array Decors{
    Decor_1, Decor_2, Decor_4, Decor_5, Decor_11, Decor_12, Decor_21, Decor_22, Decor_24, Decor_25, Decor_33, Decor_53,
    Decor_72, Decor_92, Decor_93, Decor_100, Decor_101, Decor_102, Decor_120, Decor_121, Decor_122, Decor_140,
    Decor_141, Decor_142, Decor_194, Decor_203, Decor_204, Decor_205, Decor_211, Decor_212, Decor_213, Decor_214,
    Decor_215, Decor_221, Decor_222, Decor_223, Decor_224, Decor_225, Decor_246, Decor_247, Decor_248, Decor_272,
    Decor_334, Decor_335, Decor_336, Decor_337, Decor_344, Decor_345, Decor_346, Decor_347, Decor_348, Decor_349,
    Decor_350, Decor_351, Decor_352, Decor_358, Decor_359, Decor_360, Decor_361, Decor_362, Decor_368, Decor_369,
    Decor_370, Decor_371, Decor_372, Decor_378, Decor_379, Decor_380, Decor_381, Decor_382, Decor_388, Decor_389,
    Decor_398, Decor_399,
};

// The numbers skipped here can be real objects: 151, between the marks 150 and 152, is a vertical
// platform.
constexpr std::array EditorMarks{
    Support_Editor_150, Support_Editor_152, Support_Editor_153, Support_Editor_155, Support_Editor_156,
    Support_Editor_158, Support_Editor_160, Support_Editor_162, Support_Editor_163, Support_Editor_165,
    Support_Editor_167, Support_Editor_169, Support_Editor_170, Support_Editor_172, Support_Editor_173,
    Support_Editor_175, Support_Editor_176, Support_Editor_178, Support_Editor_180, Support_Editor_182,
    Support_Editor_266, Support_Editor_267, Support_Editor_292, Support_Editor_293, Support_Editor_302,
};
// clang-format on

} // namespace

// The table is static, so the view stays valid for the whole run.
std::span<const TileType> GetWalls() {
    return Walls;
}

std::span<const TileType> GetDecors() {
    return Decors;
}

std::span<const TileType> GetSupportEditor() {
    return EditorMarks;
}

// Walks the table from the start, so a tile that is no wall costs a full pass. The wells, 280 and
// 281, come last in it.
bool IsWall(TileType type) {
    return std::ranges::find(Walls, type) != Walls.end();
}

bool IsWell(TileType type) {
    return type == Well_280 || type == Well_281;
}

bool IsBreakableBlock(TileType type) {
    return type == Broken_Block_353 || type == Broken_Block_354;
}

bool IsMysteryBlock(TileType type) {
    return type == Mystery_Block_123 || type == Mystery_Block_124;
}

} // namespace App::MapHelper
