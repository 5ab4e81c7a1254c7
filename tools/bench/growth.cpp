// What grows as the player goes on: memory, and the time that it takes to encode the progress.
#include <fmt/core.h>

#include "bench/measure.h"
#include "bench/timed_game.h"
#include "bench/trials.h"
#include "foundation/serialization/conversions.h"
#include "game/core/levels/level_info_table.h"
#include "game/core/records/game_info_storage.h"

namespace bench {
namespace {

constexpr std::size_t kLevelsPlayed = 200;
// The first so many fill the caches. Memory comes and goes with the pictures in them, so the median of the
// next so many is compared with that of the last.
constexpr int kStretch = 50;
constexpr int kEncodings = 101;

// Counted from 1, as the driver does.
struct Stage {
    int chapter;
    int stage;
    int levels;
};

std::vector<Stage> AllStages() {
    std::vector<Stage> stages;
    for (const auto& [chapter, counts] : CLevelInfoTable::Inst().NumLevelInfosDictContainer()) {
        for (const auto& [stage, levels] : counts) {
            stages.push_back({chapter + 1, stage + 1, levels});
        }
    }
    return stages;
}

double EncodingTime() {
    std::vector<double> times;
    for (int i = 0; i < kEncodings; ++i) {
        times.push_back(TimeOf(
            ThreadTime, [] { CExtension::ExToMsgPackBase64Str(CGameInfoStorage::Inst().GameInfo()); }));
    }
    return Percentile(times, 50);
}

// Clears that share of every stage, and tells how many levels that makes.
double Clear(drive::Driver& driver, double share) {
    for (const auto& [chapter, stage, levels] : AllStages()) {
        driver.Do(fmt::format("set cleared {} {} {}", chapter, stage, static_cast<int>(levels * share)));
    }
    return CGameInfoStorage::Inst().GameInfo().m_oClearInfoDict.size();
}

}  // namespace

// The first level of every stage, then the second of each, and so on, each up to its result.
Figures ManyLevels(const app::Options& options) {
    TimedGame game(options);
    game.Do({"service ads refuses", "until 02.TitleScene"});
    const std::vector<Stage> stages = AllStages();
    std::vector<double> memory;
    for (std::size_t i = 0; i < kLevelsPlayed; ++i) {
        const Stage& stage = stages[i % stages.size()];
        game.Do({fmt::format("play {} {} {}", stage.chapter, stage.stage, i / stages.size() + 1), "solve",
                 "until ResultPopup", "wait 0.3"});
        memory.push_back(Memory());
    }
    const double early = Percentile({memory.begin() + kStretch, memory.begin() + 2 * kStretch}, 50);
    const double late = Percentile({memory.end() - kStretch, memory.end()}, 50);
    return {{"peak memory", PeakMemory()}, {"memory growth", late - early}};
}

Figures Encoding(const app::Options& options) {
    drive::Driver driver(options);
    driver.Do("until 02.TitleScene");
    const double few = Clear(driver, 0.25);
    const double time_for_few = EncodingTime();
    const double all = Clear(driver, 1);
    const double time_for_all = EncodingTime();
    return {{"encode", time_for_all}, {"encode growth", (time_for_all / all) / (time_for_few / few)}};
}

}  // namespace bench
