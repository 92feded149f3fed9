/*
 * Handles the server messages for entering a map, setting the player's position, the PK mode,
 * battle-map player counts and the transfer-time reset. An enter-map message is stored by action
 * and, unless a map-to-map change is running, goes through BaseAction to EntryProcessing. That
 * step either requests an unfinished instance and stops, or prepares the interface and runs
 * DoExitBattleHandler and then DoDigongBoss. DoExitBattleHandler in turn requests the way back
 * into an activity or starts the map change. Links into other layers are tested before they are
 * called, so an unset one just skips its step.
 */
#include "world/scene/MapHandlers.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "session/GameErrorWatch.h"
#include "session/GameServices.h"
#include "session/GameSteps.h"
#include "session/LoginSession.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/activity/ToolActivityTip.h"
#include "features/boss/ToolBossAttention.h"
#include "features/boss/Pad_BossData.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/CServicesInstance.h"
#include "features/trial/CServicesJct.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/MessageHandler.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "world/entity/PlayerManager.h"
#include "features/mainui/Pad_MainGUI.h"
#include "world/scene/MapManager.h"
#include "world/scene/MapWorldLinks.h"
#include "uikit/UIGrid.h"
#include "features/instance/LevelData.h"
#include "core/data/GameDataManager.h"
#include "world/scene/ui/Pad_Map.h"
#include "world/scene/ui/mapPanel.h"
#include <algorithm>
#include "common/GameTexts.h"
#include "ui/UIToolTipManager.h"
#include <functional>
#include <vector>
#include "world/skills/CServicesSkill.h"

namespace NetSocket::Handler {

namespace {

constexpr int32_t kBattleBigMap = 1;
constexpr int32_t kBattleMszc = 11;
constexpr uint16_t kShowPadCopyGuide = 39052;
constexpr uint16_t kShowDigongBattle = 39679;

// The way back into the activity the role left (its ExitBattleType) when it enters the big
// map at login. The tower instance row is taken only by the end of a map change.
struct ReEntry {
    int32_t exitBattleType;
    void (*send)();
    bool enterMapHandlerToo;
};
void SendEnterZldt0() { CServicesInstance::SendEnterZLDT(0); }
// The first column is matched against the role's ExitBattleType; the last tells whether an
// enter-map message may use the row as well as the end of a map change.
constexpr ReEntry kReEntries[] = {
    {3, &SendEnterZldt0, false},
    {4, &CServicesJct::SendEnterJct, true},
    {5, &CservicesDailyActivity::SendEnterQzbg, true},
    {6, &CservicesDailyActivity::SendEnterSzhj, true},
    {7, &CservicesDailyActivity::SendEnterHldz, true},
};

// New roles entering the first map are spread over the start area so that they do not all
// stand on one point: a random whole point replaces the stored one when it lies near it.
void SpreadNewRole(engine::Vector3& pos) {
    const float x = static_cast<float>(engine::Random::Range(275, 295));
    const float z = static_cast<float>(engine::Random::Range(298, 313));
    // Compared as a squared distance, about 20.6 units. A stored point of (285, 305) with a draw
    // of (280, 300) gives 25 + 25 = 50, so the draw replaces it; a stored point of (100, 100) is
    // too far from every draw and stays.
    const float dx = x - pos.x, dz = z - pos.z;
    if (dx * dx + dz * dz <= 425.0f) pos = engine::Vector3(x, 0.0f, z);
}

bool IsChangingMapState() {
    // Without a step machine this is false, so an enter-map message is processed at once.
    const GameSteps* steps = GameServices::GameStep;
    return steps && steps->CurGameStepState == eGameStepState::MapToMap;
}

}  // namespace

bool SEnterMap::ExitBattleHandler(int32_t battleType, bool fromEnterMapHandler) {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_Handler_SEnterMap__ExitBattleHandler_Int32_Boolean_Boolean__Delegate", nullptr,
                     battleType, fromEnterMapHandler);
    const LoginSession* sys = LoginSession::instance;
    const RoleInfo* role = PlayerManager::characterInfo;
    // The way back is tried only for battle type 1, while the login still counts as the first map
    // entry, and with the role data present. In all other cases the caller goes on with the normal
    // entry.
    if (battleType != kBattleBigMap || !sys || !sys->IsFirstEnterMapScene || !role) return false;
    for (const ReEntry& e : kReEntries) {
        if (e.exitBattleType != role->ExitBattleType) continue;
        // With ExitBattleType 3 an enter-map message ends here with false and the normal entry
        // goes on, while the end of a map change passes and sends the request.
        if (fromEnterMapHandler && !e.enterMapHandlerToo) return false;
        e.send();
        // True makes DoExitBattleHandler return at once, so the role's position, battle type and
        // line are left as they were.
        return true;
    }
    return false;
}

