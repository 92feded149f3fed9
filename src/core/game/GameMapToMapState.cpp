/*
 * Carries the player from one map to another, as one state of the game's step machine. Enter takes
 * the target map from the state parameter and starts the changeMap coroutine, which works in
 * stages and counts them in changeMapStep. Execute polls that count and moves on to the Map state
 * once it is complete; Exit then handles an enter-map message stored in the meantime. A change to
 * the map the player is already in only places the player again, while a real change also swaps
 * terrain, triggers, NPCs and portals. SystemManager::IsChangingMap is set for the whole change,
 * and other code, such as the pause handling, holds back while it is.
 */
#include "core/game/GameMapToMapState.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "resources/caches/ObjectCacheManager.h"
#include "resources/downloads/LoadResPanelState.h"
#include "resources/downloads/SectionUpdateManager.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"
#include "config/LoadConfigManager.h"
#include "core/game/GameErrorCheck.h"
#include "core/game/GameErrorDialog.h"
#include "core/game/GameManager.h"
#include "ui/MainGuiEvents.h"
#include "world/objects/NpcManager.h"
#include "world/effects/audio/AudioManager.h"
#include "world/effects/camera/CamerasManager.h"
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
#include "session/GameGrid.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"
#include "world/skills/CServicesSkill.h"
#include "features/instance/CServicesInstance.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "world/scene/MapHandlers.h"
#include "world/scene/MapManager.h"
#include "world/scene/SvrMapConfig.h"
#include "world/scene/TaskTrigger.h"
#include "world/scene/TerrainWorldManager.h"
#include "world/scene/WeatherManger.h"
#include "world/ai/AImgr.h"
#include "world/player/FreeLookCam.h"
#include "world/player/ProtectCameraFromWallClip.h"
#include "world/player/PlayController.h"
#include "world/player/WorldManager.h"
#include "world/scene/Astar.h"
#include "ui/UIToolTipManager.h"
#include "ui/widgets/NewShowPower.h"
#include "config/tables/T_base_active_transform.h"
#include "config/tables/T_base_map_entry.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_zldt.h"

#include "config/tables/T_base_map.h"
#include "ui/links/UrlTrigger.h"
#include "common/ExtensionMethods.h"
#include "config/GeneralValues.h"
#include "world/effects/headwords/HeadTextEffectManager.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/effects/headwords/MiniMap.h"
#include "world/entity/CharacterGene.h"
#include "ui/FeaturePadCalls.h"
#include "ui/GUIManager.h"
#include "features/mainui/Pad_MainGUI.h"
#include "world/objects/PetsManager.h"
#include "core/data/GameConst.h"

namespace {

constexpr auto kShowChangeMapTip = MainGuiEvents::ShowChangeMapTip;  // the main screen's first-visit map banner

// Null while the map table is not loaded, so each caller tests the result before using it.
const T_base_map* MapRecord(int mapId) {
    const auto* maps = LoadConfigManager::MapContainer;
    return maps ? maps->dict.Get(mapId) : nullptr;
}

// 0 stands for no map yet; changeMap uses that to recognise the first entry, where there is no old
// map to trim.
int CurrentMapId() {
    MapManager* mm = MapManager::Instance();
    return mm ? mm->currentId : 0;
}

// Called on entering and on leaving the state, so a server error shown before does not carry over
// into the next step.
void ClearDialogServerError() {
    if (LoadingPad* pad = LoadingPad::Instance()) {
        if (pad->mGameErrorDialog) pad->mGameErrorDialog->ClearServerError();
    }
}

// The time is in real seconds since startup, so the difference between two of these log entries is
// the duration of the stage between them.
void LogTimed(std::string_view what) {
    engine::LogInfoF("{}==time =={}", what, engine::Time().realtimeSinceStartup());
}

}  // namespace

