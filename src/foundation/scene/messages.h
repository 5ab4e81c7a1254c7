// Calls by name, which arrive at Component::OnMessage. Nobody has to answer; an empty name sends nothing.
#pragma once

#include <any>
#include <string_view>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace CExtension {

// To the object's own components.
void ExSendMsg(engine::Object* a_oSender, std::string_view a_oMsg, const std::any& a_oParams = {});

// Also to all that lies below.
void ExBroadcastMsg(engine::Object* a_oSender, std::string_view a_oMsg, const std::any& a_oParams = {});
void ExBroadcastMsg(const engine::Scene* a_oSender, std::string_view a_oMsg, const std::any& a_oParams = {});

}  // namespace CExtension

namespace CFunc {

// To every loaded scene.
void BroadcastMsg(std::string_view a_oMsg, const std::any& a_oParams = {});

}  // namespace CFunc
