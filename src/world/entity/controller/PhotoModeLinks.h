#pragma once

#include <functional>
#include "hotfix/Hook.h"

// Photo mode's visibility settings for objects that appear while it runs. The photo panel sets
// the hook; the main player's photo flag says whether it applies.
struct PhotoModeLinks {
    // Whether the panel's toggle at index is on (2 passers-by, 4 pets); unset, everything shows.
    static inline std::function<bool(int index)> GetState;
    static constexpr int kPasserby = 2;
    static constexpr int kPet = 4;

    // The setting for index when the main player is in photo mode (the caller checks the flag).
    static bool Shown(int index) {
        CORV_HOTFIX_HOOK(bool, "__PhotoModeLinks__Shown_Int32_Boolean__Delegate", nullptr, index);
        return !GetState || GetState(index);
    }
};
