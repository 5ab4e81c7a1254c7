#include <filesystem>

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

}  // namespace