void GameMapToMapState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameMapToMapState__Enter_Void__Delegate", this);
    ClearDialogServerError();
    // The watch is taken off again in changeMap, on both of its branches, once the target map has
    // been entered.
    if (GameErrorCheck* check = GameErrorCheck::Instance())
        check->RegisterGameErrorEvent(GameEoorrEnum::SceneLoad, "SceneLoadTitle", "SceneLoadDesc", 15, false);
    if (Loading* l = LoadingPad::loading()) {
        l->SetDeltaStep(3.0f);
        l->RandomLoadingUpTips();
    }
    // The state can be entered while an earlier change is still running. That routine has to be
    // stopped first, or two of them would advance the same step count and fields.
    if (SystemManager::IsChangingMap) {
        if (routine_ && Owner->Krell) Owner->Krell->StopCoroutine(routine_);
        routine_ = {};
        SystemManager::IsChangingMap = false;
    }
    changeMapStep = 0;
    targetMapId = 0;
    // The map id is copied out before the parameter is released, and the parameter must not be
    // used after that. Without a parameter of this type the target stays 0.
    if (auto* p = dynamic_cast<ChangeMapStateParam*>(baseparam.get())) {
        targetMapId = p->MapID;
        ChangeMapStateParam::Release(p);
    }
    const int current = CurrentMapId();
    engine::LogDebug(fmt::format("{}Mapchange: from_id:{}  to_id:{}==time =={}", engine::Time().time(), current,
                                 targetMapId, engine::Time().realtimeSinceStartup()));
    // A first guess from the ids alone; changeMap decides again once it knows whether the land
    // resources differ.
    hideLoading = targetMapId == current;
    // Kept because the map manager's current id moves to the new map halfway through the routine,
    // which still has to know afterwards whether there was an old map.
    preMapId = current;
    // Set before anyone is told of the change. GameManager's PauseGame and ReconnectGame return
    // early while it is true.
    SystemManager::IsChangingMap = true;
    if (AImgr* ai = AImgr::MajorAI()) ai->reqChangeMap();
    // With the debug display on, the event takes the place of InitSwim here; changeMap calls
    // InitSwim at its end in either case.
    GameManager* gm = GameManager::Instance();
    if (gm && gm->ShowGUIDebugInfo)
        GameEvents::TriggerCheckEvent(eGameEventTypes::StartChangeMap, targetMapId);
    else if (PlayController* player = PlayController::Instance())
        player->InitSwim();
    // MajorEnterNewMap makes the matching call with false when the player is placed in the new
    // map.
    if (PlayController* player = PlayController::Instance()) player->StartChangeMap(true);
    // Started last, because the routine works on the target, the previous map and the step count
    // set above.
    routine_ = Owner->StartRoutine(changeMap());
}