bool SEnterMap::ExitBattleHandler(int32_t battleType) {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_Handler_SEnterMap__ExitBattleHandler_Int32_Boolean__Delegate", nullptr,
                     battleType);
    return ExitBattleHandler(battleType, true);
}

void SEnterMap::DoExitBattleHandler() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterMap__DoExitBattleHandler_Void__Delegate", nullptr);
    MapManager* maps = MapManager::Instance();
    // Instance gives null until a manager exists. A newly made one returns a default record here,
    // not data from a message.
    if (!maps) maps = &MapManager::CreateInstance();
    DoExitBattleHandler(maps->PlayerMapInfo(), true);
}

bool SEnterMap::DoDigongBoss(int32_t mapId) {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_Handler_SEnterMap__DoDigongBoss_Int32_Boolean__Delegate", nullptr, mapId);
    return DoDigongBoss(mapId, &DoAct4, &DoAct5);
}

bool SEnterMap::DoDigongBoss(int32_t mapId, void (*act4)(), void (*act5)()) {
    // Three cases: an open-world map outside the boss list closes the guide and restores the main
    // screen, a boss map opens the guide with its battle view, and elsewhere an existing guide is
    // only told to drop that view. PlayerBattleType is read here and written by
    // DoExitBattleHandler, so EntryProcessing has to run that one first.
    const bool digong = Pad_BossData::Instance().DigongBossMapIds.ContainsKey(mapId);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!digong && role && role->PlayerBattleType == kBattleBigMap) {
        PostUi(kShowPadCopyGuide, false, false, std::function<void()>());
        // Either restore step may be null, in which case it is left out.
        if (act4) act4();
        if (act5) act5();
    } else if (digong) {
        // mapId is captured by value because the guide may run this callback after the function
        // has returned.
        std::function<void()> show = [mapId] { PostUi<int32_t>(kShowDigongBattle, mapId); };
        PostUi(kShowPadCopyGuide, true, false, show);
        if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(false);
    } else if (GUIManager* ui = GUIManager::Instance(); ui && ui->_pad_CopyGuide) {
        PostUi(kShowDigongBattle, false, mapId);
    }
    return true;
}

void SEnterMap::DoAct4() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterMap__DoAct4_Void__Delegate", nullptr);
    namespace E = MainGuiEvents;
    PostUi(E::ChangeAlpha, true);
    PostUi(E::AppExpand, true);
    PostUi(E::SetLoginGiftShow, true);
    PostUi(E::ShowUpAppObj, true);
    // The restore posts one bool for every step; the main screen also takes this event with a
    // position, which is not this post's.
    PostUi<bool>(uint16_t(E::SetLeftAllInfo), true);
    PostUi(E::HideAllexceptBase, true);
    PostUi(E::SetPlayerCamera, false);
}

void SEnterMap::DoAct5() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterMap__DoAct5_Void__Delegate", nullptr);
    PostUi(MainGuiEvents::SetLeftBackInfoShowIndex, std::vector<int32_t>());
    PostUi<int32_t>(MainGuiEvents::SetLeftBackInfoShow, 0);
    PostUi<bool>(MainGuiEvents::SetTaskData, false);
}

