// Keeps the routines that have been started, and resumes them.
#pragma once

#include "platform/scene/routine.h"

namespace engine {

class Component;

namespace routines {

void Start(Component& owner, Routine routine);

// Drops the routines whose owner is gone, or on an object that is no longer active.
void DropOrphans();
// Drops the routines of that owner.
void Drop(const Component& owner);

void ResumeTimedWaits();
void ResumeEndOfFrameWaits();

}  // namespace routines
}  // namespace engine
