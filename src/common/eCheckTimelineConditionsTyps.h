#pragma once
// What made a cutscene check run: a scene trigger or a submitted task.
#include <cstdint>

enum class eCheckTimelineConditionsTyps : int32_t {
    Trigger = 0,
    SubmitTask = 1,
};
