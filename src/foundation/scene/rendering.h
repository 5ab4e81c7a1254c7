// Drawing order, lines, cameras and particles. Each helper does nothing for null.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/records.h"
#include "platform/render/line.h"

namespace engine {
class Camera;
class Canvas;
class Particles;
}  // namespace engine

namespace CFactory {

// One flat colour.
constexpr engine::Gradient MakeGradient(engine::Color a_stColor) {
    return {a_stColor, a_stColor};
}

}  // namespace CFactory

namespace CExtension {

// An order that names no layer changes nothing.
void ExSetSortingOrder(engine::Canvas* a_oSender, const STSortingOrderInfo& a_stOrderInfo);
void ExSetSortingOrder(engine::Renderer* a_oSender, const STSortingOrderInfo& a_stOrderInfo);

void ExSetWidth(engine::Line* a_oSender, float a_fWidth);
void ExSetPositions(engine::Line* a_oSender, const std::vector<engine::Vec3>& a_oPosList);

std::uint32_t ExToBits(std::span<const int> a_oSender);

// Without the reset, the layers are added to those that the camera shows.
void ExSetCullingMask(engine::Camera* a_oSender, std::span<const int> a_oLayerList, bool a_bIsReset = true);

// The height is in world units, and is ignored unless it is above 0.
void ExSetup2D(engine::Camera* a_oSender, float a_fPlaneHeight);

// The usual planes, the whole screen, and scale 1.
void ExReset(engine::Camera* a_oSender);

// Starts it afresh, with its children; with the flag they are stopped first too.
void ExPlay(engine::Particles* a_oSender, bool a_bIsRemoveChildren = true);

}  // namespace CExtension
