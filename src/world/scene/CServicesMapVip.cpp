// The VIP transfers: the one-tap transfer to an NPC, and the task track's transfer to the NPC or
// monster a task needs, with a confirmation when the player already stands close.
#include <memory>
#include <string>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_guild_task.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Log.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_task.pb.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "world/scene/SceneHandlers.h"

namespace {

// These values go out as Transfer's type argument, which settles whose map decides IsSameMap: 0
// looks at the NPC's map, 7 at the scene monster's.
enum TransferType { kToNpc = 0, kToSceneMonster = 7 };

// The confirmation dialogs, each with its own cancel.
enum class Cancel { Npc, MainFinishNpc, DailyFinishNpc, MainMonster, MainItemMonster, DailyMonster, DailyOneMonster, Guild };

// Where a VIP transfer goes and what runs once the player is there.
struct VipTarget {
    int id = 0;
    int type = kToNpc;
    int mapId = 0;
    engine::Vector3 point;  // server units
    const char* dialogKey = "transfernpctip";
    // When set, closeness counts only if the player's current map is the target's; otherwise the
    // distance alone decides whether to ask.
    bool askOnlyInSameMap = false;
    std::function<void()> continuation;
    Cancel cancel = Cancel::Npc;
};

// The stop function is a slot that may be empty, in which case nothing is stopped.
void StopAutoPlay() {
    if (MapManager::StopAutoPlay) MapManager::StopAutoPlay();
}

// Both the direct path and the dialog's confirm end here. There is one pending slot, so when one
// call sends two transfers the second continuation replaces the first.
void SendVip(const VipTarget& t) {
    CServicesMap::Transfer(t.id, t.type, 1, 0, 0, false);
    NetSocket::Handler::SMapTransferHandler::actionBack = t.continuation;
}

// Each confirmation dialog has its own cancel, which does nothing of its own; a script may give
// one a meaning through its slot. Made once and reused.
void CancelNpc() { CORV_HOTFIX_HOOK(void, "__CServicesMap___SetMapVipTransfer_m__0_Void__Delegate", nullptr); }
void CancelMainFinishNpc() { CORV_HOTFIX_HOOK(void, "__CServicesMap___SendMapVipTransfer_m__1_Void__Delegate", nullptr); }
void CancelDailyFinishNpc() { CORV_HOTFIX_HOOK(void, "__CServicesMap___SendMapVipTransfer_m__2_Void__Delegate", nullptr); }
void CancelMainMonster() { CORV_HOTFIX_HOOK(void, "__CServicesMap___SendMapVipTransfer_m__3_Void__Delegate", nullptr); }
void CancelMainItemMonster() { CORV_HOTFIX_HOOK(void, "__CServicesMap___SendMapVipTransfer_m__4_Void__Delegate", nullptr); }
void CancelDailyMonster() { CORV_HOTFIX_HOOK(void, "__CServicesMap___SendMapVipTransfer_m__5_Void__Delegate", nullptr); }
void CancelDailyOneMonster() { CORV_HOTFIX_HOOK(void, "__CServicesMap___SendMapVipTransfer_m__6_Void__Delegate", nullptr); }
void CancelGuild() { CORV_HOTFIX_HOOK(void, "__CServicesMap___SendMapVipTransfer_m__7_Void__Delegate", nullptr); }

// The enum value is the array index, so the entries must stand in the order of Cancel: Npc is 0
// and takes the first, Guild is 7 and takes the last. A new kind needs its entry at the same place
// in both.
const std::function<void()>& CancelAction(Cancel which) {
    static const std::function<void()> actions[] = {CancelNpc,          CancelMainFinishNpc,  CancelDailyFinishNpc,
                                                    CancelMainMonster,  CancelMainItemMonster, CancelDailyMonster,
                                                    CancelDailyOneMonster, CancelGuild};
    return actions[size_t(which)];
}

// False when the map's resources are missing: the whole call stops there.
bool Run(const VipTarget& t) {
    // Tested before the dialog and the send, so a map without resources gets neither; the pending
    // continuation stays as it was.
    if (!CServicesMap::CheckSceneAsset(t.mapId)) {
        StopAutoPlay();
        return false;
    }
    // With no range check installed the player counts as far away and is not asked.
    bool ask = MapWorldLinks::InRange && MapWorldLinks::InRange(t.point, CServicesMap::kStartTransferDistance);
    if (ask && t.askOnlyInSameMap) {
        const MapManager* maps = MapManager::Instance();
        // Coordinates of different maps can look close. With the player in map 101 and the target
        // in map 102, the question is dropped and the transfer goes at once. Without a map manager
        // the maps can't be compared, so the question stands.
        ask = !maps || maps->currentId == t.mapId;
    }
    // A null tips pointer covers two cases, no need to ask and no tip manager to ask with; both
    // send immediately.
    UIToolTipManager* tips = ask ? UIToolTipManager::Instance() : nullptr;
    if (!tips) {
        SendVip(t);
        return true;
    }
    // The dialog gets its own copy of the target, because the caller's VipTarget is a local that
    // is gone by the time the player answers.
    tips->ShowDialogTip(common::GameTexts::Language("missiontransfer", t.dialogKey), [t] { SendVip(t); }, CancelAction(t.cancel),
                        false, false);
    // True means the resources were present, not that a transfer was sent: the dialog may still be
    // open or be cancelled later.
    return true;
}

// Builds the continuation that opens a link as if from the interface. The text is kept by value,
// and Linkfun is looked up when the continuation runs, so it may be installed after this is built.
std::function<void()> TextLink(std::string link) {
    return [link = std::move(link)] {
        if (PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    };
}

// The NPC target; false when the row is missing.
bool NpcTarget(int npcId, VipTarget& t) {
    const auto* npcs = LoadConfigManager::NpcContainer;
    const T_base_npc* npc = npcs ? npcs->dict.Get(npcId) : nullptr;
    if (!npc) return false;
    t.id = npcId;
    t.type = kToNpc;
    t.mapId = npc->MAP_ID;
    // The table's Y is the ground-plane depth, so it goes into z and the height stays 0, the same
    // layout GetNearPos uses.
    t.point = engine::Vector3(float(npc->POS_X), 0, float(npc->POS_Y));
    t.dialogKey = "transfernpctip";
    return true;
}

// The scene monster target; false when the row is missing (or fails the filter).
bool MonsterTarget(const std::string& key, const char* dialogKey, bool onlyWildScene, VipTarget& t) {
    const auto* rows = LoadConfigManager::SceneMonsterContainer;
    const T_base_scene_monster* sm = rows ? rows->dict.Get(key) : nullptr;
    // With onlyWildScene set, a row that exists but has another SCENE_TYPE than 1 is treated like
    // a missing one, and no transfer happens.
    if (!sm || (onlyWildScene && sm->SCENE_TYPE != 1)) return false;
    t.id = sm->SCENE_MONSTER_ID;
    t.type = kToSceneMonster;
    t.mapId = sm->SCENE_ID;
    t.point = CServicesMap::GetNearPos(*sm);
    t.dialogKey = dialogKey;
    return true;
}

// The monster key of a task target, "0" (no monster) with an error line when the pieces do not fit.
std::string PickPiece(const std::vector<std::string>& p, int index, const char* error) {
    // Callers pass -1 when the number of pieces fits no known layout. The sign is tested first,
    // since -1 cast to size_t would become a huge index.
    if (index < 0 || size_t(index) >= p.size()) {
        engine::LogError(error);
        return "0";
    }
    return p[size_t(index)];
}

// False when the map's resources were missing (the rest of the call is skipped).
bool MainTaskTarget(const T_base_game_task& task) {
    // The layout of TARGET_INFO is recognised by its number of pieces, so empty ones must be kept
    // for the count to hold.
    const std::vector<std::string> p = config::SplitKeep(task.TARGET_INFO, ',');
    std::string key;
    const char* dialogKey = "transfermontip";
    bool wildOnly = false;
    switch (task.FUN_TYPE) {
        case 11:
        case 110:
        case 120: {
            // For kinds 11 and 110, "a,b" takes "a" and "a,b,c,d" takes "b"; three pieces give -1
            // and the error line. Kind 120 takes the second piece whatever the count, and fails
            // only when there are fewer than two.
            const int index = (task.FUN_TYPE == 120 || p.size() == 4) ? 1 : p.size() == 2 ? 0 : -1;
            key = PickPiece(p, index, "Shit! 读取的任务要求杀怪FUN_TYPE_11,110的配置数量不对");
            break;
        }
        case 12:
            // Exactly three pieces are accepted and the first is the key. This kind also has its
            // own dialog text and accepts only monsters of wild scenes.
            key = PickPiece(p, p.size() == 3 ? 0 : -1, "Shit! 读取的任务要求杀怪FUN_TYPE_12的配置数量不对");
            dialogKey = "transferitemtip";
            wildOnly = true;
            break;
        // True although nothing was sent: a kind without a monster must not keep the caller from
        // going on to the daily task.
        default: return true;
    }
    VipTarget t;
    if (!MonsterTarget(key, dialogKey, wildOnly, t)) return true;
    t.cancel = wildOnly ? Cancel::MainItemMonster : Cancel::MainMonster;
    t.continuation = TextLink("AutoMis_" + std::to_string(task.GAME_TASK_ID));
    return Run(t);
}

bool DailyTaskTarget(const T_base_daily_task& task) {
    const std::vector<std::string> p = config::SplitKeep(task.TARGET_INFO, ',');
    std::string key;
    switch (task.FUN_TYPE) {
        case 60:
        case 65:
            // Same layouts as the main task's kinds 11 and 110: two pieces take the first, four
            // take the second, any other count logs the error.
            key = PickPiece(p, p.size() == 2 ? 0 : p.size() == 4 ? 1 : -1,
                            "Shit! 读取的任务要求杀怪FUN_TYPE_60, 65的配置数量不对");
            break;
        case 71:
            key = PickPiece(p, (p.size() == 2 || p.size() == 3) ? 0 : -1, "Shit! 读取的任务要求杀怪FUN_TYPE_71的配置数量不对");
            break;
        default: return true;
    }
    VipTarget t;
    if (!MonsterTarget(key, "transfermontip", false, t)) return true;
    t.cancel = task.FUN_TYPE == 71 ? Cancel::DailyOneMonster : Cancel::DailyMonster;
    // Daily links carry the suffix "_1" that main task links lack: task 305 gives "AutoMis_305_1".
    t.continuation = TextLink("AutoMis_" + std::to_string(task.DAILY_TASK_ID) + "_1");
    return Run(t);
}

}  // namespace

bool CServicesMap::CheckSceneAsset(int mapID) {
    CORV_HOTFIX_HOOK(bool, "__CServicesMap__CheckSceneAsset_Int32_Boolean__Delegate", nullptr, mapID);
    return SectionUpdateManager::isContainsMapRes(mapID);
}

engine::Vector3 CServicesMap::GetNearPos(const T_base_scene_monster& sm) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__CServicesMap__GetNearPos_T_base_scene_monster_Vector3__Delegate", nullptr, sm);
    std::vector<std::string> pieces;
    // Flattens the points into one list: "10,20;30,40" becomes 10, 20, 30, 40. Empty pieces are
    // dropped, so a trailing semicolon adds nothing.
    for (const std::string& a : config::SplitKeep(sm.POS, ';'))
        for (std::string& b : config::SplitKeep(a, ','))
            if (!b.empty()) pieces.push_back(std::move(b));
    // Fewer than two numbers make no point. The zero vector is then returned, and Run measures the
    // distance to the origin.
    if (pieces.size() <= 1 || !MapWorldLinks::NearPos) return {};
    return MapWorldLinks::NearPos(pieces);
}

