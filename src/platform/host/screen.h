#pragma once

namespace engine {

class DrawList;

// Fills the list with all that the screen shows now.
void CollectScreen(DrawList& list);

}  // namespace engine
