// The fuzzer's own check of what the game writes: were it to take any bytes for text, it would find nothing.
#include "trust/utf8_check.h"

#include <gtest/gtest.h>

namespace trust {
namespace {

TEST(Utf8Check, FindsTheFirstByteThatIsNotText) {
    const struct {
        std::string text;
        std::size_t at;
    } cases[] = {
        {"", std::string::npos},
        {"plain, 코인 500개, เหรียญ, \xF0\x9F\x8E\x81", std::string::npos},
        {"table \"v$\x8a"
         "6\"",
         9},                        // a byte that continues nothing
        {"ab\xC0\x80", 2},          // an overlong form
        {"ab\xED\xA0\x80", 2},      // a surrogate
        {"ab\xF4\x90\x80\x80", 2},  // past U+10FFFF
        {"ab\xEC\xBD", 2},          // cut short at the end
        {"ab\xEC\xBD"
         "x",
         2},  // cut short in the middle
        {"\xFF", 0},
    };
    for (const auto& [text, at] : cases) {
        EXPECT_EQ(FindNonUtf8(text), at) << AroundByte(text, 0);
    }
}

TEST(Utf8Check, ShowsTheBytesAroundAsText) {
    EXPECT_EQ(AroundByte("its table \"v$\x8a"
                         "6\" ends",
                         12),
              "its table \"v$\\x8a6\" ends");
}

}  // namespace
}  // namespace trust
