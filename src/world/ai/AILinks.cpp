// The hooks the auto-play and the monster AI provide: stopping and pausing the main player's
// auto-play, its kill-target lock, the small map's walks, the monster AI kinds and the monster
// events of combat.
#include "world/ai/AILinks.h"

#include <memory>
#include <optional>
#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_game_task.h"
#include "core/data/GameDataManager.h"
#include "features/bag/BagUseLinks.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/LevelData.h"
#include "features/task/MissionData.h"
#include "features/guild/ClanData.h"
#include "resources/ResourceHooks.h"
#include "session/LoginSession.h"
#include "ui/GUIManager.h"
#include "world/ai/AIActDoMission.h"
#include "world/ai/AIActs.h"
#include "world/ai/AIDump.h"
#include "world/ai/AImgr.h"
#include "world/ai/MonsterAIManager.h"
#include "world/ai/monster/MonsterAI.h"
#include "world/combat/DamageProcess.h"
#include "world/combat/SkillMgrAutoPlay.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "world/scene/SceneHandlers.h"
#include "world/scene/ui/Pad_Map.h"
#include "features/tutorial/TutorialHooks.h"

namespace {

// A handed-in task's follow-up on auto-play: its act, unless it has no row or the guide panel
// shows (the player then starts it from the track).
void RunFollowUpNow(int32_t taskId) {
    const auto* games = LoadConfigManager::GameTaskContainer;
    const T_base_game_task* row = games ? games->dict.Get(taskId) : nullptr;
    if (!row) return;
    if (GUIManager* gui = GUIManager::Instance(); gui && gui->GetPanelIsShowByName("pad_tutorial")) return;
    if (AImgr* ai = AImgr::MajorAI()) ai->doAct(std::make_unique<AIActDoMission>(row));
}

// Joins an action to what the map transfer's continuation already holds.
void AfterMapTransfer(std::function<void()> act) {
    auto& back = NetSocket::Handler::SMapTransferHandler::actionBack;
    back = [before = std::move(back), act = std::move(act)] {
        if (before) before();
        act();
    };
}

// The task data's reach into the main player's auto-play.
void InstallTaskLinks() {
    MissionLinks::RunFollowUp = [](int32_t taskId) {
        const LevelData* level = GameDataManager::levelData.get();
        const CopyMapData* copy = CopyMapData::Get();
        if (!level || !level->InLevel || (copy && copy->InMarryInstance)) {
            RunFollowUpNow(taskId);
            return;
        }
        // In an instance: the follow-up waits for the map change that leaves it.
        const auto stored = [taskId] { MapManager::AddTaskCache([taskId] { RunFollowUpNow(taskId); }); };
        if (LoginSession::IsChangingMap)
            AfterMapTransfer(stored);
        else
            stored();
    };
    MissionLinks::OnKillMon = [](int32_t count) {
        if (AImgr* ai = AImgr::MajorAI()) ai->OnKillMon(count);
    };
    MissionLinks::OnKillCollect = [](int32_t itemId, int32_t count) {
        if (AImgr* ai = AImgr::MajorAI()) ai->OnKillCollect(itemId, count);
    };
    MissionLinks::DoDailyMission = [](const T_base_daily_task& row, bool waitForTransfer) {
        const auto push = [r = &row] {
            if (AImgr* ai = AImgr::MajorAI()) ai->doAct(std::make_unique<AIActDoMission>(r));
        };
        if (waitForTransfer)
            AfterMapTransfer(push);
        else
            push();
    };
}

}  // namespace

void InstallMonsterAILinks() {
    using S = AIServices;
    // Made where absent and started on every creation of the fighter registry.
    PlayerManagerHooks::StartMonsterAI = [] {
        if (!S::MonsterAIMgr) S::MonsterAIMgr = std::make_unique<MonsterAIManager>();
        S::MonsterAIMgr->Init();
    };
    PlayerManagerHooks::ClearMonsterAI = [] {
        if (S::MonsterAIMgr) S::MonsterAIMgr->Clear();
        S::MonsterAIMgr.reset();
    };
}

// Item use reaches the map, the main player and its auto-play: an item bound to a place makes
// the player travel there first.
void InstallItemUseLinks() {
    BagUseLinks::CurrentMapId = [] {
        const MapManager* map = MapManager::Instance();
        return map ? map->currentId : 0;
    };
    BagUseLinks::MainPlayerPosition = []() -> std::optional<engine::Vector3> {
        BaseController* major = AImgr::World ? AImgr::World->MainPlayer() : nullptr;
        if (!major) return std::nullopt;
        return major->Position();
    };
    BagUseLinks::MapTransfer = [](int32_t mapId, std::function<void()> then) {
        CServicesMap::SendMapTransfer(mapId, 1, std::move(then), 0, 0, 0);
    };
    BagUseLinks::WalkToUsePlace = [](int32_t mapId, int32_t x, int32_t y, int32_t backpackId) {
        AImgr* ai = AImgr::MajorAI();
        if (!ai) {
            engine::LogError("item use: no auto-play of the main player, no walk to map " + std::to_string(mapId));
            return;
        }
        ai->stop();
        ai->doAct(std::make_unique<AIActCrossMapMove>(0, mapId, x, y, backpackId, 0, "", nullptr));
    };
}

void InstallAILinks() {
    // A map quit stops the main player's auto-play.
    NetSocket::Handler::SQuitMapHandler::StopMainAI = [] {
        if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    };
    // The guide stops the main player's auto-play when it starts.
    TutorialHooks::Get().stopAutoPlay = [] {
        if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    };
    TutorialHooks::Get().resumeAutoPlay = [] {
        if (AImgr* ai = AImgr::MajorAI()) ai->SetAIRun(true);
    };
    InstallTaskLinks();
    InstallItemUseLinks();
    AIDump::Install();
    InstallMonsterAILinks();
    MonsterAIManager::Registrar = RegisterMonsterAI;
    // A first entry that needs more resources stops the auto-play before it goes back to the update step.
    resources::links().stopAutoPlay = [] {
        if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    };
    DamageProcess::MonsterHpChanged = [](BaseController& monster, int32_t prehp, int32_t newhp, int32_t maxhp) {
        MonsterAIEvents::OnHpChanged(monster, prehp, newhp, maxhp);
    };
    WorldObjectHooks::SetAIRun = [](bool run) {
        if (AImgr* ai = AImgr::MajorAI()) ai->SetAIRun(run);
    };
    // The skill part reads the kill-target lock of the auto-play.
    auto& skills = SkillMgrAutoPlay::links();
    skills.targetKill = [] {
        const AImgr* ai = AImgr::MajorAI();
        return ai && ai->isTargeKill;
    };
    skills.setTargetKill = [](bool value) {
        if (AImgr* ai = AImgr::MajorAI()) ai->isTargeKill = value;
    };
    ClanData::StopAutoPlay = [] {
        if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    };
    // The small map's walks (a tap, a monster row) are auto-play moves of the main player.
    Pad_Map::AutoMoveTo = [](float x, float z) {
        if (AImgr* ai = AImgr::MajorAI()) ai->doAct(std::make_unique<AIActMoveTo>(x, z, 0));
    };
}
