#pragma once

#include <mutex>
#include <string>

namespace engine::local {

// A few words that belong to this device and last across launches, in a folder that only its user may open.
// Where the disk fails, they last for this launch. May be used from any thread.
class DeviceNote {
public:
    explicit DeviceNote(const std::string& name);

    // Empty when there is none.
    std::string Get() const;
    void Set(const std::string& text);

private:
    const std::string path_;
    mutable std::mutex mutex_;
    std::string text_;
};

// 128 random bits in hexadecimal.
std::string RandomKey();

}  // namespace engine::local
