// The note over the game says what is the matter, in the system's language.
#include "platform/host/error_notice.h"

#include <cstdlib>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/contain.h"
#include "platform/base/error.h"
#include "platform/host/device.h"
#include "platform/render/draw_list.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/unreadable_saves.h"
#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

class ErrorNoticeTest : public test::EngineTest {
protected:
    // The note's text as it is drawn, its runs joined, and its lines by a space.
    static std::string DrawnText(engine::ErrorNotice& notice) {
        engine::DrawList list;
        notice.Draw(list);
        std::string text;
        for (const engine::DrawList::Item* item : list.Sorted()) {
            if (const auto* shape = std::get_if<engine::DrawList::TextShape>(&item->shape)) {
                std::optional<float> line;
                for (const engine::TextLayout::Run& run : shape->text->Runs()) {
                    text += (line && *line != run.origin.y ? " " : "") + run.text;
                    line = run.origin.y;
                }
            }
        }
        return text;
    }
};

// A second copy of the game is an everyday case, and its note says so. A save that cannot be read is kept,
// and its note says what moving it away does. The game's own texts are not loaded yet.
TEST_F(ErrorNoticeTest, IsHeadedByWhatIsTheMatterAndSaysHowToQuitInTheSystemsLanguage) {
    const struct {
        const char* locale;
        const char* fault;
        const char* open_already;
        const char* save_kept;
        const char* quit;
    } cases[] = {
        {"en_US.UTF-8", "Something went wrong", "The game is already open",
         "The file is kept as it is. If you move it away, the game starts without it, and what it held "
         "starts "
         "afresh.",
         "The game cannot go on. Tap to quit."},
        {"ko_KR.UTF-8", "문제가 생겼습니다", "게임이 이미 실행 중입니다",
         "이 파일은 그대로 남겨 둡니다. 다른 곳으로 옮기면 게임은 이 파일 없이 시작되고, 파일에 담겨 있던 "
         "기록은 처음부터 다시 시작됩니다.",
         "게임을 계속할 수 없습니다. 눌러서 종료하세요."},
        {"th_TH.UTF-8", "เกิดข้อผิดพลาด", "เกมเปิดอยู่แล้ว",
         "ไฟล์นี้จะถูกเก็บไว้ตามเดิม หากย้ายไฟล์ไปที่อื่น เกมจะเริ่มโดยไม่มีไฟล์นี้ "
         "และข้อมูลที่อยู่ในไฟล์จะเริ่มต้นใหม่",
         "เกมไปต่อไม่ได้ แตะเพื่อออก"},
    };
    const auto in_each_language = [&](const auto& check) {
        for (const auto& each : cases) {
            SCOPED_TRACE(each.locale);
            setenv("LC_ALL", each.locale, true);
            engine::device::Configure({.asset_dirs = {test::BuildDir() / "assets"}});
            engine::ErrorNotice notice([] { return false; });
            check(notice, each);
        }
    };
    // Only the error of the save that could not be read tells what to do with it.
    engine::MarkSaveUnreadable("Saves/B.bytes");
    in_each_language([&](engine::ErrorNotice& notice, const auto& each) {
        engine::Contain([] { throw engine::Error("Saves/A.bytes: it is damaged"); });
        EXPECT_EQ(notice.Heading(), each.fault);
        EXPECT_EQ(notice.Advice(), "");
        EXPECT_THAT(DrawnText(notice), AllOf(HasSubstr("Saves/A.bytes"), HasSubstr(each.quit)));
    });
    in_each_language([&](engine::ErrorNotice& notice, const auto& each) {
        engine::Contain([] { throw engine::Error("Saves/B.bytes: it is damaged"); });
        EXPECT_EQ(notice.Heading(), each.fault);
        EXPECT_EQ(notice.Advice(), each.save_kept);
        EXPECT_THAT(DrawnText(notice),
                    HasSubstr(fmt::format("Saves/B.bytes: it is damaged {} {}", each.save_kept, each.quit)));
    });
    // A lock refused once stays refused for the rest of the run.
    const test::TempDir folder;
    engine::HoldFolder(folder.Path().string());
    in_each_language([&](engine::ErrorNotice& notice, const auto& each) {
        engine::Contain([&] { engine::HoldFolder(folder.Path().string()); });
        EXPECT_EQ(notice.Heading(), each.open_already);
        EXPECT_THAT(DrawnText(notice), AllOf(HasSubstr(folder.Path().string()), HasSubstr(each.quit)));
    });
    EXPECT_THAT(TakeErrors(), testing::SizeIs(9));
}

}  // namespace
