// One policy for every list and dictionary: adding never duplicates, a lookup that misses gives the caller's
// default, and a search that misses gives -1.
#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/geometry.h"

template <class T>
concept Dictionary = requires {
    typename T::mapped_type;
};

template <class T>
concept Indexable = !Dictionary<T> && requires(const T& a_oList) {
    std::size(a_oList);
    a_oList[0];
};

namespace CAccessExtension {

// Text and collections are valid when they are not empty.
template <class T>
requires requires(const T& a_oSender) {
    a_oSender.empty();
}
constexpr bool ExIsValid(const T& a_oSender) {
    return !a_oSender.empty();
}

template <Indexable T>
constexpr bool ExIsValidIdx(const T& a_oSender, int a_nIdx) {
    return a_nIdx >= 0 && a_nIdx < std::ssize(a_oSender);
}

// The sender is a list of rows.
template <Indexable T>
constexpr bool ExIsValidIdx(const T& a_oSender, engine::Int2 a_stIdx) {
    return ExIsValidIdx(a_oSender, a_stIdx.y) && ExIsValidIdx(a_oSender[a_stIdx.y], a_stIdx.x);
}

template <class T, class TVal>
constexpr bool ExIsContains(const T& a_oSender, const TVal& a_tVal) {
    return std::find(std::begin(a_oSender), std::end(a_oSender), a_tVal) != std::end(a_oSender);
}

template <Indexable T>
typename T::value_type ExGetVal(const T& a_oSender, int a_nIdx, const typename T::value_type& a_tDefVal) {
    return ExIsValidIdx(a_oSender, a_nIdx) ? a_oSender[a_nIdx] : a_tDefVal;
}

template <Dictionary T>
typename T::mapped_type ExGetVal(const T& a_oSender, const typename T::key_type& a_tKey,
                                 const typename T::mapped_type& a_tDefVal) {
    const auto oFound = a_oSender.find(a_tKey);
    return oFound == a_oSender.end() ? a_tDefVal : oFound->second;
}

}  // namespace CAccessExtension

namespace CExtension {

template <Indexable T, class TCompare>
constexpr int ExFindVal(const T& a_oSender, TCompare a_oCompare) {
    const auto oFound = std::find_if(std::begin(a_oSender), std::end(a_oSender), a_oCompare);
    return oFound == std::end(a_oSender) ? -1 : static_cast<int>(oFound - std::begin(a_oSender));
}

// The key of the first value that matches, and whether there is one.
template <Dictionary T, class TCompare>
std::pair<typename T::key_type, bool> ExFindVal(const T& a_oSender, TCompare a_oCompare) {
    for (const auto& [tKey, tVal] : a_oSender) {
        if (a_oCompare(tVal)) {
            return {tKey, true};
        }
    }
    return {};
}

template <class T>
void ExAddVal(std::vector<T>& a_oSender, std::type_identity_t<T> a_tVal) {
    if (!CAccessExtension::ExIsContains(a_oSender, a_tVal)) {
        a_oSender.push_back(std::move(a_tVal));
    }
}

template <class T>
void ExAddVals(std::vector<T>& a_oSender, const std::vector<T>& a_oValList) {
    for (const T& tVal : a_oValList) {
        ExAddVal(a_oSender, tVal);
    }
}

// A key that is present keeps its value.
template <Dictionary T>
void ExAddVal(T& a_oSender, const typename T::key_type& a_tKey, typename T::mapped_type a_tVal) {
    a_oSender.try_emplace(a_tKey, std::move(a_tVal));
}

template <Dictionary T>
void ExReplaceVal(T& a_oSender, const typename T::key_type& a_tKey, typename T::mapped_type a_tVal) {
    a_oSender.insert_or_assign(a_tKey, std::move(a_tVal));
}

// For tables whose rows say whether they overwrite.
template <Dictionary T>
void ExAddVal(T& a_oSender, const typename T::key_type& a_tKey, typename T::mapped_type a_tVal,
              bool a_bIsReplace) {
    if (a_bIsReplace) {
        ExReplaceVal(a_oSender, a_tKey, std::move(a_tVal));
    } else {
        ExAddVal(a_oSender, a_tKey, std::move(a_tVal));
    }
}

template <class T>
void ExRemoveValAt(std::vector<T>& a_oSender, int a_nIdx) {
    if (CAccessExtension::ExIsValidIdx(a_oSender, a_nIdx)) {
        a_oSender.erase(a_oSender.begin() + a_nIdx);
    }
}

// Removes the first match only.
template <class T, std::predicate<const T&> TCompare>
void ExRemoveVal(std::vector<T>& a_oSender, TCompare a_oCompare) {
    ExRemoveValAt(a_oSender, ExFindVal(a_oSender, a_oCompare));
}

template <class T>
void ExRemoveVal(std::vector<T>& a_oSender, const std::type_identity_t<T>& a_tVal) {
    ExRemoveVal(a_oSender, [&](const T& a_tOther) { return a_tOther == a_tVal; });
}

template <Dictionary T>
void ExRemoveVal(T& a_oSender, const typename T::key_type& a_tKey) {
    a_oSender.erase(a_tKey);
}

// Replaces what the destination held.
template <class T, class TDest, class TConvert = std::identity>
void ExCopyTo(const std::vector<T>& a_oSender, std::vector<TDest>& a_oDestValList,
              TConvert a_oCallback = {}) {
    std::vector<TDest> oValList;
    oValList.reserve(a_oSender.size());
    std::transform(a_oSender.begin(), a_oSender.end(), std::back_inserter(oValList), a_oCallback);
    a_oDestValList = std::move(oValList);
}

// The entries of a dictionary of std::any that hold the value type of TDest.
template <Dictionary TDest, Dictionary T>
TDest ExToTypes(const T& a_oSender) {
    TDest oDict;
    for (const auto& [tKey, oVal] : a_oSender) {
        if (const auto* oTypedVal = std::any_cast<typename TDest::mapped_type>(&oVal)) {
            ExAddVal(oDict, tKey, *oTypedVal);
        }
    }
    return oDict;
}

}  // namespace CExtension

namespace CAccess {

// Stores the default in place of a null.
template <class T>
void AssignVal(T& a_tLhs, const std::type_identity_t<T>& a_tRhs,
               const std::type_identity_t<T>& a_tDefVal = {}) {
    a_tLhs = a_tRhs ? a_tRhs : a_tDefVal;
}

}  // namespace CAccess
