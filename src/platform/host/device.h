// The phone that the host stands in for.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace engine {

enum class Platform { kAndroid, kIos, kMacEditor, kWindowsEditor };

// The numbers are kept in save files. Those from 0 to 41 are languages.
enum class Language { kEnglish = 10, kKorean = 23, kThai = 36, kUnknown = 42 };

// Its English name: "Korean", or "Unknown".
const char* NameOf(Language language);

struct SystemInfo {
    std::string processor;
    std::string graphics_name;
    std::string graphics_type;
    std::string operating_system;
};

// What the app asks the phone for. The desktop acts on none of it.
struct DeviceRequests {
    int quality_level = 0;
    bool apply_expensive_changes = false;
    bool multi_touch = false;
    bool never_sleep = false;
};

// What a host makes the phone out to be.
struct DeviceSettings {
    std::string app_id;
    std::string data_dir;
    std::string services_dir;
    // Searched in this order; the last holds the built assets.
    std::vector<std::string> asset_dirs;
    Int2 screen{720, 1280};
    int refresh_rate = 60;
    std::string graphics_name = "software";
    // Without it, a URL is only recorded.
    std::function<void(const std::string&)> open_url;
};

namespace device {

Platform GetPlatform();
SystemInfo GetSystemInfo();

// In pixels. It does not change while the app runs: the window scales the screen.
Int2 ScreenSize();
// In pixels from the bottom left.
Box SafeArea();
float Dpi();
int RefreshRate();

// Both come from the locale. The country is two capitals, or empty.
Language SystemLanguage();
std::string Country();

std::string AppId();
// Neither ends in "/".
std::string PersistentDataPath();
std::string AppDataPath();
// Where the stand-in services keep what a server would.
std::string ServicesPath();

bool HasPermission(std::string_view permission);
void RequestPermission(std::string_view permission);

bool CanVibrate();
void Vibrate();

// Only http, https and mailto, and never through a shell. Anything else is refused with a warning.
void OpenUrl(const std::string& url);

DeviceRequests& Requests();

// The app ends after this frame.
void Quit();

// For the hosts. Language and country are read from the locale variables here.
void Configure(DeviceSettings settings);
bool QuitRequested();
// What `OpenUrl` has accepted, oldest first.
const std::vector<std::string>& OpenedUrls();

}  // namespace device
}  // namespace engine