// The stages are spread over frames by the waits. The managers are fetched again after waits
// instead of being kept, since any of them may be gone by the time the routine goes on.
engine::Routine GameMapToMapState::changeMap() {
    // 1
    AddStep(1);
    {
        ObjectCacheManager* caches = ObjectCacheManager::Instance();
        LogTimed("_DoEnterGame  wait for cache " + std::to_string(caches ? caches->cachingObjNum() : 0));
    }
    // 2: no object may still be loading into the permanent cache
    for (;;) {
        // Fetched anew in each round: if the cache manager disappears, the wait ends instead of
        // hanging.
        ObjectCacheManager* caches = ObjectCacheManager::Instance();
        if (!caches || caches->cachingObjNum() <= 0) break;
        co_await engine::NextFrame{};
    }
    if (TerrainWorldManager* terrain = TerrainWorldManager::Instance()) terrain->ClaenUIScene();
    LogTimed("wait for caching over ");
    AddStep(1);
    // Worked out while the map manager still holds the old id; after OnChangeMap below the two ids
    // would be equal.
    const bool mapIdChanged = targetMapId != CurrentMapId();
    Owner->ClearOldMapInfos(mapIdChanged);
    co_await engine::NextFrame{};
    // 3
    AddStep(1);
    // Null for an id that is not in the table, so each later use of the record tests it.
    const T_base_map* curinfo = MapRecord(targetMapId);
    if (curinfo && SvrMapConfig::Instance().NeedLoadMapData(curinfo->BLOCKCONFIGID))
        co_await SvrMapConfig::Instance().LoadMapConfig0(curinfo->BLOCKCONFIGID);
    // 4
    AddStep(1);
    PlatformSdkManager::RecordGameStep(static_cast<int>(eGameStepState::Map), PlatformSdkManager::LoadMapConfig, -1);
    // The player is already in the target map, so no resources, triggers or NPCs are touched and
    // only position and camera are set again.
    if (targetMapId == CurrentMapId()) {
        if (GameErrorCheck* check = GameErrorCheck::instance()) check->UnregisterGameErrorEvent(GameEoorrEnum::SceneLoad);
        MajorEnterNewMap(targetMapId);
        // Stands for the stages this branch skips. The other branch adds 1+1+1+1+1+3, also 8, so
        // with 4 before and 2 after both come to 14. Changing one AddStep means changing its
        // counterpart, or Execute will not see the finished count.
        AddStep(8);
        co_await engine::NextFrame{};
    } else {
        AddStep(1);
        // Filled in by the next call when the old map has a record; it stays null otherwise, and
        // the scene unload below tests for that.
        const T_base_map* preinfo = nullptr;
        // This result decides the rest of the branch: true unloads the old scene and loads the new
        // one, false keeps the land and only plays a camera effect.
        landresChange = MapManager::LoadDiffLandResouce(targetMapId, CurrentMapId(), &curinfo, &preinfo);
        if (landresChange) gamestep::LoadingStep(63, 100);
        // The head texts of the old map are trimmed and its combat-power display goes away at once.
        if (landresChange && CurrentMapId() != 0) {
            if (HeadTextEffectManager* heads = HeadTextEffectManager::Instance()) heads->CloseHutTextWhenChangeMap();
            if (HeadsDisplay* plates = HeadsDisplay::Instance()) plates->CloseNeedlessHeadinfos();
            if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->newShowPower)
                tips->newShowPower->MovePower();
        }
        if (TerrainWorldManager* terrain = TerrainWorldManager::Instance())
            co_await terrain->ReleaseTerrianRes(landresChange, targetMapId);
        // 5
        AddStep(1);
        LogTimed("RemoveMapObject over ");
        // Saved just before OnChangeMap replaces the current id; OpenOldMapLinks needs it at the
        // end of the routine.
        oldMapid = CurrentMapId();
        if (MapManager* mm = MapManager::Instance()) mm->OnChangeMap(targetMapId, curinfo && curinfo->TYPE == 2);
        PlatformSdkManager::RecordGameStep(static_cast<int>(eGameStepState::Map), PlatformSdkManager::Complete84, -1);
        // Replaces the guess made in Enter. Two maps with different ids but the same land
        // resources change without the loading screen.
        hideLoading = !landresChange;
        if (Loading* l = LoadingPad::loading()) {
            l->UpadteStep(99, 100, hideLoading);
            // The action may run later, so it looks the loading screen up again instead of
            // capturing the pointer.
            l->AddLoadStepAction(
                [] {
                    if (Loading* s = LoadingPad::loading()) s->SetloadingUpTipsFinishing();
                },
                99);
        }
        // The main player is made once, at the first map entry, and its model waited for (a
        // model that fails to load ends the wait; the player then stays without a model).
        if (PlayController* player = PlayController::Instance(); player && !player->characterGene) {
            player->Spawn(PlayerManager::characterInfo);
            // The instance is compared first in each round. If the player object is replaced or
            // destroyed during the wait, the loop ends without touching the old pointer.
            while (PlayController::Instance() == player && !player->IsCompInitialed_get() && !player->modelLoadFailed)
                co_await engine::NextFrame{};
            // With downloads by section, the rest of the resources come in the background now.
            if (SectionUpdateManager* sections = SectionUpdateManager::Instance();
                sections && SectionUpdateManager::EnableDynamicDownloadResFile) {
                LoadResPanelState::ShowPad(true);
                sections->backgroundStartDownloading();
            }
        }
        // 6
        if (targetMapId == 1) CServicesWelfareHall::SendGetOfflineBedMsg();
        LogTimed("PlayController initial over ");
        AddStep(1);
        if (landresChange) {
            if (WeatherManger* weather = WeatherManger::Instance()) weather->Dispose();
            // Only a map of the table has a scene to unload (a line change passes no map).
            if (preinfo) Owner->UnLoadCurrentScene(preinfo->MAP_ID, targetMapId);
            TerrainWorldManager* terrain = TerrainWorldManager::Instance();
            if (terrain) terrain->SceneTriggers->RemoveAllSceneTrigger();
            // There is nothing to free at the first entry, where the previous map is 0. This comes
            // after the old scene is unloaded and before the new map loads, so that both are not
            // held at once.
            if (preMapId != 0) Owner->ClearMemory_LowSystemMemorySize();
            // Waited for, because the steps below place triggers and the player on the loaded
            // terrain.
            if (terrain) co_await terrain->LoadMap(targetMapId, false);
        } else {
            ShowSameMapChanegeEffect();
        }
        // 7
        SetSceneMountState();
        if (TerrainWorldManager* terrain = TerrainWorldManager::Instance()) {
            const RoleInfo* role = PlayerManager::characterInfo;
            terrain->SceneTriggers->CheckSceneTrigger(role ? role->cur_mission_id : 0, targetMapId);
            terrain->LoadMapCameraEffect(targetMapId);
            terrain->MapChangeInitPanel();
        }
        if (MapManager* mm = MapManager::Instance()) mm->CheckStopMapAnimation();
        // Comes after the load so that the player can be set on the ground of the new map.
        MajorEnterNewMap(targetMapId);
        if (GameErrorCheck* check = GameErrorCheck::instance()) check->UnregisterGameErrorEvent(GameEoorrEnum::SceneLoad);
        AddStep(1);
        if (Loading* l = LoadingPad::loading()) {
            // The id is copied and the state is looked up through the step manager when the action
            // runs, because by then the machine or this state may be gone. The action is added
            // before the progress goes to 100, so it is in the list when loading completes.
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
        if (MiniMap* mini = MiniMap::instance()) {
            mini->OnChangeMap(targetMapId);
            // Leaving the old map closed every panel and took the corner map down with them;
            // the new map brings it back.
            if (mini->gameObject() && !mini->gameObject()->activeSelf()) mini->gameObject()->SetActive(true);
        }
        NpcManager::CreateInstance().AddNPC(targetMapId);
        LogTimed("NPC initial over ");
        co_await engine::NextFrame{};
        // 9
        CreatTerrainDynamicObject();
        // Three at once, to bring this branch to the same total as the one for an unchanged map.
        AddStep(3);
        co_await engine::NextFrame{};
    }
    // 10
    AddStep(1);
    co_await engine::NextFrame{};
    // 11
    AddStep(1);
    // No wait follows the last AddStep, so everything from here to the end runs in one go before
    // Execute can see the finished count.
    LogTimed("------end changemap ----10 10");
    const T_base_map* target = MapRecord(targetMapId);
    // The guide panel is made at the first map entry and stays for the run.
    auto* guide = GUIManager::Instance() ? dynamic_cast<TutorialCalls*>(GUIManager::Instance()->MakeTutorial()) : nullptr;
    if (target) {
        // Maps of type 1 check for a due guide and show the NPCs following the player.
        const bool guideMap = target->TYPE == 1;
        if (guide && guideMap) guide->CheckTutorial(true);
        if (PlayController* player = PlayController::Instance())
            if (auto* pets = player->components ? dynamic_cast<PetsManager*>(player->components->petMgr.get()) : nullptr)
                pets->ShowNPCFollowers(guideMap);
        GameEvents::TriggerCheckEvent(eGameEventTypes::CheckPetSpeak);
    }
    if (Audio::AudioManager* audio = GameManager::audioManager()) audio->LoadMapMusics(targetMapId);
    // The callbacks still find IsChangingMap set; it is cleared right after them.
    Owner->TriggerMapChangeOverCallBack(targetMapId);
    SystemManager::IsChangingMap = false;
    if (PlayController* player = PlayController::Instance()) player->InitSwim();
    AImgr::NotifyMapChangeFin();
    OpenOldMapLinks();
    // Reset so that a later change within the same map, which does not set it, finds no old map
    // and opens no link.
    oldMapid = 0;
    CServicesMap::SendReqAroundData();
    // The main screen's first-visit banner of the map entered.
    PostUi(kShowChangeMapTip, targetMapId);
    if (target && target->PK_TYPE == 0) {
        const RoleInfo* role = PlayerManager::characterInfo;
        if (role) CServicesMap::SendChangePkMode(0, role->pk_state);
    }
    SystemManager::LowMemoryTipsAction();
    if (PlayerManager* pm = PlayerManager::Instance()) pm->CheckPlayerDieState();
}

