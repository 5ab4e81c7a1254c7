// Runs a scenario file: the driver's commands, and a few of its own that work between launches.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>

#include "drive/driver_process.h"
#include "drive/words.h"
#include "platform/base/error.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

fs::path MakeTempDir() {
    std::string pattern = fs::temp_directory_path() / "pipeloom-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so the string must be writable and holds the
    // real path afterwards.
    if (!mkdtemp(pattern.data())) {
        throw engine::Error("cannot make " + pattern);
    }
    return pattern;
}

class Scenario {
public:
    Scenario() { fs::create_directory(folder_ / "assets"); }
    ~Scenario() {
        // Members outlive the destructor's body, so without this reset the folder would be removed
        // while the app still had it in use. The error code keeps remove_all from throwing out of
        // a destructor.
        app_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    void RunFile(const fs::path& file) {
        std::ifstream lines(file);
        if (!lines) {
            throw engine::Error(file.string() + ": cannot be read");
        }
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number) {
            try {
                Run(line, file.parent_path());
            } catch (const std::exception& error) {
                throw engine::Error(file.string() + ':' + std::to_string(number) + ": " + line + "\n    " +
                                    error.what());
            }
        }
    }

    // An error that was logged and not expected fails the launch.
    void End(bool kills = false) {
        if (app_) {
            // Asked before the app goes, on a kill as well, since nobody can answer afterwards. A
            // kill leaves out only the Quit.
            app_->Do("expect clean");
            if (!kills) {
                app_->Quit();
            }
            app_.reset();
        }
    }

private:
    void Run(const std::string& line, const fs::path& here) {
        Words words(line);
        // An empty line is treated as a comment.
        const std::string name = words.IsEmpty() ? "#" : words.Word("a command");
        if (name == "launch") {
            Launch(words);
        } else if (name == "quit" || name == "kill") {
            End(name == "kill");
        } else if (name == "include") {
            // Paths are relative to the file that names them, not to the working directory.
            RunFile(here / words.Rest());
        } else if (name == "assets") {
            fs::copy(here / words.Rest(), folder_ / "assets", fs::copy_options::recursive);
        } else if (name == "write") {
            Write(words);
        } else if (!name.starts_with('#')) {
            if (!app_) {
                throw engine::Error("the app has not been launched");
            }
            app_->Do(line);
        }
    }

    void Launch(Words& words) {
        // A launch while the app runs first ends it as "quit" does, with the same check for
        // errors.
        End();
        std::map<std::string, std::string> settings{
            {"phone", "phone"}, {"locale", "en_US"}, {"screen", "720x1280"}, {"scene", "00.InitScene"}};
        while (!words.IsEmpty()) {
            const std::string word = words.Word("a setting");
            const std::string key = word.substr(0, word.find('='));
            // Without a "=" the key is the whole word, so "screen" alone is refused just as an
            // unknown key is.
            if (!settings.contains(key) || key == word) {
                throw engine::Error("unknown setting \"" + word + '"');
            }
            settings[key] = word.substr(key.size() + 1);
        }
        // The phone's name picks the data folder, so a relaunch with the same phone finds its old
        // data and another phone has its own. The services folder is shared by all phones.
        app_.emplace(std::vector<std::string>{"--data-dir", folder_ / settings["phone"], "--services-dir",
                                              folder_ / "services", "--assets", folder_ / "assets",
                                              "--screen", settings["screen"], "--scene", settings["scene"]},
                     settings["locale"]);
    }

    void Write(Words& words) const {
        const fs::path file = folder_ / words.Word("FILE");
        fs::create_directories(file.parent_path());
        // Appends, so several "write" lines build up one file, a line each.
        std::ofstream(file, std::ios::app) << words.Rest() << '\n';
    }

    fs::path folder_ = MakeTempDir();
    std::optional<DriverProcess> app_;
};

}  // namespace
}  // namespace drive

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: pipeloom-scenario FILE\ndocs/testing.md describes the file.\n";
        return 2;
    }
    try {
        drive::Scenario scenario;
        scenario.RunFile(argv[1]);
        // The destructor drops the app without asking about errors, so the last launch has to be
        // ended here to be checked.
        scenario.End();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
