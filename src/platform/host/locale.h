#pragma once

#include <string>
#include <string_view>

#include "platform/host/device.h"

namespace engine {

struct Locale {
    Language language = Language::kUnknown;
    std::string country;
};

// "ko_KR.UTF-8" is Korean and "KR". It is read as text, so the locale need not be installed.
Locale ParseLocale(std::string_view name);

// From LC_ALL, then LANG.
Locale SystemLocale();

}  // namespace engine
