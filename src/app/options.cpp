/*
 * Turns the command line into the device settings and the name of the first scene. ParseOptions
 * fills in defaults, lets the parser overwrite them, and only then derives the values that depend
 * on others: the services' folder from the data folder, and the asset search list from --assets
 * and the built assets. Bad input ends the process here, so a caller that gets Options back has
 * values that passed the checks.
 */
#include "app/options.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "framework/core/scene_names.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppId = "com.pipeloom.game";
// Differs from the EXIT_FAILURE that main returns, so a script can tell a wrong option from a
// failed run.
constexpr int kUsageError = 2;
constexpr int kMinScreenSide = 120;
constexpr int kMaxScreenSide = 8192;

// An empty XDG_DATA_HOME counts as unset. Without HOME as well, the result is ./.local/share,
// relative to the working directory.
std::string DefaultDataDir() {
    if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home) {
        return data_home;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

// Beside the program in a build tree, and under share/ once it is installed.
std::string BuiltAssetDir() {
    // Passing an error code keeps the filesystem calls from throwing: an unreadable link gives an
    // empty path, and a failed folder test counts as false.
    std::error_code unknown;
    const fs::path folder = fs::read_symlink("/proc/self/exe", unknown).parent_path();
    return fs::is_directory(folder / "assets", unknown) ? folder / "assets" : folder / INSTALLED_ASSET_DIR;
}

// The trailing %c catches leftovers: 720x1280 converts two fields and passes, 720x1280px converts
// three and is refused, and 720 converts one. %5d reads at most five characters, so a long number
// cannot overflow an int. Both limits are inclusive.
engine::Int2 ParseScreen(const std::string& text) {
    engine::Int2 size;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
        std::min(size.x, size.y) < kMinScreenSide || std::max(size.x, size.y) > kMaxScreenSide) {
        throw CLI::ValidationError("--screen", "expected WxH with sides from " +
                                                   std::to_string(kMinScreenSide) + " to " +
                                                   std::to_string(kMaxScreenSide) + ", not \"" + text + '"');
    }
    return size;
}

}  // namespace

Options ParseOptions(int argc, const char* const* argv, const std::string& description) {
    Options options{{.app_id = kAppId, .data_dir = DefaultDataDir()}, KCDefine::B_SCENE_N_INIT};
    engine::DeviceSettings& device = options.device;
    std::string own_assets;

    CLI::App parser(description, fs::path(argv[0]).filename());
    parser.set_version_flag("--version", "Pipeloom " PIPELOOM_VERSION);
    parser
        .add_option("--data-dir", device.data_dir,
                    "Where the saves' folder lies [$XDG_DATA_HOME or ~/.local/share]")
        ->option_text("DIR");
    parser
        .add_option("--services-dir", device.services_dir,
                    "The folder that holds services.db, where the stand-in services keep their state\n"
                    "[com.pipeloom.game.services beside the saves' folder]")
        ->option_text("DIR");
    parser.add_option("--assets", own_assets, "Searched before the built assets, file by file")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    parser
        .add_option_function<std::string>(
            "--screen", [&](const std::string& text) { device.screen = ParseScreen(text); },
            "The phone's screen in pixels [720x1280]")
        ->option_text("WxH");
    parser
        .add_option("--scene", options.first_scene,
                    "The scene to open first, when working on one [00.InitScene]. The boot chain's\n"
                    "(00.InitScene, 01.*) and 03.GameScene, which is given no level, lead to\n"
                    "02.TitleScene. Another in Scenes/ of the assets, as 00.SampleScene, opens after\n"
                    "the boot if it has a scene manager, and at once if not")
        ->option_text("NAME");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The parser prints its message and returns 0 for --help and --version; other results
        // become kUsageError. The error thrown by ParseScreen arrives here too, since its callback
        // runs inside parse.
        std::exit(parser.exit(error) == 0 ? EXIT_SUCCESS : kUsageError);
    }

    // Must follow parsing so that it sees --data-dir: /saves gives
    // /saves/com.pipeloom.game.services.
    if (device.services_dir.empty()) {
        device.services_dir = fs::path(device.data_dir) / (std::string(kAppId) + ".services");
    }
    if (!own_assets.empty()) {
        device.asset_dirs.push_back(own_assets);
    }
    // Added last, so the player's own folder comes earlier in the search and its files win.
    device.asset_dirs.push_back(BuiltAssetDir());
    return options;
}

}  // namespace app
