/*
 * Carries one run of the app from start to end. `Frame` takes the clock, input, components,
 * routines, tweens and layout through a fixed order, and the destructor takes the scene down. Each
 * stage works on what the earlier ones left, so moving a call changes what components see within a
 * frame.
 */
#include "platform/host/runtime.h"

#include "platform/assets/asset.h"
#include "platform/base/per_run.h"
#include "platform/base/threads.h"
#include "platform/host/built_in_components.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

// The list is gathered in full before a callback runs, so a callback that changes the scene does
// not disturb the walk over the roots.
std::vector<Object*> ActiveObjects() {
    std::vector<Object*> objects;
    for (const Object* root : scenes::AllRoots()) {
        const std::vector<Object*> tree = root->Subtree();
        objects.insert(objects.end(), tree.begin(), tree.end());
    }
    return objects;
}

}  // namespace

Runtime::Runtime() {
    RegisterBuiltInComponents();
}

Runtime::~Runtime() {
    StopBackgroundWork();
    // The components must still exist to hear of the quit, so this comes before `DestroyAll`.
    Lifecycle::Call(ActiveObjects(), &Component::OnAppQuit);
    tween::KillAll();
    scenes::DestroyAll();
    // Teardown may have asked for more.
    StopBackgroundWork();
    EndRun();
}

void Runtime::Frame(double real_seconds) {
    clock::Advance(real_seconds);
    scenes::CarryOutRequests();
    RunDueWork();
    // Repeated after the stages below that can create components, so that new ones have begun
    // before the next stage meets them.
    Lifecycle::BeginNewComponents();
    Contain(input::Dispatch);

    Lifecycle::BeginNewComponents();
    Lifecycle::RunFrame();
    routines::ResumeTimedWaits();
    tween::Update();
    Lifecycle::BeginNewComponents();
    Lifecycle::RunAfterFrame();

    Contain(ui::UpdateLayout);
    routines::ResumeEndOfFrameWaits();
    Lifecycle::DestroyQueued();

    // What the end of the frame made is shown in this frame's picture, so it has to be ready.
    Lifecycle::BeginNewComponents();
    Contain(ui::UpdateLayout);
    assets::SweepIfAsked();
}

void Runtime::SetPaused(bool paused) {
    // The new state is stored before the components are told, so `IsPaused` already agrees with
    // the call they get. Setting the same state twice tells them nothing.
    if (std::exchange(paused_, paused) != paused) {
        Lifecycle::Call(ActiveObjects(), &Component::OnAppPause, paused);
    }
}

}  // namespace engine
