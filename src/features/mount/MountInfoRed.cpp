/*
 * Settles one mount's red dot: activatable shows it, unowned hides it, otherwise one flagged page
 * suffices.
 */
#include "features/mount/MountInfoRed.h"

#include "hotfix/Hook.h"

bool MountInfoRed::CanRed() const {
    CORV_HOTFIX_HOOK(bool, "__MountInfoRed__CanRed_Boolean__Delegate", this);
    if (CanActive) return true;
    if (!IsActive) return false;
    for (const auto& [btn, red] : BtnsReds)
        if (red) return true;
    return false;
}