void CServicesMap::SetMapVipTransfer(const std::function<void()>& action, int npcId) {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SetMapVipTransfer_Action_Int32_Void__Delegate", nullptr, action, npcId);
    VipTarget t;
    if (!NpcTarget(npcId, t)) return;
    // The caller's action runs at most once.
    auto once = std::make_shared<std::function<void()>>(action);
    // The continuation is copied into the dialog and the pending slot. Sharing one holder makes
    // the copies spend the same action, where a plain capture would give each copy its own.
    t.continuation = [once] {
        // Taken out and cleared before the call, so an action that triggers the continuation again
        // finds it empty.
        std::function<void()> a = std::move(*once);
        *once = nullptr;
        if (a) a();
    };
    Run(t);
}

void CServicesMap::SendMapVipTransfer(const PlayerTaskData* ptd, const T_base_game_task* gameTask,
                                      const T_base_daily_task* dailyTask, const T_base_guild_task* guildTask) {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendMapVipTransfer_PlayerTaskData_T_base_game_task_T_base_daily_task_T_base_guild_task_Void__Delegate",
                     nullptr, ptd, gameTask, dailyTask, guildTask);
    (void)guildTask;
    // State 2 sends nothing, state 1 goes to the finish NPC, and the other states go to the
    // monster of the target.
    if (!ptd || ptd->SubmitState == 2) return;
    if (ptd->SubmitState == 1) {
        if (gameTask && gameTask->FINISH_NPC_ID != 0) {
            VipTarget t;
            if (NpcTarget(gameTask->FINISH_NPC_ID, t)) {
                t.askOnlyInSameMap = true;
                t.cancel = Cancel::MainFinishNpc;
                t.continuation = TextLink("AutoMis_" + std::to_string(gameTask->GAME_TASK_ID));
                // Missing resources for the main task's map end the call here, before the daily
                // task is looked at.
                if (!Run(t)) return;
            }
        }
        if (dailyTask && !dailyTask->FINISH_NPC_ID.empty()) {
            const std::vector<std::string> ids = config::SplitKeep(dailyTask->FINISH_NPC_ID, ',');
            VipTarget t;
            // The field may list several NPCs, but only the first is used: "12,15" goes to NPC 12.
            if (NpcTarget(ExtensionMethods::ToInt(ids.front()), t)) {
                t.cancel = Cancel::DailyFinishNpc;
                t.continuation = TextLink("AutoMis_" + std::to_string(dailyTask->DAILY_TASK_ID) + "_1");
                Run(t);
            }
        }
        return;
    }
    // Main task first. When both tasks are given and both send, the daily transfer goes out last
    // and its continuation is the one kept.
    if (gameTask && !MainTaskTarget(*gameTask)) return;
    if (dailyTask) DailyTaskTarget(*dailyTask);
}

