#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/base/error.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"
#include "support/app/scene_test.h"
#include "support/paths.h"

namespace {

using Templates = test::SceneTest;

// Also those that no screen opens: a misspelt component, field or reference is an error.
TEST_F(Templates, AllOfThemBuild) {
    const auto root = test::SourceDir() / "assets";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Prefabs")) {
        if (entry.is_regular_file()) {
            const auto path = entry.path().lexically_relative(root).replace_extension().generic_string();
            EXPECT_NO_THROW(Build(R"({"active": false, "template": ")" + path + "\"}")) << path;
        }
    }
}

// Built and created, each of their buttons answers one component: a second that hooks it is named with it.
// Those that a screen opens only after a set-up of its own are caught in the scenarios.
TEST_F(Templates, EachButtonOfThemServesOneComponent) {
    const auto root = test::SourceDir() / "assets";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Prefabs")) {
        if (entry.is_regular_file()) {
            const auto path = entry.path().lexically_relative(root).replace_extension().generic_string();
            engine::Discard(BuildUI(R"({"template": ")" + path + "\"}"));
            EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << path;
        }
    }
}

// A part that the code cannot do without is named as soon as the file is read, not at its first use.
TEST_F(Templates, ThatLackAPartWhichTheirCodeNeedsAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"Prefabs/Global/Popup/G_RewardAcquirePopup", "/components/CRewardAcquirePopup/bottomMenuUIs"},
        {"Prefabs/Global/Popup/G_SaleCoinsPopup", "/components/CSaleCoinsPopup/fullUIs"},
        {"Prefabs/AgreeScene/AS_PortraitAgreePopup", "/components/CAgreePopup/euUIs"},
        {"Scenes/03.GameScene", "/overrides/SceneManager/components/CSubGameSceneManager/blindUIsBtnList"},
    };
    for (const auto& [path, field] : cases) {
        const auto file = test::SourceDir() / "assets" / (std::string(path) + ".json");
        auto description = nlohmann::ordered_json::parse(*engine::ReadFile(file), nullptr, true, true);
        const nlohmann::json::json_pointer pointer(field);
        description[pointer.parent_pointer()].erase(pointer.back());
        AddAsset(std::string(path) + ".json", description.dump());
        EXPECT_THAT([&] { Build(R"({"active": false, "template": ")" + std::string(path) + "\"}"); },
                    testing::ThrowsMessage<engine::Error>(testing::AllOf(
                        testing::HasSubstr(path), testing::HasSubstr(pointer.back() + " is missing"))));
    }
}

// Found when they are created, rather than failed on at their first use.
TEST_F(Templates, ALocalizerWithoutWhatItLocalizesIsNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"components": {"CTextLocalizer": {"key": "COMMON_OK_TEXT"}}})", ": Text is missing"},
        {R"({"components": {"CImgLocalizer": {}}})", ": Image is missing"},
    };
    for (const auto& [description, message] : cases) {
        EXPECT_THAT([&] { Build(description); },
                    testing::ThrowsMessage<engine::Error>(testing::HasSubstr(message)));
    }
}

}  // namespace
