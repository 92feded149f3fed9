/*
 * Brackets a test with engine resets: state is cleared before the virtual clock goes in, and again
 * before the saved clock comes back.
 */
#include "engine/object/RuntimeFixture.h"

#include "engine/object/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {

RuntimeFixture::RuntimeFixture() : clock_(std::make_shared<VirtualClock>()) {
    Runtime::Reset();
    SceneManager::Reset();
    previous_ = SetClock(clock_);
}

RuntimeFixture::~RuntimeFixture() {
    Runtime::Reset();
    SceneManager::Reset();
    SetClock(previous_);
}

void RuntimeFixture::Frames(int n, float dt) { Runtime::RunFrames(n, dt); }

}  // namespace engine::testing
