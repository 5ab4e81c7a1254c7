#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "drive/driver.h"
#include "platform/base/utf8.h"

int main(int argc, char** argv) {
    const app::Options options = app::ParseOptions(
        argc, argv,
        "Pipeloom without a window: one command a line in, one line of JSON out. See docs/testing.md.");
    try {
        drive::Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) {
            std::cout << driver.Execute(line).dump(-1, ' ', false, drive::Json::error_handler_t::replace)
                      << std::endl;
        }
    } catch (const std::exception& error) {
        // As the game's window does once its note is closed, on a start that cannot go on.
        std::fprintf(stderr, "pipeloom-drive: %s\n", engine::Printable(error.what()).c_str());
        return EXIT_FAILURE;
    }
}
