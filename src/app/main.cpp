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
        engine::RunOnDesktop(
            options.device,
            {.title = "Pipeloom", .icon_path = "Images/Global/G_Icon", .is_playable = app::IsPlayable},
            [&] { app::Start(options.first_scene); });
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pipeloom: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
