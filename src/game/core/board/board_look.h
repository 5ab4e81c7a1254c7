// How each kind of block is drawn.
#pragma once

#include <memory>

#include "foundation/records.h"
#include "game/core/board/block_kinds.h"
#include "platform/render/sprite.h"

namespace Pipeloom::Access {

// In world units.
float LineWidth();
float GridLineWidth();

// Kinds without a colour of their own are black.
engine::Color GetTargetColor(EBlockKinds a_eKinds);
engine::Color GetBGColor(EBlockKinds a_eKinds);
engine::Color GetFocusColor(EBlockKinds a_eKinds);
engine::Color GetBlockColor(EBlockKinds a_eKinds);

// Throws for anything but backgrounds, endpoints and walls.
STSortingOrderInfo GetSortingOrder(EBlockKinds a_eKinds);
// A kind that a cell may hold: one that has its place in the drawing order.
bool IsBlock(EBlockKinds a_eKinds);

// Null for a wall.
std::shared_ptr<engine::Sprite> GetBlockSprite(EBlockKinds a_eKinds);

}  // namespace Pipeloom::Access
