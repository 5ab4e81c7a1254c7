// What the phone's own system does for the app.
#pragma once

#include <functional>
#include <string>

namespace engine {

class NativePlugin {
public:
    // An answer is sent by name (`Object::Send`) to this persistent object. Its argument is a std::string:
    // the JSON text {"Cmd": command, "Msg": answer}.
    static constexpr const char* kReceiver = "CDeviceMsgReceiver";
    static constexpr const char* kAnswerMessage = "HandleDeviceMsg";

    virtual ~NativePlugin() = default;

    virtual void HandleAppMsg(const std::string& command, const std::string& message) = 0;
};

enum class ShareResult { kShared, kNotShared };

class ShareSheet {
public:
    using Answer = std::function<void(ShareResult result, const std::string& target)>;

    virtual ~ShareSheet() = default;

    // The file may be empty.
    virtual void Share(const std::string& text, const std::string& file, Answer answer) = 0;
};

}  // namespace engine
