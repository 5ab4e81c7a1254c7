/*
 * Measures the built sound clips sample by sample: the loudness of the highest peak, and how each
 * clip starts and ends.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "assets/project_files.h"
#include "support/paths.h"

namespace {

// The clips are 16-bit mono behind the plain WAV header.
std::vector<std::int16_t> Samples(const std::filesystem::path& clip) {
    constexpr std::size_t kHeaderSize = 44;
    // A clip shorter than the header makes substr throw, which fails the test.
    const std::string bytes = test::Contents(clip).substr(kHeaderSize);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

std::filesystem::path Folder() {
    return test::BuildDir() / "assets/Sounds/Global";
}

TEST(Sounds, AreAudibleAndLeaveRoomForEachOther) {
    for (const auto& clip : std::filesystem::directory_iterator(Folder())) {
        const auto [low, high] = std::ranges::minmax(Samples(clip));
        // Negating in int lets a lowest sample of -32768 become 32768, which is 0 dB. The two
        // limits admit peaks from about 5828 to 16422.
        const double peak_db = 20 * std::log10(std::max<int>(-low, high) / 32768.0);
        EXPECT_GT(peak_db, -15) << clip;
        EXPECT_LT(peak_db, -6) << clip;
    }
}

TEST(Sounds, EffectsBeginAndEndInSilenceAndTheMusicHasNoSeam) {
    constexpr int kInaudible = 16;
    for (const auto& clip : std::filesystem::directory_iterator(Folder())) {
        const auto samples = Samples(clip);
        if (clip.path().stem() == "G_PlayBG") {
            // The music loops, so its first sample should continue the line through its last two:
            // after 90 and 100 it should be within 16 of 110.
            const int carried_on = 2 * samples.back() - samples[samples.size() - 2];
            EXPECT_NEAR(samples.front(), carried_on, kInaudible);
        } else {
            EXPECT_NEAR(samples.front(), 0, kInaudible) << clip;
            EXPECT_NEAR(samples.back(), 0, kInaudible) << clip;
        }
    }
}

}  // namespace
