#include "host/render/Bitmap.h"

#include <SDL_audio.h>
#include <gtest/gtest.h>

namespace Host {
namespace {

constexpr Bitmap::Pixel Red{255, 0, 0, 255};
constexpr Bitmap::Pixel Blue{0, 0, 255, 255};
constexpr Bitmap::Pixel Green{0, 255, 0, 255};

// Red above blue, with a green stripe down the middle that takes its colour from the svg element. Big enough to
// be drawn in bands wherever there is more than one core.
constexpr const char* Picture = R"(<svg width="200" height="140" viewBox="-100 -70 200 140" fill="#00ff00">
<rect x="-100" y="-70" width="200" height="70" fill="#ff0000"/>
<rect x="-100" y="0" width="200" height="70" fill="#0000ff"/>
<rect x="-10" y="-70" width="20" height="140"/>
</svg>)";

TEST(BitmapTest, APictureInBandsHasEveryRowInItsPlace) {
    for (const int width : {1000, 1001}) {
        const Bitmap bitmap = Bitmap::Rasterize(Picture, width);
        ASSERT_EQ(bitmap.width, width);
        // Partly covered, the last row still counts.
        ASSERT_EQ(bitmap.height, width == 1000 ? 700 : 701);
        for (int row = 0; static_cast<float>(row + 1) <= static_cast<float>(width) * 0.7f; ++row) {
            const float fromMiddle = static_cast<float>(row) - static_cast<float>(width) * 0.35f;
            if (std::abs(fromMiddle) > 1) {
                ASSERT_EQ(bitmap.At(1, row), fromMiddle < 0 ? Red : Blue) << width << " wide, row " << row;
            }
            ASSERT_EQ(bitmap.At(width / 2, row), Green) << width << " wide, row " << row;
        }
    }
}

TEST(BitmapTest, TheOpacityOfThePictureIsLaidOnTheWholeOfIt) {
    const Bitmap bitmap = Bitmap::Rasterize(R"(<svg width="20" height="10" viewBox="0 0 20 10" opacity="0.4">
<rect x="0" y="0" width="20" height="10" fill="#ff0000"/>
<rect x="0" y="0" width="10" height="10" fill="#0000ff"/>
</svg>)",
                                            20);
    EXPECT_EQ(bitmap.At(5, 5), (Bitmap::Pixel{0, 0, 255, 102}));
    EXPECT_EQ(bitmap.At(15, 5), (Bitmap::Pixel{255, 0, 0, 102}));
}

// SDL learns the CPU's features when it is first asked, and keeps what it learnt, so only the first picture of a
// process can spoil them. CTest runs each test in a process of its own, where this picture is the first.
TEST(BitmapTest, APictureInBandsLeavesSdlAbleToConvertSound) {
    Bitmap::Rasterize(Picture, 1000);
    SDL_AudioCVT conversion;
    EXPECT_GE(SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, 22050, AUDIO_F32SYS, 2, 44100), 0) << SDL_GetError();
}

} // namespace
} // namespace Host
