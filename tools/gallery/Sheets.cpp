/*
 * Draws grids of captioned pictures and saves each grid as one PNG. WriteSheet owns the grid: for
 * each cell it calls a DrawCell, which draws around the cell's middle and returns the caption. The
 * writers for animations, outfits and tiles differ in what that callback draws and in how they
 * count columns and rows. The skeletons are added to the shared scene, so WriteSheets keeps a
 * Pilot alive until the last sheet is done.
 */
#include "Sheets.h"

#include "game/world/hero/CharacterRenderer.h"
#include "host/app/Pilot.h"
#include "host/core/Files.h"
#include "host/render/Display.h"
#include "host/scene/SceneTree.h"
#include "host/tilemap/TiledMap.h"

namespace {

namespace fs = std::filesystem;
using namespace Host;

/// Draws one cell with a brush whose origin is the middle of it, in pixels. Returns its caption.
using DrawCell = std::function<std::string(Painter& painter, const Brush& brush, int column, int row)>;

void WriteSheet(const fs::path& file, int columns, int rows, int side, const DrawCell& drawCell) {
    const auto size = static_cast<float>(side);
    const Bitmap sheet = Display::Render(columns * side, rows * side, Color::Hex(0x9fd0e8), [&](Painter& painter) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // The painter's y runs upwards while rows count downwards. Of 4 rows with a side
                // of 100, row 0 has its middle at y = 350, near the top of 400.
                const Vector2 cell{static_cast<float>(column) + 0.5f, static_cast<float>(rows - row) - 0.5f};
                const Brush brush = Brush{}.Within({.origin = cell * size});
                const TextStyle style{.size = 16, .outline = 2};
                // The cell is drawn while its caption is being worked out, so the caption always
                // lies over the picture.
                const TextLayout caption = TextLayout::Fit(drawCell(painter, brush, column, row), style, {size, 20});
                // Centres the caption 10 pixels above the cell's lower edge, in the middle of a
                // strip 20 pixels high.
                painter.DrawText(brush.Within({.origin = {0, 10 - size / 2}}), caption, style);
            }
        }
    });
    ReplaceFile(file, sheet.EncodePng());
}

// Adds a new node on each call, so no pose or outfit carries over from the cell before. The scene
// owns the nodes, and they stay in it.
Skeleton& AddSkeleton(const std::string& path) {
    return Shared<SceneTree>().Scene().AddChild(path).Add<Skeleton>(path);
}

// The shift comes before the scaling, so it is in pixels: the skeleton's origin lies 90 below the
// middle, which is 30 above the lower edge of a 240-pixel cell and clear of the caption.
Brush Standing(const Brush& brush, float pixelsPerCell) {
    return brush.Within({.origin = {0, -90}}).Scaled(pixelsPerCell);
}

void WriteAnimations(const fs::path& folder, const std::string& path) {
    constexpr int Moments = 6;
    const auto& animations = SkeletonData::Load(path)->animations;
    // Folders are dropped from the name, so skeletons in different folders need different file
    // names.
    const fs::path file = folder / ("sheet-" + fs::path(path).filename().string() + ".png");
    WriteSheet(file, Moments, static_cast<int>(animations.size()), 280,
               [&](Painter& painter, const Brush& brush, int moment, int row) {
                   Skeleton& skeleton = AddSkeleton(path);
                   // The hero gets his plain look through Dress; other skeletons are drawn as
                   // loaded.
                   if (path == "hero") {
                       App::CharacterRenderer::Dress(skeleton, {}, App::BoosterType::Default,
                                                     App::CharacterRenderer::Face::Plain);
                   }
                   skeleton.SetAnimation(0, animations[row].name, false);
                   // Stops short of the end: an animation of 1.2 seconds is shown at 0, 0.2, 0.4,
                   // 0.6, 0.8 and 1 second.
                   skeleton.Advance(animations[row].duration * static_cast<float>(moment) / Moments);
                   skeleton.Draw(painter, Standing(brush, path.ends_with("boss") ? 32 : 80));
                   return animations[row].name;
               });
}

// Columns are skins and rows are guns. The column number is cast straight to a skin, which relies
// on the skins being numbered from 0 without gaps.
void WriteOutfits(const fs::path& folder) {
    constexpr auto Names = NamesOf(App::CharacterSkin{});
    WriteSheet(folder / "sheet-outfits.png", Names.size(), App::AllGuns.size(), 240,
               [&](Painter& painter, const Brush& brush, int outfit, int gun) {
                   Skeleton& hero = AddSkeleton("hero");
                   // Each face in turn, down the rows.
                   App::CharacterRenderer::Dress(hero, static_cast<App::CharacterSkin>(outfit), App::AllGuns.at(gun),
                                                 static_cast<App::CharacterRenderer::Face>(gun % 3));
                   hero.Draw(painter, Standing(brush, 90));
                   return std::string();
               });
}

void WriteTiles(const fs::path& folder) {
    constexpr int Columns = 24;
    const auto tileset = TiledMap::LoadTileset("levels/tiles.tsx");
    // Copied into a vector so that a cell can reach its tile by position; the ids themselves need
    // not be consecutive.
    const std::vector<std::pair<int, std::string>> tiles(tileset->pictures.begin(), tileset->pictures.end());
    // Rounds the rows up: 50 tiles need (50 + 23) / 24 = 3 rows.
    WriteSheet(folder / "sheet-tiles.png", Columns, (static_cast<int>(tiles.size()) + Columns - 1) / Columns, 80,
               [&](Painter& painter, const Brush& brush, int column, int row) {
                   // The last row may have cells left over, which stay blank.
                   if (row * Columns + column >= std::ssize(tiles)) {
                       return std::string();
                   }
                   const auto& [id, picture] = tiles[row * Columns + column];
                   const Sprite sprite(picture);
                   // Brings the longer side to 64 pixels and keeps the proportions, so 128 by 64
                   // becomes 64 by 32 and small tiles grow.
                   const float scale = 64 / std::max(sprite.Size().x, sprite.Size().y);
                   painter.Draw(brush, sprite, Rect::Around({0, 6}, sprite.Size() * scale));
                   return std::to_string(id);
               });
}

} // namespace

void WriteSheets(const fs::path& folder) {
    // Not called by name, but it has to outlive the drawing below, which uses the shared paths and
    // scene.
    const Pilot pilot;
    const fs::path skeletons = Shared<Paths>().assets / "skeletons";
    for (const fs::path& file : fs::recursive_directory_iterator(skeletons)) {
        if (file.extension() == ".json") {
            // Turns a file into its path below the skeletons folder without the extension, so
            // hero.json becomes "hero", the name WriteAnimations compares with.
            WriteAnimations(folder, file.lexically_relative(skeletons).replace_extension().string());
        }
    }
    WriteOutfits(folder);
    WriteTiles(folder);
}
