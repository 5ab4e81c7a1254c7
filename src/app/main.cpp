#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/options.h"
#include "app/start.h"
#include "platform/host/desktop_host.h"

int main(int argc, char** argv) {
    const app::Options options = app::ParseOptions(
        argc, argv, "Pipeloom: join each pair of coloured dots until the paths fill the board.");
    try {
        // A script can tell a start that could not go on from the player's own quit.
        const engine::Ending ending = engine::RunOnDesktop(
            options.device,
            {.title = "Pipeloom", .icon_path = "Images/Global/G_Icon", .is_playable = app::IsPlayable},
            [&] { app::Start(options.first_scene); });
        return ending == engine::Ending::kQuit ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pipeloom: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
