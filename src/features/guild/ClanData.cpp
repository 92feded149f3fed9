/*
 * Handles three guild topics of the role's data object: the last invitation, the trip to the guild
 * map and the guild task lists. An invitation is kept until the player opens its tip, and
 * confirming leads to a join request. The trip passes several checks before the travel bar gets an
 * action that enters the instance. Task messages rebuild or patch lists of shared pointers, then
 * post UI events so the views redraw. An accepted shared task is one record reachable from two
 * members, and the handlers rely on that.
 */
#include "features/guild/ClanData.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "config/ItemInfoData.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "features/guild/CServicesGuild.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_map.h"
#include "core/data/GameDataManager.h"
#include "features/instance/CServicesInstance.h"
#include "ui/MainGuiEvents.h"
#include "ui/TipsIconType.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "protocol/proto/guild.pb.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "protocol/proto/guild_task.pb.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

// ---------------------------------------------------------------- invitations

namespace {
constexpr auto kShowBottomTip = MainGuiEvents::ShowBottomTip;  // the main screen's notice icons
}

void ClanData::SetInviteToGuild(const Com::Message::S_INVITE_TO_GUILD& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__SetInviteToGuild_S_INVITE_TO_GUILD_Void__Delegate", this, &msg);
    // There is a single slot: a later invitation overwrites name, guild and id together, so the
    // tip's text and the id to join belong to the same invitation.
    _playerName = msg.playername();
    _guildName = msg.guildname();
    _guildId = msg.guildid();
    PostUi(kShowBottomTip, TipsIconType::Bang1, 0);
}

