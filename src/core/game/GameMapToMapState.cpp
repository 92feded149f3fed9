#include "core/game/GameMapToMapState.h"

#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"
#include "config/LoadConfigManager.h"
#include "core/game/GameErrorCheck.h"
#include "core/game/GameErrorDialog.h"
#include "core/game/GameManager.h"
#include "core/game/GameStepHelpers.h"
#include "core/game/GameStepManager.h"
#include "core/game/Loading.h"
#include "core/game/LoadingPad.h"
#include "core/system/SystemManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"
#include "world/skills/CServicesSkill.h"
#include "features/instance/CServicesInstance.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "world/scene/MapHandlers.h"
#include "world/scene/MapManager.h"

#include "config/tables/T_base_map.h"

namespace {

const T_base_map* MapRecord(int mapId) {
    const auto* maps = LoadConfigManager::MapContainer;
    return maps ? maps->dict.Get(mapId) : nullptr;
}

int CurrentMapId() {
    MapManager* mm = MapManager::Instance();
    return mm ? mm->currentId : 0;
}

void ClearDialogServerError() {
    if (LoadingPad* pad = LoadingPad::Instance()) {
        if (pad->mGameErrorDialog) pad->mGameErrorDialog->ClearServerError();
    }
}

void LogTimed(std::string_view what) {
    engine::LogInfoF("{}==time =={}", what, engine::Time().realtimeSinceStartup());
}

}  // namespace

void GameMapToMapState::Enter() {
    ClearDialogServerError();
    if (GameErrorCheck* check = GameErrorCheck::Instance())
        check->RegisterGameErrorEvent(GameEoorrEnum::SceneLoad, "SceneLoadTitle", "SceneLoadDesc", 15, false);
    if (Loading* l = LoadingPad::loading()) {
        l->SetDeltaStep(3.0f);
        l->RandomLoadingUpTips();
    }
    if (SystemManager::IsChangingMap) {
        if (routine_ && Owner->Krell) Owner->Krell->StopCoroutine(routine_);
        routine_ = {};
        SystemManager::IsChangingMap = false;
    }
    changeMapStep = 0;
    targetMapId = 0;
    if (auto* p = dynamic_cast<ChangeMapStateParam*>(baseparam.get())) {
        targetMapId = p->MapID;
        ChangeMapStateParam::Release(p);
    }
    const int current = CurrentMapId();
    engine::LogDebug(fmt::format("{}Mapchange: from_id:{}  to_id:{}==time =={}", engine::Time().time(), current,
                                 targetMapId, engine::Time().realtimeSinceStartup()));
    hideLoading = targetMapId == current;
    preMapId = current;
    SystemManager::IsChangingMap = true;
    GameManager* gm = GameManager::Instance();
    if (gm && gm->ShowGUIDebugInfo) GameEvents::TriggerCheckEvent(eGameEventTypes::StartChangeMap, targetMapId);
    routine_ = Owner->StartRoutine(changeMap());
}

