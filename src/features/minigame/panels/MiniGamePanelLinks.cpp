/*
 * Fills the hooks that lower layers call, so they need not include the panels' code. Each lambda
 * looks up its target when called, and does nothing, or answers false, if it is absent.
 */
#include "features/minigame/panels/MiniGamePanelLinks.h"

#include "features/fish/Pad_FishData.h"
#include "features/haoli/HaoliLinks.h"
#include "features/minigame/MiniGameLinks.h"
#include "features/minigame/Pad_PlayCrapsData.h"
#include "world/ai/AImgr.h"
#include "world/entity/controller/BaseController.h"

void InstallMiniGamePanelLinks() {
    // The last timer of the automatic fishing sequence reports the catch.
    WorldObjectHooks::FishCatchIn = [] {
        // State 2 is what Pad_Fish also sends for a catch.
        if (Pad_FishData* fish = Pad_FishData::Get()) fish->StartFish(2, 0, 1);
    };
    HaoliLinks::links().playCrapsRed = [] {
        const Pad_PlayCrapsData* craps = Pad_PlayCrapsData::Get();
        return craps && craps->CanShowRed();
    };
    MiniGameLinks::links().stopMajorAI = [] {
        if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    };
}
