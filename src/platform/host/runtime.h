// The frame loop's body, which both hosts share. There is one runtime at a time in a process, and each begins
// where a new process would (see `PerRun`).
#pragma once

namespace engine {

class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // Tells every component that the app quits, destroys all objects, and ends the run.
    ~Runtime();

    // All of a frame but its drawing.
    void Frame(double real_seconds);

    // Tells every component, when this is a change.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

private:
    bool paused_ = false;
};

}  // namespace engine
