#pragma once

#include <functional>

#include "game/core/board/block.h"
#include "game/core/board/board_records.h"
#include "game/core/board/flow.h"
#include "game/core/board/focus.h"

class CLevelInfo;

namespace Pipeloom::Factory {

// Each clones its template under the parent and then calls back, if there is a callback.
CFocus* CreateFocus(engine::Object* a_oParent, const std::function<void(CFocus*)>& a_oCallback = {});
CBlock* CreateBlock(engine::Object* a_oParent, const std::function<void(CBlock*)>& a_oCallback = {});
CFlow* CreateFlow(engine::Object* a_oParent, const std::function<void(CFlow*)>& a_oCallback = {});
engine::Line* CreateLine(engine::Object* a_oParent,
                         const std::function<void(engine::Line*)>& a_oCallback = {});

STGridInfo MakeGridInfo(const CLevelInfo& a_oLevelInfo);

}  // namespace Pipeloom::Factory