void SEnterMap::EntryProcessing(const PlayerMapInfo& info, bool fromEnterMapHandler) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterMap__EntryProcessing_Object_Boolean_Void__Delegate", nullptr,
                     &info, fromEnterMapHandler);
    const std::string where = std::to_string(info.MapID) + " Postion =" + std::to_string(info.PosX) + " + " +
                              std::to_string(info.PosY);
    CopyMapData* copy = CopyMapData::Get();
    // The flag is up only around the request below; with nothing unfinished it is cleared here.
    if (copy) copy->NeedEnterUnfinishCopyMap = info.UnfinishedIns != 0;
    // An unfinished instance takes over the whole entry: the server map id, the interface and the
    // current map all stay untouched.
    if (info.UnfinishedIns != 0) {
        CServicesInstance::SendEnterUnfinishInstance();
        if (copy) copy->NeedEnterUnfinishCopyMap = false;
        engine::LogInfo("Server Msg, Not EntryMap ,CopyMap Is Not Exit , MainMapID Is" + where);
        return;
    }
    engine::LogInfo("Server Msg, Entry Map Msg , MapID Is" + where);
    if (MapWorldLinks::RemovePlotBuff) MapWorldLinks::RemovePlotBuff();
    // Recorded before the way back is tried, so the id is kept even when a request into an
    // activity replaces the map change.
    MapManager::SetCurrentServerMapId(info.MapID);
    if (copy) {
        copy->CurrentInstanceID = info.InstanceID;
        const auto* instances = LoadConfigManager::InstanceContainer;
        // Without the instance table the flag is false, the same as for an ordinary instance.
        copy->InMarryInstance = instances && instances->IsMarryInstatnce(info.InstanceID);
    }
    if (MapWorldLinks::ClearChairs) MapWorldLinks::ClearChairs();
    PostUi<bool>(MainGuiEvents::SetMapHideShow, true);  // SetMapHideShow
    if (MapManager::ClearDrops) MapManager::ClearDrops();
    // The open world (1) and the sign-up map (25) are the only places outside a level.
    const bool inLevel = info.BattleType != kBattleBigMap && info.BattleType != 25;
    // Battle type 11, for example, sets InLevel, hides the tip grid and posts AppExpand with
    // false; types 1 and 25 do the reverse.
    if (GameDataManager::levelData) GameDataManager::levelData->InLevel = inLevel;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (tips && tips->TipSpriteGrid) tips->TipSpriteGrid->gameObject()->SetActive(!inLevel);
    // The cast gives null when the tip is absent or is of another class, and the close call is
    // then skipped.
    if (auto* activityTip = tips ? dynamic_cast<ToolActivityTip*>(tips->ToolActivityTip.get()) : nullptr)
        activityTip->OnClickClose();
    // Only the enter-map message itself closes the boss-attention tip; the change's own
    // follow-up leaves it as it is.
    if (auto* bossTip = tips && inLevel && fromEnterMapHandler ? dynamic_cast<ToolBossAttention*>(tips->ToolBossAttention.get()) : nullptr)
        bossTip->OnCLickCloseBtn();
    PostUi<bool>(MainGuiEvents::AppExpand, !inLevel);  // AppExpand
    // Going back into the activity waits for its own enter-map message; the instance guide
    // still follows the map the server named.
    // The map change's own follow-up runs its state's step (a fix may patch either by name).
    if (!fromEnterMapHandler && MapToMapExitBattle)
        MapToMapExitBattle(info);
    else if (MapManager* maps = MapManager::Instance(); fromEnterMapHandler && maps && &info == &maps->PlayerMapInfo())
        DoExitBattleHandler();  // the handler's stored record: its own form
    else
        DoExitBattleHandler(info, fromEnterMapHandler);
    // Runs even if a request into an activity was sent above. When no state function is set, the
    // end of a change falls back on this class's own steps.
    if (!fromEnterMapHandler && MapToMapDigongBoss)
        MapToMapDigongBoss(info.MapID);
    else
        DoDigongBoss(info.MapID);
}

void SEnterMap::DoExitBattleHandler(const PlayerMapInfo& info, bool fromEnterMapHandler) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterMap__DoExitBattleHandler_PlayerMapInfo_Boolean_Void__Delegate",
                     nullptr, info, fromEnterMapHandler);
    // The message path uses the one-argument form so that form's own hook is passed as well; both
    // forms end in the same table lookup.
    if (fromEnterMapHandler ? ExitBattleHandler(info.BattleType) : ExitBattleHandler(info.BattleType, false)) return;
    RoleInfo* role = PlayerManager::characterInfo;
    if (role) {
        // Server positions count 25 units to one world unit, and the float division keeps the
        // fraction: PosX 7130 becomes 285.2. The server's Y is the world's z.
        role->pos = engine::Vector3(static_cast<float>(info.PosX) / 25.0f, 0.0f, static_cast<float>(info.PosY) / 25.0f);
        // Only for map 1 with no experience and a level below 2. It has to come before the fishing
        // check further down, which reads role->pos.
        if (info.MapID == 1 && role->exp < 1 && role->level < 2) SpreadNewRole(role->pos);
        // Later steps depend on this value: DoDigongBoss reads it next, and the map manager's
        // delayed PK requests read it when they fire.
        role->PlayerBattleType = info.BattleType;
        // The player's own look is refreshed for the new map.
        if (MapWorldLinks::RefreshEquips) MapWorldLinks::RefreshEquips(role->fighterId);
    }
    PostUi(MainGuiEvents::UpdateShapeChangeBtnShow);  // UpdateShapeChangeBtnShow
    MapManager* maps = MapManager::Instance();
    // The change can be refused, for example when one is already running. The result is not looked
    // at, and the line, minimap and skill steps below run all the same.
    if (maps) maps->processMapChange(info.MapID);
    if (MapManager::MiniMapChangeMap) MapManager::MiniMapChangeMap(info.MapID);
    if (maps) {
        // Passing true makes the check use role->pos, set above, instead of the player object,
        // which may still stand at its old place.
        maps->FishZoneCheck(true);
        maps->currentLine = info.Line;
    }
    if (Pad_Map* small = Pad_Map::Instance()) small->SetLine(info.Line);
    // This panel takes an unsigned line, so a negative one is raised to 0 first; a line of -1
    // would otherwise arrive as 4294967295.
    if (mapPanel* big = mapPanel::Instance()) big->SetLine(uint32_t(std::max(0, info.Line)));
    CServicesSkill::SendGetSkillPosData();
}

