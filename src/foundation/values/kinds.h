// A "kinds" value holds its place in a hierarchy in its decimal digits:
// type x 10,000,000 + sub-type x 10,000 + group x 100 + index. NONE falls to 0 at every level.
#pragma once

namespace KCDefine {

inline constexpr int B_UNIT_KINDS_PER_TYPE = 10'000'000;
inline constexpr int B_UNIT_KINDS_PER_KINDS_TYPE = 10'000;
inline constexpr int B_UNIT_KINDS_PER_SUB_KINDS_TYPE = 100;

}  // namespace KCDefine

namespace CExtension {

constexpr int ExKindsToType(int a_nSender) {
    return a_nSender / KCDefine::B_UNIT_KINDS_PER_TYPE;
}

constexpr int ExKindsToBaseKinds(int a_nSender) {
    return a_nSender - a_nSender % KCDefine::B_UNIT_KINDS_PER_TYPE;
}

constexpr int ExKindsToKindsType(int a_nSender) {
    return a_nSender - a_nSender % KCDefine::B_UNIT_KINDS_PER_KINDS_TYPE;
}

constexpr int ExKindsToSubKindsType(int a_nSender) {
    return a_nSender - a_nSender % KCDefine::B_UNIT_KINDS_PER_SUB_KINDS_TYPE;
}

}  // namespace CExtension
