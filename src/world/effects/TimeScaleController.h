#pragma once
// The time-scale and skill-scale curves: their per-frame step and their release.
class TimeScaleController {
public:
    TimeScaleController();
    void Update();
    // Releases the curves and puts the engine's time scale back to 1 when a curve had set it.
    void Clear();

    bool active() const { return active_; }

private:
    bool active_ = false;
};
