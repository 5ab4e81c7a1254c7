#include <gtest/gtest.h>

#include "platform/assets/template.h"
#include "platform/base/clock.h"
#include "platform/host/windowless_host.h"
#include "platform/scene/object.h"
#include "platform/services/local/conditions.h"
#include "support/paths.h"

namespace engine {
namespace {

// One run of the app, in a folder of its own whose "Thing" template names its object `name`.
struct Launch {
    explicit Launch(const std::string& name) {
        folder.Write("assets/Thing.json", R"({"name": ")" + name + R"("})");
        host.emplace(DeviceSettings{.data_dir = folder.Path() / "data",
                                    .services_dir = folder.Path() / "services",
                                    .asset_dirs = {folder.Path() / "assets"}});
    }

    test::TempDir folder;
    std::optional<WindowlessHost> host;
};

// What one run leaves behind does not reach the next, which begins as a new process would.
TEST(Runtime, TheNextRunFindsNothingOfTheOneBefore) {
    {
        Launch first("First");
        EXPECT_EQ(assets::Require<Template>("Thing")->Clone()->Name(), "First");
        clock::SetScale(0);
        local::SetCondition(local::Service::kCloud, {local::Health::kFails, 5});
        first.host->Frame();
    }
    Launch second("Second");
    EXPECT_EQ(assets::Require<Template>("Thing")->Clone()->Name(), "Second");
    EXPECT_EQ(clock::Scale(), 1);
    EXPECT_EQ(clock::FrameCount(), 0);
    EXPECT_EQ(clock::Seconds(TimeBase::kReal), 0);
    EXPECT_EQ(local::HealthOf(local::Service::kCloud), local::Health::kWorks);
}

}  // namespace
}  // namespace engine
