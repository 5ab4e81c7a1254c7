// A trial is one launch of the game, in a process and a data folder of its own.
#pragma once

#include <map>
#include <string>

#include "app/options.h"

namespace bench {

// A name that starts with "@" holds a moment on the wall clock; it is reported as the time since the launch.
using Figures = std::map<std::string, double>;

Figures Dragging(const app::Options& options);
Figures Screens(const app::Options& options);
Figures ManyLevels(const app::Options& options);
Figures Teardown(const app::Options& options);
Figures Encoding(const app::Options& options);
Figures Desktop(const app::Options& options);

// How late the cloud answers, in seconds, when the thanks for a purchase wait for it.
inline constexpr double kLateCloud = 3;
// Part of Screens: virtual seconds from the tap on BuyBtn to the thanks.
double ThanksWithLateCloud(const app::Options& options);

// Each figure against its budget. Rows whose trial was not run are left out.
void PrintTable(const Figures& figures);

}  // namespace bench
