// The note over the game says what is the matter.
#include "platform/host/error_notice.h"

#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/contain.h"
#include "platform/base/error.h"
#include "platform/host/device.h"
#include "platform/storage/folder_lock.h"
#include "support/paths.h"

namespace {

using testing::HasSubstr;

TEST(ErrorNotice, IsHeadedAsAFaultWhenItIsOne) {
    engine::ErrorNotice notice([] { return false; });
    engine::Contain([] { throw engine::Error("Saves/A.bytes: it is damaged"); });
    EXPECT_EQ(notice.Heading(), "Something went wrong");
}

// A second copy of the game is an everyday case: its note says so, in the player's language, before the
// game's own texts are loaded.
TEST(ErrorNotice, OfASecondCopySaysThatTheGameIsOpenAlready) {
    const struct {
        const char* locale;
        const char* heading;
    } cases[] = {{"en_US.UTF-8", "The game is already open"},
                 {"ko_KR.UTF-8", "게임이 이미 실행 중입니다"},
                 {"th_TH.UTF-8", "เกมเปิดอยู่แล้ว"}};
    const test::TempDir folder;
    engine::HoldFolder(folder.Path().string());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.locale);
        setenv("LC_ALL", each.locale, true);
        engine::device::Configure({});
        engine::ErrorNotice notice([] { return false; });
        engine::Contain([&] { engine::HoldFolder(folder.Path().string()); });
        EXPECT_THAT(notice.Message(), HasSubstr(folder.Path().string()));
        EXPECT_EQ(notice.Heading(), each.heading);
    }
}

}  // namespace
