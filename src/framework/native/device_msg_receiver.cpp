/*
 * Receives the native plugin's answers, JSON objects with a "Cmd" and a "Msg", and hands each
 * message to the callback registered for its command. The answer is checked at once, but the
 * callback runs from a posted call and is used up by it.
 */
#include "framework/native/device_msg_receiver.h"

#include <nlohmann/json.hpp>

#include "platform/base/error.h"
#include "platform/services/native.h"

// A missing key reads as an empty text. The check comes first because value() would throw the JSON
// library's own error for another type.
static std::string TextOf(const nlohmann::json& a_oReply, const std::string& a_oKey) {
    if (a_oReply.contains(a_oKey) && !a_oReply[a_oKey].is_string()) {
        throw engine::Error("the " + a_oKey + " of the native plugin's answer is not a text");
    }
    return a_oReply.value(a_oKey, "");
}

void CDeviceMsgReceiver::AddCallback(const std::string& a_oKey, MsgCallback a_oCallback) {
    // Does nothing when the key already has a callback; the first one stays until it is answered
    // or removed.
    m_oCallbackDict.try_emplace(a_oKey, std::move(a_oCallback));
}

void CDeviceMsgReceiver::RemoveCallback(const std::string& a_oKey) {
    m_oCallbackDict.erase(a_oKey);
}

void CDeviceMsgReceiver::HandleDeviceMsg(const std::string& a_oMsg) {
    // With exceptions off, malformed text gives a discarded value, which the check below refuses
    // along with arrays and plain values.
    const auto oReply = nlohmann::json::parse(a_oMsg, nullptr, false);
    if (!oReply.is_object()) {
        throw engine::Error("the native plugin's answer is not a JSON object");
    }
    const std::string oCmd = TextOf(oReply, "Cmd");
    const std::string oMsg = TextOf(oReply, "Msg");

    // The callback is looked up when this runs, so one removed in the meantime is not called, and
    // an answer that nobody waits for is dropped.
    Post("DeviceMRHandleMsgCallback_" + oCmd, [this, oCmd, oMsg] {
        // Taken out first, so that the callback may send the same command again.
        if (auto oEntry = m_oCallbackDict.extract(oCmd)) {
            CFunc::Invoke(oEntry.mapped(), oCmd, oMsg);
        }
    });
}

void CDeviceMsgReceiver::OnMessage(std::string_view a_oName, const std::any& a_oArg) {
    if (a_oName == engine::NativePlugin::kAnswerMessage) {
        HandleDeviceMsg(std::any_cast<const std::string&>(a_oArg));
    }
}
