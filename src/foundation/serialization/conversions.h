// Records as bytes and as text. Input that is not the record asked for throws engine::Error.
#pragma once

#include <string>
#include <string_view>

#include "foundation/serialization/slots.h"

namespace CExtension {

template <class T>
std::string ExToMsgPackBytes(T&& a_tSender) {
    return Packing::ToMsgPack(Packing::Pack(a_tSender));
}

template <class T>
T ExMsgPackBytesToObj(std::string_view a_oSender) {
    return Packing::UnpackRoot<T>(Packing::FromMsgPack(a_oSender));
}

template <class T>
std::string ExToMsgPackBase64Str(T&& a_tSender) {
    return Packing::ToBase64(ExToMsgPackBytes(a_tSender));
}

template <class T>
T ExMsgPackBase64StrToObj(std::string_view a_oSender) {
    return ExMsgPackBytesToObj<T>(Packing::FromBase64(a_oSender));
}

// The slots of a record as a JSON array.
template <class T>
std::string ExToMsgPackJSONStr(T&& a_tSender) {
    return Packing::ToJSON(Packing::Pack(a_tSender));
}

template <class T>
T ExMsgPackJSONStrToObj(std::string_view a_oSender) {
    return Packing::UnpackRoot<T>(Packing::FromJSON(a_oSender));
}

// For records that describe their fields by name, and for lists and dictionaries. The root form is {"Root":
// value}.
template <class T>
std::string ExToJSONStr(const T& a_tSender, bool a_bIsNeedRoot = false, bool a_bIsPretty = false) {
    static_assert(!Packing::SlotRecord<T>, "slots have no names: use ExToMsgPackJSONStr");
    CPackedVal oVal = Packing::Pack(a_tSender);
    return Packing::ToJSON(a_bIsNeedRoot ? Packing::WrapInRoot(std::move(oVal)) : std::move(oVal),
                           a_bIsPretty);
}

template <class T>
T ExJSONStrToObj(std::string_view a_oSender) {
    static_assert(!Packing::SlotRecord<T>, "slots have no names: use ExMsgPackJSONStrToObj");
    return Packing::UnpackRoot<T>(Packing::FromJSON(a_oSender));
}

}  // namespace CExtension
