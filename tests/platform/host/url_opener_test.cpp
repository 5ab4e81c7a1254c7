#include "platform/host/url_opener.h"

#include <gmock/gmock.h>

#include "platform/base/log.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A player on a machine with no browser learns where the link would have led.
TEST(UrlOpener, AnAddressThatCannotBeOpenedIsNamedInAWarning) {
    constexpr const char* kUrl = "https://pipeloom.example/terms";
    std::vector<std::string> warnings;
    const ListenerId listener =
        LogEvent().Add([&](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::kWarning) {
                warnings.push_back(message);
            }
        });
    const struct {
        const char* opener;
        bool is_opened;
    } cases[] = {
        {"pipeloom-no-such-opener", false},
        // It has found no program for the address.
        {"false", false},
        {"true", true},
    };
    for (const auto& [opener, is_opened] : cases) {
        warnings.clear();
        OpenInSystem(kUrl, opener);
        if (is_opened) {
            EXPECT_THAT(warnings, IsEmpty()) << opener;
        } else {
            EXPECT_THAT(warnings, ElementsAre(HasSubstr(kUrl))) << opener;
        }
    }
    LogEvent().Remove(listener);
}

}  // namespace
}  // namespace engine
