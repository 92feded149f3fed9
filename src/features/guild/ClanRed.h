/*
 * Keeps public flags that start false and are set from outside; CanRed reads them afresh on each
 * call, so its answer is never older than the flags.
 */
#pragma once
#include "hotfix/Hook.h"
// The guild panel's ten red-dot flags, recomputed as one record.

class ClanRed {
public:
    bool UpgradeRed = false;
    bool ApplyListRed = false;
    bool TaskRed = false;
    bool DonationRed = false;
    bool WellfareRed = false;
    bool QiuZhuRed = false;
    bool BangZhuRed = false;
    bool YuanGuBossRed = false;
    bool SkillRed = false;
    bool ShopRed = false;

    // True as soon as one flag is set. A new flag must be added to this chain too, or it will not
    // light the combined dot.
    bool CanRed() const {
        CORV_HOTFIX_HOOK(bool, "__ClanRed__CanRed_Boolean__Delegate", this);
        return UpgradeRed || ApplyListRed || TaskRed || DonationRed || WellfareRed || QiuZhuRed || BangZhuRed ||
               YuanGuBossRed || SkillRed || ShopRed;
    }
};
