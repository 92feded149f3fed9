#pragma once
// Fresh input state for one test on a virtual clock, and a record of what the game saw in
// each frame's Update phase.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/dump/DumpHooks.h"
#include "engine/dump/GUI.h"
#include "engine/dump/ScreenDump.h"
#include "engine/input/Input.h"
#include "engine/input/InputCommands.h"
#include "engine/input/InputConditions.h"
#include "engine/input/UiDispatcher.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"

namespace input_test {

class InputFixture : public ::testing::Test {
protected:
    InputFixture() { ResetAll(); }
    ~InputFixture() override { ResetAll(); }

    static void ResetAll() {
        engine::Input::Reset();
        engine::GUI::Reset();
        engine::DumpHooks::Reset();
        engine::ScreenDump::Reset();
        engine::InputConditions::Reset();
        engine::InputCommands::Reset();
        engine::SetUiDispatcher(nullptr);
    }

    // Calls probe in every frame's Update phase and keeps its text, one entry per frame.
    void Watch(std::function<std::string()> probe) {
        engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate,
                                      [this, probe = std::move(probe)] { seen.push_back(probe()); });
    }

    engine::testing::RuntimeFixture rt;
    std::vector<std::string> seen;
};

}  // namespace input_test
