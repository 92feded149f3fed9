#pragma once
// The records of a game system's opening (level, task per camp, server day, advance notice, lock
// condition, introduction) and of a system page's opening level. Data types only.
#include <cstdint>
#include <string>
#include "hotfix/Hook.h"

struct OpenSystemData {
    int32_t OpenLevel = 0;
    int32_t OpenTaskID1 = 0;
    int32_t OpenTaskID2 = 0;
    int32_t ServerDay = 0;
    std::string OpenName;
    int32_t AdLevel = 0;
    std::string AdContent;
    std::string LockCondition;
    std::string Introduce;

    // The opening task of the main player's camp: OpenTaskID2 for camp 2, else OpenTaskID1.
    int32_t OpenTaskID() const;
    // Writing the property does nothing.
    void SetOpenTaskID(int32_t arg0) {
        CORV_HOTFIX_HOOK(void, "__OpenSystemData__SetOpenTaskID_Int32_Void__Delegate", this, arg0);
    }
};

struct OpenSystemPageData {
    int32_t SystemType = 0;
    int32_t SystemPage = 0;
    int32_t OpenLevel = 0;
};
