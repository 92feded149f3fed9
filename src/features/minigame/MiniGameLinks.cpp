/*
 * Holds the one shared set of mini-game hooks, created on first use.
 */
#include "features/minigame/MiniGameLinks.h"
#include "hotfix/Hook.h"

MiniGameLinks& MiniGameLinks::links() {
    CORV_HOTFIX_HOOK(MiniGameLinks&, "__MiniGameLinks__links_MiniGameLinks__Delegate", nullptr);
    static MiniGameLinks l;
    return l;
}
