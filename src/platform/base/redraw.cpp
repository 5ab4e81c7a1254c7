/*
 * One flag that starts out set, so the first frame is drawn.
 */
#include "platform/base/redraw.h"

#include <utility>

namespace engine {
namespace {

bool requested = true;

}  // namespace

void RequestRedraw() {
    requested = true;
}

bool TakeRedrawRequest() {
    return std::exchange(requested, false);
}

}  // namespace engine