void CServicesMap::SendMapVipTransfer(const Com::Message::GuildTaskMsg* ptd, const T_base_guild_task* guildTask) {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendMapVipTransfer_GuildTaskMsg_T_base_guild_task_Void__Delegate", nullptr,
                     ptd, guildTask);
    if (!ptd || !guildTask || ptd->state() != 1) return;
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(guildTask->LINK, "url=");
    std::string link;
    // Takes the text between "url=" and the next bracket: "[url=a_b_205]go" gives "a_b_205".
    // Without a closing bracket, the rest of that part is taken. Without "url=", the link stays
    // empty and fails the count below.
    if (parts.size() >= 2) link = parts[1].substr(0, parts[1].find(']'));
    const std::vector<std::string> pieces = config::SplitKeep(link, '_');
    if (pieces.size() < 3) {
        engine::LogError("guild task " + std::to_string(guildTask->TASK_ID) + ": link \"" + link +
                         "\" names no monster to transfer to");
        return;
    }
    VipTarget t;
    // The third piece is the monster key, "205" in "a_b_205". Once the player arrives, the whole
    // link is opened, not just this piece.
    if (!MonsterTarget(pieces[2], "transfermontip", false, t)) return;
    t.cancel = Cancel::Guild;
    t.continuation = TextLink(link);
    Run(t);
}
