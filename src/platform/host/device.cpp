/*
 * Answers questions about the phone from one process-wide state that `Configure` fills. Some
 * answers are the host's settings, others are fixed because a desktop plays the phone. Vibrating
 * and asking for permission leave only a log entry, and quitting sets a flag that the host's loop
 * reads.
 */
#include "platform/host/device.h"

#include <algorithm>

#include <sys/utsname.h>

#include "platform/assets/resources.h"
#include "platform/base/lasting.h"
#include "platform/base/log.h"
#include "platform/host/locale.h"

namespace engine::device {
namespace {

struct Phone {
    DeviceSettings settings;
    Locale locale;
    DeviceRequests requests;
    std::vector<std::string> opened_urls;
    bool quit_requested = false;
};

const DeviceSettings& Settings() {
    return Lasting<Phone>().settings;
}

bool IsSafeToOpen(std::string_view url) {
    const bool is_known =
        url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    // Refuses spaces, tabs, line breaks and other control characters. The unsigned type keeps
    // UTF-8 bytes from 0x80 up from comparing as negative.
    return is_known && std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

void Configure(DeviceSettings settings) {
    // Has to come before the move below, which takes the folder list away.
    resources::SetFolders(settings.asset_dirs);
    // Replaces the whole state, so the quit flag, the requests and the opened addresses start
    // afresh too.
    Lasting<Phone>() = {std::move(settings), SystemLocale()};
}

Platform GetPlatform() {
    return Platform::kAndroid;
}

SystemInfo GetSystemInfo() {
    // Zeroed first, so the names are empty strings should `uname` fail.
    utsname system{};
    uname(&system);
    return {system.machine, Settings().graphics_name, "SDL2",
            std::string(system.sysname) + ' ' + system.release};
}

Int2 ScreenSize() {
    return Settings().screen;
}

Box SafeArea() {
    return {{0, 0}, ScreenSize()};
}

float Dpi() {
    // Every screen just holds one of 720 x 1280 pixels at 320 dpi, so a banner takes the same share of the
    // layout.
    const Vec2 fit = Vec2(ScreenSize()) / Vec2(720, 1280);
    // At 1080 x 2400 the ratios are 1.5 and 1.875; the smaller one wins and gives 480 dpi.
    return 320 * std::min(fit.x, fit.y);
}

int RefreshRate() {
    return Settings().refresh_rate;
}

Language SystemLanguage() {
    return Lasting<Phone>().locale.language;
}

std::string Country() {
    return Lasting<Phone>().locale.country;
}

std::string AppId() {
    return Settings().app_id;
}

std::string PersistentDataPath() {
    return Settings().data_dir;
}

std::string AppDataPath() {
    // The last asset folder counts, or the working directory when there is none.
    return Settings().asset_dirs.empty() ? "." : Settings().asset_dirs.back();
}

std::string ServicesPath() {
    return Settings().services_dir;
}

// A desktop grants every permission unasked, and has nothing to vibrate.
bool HasPermission(std::string_view) {
    return true;
}

void RequestPermission(std::string_view permission) {
    Log(LogType::kMessage, "permission asked: " + std::string(permission));
}

bool CanVibrate() {
    return true;
}

void Vibrate() {
    Log(LogType::kMessage, "vibrate");
}

void OpenUrl(const std::string& url) {
    if (!IsSafeToOpen(url)) {
        Log(LogType::kWarning, "not opened, since it is no http, https or mailto address: " + url);
        return;
    }
    // Recorded even when the host has set no opener, so `OpenedUrls` lists each accepted address.
    Lasting<Phone>().opened_urls.push_back(url);
    if (Settings().open_url) {
        Settings().open_url(url);
    }
}

const std::vector<std::string>& OpenedUrls() {
    return Lasting<Phone>().opened_urls;
}

DeviceRequests& Requests() {
    return Lasting<Phone>().requests;
}

void Quit() {
    // Nothing stops at once: the frame in progress runs to its end. The flag stays set until the
    // next `Configure`.
    Lasting<Phone>().quit_requested = true;
}

bool QuitRequested() {
    return Lasting<Phone>().quit_requested;
}

}  // namespace engine::device
