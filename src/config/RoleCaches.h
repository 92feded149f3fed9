#pragma once
// The role generation the lazily built per-role maps of the config tables are keyed by. A map
// built for the role that was playing must not survive a role change, so the code that
// enters the game with a role calls RoleChanged() and every such map rebuilds on its next use.
#include <cstdint>

namespace config {

class RoleCaches {
public:
    static uint64_t Generation() { return generation_; }
    static void RoleChanged() { ++generation_; }

private:
    static inline uint64_t generation_ = 1;
};

}  // namespace config
