// Between grid indices and positions. Rows and depth count up as their axes go down.
#pragma once

#include <vector>

#include "foundation/records.h"
#include "platform/base/geometry.h"

namespace CExtension {

// Truncates toward zero, so the band just outside the pivot counts as index 0. An axis of size 0 gives 0.
engine::Int3 ExToIdx(engine::Vec3 a_stSender, engine::Vec3 a_stPivotPos, engine::Vec3 a_stSize);
engine::Int3 ExToIdx(const STIdxInfo& a_stSender);
std::vector<engine::Int3> ExToIndices(const std::vector<STIdxInfo>& a_oSender);

engine::Vec3 ExToPos(engine::Int3 a_stSender, engine::Vec3 a_stOffset, engine::Vec3 a_stSize);
engine::Vec3 ExToPos(const STIdxInfo& a_stSender, engine::Vec3 a_stOffset, engine::Vec3 a_stSize);
std::vector<engine::Vec3> ExToPositions(const std::vector<engine::Int3>& a_oSender, engine::Vec3 a_stOffset,
                                        engine::Vec3 a_stSize);

constexpr engine::Vec2 ExTo2D(engine::Vec3 a_stSender) {
    return {a_stSender.x, a_stSender.y};
}

constexpr engine::Int2 ExTo2D(engine::Int3 a_stSender) {
    return {a_stSender.x, a_stSender.y};
}

constexpr engine::Vec3 ExTo3D(engine::Vec2 a_stSender, float a_fZ = 0) {
    return {a_stSender.x, a_stSender.y, a_fZ};
}

}  // namespace CExtension
