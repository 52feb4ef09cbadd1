#include "game/content/world/World.h"
#include "support/Harness.h"
#include "support/Throws.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace App {
namespace {

using Testing::RaisesWith;

struct ReadLevelTest : testing::Test, Testing::Harness {
    static Host::TiledMap Map(const std::string& duration, const std::string& music) {
        return {.file = "levels/77.tmx",
                .properties = {{"duration", duration}, {"music", music}, {"backdrop", "forest"}},
                .layers = {Host::TileLayer(Host::TiledMap::LoadTileset("levels/tiles.tsx"))}};
    }
};

TEST_F(ReadLevelTest, TakesOnlyAWholeNumberInRange) {
    const LevelConfig config = Content::ReadLevel(Map("240", "2"));
    EXPECT_EQ(config.duration, 240);
    EXPECT_EQ(config.music, static_cast<Audio>(2));

    const std::vector<std::pair<std::string, std::string>> wrong{
        {"12abc", "2"},       {"12.5", "2"}, {"", "2"},    {"0", "2"},  {"3601", "2"},
        {"99999999999", "2"}, {"240", "2x"}, {"240", "4"}, {"240", ""},
    };
    for (const auto& [duration, music] : wrong) {
        const std::string name = duration == "240" ? "music" : "duration";
        EXPECT_THAT([&] { Content::ReadLevel(Map(duration, music)); },
                    RaisesWith(fmt::format("levels/77.tmx: the property \"{}\"", name)))
            << duration << ", " << music;
    }
}

} // namespace
} // namespace App
