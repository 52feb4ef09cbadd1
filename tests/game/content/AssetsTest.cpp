/*
 * Loads the game's real assets, so that a broken file or a name without its asset fails here and
 * not during play. Pictures and skeletons are found by walking the folders, while animations,
 * skins and sounds are looked up from the tables in the code. A new file in those folders is
 * therefore covered without a change here.
 */
#include "game/app/ServiceUtils.h"
#include "game/content/world/Pieces.h"
#include "game/world/enemies/EnemyCatalogue.h"
#include "game/world/hero/CharacterRenderer.h"
#include "host/core/Files.h"
#include "host/tilemap/TiledMap.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <set>

namespace App {
namespace {

namespace fs = std::filesystem;

struct AssetsTest : testing::Test, Testing::Harness {
    /// As the loaders take them: from the folder, and without the extension.
    static std::vector<std::string> PathsIn(const char* name) {
        const fs::path folder = Shared<Host::Paths>().assets / name;
        std::vector<std::string> paths;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                // A file "art/backdrops/forest/0.svg" becomes "backdrops/forest/0" for the folder
                // "art".
                paths.push_back(entry.path().lexically_relative(folder).replace_extension().string());
            }
        }
        return paths;
    }
};

TEST_F(AssetsTest, EveryPictureAndSkeletonLoads) {
    for (const std::string& path : PathsIn("art")) {
        const Host::Bitmap picture = Host::Sprite(path).Rasterize(48);
        // A picture may load and still draw nothing, so at least one pixel must have some alpha.
        EXPECT_TRUE(std::ranges::any_of(picture.pixels, [](auto pixel) { return pixel[3] > 0; })) << path;
    }
    for (const std::string& path : PathsIn("skeletons")) {
        EXPECT_FALSE(Host::SkeletonData::Load(path)->animations.empty()) << path;
    }
    // The tileset names its pictures itself, so a wrong name there would go unnoticed by the walk
    // through the folder.
    for (const auto& [id, picture] : Host::TiledMap::LoadTileset("levels/tiles.tsx")->pictures) {
        EXPECT_NO_THROW(Host::Sprite{picture}) << "tile " << id;
    }
}

TEST_F(AssetsTest, EveryAnimationAndSkinThatTheCodeNamesIsThere) {
    // The cast relies on the skins being numbered from 0 without gaps.
    for (int index = 0; index < EnemySkinCount; ++index) {
        const EnemyKind& kind = KindOf(static_cast<EnemySkin>(index));
        const auto skeleton = Host::SkeletonData::Load(Content::SkeletonOf(kind.skin));
        for (const auto name : {kind.move, kind.moveUp, kind.moveDown, kind.attacks[0], kind.attacks[1], kind.die}) {
            // An empty name means that this kind has no such animation.
            EXPECT_TRUE(name.empty() || skeleton->FindAnimation(name)) << skeleton->file << ": " << name;
        }
    }
    auto& hero = Scene().AddChild("Hero").Add<Host::Skeleton>("hero");
    // Tries every outfit with every gun and the three faces, since a name may be absent from one
    // combination alone.
    for (std::size_t outfit = 0; outfit < NamesOf(CharacterSkin{}).size(); ++outfit) {
        for (const BoosterType gun : AllGuns) {
            for (const auto face :
                 {CharacterRenderer::Face::Plain, CharacterRenderer::Face::Smile, CharacterRenderer::Face::Sad}) {
                EXPECT_NO_THROW(CharacterRenderer::Dress(hero, static_cast<CharacterSkin>(outfit), gun, face));
            }
        }
    }
}

TEST_F(AssetsTest, EverySoundHasAClipOfItsOwn) {
    const Vantrel::AudioInfos infos = ServiceUtils::ClipTable();
    std::set<fs::path> files;
    for (const auto& [id, info] : infos) {
        const auto clip = info->Load();
        // Clips load in the background, so the harness has to run until this one is done before
        // its result is read.
        ASSERT_TRUE(RunUntil([&clip] { return clip.IsDone(); }));
        ASSERT_TRUE(clip.Result()) << "sound " << id.Value();
        files.insert(clip.Result()->File());
    }
    // Two sounds that share a file, or a sound without an entry, make the set too small. The count
    // takes Jump as the last value of Audio, numbered from 0.
    EXPECT_EQ(files.size(), static_cast<std::size_t>(Audio::Jump) + 1);
}

} // namespace
} // namespace App
