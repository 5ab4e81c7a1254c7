// Every test begins where a new process would, whatever the test before it did: its run of the engine is
// ended, the real disk is back, and the environment is as it was.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test {

class FreshWorld : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override;
    // After the fixture is gone, so that it sees what the fixture's teardown left.
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    std::vector<std::string> environment_;
};

}  // namespace test
