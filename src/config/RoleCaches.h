#pragma once
// The role generation the lazily built per-role maps of the config tables are keyed by. A map
// built for the role that was playing must not survive a role change, so the code that
// enters the game with a role calls RoleChanged() and every such map rebuilds on its next use.
#include <cstdint>
#include "hotfix/Hook.h"

namespace config {

class RoleCaches {
public:
    static uint64_t Generation() {
        CORV_HOTFIX_HOOK(uint64_t, "__RoleCaches__Generation_UInt64__Delegate", nullptr);
        return generation_;
    }
    static void RoleChanged() {
        CORV_HOTFIX_HOOK(void, "__RoleCaches__RoleChanged_Void__Delegate", nullptr);
        ++generation_;
    }

private:
    static inline uint64_t generation_ = 1;
};

}  // namespace config
