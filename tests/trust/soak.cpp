/*
 * Runs test work in forked copies of the process and turns the way each ends into a bool or a
 * short text. StartChild hands back a pid, which goes to either EndsWell or EndingOf, since a
 * child can be reaped only once. The environment sets the length and seed of the runs.
 */
#include "trust/soak.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/core/scene_names.h"
#include "platform/base/error.h"

namespace trust {

bool IsLongForm() {
    return std::getenv("PIPELOOM_SOAK") != nullptr;
}

int Rounds(int short_form, int long_form) {
    return IsLongForm() ? long_form : short_form;
}

std::uint32_t Seed() {
    const char* text = std::getenv("PIPELOOM_SEED");
    // A variable that is set but holds no leading number makes stoul throw.
    return text ? std::stoul(text) : 1;
}

void Figure(const std::string& name, long count) {
    std::printf("figure: %ld %s\n", count, name.c_str());
}

app::Options PhoneIn(const test::TempDir& folder) {
    return {{.app_id = "com.pipeloom.game",
             .data_dir = folder.Path() / "phone",
             .services_dir = folder.Path() / "services",
             .asset_dirs = {folder.Path() / "assets", test::BuildDir() / "assets"}},
            KCDefine::B_SCENE_N_INIT};
}

pid_t StartChild(const std::function<void()>& work) {
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        throw engine::Error("cannot start a process");
    }
    if (child == 0) {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        // The copy inherits the results recorded so far: with 2 before the fork, it ends well only
        // if there are still 2 after `work`.
        const int parents_failures = result.total_part_count();
        try {
            work();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // Exiting here keeps the child from returning into the parent's test run.
        std::exit(result.total_part_count() == parents_failures ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    return child;
}

bool EndsWell(pid_t child) {
    int status = 0;
    // Blocks without limit; `status` means something only once waitpid has returned the child.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

std::string EndingOf(pid_t child, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Reaps the killed child, which would otherwise stay a zombie.
            waitpid(child, &status, 0);
            return "hangs";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFSIGNALED(status)) {
        return "ends by signal " + std::to_string(WTERMSIG(status));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS ? "" : "fails";
}

}  // namespace trust
