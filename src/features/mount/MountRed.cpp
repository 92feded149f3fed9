/*
 * Lights the overall mount red dot as soon as one mount's CanRed holds.
 */
#include "features/mount/MountRed.h"

#include "hotfix/Hook.h"

bool MountRed::CanRed() const {
    CORV_HOTFIX_HOOK(bool, "__MountRed__CanRed_Boolean__Delegate", this);
    for (const auto& [id, red] : RightMountReds)
        if (red.CanRed()) return true;
    return false;
}