void GameMapToMapState::OpenOldMapLinks() {
    CORV_HOTFIX_HOOK(void, "__GameMapToMapState__OpenOldMapLinks_Void__Delegate", this);
    const T_base_map* old = MapRecord(oldMapid);
    if (!old) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    // Level 30 itself does not qualify; the first level that does is 31. A LINK_ID below 1 means
    // the map has no link for this rule.
    if (role && role->level > 30 && old->LINK_ID >= 1)
        UrlTrigger::Linkfun(old->LINK_ID, nullptr, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    // The maps whose leaving opens their link whatever the level (extended constant 78).
    constexpr int32_t kLinkOnLeaveMaps = 78;
    if (!config::GeneralValues::HasCommonConstantExt(kLinkOnLeaveMaps)) return;
    for (const std::string& piece :
         ExtensionMethods::StringSplit(config::GeneralValues::GetCommonConstantExt(kLinkOnLeaveMaps), ",")) {
        // With the list "12,15", leaving map 15 passes over the first piece and opens the link at
        // the second. The return after it keeps an id listed twice from opening the link again.
        if (ExtensionMethods::ToInt(piece) != oldMapid) continue;
        UrlTrigger::Linkfun(old->LINK_ID, nullptr, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        return;
    }
}

void GameMapToMapState::Execute() {
    CORV_HOTFIX_HOOK(void, "__GameMapToMapState__Execute_Void__Delegate", this);
    // The test is for equality, so the AddStep amounts in changeMap have to hit this value
    // exactly. The parameter hands the target map on to the Map state.
    if (changeMapStep == kStepsDone)
        Owner->ChangeState(eGameStepState::Map, ChangeMapStateParam::Allocate(targetMapId));
}

void GameMapToMapState::Exit() {
    CORV_HOTFIX_HOOK(void, "__GameMapToMapState__Exit_Void__Delegate", this);
    ClearDialogServerError();
    // The routine clears this itself at its end; clearing it again covers leaving the state while
    // a change is still under way.
    SystemManager::IsChangingMap = false;
    GameManager* gm = GameManager::Instance();
    if (gm && gm->ShowGUIDebugInfo) GameEvents::TriggerCheckEvent(eGameEventTypes::EndChangeMap);
    // The stored enter-map message may start the next change; it must not nest in this switch.
    Owner->RunAfterSwitch([] {
        // Looked up when the action runs, since the machine may have been cleared after this call.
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
    // Ids below 1 are no map, and the current map needs no change. With current id 5, a stored 5
    // is ignored and a stored 7 starts the entry.
    if (info.MapID < 1 || info.MapID == mm->currentId) return;
    // The same entry processing the enter-map handler runs when no change is under way; it
    // clears the drops itself, after the unfinished-instance check that keeps the player here.
    NetSocket::Handler::SEnterMap::EntryProcessing(info, false);
}

void GameMapToMapState::DoExitBattleHandler(const PlayerMapInfo& msg) {
    CORV_HOTFIX_HOOK(void, "__GameMapToMapState__DoExitBattleHandler_PlayerMapInfo_Void__Delegate", this, msg);
    // True means the battle type has been dealt with and no further entry is wanted.
    if (ExitBattleHandler(msg.BattleType)) return;
    // The rest of the entry is the enter-map handler's; its own check answers as this one did.
    NetSocket::Handler::SEnterMap::DoExitBattleHandler(msg, false);
}

bool GameMapToMapState::ExitBattleHandler(int32_t battleType) {
    CORV_HOTFIX_HOOK(bool, "__GameMapToMapState__ExitBattleHandler_Int32_Boolean__Delegate", this, battleType);
    return NetSocket::Handler::SEnterMap::ExitBattleHandler(battleType, false);
}

bool GameMapToMapState::DoDigongBoss(int32_t mapId) {
    CORV_HOTFIX_HOOK(bool, "__GameMapToMapState__DoDigongBoss_Int32_Boolean__Delegate", this, mapId);
    // The enter-map handler's steps, restoring the open world through this state's own DoAct4
    // and DoAct5.
    return NetSocket::Handler::SEnterMap::DoDigongBoss(mapId, &GameMapToMapState::DoAct4, &GameMapToMapState::DoAct5);
}

// Has to stay static, like DoAct5: DoDigongBoss hands both over as plain function pointers.
void GameMapToMapState::DoAct4() {
    CORV_HOTFIX_HOOK(void, "__GameMapToMapState__DoAct4_Void__Delegate", nullptr);
    NetSocket::Handler::SEnterMap::DoAct4();
}

void GameMapToMapState::DoAct5() {
    CORV_HOTFIX_HOOK(void, "__GameMapToMapState__DoAct5_Void__Delegate", nullptr);
    NetSocket::Handler::SEnterMap::DoAct5();
}

void GameMapToMapState::MajorEnterNewMap(int mapid) {
    CORV_HOTFIX_HOOK(void, "__GameMapToMapState__MajorEnterNewMap_Int32_Void__Delegate", this, mapid);
    PlayController* player = PlayController::Instance();
    const RoleInfo* role = PlayerManager::characterInfo;
    MapManager* mm = MapManager::Instance();
    if (player && role) {
        // Turns the position into a cell of the path grid, and the conversion to int cuts off the
        // fraction: a scaled value of 130 divided by 25 is 5.2 and gives cell 5.
        const int cx = int(role->pos.x * Astar::Scale / 25), cz = int(role->pos.z * Astar::Scale / 25);
        // On a blocked cell the player is not moved; a position check is sent instead.
        if (Astar::IsBlock(cx, cz, 1))
            CServicesMap::SendCheckPos();
        else
            player->SetPosOnGround(role->pos);
    }
    if (player) {
        player->SetRotation(mm ? mm->GetMapRoleAngle() : 0.0f);
        // Ends what StartChangeMap(true) began in Enter, after position and rotation are set.
        player->StartChangeMap(false);
    }
    if (FreeLookCam* rig = FreeLookCam::Instance()) {
        rig->InitCameraMaxParam(mapid);
        // The look-at maps' special camera belongs to the main screen.
        if (InLookatMap()) {
            if (Pad_MainGUI* main = Pad_MainGUI::Instance()) main->EnterSceneSpecialCamera();
        } else {
            rig->ChangeCamYAngle(mm ? mm->GetMapCameraAngle() : 0.0f);
        }
        // Back to the set view only when the wall check last pulled the camera in.
        if (ProtectCameraFromWallClip::protecting) rig->SmoothToDefaltWithSet();
    }
    // Reads the transform after the placement above, so the corner map gets the new position.
    // CacheTrans is tested because it is dereferenced in the call.
    if (MiniMap* mini = MiniMap::instance(); mini && player && player->CacheTrans)
        mini->UpdatePos(player->GUID, eObjectType::MajorCharacter, player->MonsterType, player->CacheTrans->position());
}

bool GameMapToMapState::InLookatMap() const {
    CORV_HOTFIX_HOOK(bool, "__GameMapToMapState__InLookatMap_Boolean__Delegate", this);
    // Tests the map manager's current map, not this state's target. Before OnChangeMap has run,
    // the answer is still about the old map.
    const int current = CurrentMapId();
    return std::find(allLookatMap.begin(), allLookatMap.end(), current) != allLookatMap.end();
}

void GameMapToMapState::SetSceneMountState() {
    CORV_HOTFIX_HOOK(void, "__GameMapToMapState__SetSceneMountState_Void__Delegate", this);
    // Relies on the current id already being the new map's, which is why changeMap calls this only
    // after OnChangeMap.
    const bool lookAt = InLookatMap();
    PlayController* player = PlayController::Instance();
    // The flag first: showing the mount is refused while the map forbids mounts.
    SystemManager::IsNoMountMap = lookAt;
    // The flag above is set even without a player, so a player created later finds the right
    // value.
    if (!player) return;
    if (lookAt)
        player->HideMount(false);
    else
        player->ShowMount(false);
}

// Moves the player a few units at random on entering one of the listed maps, so that players
// arriving together do not all stand on one spot.
void GameMapToMapState::EntryMapToSmallMove(int mapid) {
    CORV_HOTFIX_HOOK(void, "__GameMapToMapState__EntryMapToSmallMove_Int32_Void__Delegate", this, mapid);
    const GameConst* consts = GameConst::Current();
    if (!consts) return;
    const auto& maps = consts->EntryMapCanMove();
    if (std::find(maps.begin(), maps.end(), mapid) == maps.end()) return;
    PlayController* player = PlayController::Instance();
    if (!player) return;
    // The player gets off the mount before being moved.
    if (player->MountState == eMountState::Mount) player->HideMount(false);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The seed is the millisecond within the current second, 0 to 999, so there are at most 1000
    // different moves.
    std::mt19937 random(uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000));
    // Both ends are included, which gives ten values. With -5 and 4 drawn, a player at x 100, z 50
    // goes to x 95, z 54; two zeros leave the position as it is, and the message is still sent.
    std::uniform_int_distribution<int> step(-5, 4);
    const int dx = step(random), dz = step(random);
    const engine::Vector3 target = player->Position() + engine::Vector3(float(dx), 0.0f, float(dz));
    player->SetSelfPosition(target);
    // Sends the same target that was just set locally, so that both sides agree on the position.
    player->SendMoveMsg(target, true, false, false, 0);
}

void GameMapToMapState::CreatTerrainDynamicObject() {
    CORV_HOTFIX_HOOK(void, "__GameMapToMapState__CreatTerrainDynamicObject_Void__Delegate", this);
    const T_base_map* rec = MapRecord(targetMapId);
    // Without a record the map gets no portals, no PK mode or safety area, and no particles or
    // triggers.
    if (!rec) return;
    TerrainWorldManager* terrain = TerrainWorldManager::Instance();
    if (terrain) {
        // Portals with their names: the map's exits (in the maps of the dungeon tower table its
        // portal NPCs instead), then its home transfer points.
        std::vector<engine::Vector3> doors;
        // Runs parallel to doors: each position pushed gets exactly one name, and the two are
        // matched by index.
        std::vector<std::string> names;
        const auto* entries = LoadConfigManager::MapEntryContainer;
        // An empty entry table skips the portal NPCs of the tower maps too; the home transfer
        // points further down do not depend on it.
        if (entries && !entries->list.empty()) {
            bool towerMap = false;
            if (const auto* towers = LoadConfigManager::ZldtContainer)
                for (const T_base_zldt& z : towers->list) towerMap = towerMap || z.MAP_ID == targetMapId;
            if (towerMap) {
                if (const auto* npcs = LoadConfigManager::NpcContainer)
                    for (const T_base_npc& n : npcs->list)
                        if (n.TYPE == 3 && n.MAP_ID == targetMapId) {
                            // The table's Y is the ground plane's second axis and goes into z: a
                            // row at 12, 34 becomes the vector (12, 0, 34) before it is turned
                            // into a world position.
                            doors.push_back(GameGrid::GetGamePos(engine::Vector3(float(n.POS_X), 0.0f, float(n.POS_Y))));
                            names.push_back(n.NAME);
                        }
            } else {
                for (const T_base_map_entry& e : entries->list) {
                    if (e.MAP_ID != targetMapId) continue;
                    doors.push_back(GameGrid::GetGamePos(engine::Vector3(float(e.MAP_POS_X), 0.0f, float(e.MAP_POS_Y))));
                    const T_base_map* to = MapRecord(e.TO_MAP_ID);
                    // An exit to a map without a record gets an empty name and is not left out,
                    // which keeps the two lists the same length.
                    names.push_back(to ? to->NAME : std::string());
                }
            }
        }
        // Added for tower maps and ordinary maps alike.
        if (MapManager* mm = MapManager::Instance())
            if (const auto* points = mm->GetMapTransferHomePos(targetMapId))
                for (const T_base_active_transform* t : *points) {
                    doors.push_back(GameGrid::GetGamePos(engine::Vector3(float(t->TPOS_X), 0.0f, float(t->TPOS_Y))));
                    // A TRANSFORM_ID of 3 gives the name "3号门".
                    names.push_back(std::to_string(t->TRANSFORM_ID) + "号门");
                }
        // All portals go in with one call, and a map without any makes none.
        if (!doors.empty()) terrain->AddTerrainEffect("chuansongmen", doors, &names, eSceneEffectType::Delivery);
    }
    if (MapManager* mm = MapManager::Instance()) {
        // The PK mode and the safety area of the new map are set first, because the judgement that
        // follows is about them.
        mm->PkMode = rec->PK_TYPE;
        mm->InitSafetyArea(rec->PK_AREA);
        mm->ChangeMapSafeAreaJudge();
    }
    if (terrain) {
        terrain->AddSceneDynamicParticle(targetMapId);
        terrain->AddSceneDynamicTrigger(targetMapId);
    }
}

// The camera manager's change effect, the map manager's fishing-zone check and the world
// manager's joystick; each runs only while its owner exists.
void GameMapToMapState::ShowSameMapChanegeEffect() {
    // Used by changeMap when the land stays the same, in place of unloading and loading the scene.
    CORV_HOTFIX_HOOK(void, "__GameMapToMapState__ShowSameMapChanegeEffect_Void__Delegate", this);
    if (CamerasManager* cameras = CamerasManager::Instance()) cameras->MapChangeCameraEff(2);
}
// Runs from the action changeMap queues on the loading screen, together with the joystick call
// below.
void GameMapToMapState::CheckFishZone() {
    CORV_HOTFIX_HOOK(void, "__GameMapToMapState__CheckFishZone_Void__Delegate", this);
    if (MapManager* mm = MapManager::Instance()) mm->FishZoneCheck(false);
}
void GameMapToMapState::CheckCanShowJoystick(int arg0 /*mapid*/) {
    CORV_HOTFIX_HOOK(void, "__GameMapToMapState__CheckCanShowJoystick_Int32_Void__Delegate", this, arg0);
    WorldManager::ShowJoyStick(true);
}