void SEnterMap::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterMap__action_Void__Delegate", this);
    MapManager* maps = MapManager::Instance();
    if (!maps) maps = &MapManager::CreateInstance();
    PlayerMapInfo& info = maps->PlayerMapInfo();
    // Stored before the state test below, because a running change reads this record when it ends
    // and would otherwise go on with the previous map's data.
    info.UpdateMapData(*_msg);
    // The wait for the message ends on arrival, also when the rest is put off by a running change.
    if (GameErrorWatch* watch = GameErrorWatch::instance()) watch->UnregisterGameErrorEvent(GameEoorrEnum::EntryMap);
    // During a change the change itself takes the stored data up when it ends.
    if (IsChangingMapState()) return;
    BaseAction();
}

void SEnterMap::BaseAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterMap__BaseAction_Void__Delegate", this);
    MapManager* maps = MapManager::Instance();
    if (!maps) maps = &MapManager::CreateInstance();
    // Passing the manager's own record matters: EntryProcessing compares addresses and picks the
    // no-argument DoExitBattleHandler for it.
    EntryProcessing(maps->PlayerMapInfo(), true);
}

void SSynPosHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPosHandler__action_Void__Delegate", this);
    // The last argument is the only difference from SCheckPlayerPosHandler: false here, true for
    // the answer to a position check. Without the link the message has no effect.
    if (MapWorldLinks::DragPos) MapWorldLinks::DragPos(_msg->mapid(), _msg->posx(), _msg->posy(), false);
}

void SCheckPlayerPosHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCheckPlayerPosHandler__action_Void__Delegate", this);
    if (MapWorldLinks::DragPos) MapWorldLinks::DragPos(_msg->mapid(), _msg->posx(), _msg->posy(), true);
}

void SChangePKStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SChangePKStateHandler__action_Void__Delegate", this);
    const int32_t mode = _msg->pkmode();
    // PKStateType runs from Peace 0 to Force 4; the server's word is stored all the same (an
    // unknown mode makes no player an enemy and names no picker toggle).
    if (mode < 0 || mode > 4) engine::LogWarningF("S_CHANGE_PK_MODE with unknown mode {}: stored as sent", mode);
    RoleInfo* role = PlayerManager::characterInfo;
    if (!role) {
        engine::LogError("S_CHANGE_PK_MODE before the role data, ignored");
        return;
    }
    // Stored before the calls below, which take no mode and so have to find the new one in the
    // role data.
    role->pk_state = static_cast<uint32_t>(mode);
    if (PlayerManagerHooks::UpdateAlliance) PlayerManagerHooks::UpdateAlliance();
    // Who may be attacked changed: the main player and its partner drop their targets.
    if (MapManager::DropMainTargets) MapManager::DropMainTargets();
    PostUi<int32_t>(kSetModeState, mode);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("textmsg", "text5"), PopTipMsgType::SYSMSG_TYPE_RB1,
                                UIToolTipManager::TYPE_NONE, 0);
    // The main screen's PK button follows the stored state.
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->UpdatePkShow(-1);
}

void SSynMapPlayerNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynMapPlayerNumHandler__action_Void__Delegate", this);
    // Counts for other battle types are dropped, so the event is posted only in battle type 11.
    if (_msg->battletype() != kBattleMszc) return;
    PostUi<int32_t>(kOnSynMapPlayerNum, _msg->playernum());
}

void SResetTransferTimeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SResetTransferTimeHandler__action_Void__Delegate", this);
    Pad_BossData::Instance().HandleResetTransferTime(*_msg);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {2012, "SEnterMap", &MakeHandler<SEnterMap>},
    {2017, "SSynPosHandler", &MakeHandler<SSynPosHandler>},
    {2020, "SSynMapPlayerNumHandler", &MakeHandler<SSynMapPlayerNumHandler>},
    {2022, "SChangePKStateHandler", &MakeHandler<SChangePKStateHandler>},
    {2032, "SResetTransferTimeHandler", &MakeHandler<SResetTransferTimeHandler>},
    {2034, "SCheckPlayerPosHandler", &MakeHandler<SCheckPlayerPosHandler>},
};

// Not used by name; constructing it during static initialisation is what passes the table on.
const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
