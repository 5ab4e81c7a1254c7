// The reads and writes of the player's cloud copy go one at a time, in the order asked: each payment, the
// player's Save and the player's Load. So no two of them race each other's conditional writes, a Load waits
// for a payment under way, and a copy is made from the records only once the steps before it have ended, so
// that none is written from records that a Load has since replaced.
#pragma once

#include <functional>

namespace Func {

// A step is handed the call that ends it. It makes the call once, when its last answer has come, and before
// it answers its own caller: the next step starts at the end of the frame, so that the answers keep their
// order and an answer that throws cannot hold up the steps behind it.
using CloudCopyStep = std::function<void(const std::function<void()>& a_oEnd)>;

// Starts the step at once when none is under way.
void QueueCloudCopyStep(CloudCopyStep a_oStep);

}  // namespace Func
