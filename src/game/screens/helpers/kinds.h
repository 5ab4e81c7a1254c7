// The arithmetic of kinds, for the game's enums.
#pragma once

#include "foundation/values/kinds.h"
#include "game/core/records/define/episode_enums.h"
#include "game/core/records/define/goods_enums.h"

namespace Extension {

// Declared only: they pair each kinds enum with the enum of its types.
EPriceType TypeOfKinds(EPriceKinds);
EItemType TypeOfKinds(EItemKinds);
ESaleItemType TypeOfKinds(ESaleItemKinds);
ESaleProductType TypeOfKinds(ESaleProductKinds);
EMissionType TypeOfKinds(EMissionKinds);
ERewardType TypeOfKinds(ERewardKinds);
ELevelType TypeOfKinds(ELevelKinds);
EStageType TypeOfKinds(EStageKinds);
EChapterType TypeOfKinds(EChapterKinds);
ETutorialType TypeOfKinds(ETutorialKinds);

// Satisfied by an enum for which a TypeOfKinds overload can be called, so the templates below
// reject a plain int or an unpaired enum at compile time.
template <class T>
concept Kinds = requires(T a_eKinds) {
    TypeOfKinds(a_eKinds);
};

// TypeOfKinds is called inside decltype, which is not evaluated: it only names the return type and
// needs no definition.
template <Kinds T>
constexpr auto ExKindsToType(T a_eSender) {
    return static_cast<decltype(TypeOfKinds(a_eSender))>(
        CExtension::ExKindsToType(static_cast<int>(a_eSender)));
}

// Unlike ExKindsToType, this and the two templates below return the enum they were given, so the
// result compares directly with other kinds.
template <Kinds T>
constexpr T ExKindsToBaseKinds(T a_eSender) {
    return static_cast<T>(CExtension::ExKindsToBaseKinds(static_cast<int>(a_eSender)));
}

template <Kinds T>
constexpr T ExKindsToKindsType(T a_eSender) {
    return static_cast<T>(CExtension::ExKindsToKindsType(static_cast<int>(a_eSender)));
}

template <Kinds T>
constexpr T ExKindsToSubKindsType(T a_eSender) {
    return static_cast<T>(CExtension::ExKindsToSubKindsType(static_cast<int>(a_eSender)));
}

}  // namespace Extension
