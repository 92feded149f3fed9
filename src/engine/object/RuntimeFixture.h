#pragma once
// Fresh engine state for one test: a VirtualClock installed, every object, routine and hook
// cleared on entry and on exit, and the previous clock restored.
#include <memory>

#include "engine/Clock.h"

namespace engine::testing {

class RuntimeFixture {
public:
    RuntimeFixture();
    ~RuntimeFixture();
    RuntimeFixture(const RuntimeFixture&) = delete;
    RuntimeFixture& operator=(const RuntimeFixture&) = delete;

    VirtualClock& clock() { return *clock_; }
    // n frames of dt seconds.
    void Frames(int n, float dt = 0.02f);

private:
    std::shared_ptr<VirtualClock> clock_;
    std::shared_ptr<Clock> previous_;
};

}  // namespace engine::testing
