/*
 * Sends named messages with parameters to objects. A broadcast to all loaded scenes goes scene by
 * scene, then root by root, and ends in the object overload, which drops null objects and empty
 * names.
 */
#include "foundation/scene/messages.h"

namespace CExtension {

void ExSendMsg(engine::Object* a_oSender, std::string_view a_oMsg, const std::any& a_oParams) {
    if (a_oSender && !a_oMsg.empty()) {
        a_oSender->Send(a_oMsg, a_oParams);
    }
}

void ExBroadcastMsg(engine::Object* a_oSender, std::string_view a_oMsg, const std::any& a_oParams) {
    if (a_oSender && !a_oMsg.empty()) {
        a_oSender->Broadcast(a_oMsg, a_oParams);
    }
}

void ExBroadcastMsg(const engine::Scene* a_oSender, std::string_view a_oMsg, const std::any& a_oParams) {
    // A copy: a receiver may add roots.
    for (engine::Object* oRoot : a_oSender ? a_oSender->Roots() : std::vector<engine::Object*>()) {
        // A null scene gives an empty list, so nothing is sent.
        ExBroadcastMsg(oRoot, a_oMsg, a_oParams);
    }
}

}  // namespace CExtension

void CFunc::BroadcastMsg(std::string_view a_oMsg, const std::any& a_oParams) {
    for (const engine::Scene* oScene : engine::scenes::Loaded()) {
        CExtension::ExBroadcastMsg(oScene, a_oMsg, a_oParams);
    }
}
