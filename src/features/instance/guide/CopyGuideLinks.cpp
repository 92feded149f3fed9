/*
 * Fills in the function hooks through which the lower layers reach the guide and end panels
 * without including them. InstallCopyGuideLinks assigns the hooks in InstanceLinks, the camp war
 * data and the PvP data, and has to run before those layers call them. The lambdas keep no panel
 * pointer and look up the managers and panels at each call, so a panel may be loaded or replaced
 * after installation.
 */
#include "features/instance/guide/CopyGuideLinks.h"

#include <memory>

#include "engine/Log.h"
#include "features/campwar/Pad_CampFightData.h"
#include "features/instance/InstanceHandlers.h"
#include "features/instance/guide/CopyEndPanel.h"
#include "features/instance/guide/Pad_CopyGuide.h"
#include "features/pvp/PvpData.h"
#include "protocol/proto/camp_war.pb.h"
#include "ui/GUIManager.h"
#include "world/combat/CServicesBattle.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"

namespace {
constexpr int32_t kBattleTypePvp1v1 = 21;

// The guide panel while it is loaded; the camp war's messages before that have no guide to fill.
Pad_CopyGuide* CampWarGuide() {
    GUIManager* gui = GUIManager::Instance();
    auto* guide = gui ? dynamic_cast<Pad_CopyGuide*>(gui->_pad_CopyGuide.get()) : nullptr;
    if (!guide) engine::LogError("camp war: the instance guide is not loaded, its guide misses the message");
    return guide;
}
}  // namespace

void InstallCopyGuideLinks() {
    InstanceLinks::quitMap = [] { CServicesMap::SendQuitMap(); };
    InstanceLinks::isCutSceneMap = [] {
        const MapManager* map = MapManager::Instance();
        return map && map->isCurmapCutSceneMap();
    };
    InstanceLinks::mainPlayerDead = [] {
        const PlayController* p = PlayController::Instance();
        // Without a player controller the answer is false, so a missing player does not count as
        // dead.
        return p && p->IsDead;
    };
    InstanceLinks::sendPlayerRevival = [](int32_t type, int32_t flag) { CServicesBattle::SendPlayerRevival(type, flag); };
    InstanceLinks::instanceGuide = [](const Com::Message::S_SYN_INS_MONS_SEQ*& monsSeq,
                                      const Com::Message::S_SYN_INS_MONS_KILL_NUM*& monsNum) {
        GUIManager* gui = GUIManager::Instance();
        const auto* guide = gui ? dynamic_cast<const Pad_CopyGuide*>(gui->_pad_CopyGuide.get()) : nullptr;
        // On false the two output pointers are left untouched, so the caller may read them only
        // after true. They point at the guide's messages, not at copies.
        if (!guide || !guide->IsShow()) return false;
        monsSeq = guide->CurInsMonsSeq();
        monsNum = guide->CurInsMonsKillNum();
        return true;
    };
    // A matched mode's battle is not over while its result page shows in the end panel.
    Pad_CampFightData::Links& camp = Pad_CampFightData::links();
    // The entry opens the guide panel (loaded on first use) and hands it the message once it is ready.
    camp.guideEnter = [](const Com::Message::S_ENTER_CAMP_WAR& m) {
        GUIManager* gui = GUIManager::Instance();
        if (!gui) {
            engine::LogError("camp war: no UI to open the instance guide");
            return;
        }
        // The callback may run after m is gone, so the message is copied. The shared pointer lets
        // copies of the callback share that one message.
        auto msg = std::make_shared<const Com::Message::S_ENTER_CAMP_WAR>(m);
        gui->ShowPad_CopyGuide(true, false, [msg] {
            // The guide is looked up again here because it may not have existed when the request
            // was made.
            if (Pad_CopyGuide* g = CampWarGuide()) g->OnEnterCampWar(*msg);
        });
    };
    // Unlike the entry, a refresh never opens the guide; without one, CampWarGuide logs and the
    // message is dropped.
    camp.guideRefresh = [](const Com::Message::S_REFRESH_CAMP_WAR_RANK& m) {
        if (Pad_CopyGuide* g = CampWarGuide()) g->OnRefreshCampWarRank(m);
    };
    camp.guideActOver = [](const Com::Message::S_CAMP_ACT_OVER& m) {
        if (Pad_CopyGuide* g = CampWarGuide()) g->OnCampActOver(m);
    };
    PvpData::links().pvpResultPageShown = [](int32_t battleType) {
        using Page = CopyEndPanel::Page;
        // Only battle type 21 selects the 1v1 page; any other value is checked against the 3v3
        // page.
        return CopyEndPanel::IsShownWith(battleType == kBattleTypePvp1v1 ? Page::PVP_1V1End : Page::PVP_3V3End);
    };
}