void ClanData::ShowInviteToGuidTip() {
    CORV_HOTFIX_HOOK(void, "__ClanData__ShowInviteToGuidTip_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    const std::string text = _playerName + "邀请你加入" + _guildName + "帮会点击确认";
    // The guild joined is the one invited to when the dialog opened; the guild data may have
    // been replaced (a new role) by the time the player confirms.
    tips->ShowDialogTip(
        text,
        [id = _guildId] {
            // The object is looked up again on confirming instead of capturing this, which could
            // be gone by then. An unset lookup, a null result or an object of another type ends in
            // no request.
            if (auto* clan = DataRedCheckCommond::GameDataObject
                                 ? dynamic_cast<ClanData*>(DataRedCheckCommond::GameDataObject("clanData"))
                                 : nullptr)
                clan->JoinGuild(id);
        },
        nullptr, false, false);
}

void ClanData::JoinGuild(int32_t guildID_) {
    CORV_HOTFIX_HOOK(void, "__ClanData__JoinGuild_Int32_Void__Delegate", this, guildID_);
    const RoleInfo* role = PlayerManager::characterInfo;
    // A missing role record counts as having no guild, so the request is still sent.
    if (!role || role->clanid == 0) {
        CServicesGuild::SendGuildJoin(guildID_);
        return;
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("guild", "haveJoinGuild"), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
}

int32_t ClanData::TransferToGuild() {
    CORV_HOTFIX_HOOK(int32_t, "__ClanData__TransferToGuild_Int32__Delegate", this);
    // Posted before any check, so the dialog closes even when the trip is refused.
    PostUi(39008, false);  // ShowPadNpc: the NPC dialog closes
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!hasClan()) {
        if (tips)
            tips->ShowPopTipMessage(common::GameTexts::Language("guildUI", "jiarutip"), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                    TipType::TYPE_NONE, 0);
        return -1;
    }
    const auto* instances = LoadConfigManager::InstanceContainer;
    // This table is keyed by text: the default id 23000 is looked up as "23000".
    if (!instances || !instances->dict.Get(std::to_string(GuildInstanceID))) return -1;
    const std::optional<int32_t> mapId = CurrentMapId ? CurrentMapId() : std::nullopt;
    const auto* mapTable = LoadConfigManager::MapContainer;
    // Only a known map row with a TYPE other than 1 refuses the trip. Without a current map id, a
    // map table or a row the check passes. A refusal returns 10 even if the hint text is missing.
    if (const T_base_map* row = mapId && mapTable ? mapTable->dict.Get(*mapId) : nullptr; row && row->TYPE != 1) {
        if (auto hint = common::GameTexts::TextHint("t_cantTrans"); hint && tips)
            tips->ShowPopTipMessage(*hint, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
        return 10;
    }
    // Stopped only once every check has passed, so a refused trip leaves auto-play running.
    if (StopAutoPlay) StopAutoPlay();
    using Action = std::function<void()>;
    const int32_t instanceId = GuildInstanceID;
    PostUi(MainGuiEvents::InitLoadObj, Action([instanceId] {  // InitLoadObj: the travel bar
        // Runs when the travel bar calls it, so it takes the clan data current at that moment and
        // does nothing if there is none.
        if (const auto& clan = GameDataManager::clanData) clan->Transfer(instanceId, 0);
    }));
    return 4000;
}

void ClanData::Transfer(int32_t InstanceID, int32_t NPCID) {
    CORV_HOTFIX_HOOK(void, "__ClanData__Transfer_Int32_Int32_Void__Delegate", this, InstanceID, NPCID);
    CServicesInstance::SendEnterInstance(InstanceID, NPCID);
}

// ---------------------------------------------------------------- guild tasks

namespace {

// The guild panel's task page and the main screen's task track (full refresh).
constexpr uint16_t kHandleClanTaskList = 39497;
constexpr auto kSetTaskData = MainGuiEvents::SetTaskData;

void PostTaskLists(bool track) {
    PostUi(kHandleClanTaskList);
    if (!track) return;
    PostUi(kSetTaskData, false);
}

void OpenTaskPage(const char* link) {
    if (PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

using TaskPtr = std::shared_ptr<Com::Message::GuildTaskMsg>;
// The lists outlive the message being handled, so they hold their own copies of its records.
TaskPtr Copy(const Com::Message::GuildTaskMsg& m) { return std::make_shared<Com::Message::GuildTaskMsg>(m); }

}  // namespace

void ClanData::GetTaskResult(const Com::Message::S_GUILD_TASK_GET_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__GetTaskResult_S_GUILD_TASK_GET_LIST_Void__Delegate", this, &msg);
    myGuildTask.clear();
    myFinishGuildTask.clear();
    OtherShaerTask.clear();
    CurrentAcceptShaerTask.reset();
    for (const auto& t : msg.tasklist()) {
        TaskPtr task = Copy(t);
        // Type 1 is a shared task. In state 1 (ACCEPT) it is both the current task and a list
        // entry, in state 2 (CANGET) a list entry only, and in state 3 (COMPLETE) it is dropped.
        // Other types go to one of the two own lists.
        if (t.type() == 1) {
            // The accepted shared task is the same record as its entry among the shared ones.
            if (t.state() == ACCEPT) CurrentAcceptShaerTask = task;
            if (t.state() != COMPLETE) OtherShaerTask.push_back(task);
        } else if (t.state() == COMPLETE) {
            myFinishGuildTask.push_back(task);
        } else {
            myGuildTask.push_back(std::move(task));
        }
    }
    // Not yet shared first.
    std::stable_sort(myFinishGuildTask.begin(), myFinishGuildTask.end(),
                     [](const TaskPtr& a, const TaskPtr& b) { return a->sharestate() < b->sharestate(); });
    for (const auto& t : msg.sharetasklist()) {
        // Entries added earlier in this loop are searched too, so an offer repeated in the message
        // is added once. A task already taken from the first list wins over its offer.
        const bool known = std::any_of(OtherShaerTask.begin(), OtherShaerTask.end(),
                                       [&t](const TaskPtr& o) { return o->shareid() == t.shareid(); });
        if (!known) OtherShaerTask.push_back(Copy(t));
    }
    SetGuildTaskRefreshTime(msg.guildtaskrefreshtime());
    ClanTaskFinshTimes = msg.finishnum();
    ClanTaskRefreshTimes = msg.resetnum();
    PostTaskLists(true);
}

void ClanData::GuilRefreshTime(const Com::Message::S_SYN_GUILD_TASK& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__GuilRefreshTime_S_SYN_GUILD_TASK_Void__Delegate", this, &msg);
    myGuildTask.clear();
    myFinishGuildTask.clear();
    for (const auto& t : msg.guildtasklist()) {
        if (t.type() == 1) continue;
        (t.state() == COMPLETE ? myFinishGuildTask : myGuildTask).push_back(Copy(t));
    }
    // The task track is left alone here; only the panel's task page is told.
    PostTaskLists(false);
}

void ClanData::GuildTaskState(const Com::Message::S_SYN_GUILD_TASK_STATE& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__GuildTaskState_S_SYN_GUILD_TASK_STATE_Void__Delegate", this, &msg);
    for (const auto& s : msg.taskstatelist()) {
        for (const TaskPtr& t : myGuildTask) {
            if (t->playertaskid() != s.playertaskid()) continue;
            // Compare before set_state below, or the change is lost. Going from 1 to 2 opens the
            // page; a repeated 2 only updates the progress.
            if (t->state() != s.state() && s.state() == CANGET) OpenTaskPage("openui_clan_2_5");
            t->set_state(s.state());
            t->set_trackinfo(s.trackinfo());
        }
        for (auto it = OtherShaerTask.begin(); it != OtherShaerTask.end();) {
            const TaskPtr& t = *it;
            if (t->playertaskid() != s.playertaskid()) {
                ++it;
                continue;
            }
            if (s.state() == COMPLETE) {
                // Erasing invalidates t, which refers into the vector, and returns the next entry;
                // hence continue at once, without ++it.
                it = OtherShaerTask.erase(it);
                continue;
            }
            if (t->state() != s.state() && s.state() == CANGET) OpenTaskPage("openui_clan_2_5_2");
            // For the accepted task this also updates CurrentAcceptShaerTask, which points to the
            // same record.
            t->set_state(s.state());
            t->set_trackinfo(s.trackinfo());
            ++it;
        }
    }
    PostTaskLists(true);
}

void ClanData::ShareGuildTaskState(const Com::Message::GuildTaskMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__ShareGuildTaskState_GuildTaskMsg_Void__Delegate", this, &msg);
    CurrentAcceptShaerTask = Copy(msg);
    // Swapping the pointer, not just the contents, keeps list entry and current task one record,
    // so later state messages reach both. If no entry has this shareid, the list stays unchanged.
    for (TaskPtr& t : OtherShaerTask)
        if (t->shareid() == msg.shareid()) t = CurrentAcceptShaerTask;
}
