/*
 * Texts are laid out and their runs written as one string, which shows where scripts, tags and
 * line breaks split them. Widths are measured from sample texts rather than written as numbers, so
 * the cases do not depend on the font's measures. The last test swaps in damaged faces to see
 * which of them a font can do without.
 */
#include "platform/render/text_layout.h"

#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TextLayoutTest : public test::EngineTest {
protected:
    // A width of 0 leaves the line unwrapped, which is also how the room for a case is measured.
    static TextLayout Lay(std::string_view text, float wrap_width = 0) {
        return {text, {.font = assets::Require<Font>(Font::kDefaultPath), .wrap_width = wrap_width}};
    }

    // "|" stands between the runs of a line, and "/" between lines.
    static std::string Describe(const TextLayout& layout) {
        std::string text;
        const TextLayout::Run* before = nullptr;
        for (const TextLayout::Run& run : layout.Runs()) {
            // Runs belong to one line only if their origins have exactly the same y, so a larger
            // size within a line must not move its baseline.
            text += (!before ? "" : before->origin.y == run.origin.y ? "|" : "/") + run.text;
            before = &run;
        }
        return text;
    }
};

TEST_F(TextLayoutTest, ScriptsAndTagsMakeRunsOnOneBaseline) {
    // Tags that are unknown, unmatched or malformed remain as plain text.
    const std::pair<const char*, const char*> cases[] = {
        {"Go 가자 ไป", "Go |가자 |ไป"},
        {"a<color=#ff0000>b<size=50>c</size></color>d", "a|b|c|d"},
        {"1 < 2 <b> </color><size=x>", "1 < 2 <b> </color><size=x>"},
        {"one\ntwo", "one/two"},
    };
    for (const auto& [text, runs] : cases) {
        EXPECT_EQ(Describe(Lay(text)), runs);
    }
}

TEST_F(TextLayoutTest, LinesBreakBetweenWordsElseAfterASlashElseBetweenLetters) {
    const struct {
        const char* text;
        const char* room;
        const char* lines;
    } cases[] = {
        {"join the dots", "join the do", "join the/dots"},
        {"점을 이어 보세요", "점을 이어 보세", "점을 이어/보세요"},
        {"เชื่อม\u200Bจุด", "เชื่อมจุ", "เชื่อม/จุด"},
        {"ooooo", "ooo", "ooo/oo"},
        {"/saves/of/a/player", "/saves/of/a/pl", "/saves/of/a//player"},
        {"ที่ที่ที่", "ที่ที่", "ที่ที่/ที่"},
    };
    for (const auto& [text, room, lines] : cases) {
        // The wrap width is that of the room text plus 1 to spare. "join the do" fits, but the
        // whole "dots" does not, so the word moves down and the space before it is dropped. In the
        // path, the slash stays at the end of the upper line, before the "/" that marks the break.
        EXPECT_EQ(Describe(Lay(text, Lay(room).Size().x + 1)), lines);
    }
}

// Every text needs a first face, so it is read with the font. A fallback is read when a letter needs it.
TEST_F(TextLayoutTest, AFaceThatCannotBeReadIsNamedAndOnlyAFallbackIsDoneWithout) {
    AddAsset("Fonts/Faces/Broken.ttf", "not a font");
    AddAsset("Fonts/Broken.json", R"({"faces": ["Fonts/Faces/Broken"]})");
    EXPECT_THAT([] { assets::Require<Font>("Fonts/Broken"); },
                testing::ThrowsMessage<Error>(
                    testing::StartsWith("Fonts/Broken.json: faces[0]: Fonts/Faces/Broken")));
    AddAsset("Fonts/Lost.json", R"({"faces": ["Fonts/Faces/Lost"]})");
    EXPECT_THAT([] { assets::Require<Font>("Fonts/Lost"); },
                testing::ThrowsMessage<Error>("Fonts/Lost.json: faces[0]: Fonts/Faces/Lost: there is no "
                                              "Fonts/Faces/Lost.ttf or Fonts/Faces/Lost.otf"));

    AddAsset("Fonts/Fallback.json", R"({"faces": ["Fonts/Faces/Quicksand-Medium", "Fonts/Faces/Broken"]})");
    const auto font = assets::Require<Font>("Fonts/Fallback");
    // The second layout needs the broken fallback again, yet only one error may be reported. The
    // letters without a face stay in the text.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(Describe(TextLayout("Go 가자", {.font = font})), "Go 가자");
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  testing::StartsWith("Fonts/Fallback.json: faces[1]: Fonts/Faces/Broken")));

    // Without its first face, the next that can be read stands in, so that the error can still be shown.
    AddAsset("Fonts/Stand-in.json", R"({"faces": ["Fonts/Faces/Broken", "Fonts/Faces/Quicksand-Medium"]})");
    // Unlike Fonts/Broken, this font has another face to turn to, so Require succeeds and the
    // fault is only reported.
    EXPECT_EQ(Describe(TextLayout("Go", {.font = assets::Require<Font>("Fonts/Stand-in")})), "Go");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  testing::StartsWith("Fonts/Stand-in.json: faces[0]: Fonts/Faces/Broken")));
}

}  // namespace
}  // namespace engine
