/*
 * Gives typed access to a packed value, and wraps one for the JSON root form. Get insists on the
 * wanted type, while GetOrEmpty also takes nil, so a nil text, array or map reads as empty but a
 * nil bool or number throws.
 */
#include "foundation/serialization/packed_val.h"

#include <array>

#include <fmt/core.h>

#include "platform/base/error.h"

namespace {

// In the order of CPackedVal::Data.
constexpr std::array<const char*, std::variant_size_v<CPackedVal::Data>> kTypeNames{
    "nil",      "a bool",   "an integer",
    "a number", "a number", "a text",
    "an array", "a map",    "a value of an unknown type"};

template <class T>
const T& Get(const CPackedVal& a_oVal) {
    if (const T* oData = std::get_if<T>(&a_oVal.m_oData)) {
        return *oData;
    }
    // An empty value is made just to learn the index of T, which picks its name from kTypeNames.
    const std::size_t nWanted = CPackedVal::Data(std::in_place_type<T>).index();
    throw engine::Error(
        fmt::format("found {} where {} should be", kTypeNames[a_oVal.m_oData.index()], kTypeNames[nWanted]));
}

template <class T>
const T& GetOrEmpty(const CPackedVal& a_oVal) {
    // Static because a reference to it is returned and has to outlive the call.
    static const T tEmpty;
    return a_oVal.IsNil() ? tEmpty : Get<T>(a_oVal);
}

}  // namespace

bool CPackedVal::AsBool() const {
    return Get<bool>(*this);
}

std::int64_t CPackedVal::AsInt(std::int64_t a_nMin, std::int64_t a_nMax) const {
    const std::int64_t nVal = Get<std::int64_t>(*this);
    // Both limits are themselves allowed: for an 8-bit field 127 passes and 128 throws.
    if (nVal < a_nMin || nVal > a_nMax) {
        throw engine::Error(fmt::format("{} is out of range for its field", nVal));
    }
    return nVal;
}

double CPackedVal::AsNumber() const {
    if (const auto* oInt = std::get_if<std::int64_t>(&m_oData)) {
        return static_cast<double>(*oInt);
    }
    const auto* oFloat = std::get_if<float>(&m_oData);
    // A float widens to double without loss. What is left is either a double or an error from Get.
    return oFloat ? *oFloat : Get<double>(*this);
}

const std::string& CPackedVal::AsStr() const {
    return GetOrEmpty<std::string>(*this);
}

const CPackedVal::Array& CPackedVal::AsArray() const {
    return GetOrEmpty<Array>(*this);
}

const CPackedVal::Map& CPackedVal::AsMap() const {
    return GetOrEmpty<Map>(*this);
}

CPackedVal Packing::WrapInRoot(CPackedVal a_oVal) {
    CPackedVal::Map oRoot;
    oRoot.emplace_back(CPackedVal{std::string("Root")}, std::move(a_oVal));
    return {std::move(oRoot)};
}
