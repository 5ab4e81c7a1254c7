#pragma once

#include <map>
#include <string>

#include "framework/core/posting_singleton.h"

// Hands each answer of the native plugin to the one callback that waits for that command.
class CDeviceMsgReceiver : public CPostingSingleton<CDeviceMsgReceiver> {
public:
    using MsgCallback = std::function<void(const std::string& a_oCmd, const std::string& a_oMsg)>;

    // Dropped while another waits for the command.
    void AddCallback(const std::string& a_oKey, MsgCallback a_oCallback);
    void RemoveCallback(const std::string& a_oKey);

    // From any thread. Throws engine::Error for text that is not a JSON object of texts.
    void HandleDeviceMsg(const std::string& a_oMsg);

    void OnMessage(std::string_view a_oName, const std::any& a_oArg) override;

private:
    std::map<std::string, MsgCallback> m_oCallbackDict;
};
