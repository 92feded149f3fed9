/*
 * Holds the one shared BossLinks object, built on first use.
 */
#include "features/boss/BossLinks.h"
#include "hotfix/Hook.h"

BossLinks& BossLinks::links() {
    CORV_HOTFIX_HOOK(BossLinks&, "__BossLinks__links_BossLinks__Delegate", nullptr);
    static BossLinks l;
    return l;
}
