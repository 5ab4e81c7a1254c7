// The driver's expectations tell why they do not hold.
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "framework/core/scene_names.h"
#include "support/paths.h"

namespace drive {
namespace {

using testing::HasSubstr;

// A save that is not there is named as the expectation names it, whatever its kind.
TEST(ExpectSaved, ASaveThatIsNotThereIsNamed) {
    const test::TempDir folder;
    Driver driver({{.app_id = "com.pipeloom.game",
                    .data_dir = folder.Path() / "phone",
                    .services_dir = folder.Path() / "services",
                    .asset_dirs = {test::BuildDir() / "assets"}},
                   KCDefine::B_SCENE_N_INIT});
    driver.Do("until 02.TitleScene");
    driver.Do("set coins 5");
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {R"(expect saved UserInfo.bytes "NumCoins":5)", nullptr},
        {R"(expect saved UserInfo.bytes "NumCoins":6)",
         R"(UserInfo.bytes does not hold "NumCoins":6: [{"NumCoins":5})"},
        {R"(expect saved GameInfo.bytes "NumCoins":5)", "GameInfo.bytes: there is no such file"},
        {"expect saved Notes.txt 5", "Notes.txt: there is no such file"},
    };
    for (const auto& [line, error] : cases) {
        const Json answer = driver.Execute(line);
        if (error) {
            EXPECT_THAT(answer.value("error", ""), HasSubstr(error)) << line;
        } else {
            EXPECT_EQ(answer, Json({{"ok", true}})) << line;
        }
    }
    driver.Do("expect clean");
}

}  // namespace
}  // namespace drive
