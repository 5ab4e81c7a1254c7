#include <iostream>

#include "drive/driver.h"

int main(int argc, char** argv) {
    drive::Driver driver(app::ParseOptions(
        argc, argv,
        "Pipeloom without a window: one command a line in, one line of JSON out. See docs/testing.md."));
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << driver.Execute(line).dump(-1, ' ', false, drive::Json::error_handler_t::replace)
                  << std::endl;
    }
}