engine::Routine GameMapToMapState::changeMap() {
    // 1
    AddStep(1);
    LogTimed("_DoEnterGame  wait for cache 0");
    // 2 (no object is being cached: the object caches come with the asset subsystem)
    LogTimed("wait for caching over ");
    AddStep(1);
    const bool mapIdChanged = targetMapId != CurrentMapId();
    Owner->ClearOldMapInfos(mapIdChanged);
    co_await engine::NextFrame{};
    // 3
    AddStep(1);
    const T_base_map* curinfo = MapRecord(targetMapId);
    // 4
    AddStep(1);
    PlatformSdkManager::RecordGameStep(static_cast<int>(eGameStep::Map), 10000, -1);
    if (targetMapId == CurrentMapId()) {
        if (GameErrorCheck* check = GameErrorCheck::instance()) check->UnregisterGameErrorEvent(GameEoorrEnum::SceneLoad);
        MajorEnterNewMap(targetMapId);
        AddStep(8);
        co_await engine::NextFrame{};
    } else {
        AddStep(1);
        curinfo = MapRecord(targetMapId);
        const T_base_map* preinfo = preMapId != 0 ? MapRecord(preMapId) : nullptr;
        landresChange = !(curinfo && preinfo && curinfo->MININAME == preinfo->MININAME);
        if (landresChange) gamestep::LoadingStep(63, 100);
        // 5
        AddStep(1);
        LogTimed("RemoveMapObject over ");
        oldMapid = CurrentMapId();
        if (MapManager* mm = MapManager::Instance()) mm->OnChangeMap(targetMapId, curinfo && curinfo->TYPE == 2);
        PlatformSdkManager::RecordGameStep(static_cast<int>(eGameStep::Map), 10001, -1);
        hideLoading = !landresChange;
        if (Loading* l = LoadingPad::loading()) {
            l->UpadteStep(99, 100, hideLoading);
            l->AddLoadStepAction(
                [] {
                    if (Loading* s = LoadingPad::loading()) s->SetloadingUpTipsFinishing();
                },
                99);
        }
        // 6
        if (targetMapId == 1) CServicesWelfareHall::SendGetOfflineBedMsg();
        LogTimed("PlayController initial over ");
        AddStep(1);
        if (landresChange) {
            if (preinfo) Owner->UnLoadCurrentScene(preinfo->MAP_ID, curinfo ? curinfo->MAP_ID : targetMapId);
            if (preMapId != 0) Owner->ClearMemory_LowSystemMemorySize();
        } else {
            ShowSameMapChanegeEffect();
        }
        // 7
        SetSceneMountState();
        MajorEnterNewMap(targetMapId);
        if (GameErrorCheck* check = GameErrorCheck::instance()) check->UnregisterGameErrorEvent(GameEoorrEnum::SceneLoad);
        AddStep(1);
        if (Loading* l = LoadingPad::loading()) {
            const int mapId = targetMapId;
            l->AddLoadAction([mapId] {
                GameStepManager* m = GameStepManager::Current();
                auto* self = m ? dynamic_cast<GameMapToMapState*>(m->GetState(eGameStepState::MapToMap)) : nullptr;
                if (!self) return;
                self->CheckFishZone();
                self->CheckCanShowJoystick(mapId);
            });
            l->UpadteStep(100, 100, hideLoading);
        }
        co_await engine::NextFrame{};
        // 8
        AddStep(1);
        LogTimed("NPC initial over ");
        co_await engine::NextFrame{};
        // 9
        CreatTerrainDynamicObject();
        AddStep(3);
        co_await engine::NextFrame{};
    }
    // 10
    AddStep(1);
    co_await engine::NextFrame{};
    // 11
    AddStep(1);
    LogTimed("------end changemap ----10 10");
    const T_base_map* target = MapRecord(targetMapId);
    if (target) GameEvents::TriggerCheckEvent(eGameEventTypes::CheckPetSpeak);
    Owner->TriggerMapChangeOverCallBack(targetMapId);
    SystemManager::IsChangingMap = false;
    oldMapid = 0;
    CServicesMap::SendReqAroundData();
    if (target && target->PK_TYPE == 0) {
        const RoleInfo* role = PlayerManager::characterInfo;
        if (role) CServicesMap::SendChangePkMode(0, role->pk_state);
    }
    SystemManager::LowMemoryTipsAction();
}

void GameMapToMapState::Execute() {
    if (changeMapStep == kStepsDone)
        Owner->ChangeState(eGameStepState::Map, ChangeMapStateParam::Allocate(targetMapId));
}

void GameMapToMapState::Exit() {
    ClearDialogServerError();
    SystemManager::IsChangingMap = false;
    GameManager* gm = GameManager::Instance();
    if (gm && gm->ShowGUIDebugInfo) GameEvents::TriggerCheckEvent(eGameEventTypes::EndChangeMap);
    // The stored enter-map message may start the next change; it must not nest in this switch.
    Owner->RunAfterSwitch([] {
        GameStepManager* m = GameStepManager::Current();
        if (auto* self = m ? dynamic_cast<GameMapToMapState*>(m->GetState(eGameStepState::MapToMap)) : nullptr)
            self->CheckEntryOtherMap();
    });
}

void GameMapToMapState::CheckEntryOtherMap() {
    CORV_HOTFIX_HOOK(void, "__GameMapToMapState__CheckEntryOtherMap_Void__Delegate", this);
    MapManager* mm = MapManager::Instance();
    if (!mm || !mm->HasPlayerMapInfo()) return;
    const PlayerMapInfo& info = mm->PlayerMapInfo();
    if (info.MapID < 1 || info.MapID == mm->currentId) return;
    // The same entry processing the enter-map handler runs when no change is under way.
    NetSocket::Handler::SEnterMap::EntryProcessing(info, false);
}

// Placing the main player and the camera waits for the world objects and the camera manager.
void GameMapToMapState::MajorEnterNewMap(int mapid) { (void)mapid; }

void GameMapToMapState::SetSceneMountState() {
    bool lookAt = false;
    for (int id : allLookatMap) lookAt = lookAt || id == CurrentMapId();
    SystemManager::IsNoMountMap = lookAt;
}

void GameMapToMapState::CreatTerrainDynamicObject() {
    const T_base_map* rec = MapRecord(targetMapId);
    if (!rec) return;
    if (MapManager* mm = MapManager::Instance()) mm->PkMode = rec->PK_TYPE;
}

// Not built yet: the camera manager's change effect, the map manager's fishing-zone check and
// the world manager's joystick; each part runs its owner's call once that owner exists.
void GameMapToMapState::ShowSameMapChanegeEffect() {}
void GameMapToMapState::CheckFishZone() {}
void GameMapToMapState::CheckCanShowJoystick(int mapid) { (void)mapid; }
