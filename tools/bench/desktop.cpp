// The game in its own loop, on the real clock: how soon it starts, and what it costs at rest. A second thread
// watches it.
#include <future>
#include <thread>

#include <SDL.h>

#include "app/start.h"
#include "bench/measure.h"
#include "bench/trials.h"
#include "framework/core/scene_loader.h"
#include "game/core/records/game_info_storage.h"
#include "platform/base/error.h"
#include "platform/base/threads.h"
#include "platform/host/desktop_host.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kTimeToSettle = 5s;
constexpr auto kTimeAtRest = 5s;
constexpr double kPatience = 30'000;

// Runs `work` at the start of the next frame.
template <class Work>
auto OnMainThread(Work work) {
    const auto task = std::make_shared<std::packaged_task<decltype(work())()>>(work);
    auto result = task->get_future();
    engine::PostToMainThread([task] { (*task)(); });
    return result.get();
}

// The start of the frame after the first that shows the scene, so up to a frame too late.
double TimeWhenShown(const std::string& scene) {
    const double deadline = WallTime() + kPatience;
    while (OnMainThread([] { return engine::scenes::Active()->Name(); }) != scene) {
        if (WallTime() > deadline) {
            throw engine::Error(scene + " did not come");
        }
    }
    return OnMainThread(WallTime);
}

double PercentOfCore() {
    std::this_thread::sleep_for(kTimeToSettle);
    const double start = WallTime();
    const double busy = TimeOf(ProcessTime, [] { std::this_thread::sleep_for(kTimeAtRest); });
    return 100 * busy / (WallTime() - start);
}

void OpenLargestLevel() {
    CGameInfoStorage::Inst().SetupPlayLevelInfo(0, EPlayMode::NORM, 4, 4);
    CSceneLoader::Inst().LoadScene(KCDefine::B_SCENE_N_GAME);
}

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

Figures Watch(const std::string& first_scene) {
    Figures figures;
    figures["@first frame"] = TimeWhenShown(first_scene);
    figures["@title"] = TimeWhenShown(KCDefine::B_SCENE_N_TITLE);
    figures["rest title"] = PercentOfCore();
    OnMainThread(OpenLargestLevel);
    TimeWhenShown(KCDefine::B_SCENE_N_GAME);
    figures["rest board"] = PercentOfCore();
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    figures["rest minimised"] = PercentOfCore();
    return figures;
}

}  // namespace

Figures Desktop(const app::Options& options) {
    std::packaged_task<Figures(const std::string&)> watch(Watch);
    std::future<Figures> figures = watch.get_future();
    std::jthread watcher;
    engine::RunOnDesktop(
        options.device,
        {.title = "Pipeloom", .icon_path = "Images/Global/G_Icon", .is_playable = app::IsPlayable}, [&] {
            watcher = std::jthread([&] {
                watch(options.first_scene);
                Push({.type = SDL_QUIT});
            });
            app::Start(options.first_scene);
        });
    return figures.get();
}

}  // namespace bench
