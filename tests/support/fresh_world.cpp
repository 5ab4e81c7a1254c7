#include "support/fresh_world.h"

#include <cstdlib>
#include <ctime>

#include "platform/base/per_run.h"
#include "platform/storage/disk.h"

extern char** environ;

namespace test {
namespace {

std::vector<std::string> Environment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        variables.emplace_back(*variable);
    }
    return variables;
}

// Each is "NAME=value".
void Restore(const std::vector<std::string>& variables) {
    for (const std::string& variable : Environment()) {
        unsetenv(variable.substr(0, variable.find('=')).c_str());
    }
    for (const std::string& variable : variables) {
        const std::size_t equals = variable.find('=');
        setenv(variable.substr(0, equals).c_str(), variable.c_str() + equals + 1, 1);
    }
    tzset();
}

}  // namespace

void FreshWorld::OnTestStart(const testing::TestInfo& /*test*/) {
    environment_ = Environment();
}

void FreshWorld::OnTestEnd(const testing::TestInfo& /*test*/) {
    // A test may have used the engine without a runtime, which would have ended the run.
    engine::EndRun();
    engine::SetDisk(nullptr);
    Restore(environment_);
}

}  // namespace test
