// Task, team, guild, trade and item links, and the milestone record points some of them report.
#include <memory>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/bag/BagPacks.h"
#include "features/fish/Pad_FishData.h"
#include "features/bag/CServicesBackPack.h"
#include "features/guild/CServicesGuild.h"
#include "features/role/RoleInfo.h"
#include "features/shop/CservicesTradeMarket.h"
#include "features/task/CServicesTask.h"
#include "features/task/MissionData.h"
#include "features/task/MissionPosts.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "platform/PlatformSdkManager.h"
#include "session/LoginSession.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/links/UrlTrigger.h"
#include "ui/tips/FeatureTipCalls.h"
#include "uikit/UILabel.h"
#include "uikit/UICamera.h"
#include "world/ai/AIActDoMission.h"
#include "world/ai/AImgr.h"
#include "world/entity/PlayerManager.h"

namespace {

// Carries out task, team, guild, trade and item links, mostly by reading ids from the pieces and
// sending one request to the matching service. Where a condition or a choice stands in the way, a
// mid-screen message or a confirm dialog comes first, and the dialog's callback does the sending.
// Task links may instead push a mission act on the main player's AI. `AutoMis` also feeds
// `OnClickMainTaskPoint`, which picks a milestone from the task row and the player's level and
// reports it through `RecordPoint`.
constexpr int kTeamTaskFunType = 61;
constexpr int kTreasureMapSubType = 17001;

// Daily tasks and game tasks live in separate tables, so an id must be looked up in the one its
// link means. Both helpers give null when the table is not there.
const T_base_daily_task* DailyRow(int id) {
    const auto* t = LoadConfigManager::DailyTaskContainer;
    return t ? t->dict.Get(id) : nullptr;
}

const T_base_game_task* GameRow(int id) {
    const auto* t = LoadConfigManager::GameTaskContainer;
    return t ? t->dict.Get(id) : nullptr;
}

// The match is exact: a missing setting, or one written "true", counts as off.
bool InlandPostOn() { return common::GameTexts::General("OpenInlandPost").value_or("") == "True"; }

bool Contains(std::string_view general, const std::string& text) {
    const std::optional<std::string> v = common::GameTexts::General(general);
    return v && v->find(text) != std::string::npos;
}

void Mid(const char* group, const char* key) { UrlTrigger::ShowMidMessage(common::GameTexts::Language(group, key)); }

bool InArenaBattle(const RoleInfo& role) {
    return role.PlayerBattleType == 21 || role.PlayerBattleType == 22 || role.PlayerBattleType == 23;
}

}  // namespace

void UrlTrigger::RecordPoint(const std::string& key, const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__RecordPoint_String_String_Void__Delegate", nullptr, key, value);
    // The switch is tested here as well as in `AutoMis`, so other callers may report without
    // asking first. The report is dropped silently if the bridge or the role is missing.
    if (!InlandPostOn()) return;
    PlatformSdkManager* sdk = PlatformSdkManager::Instance();
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!sdk || !role) return;
    sdk->InlandGameRecordPoint(std::to_string(role->playerid), key, value);
}

void UrlTrigger::AutoMis(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__AutoMis_String_arr__Void__Delegate", nullptr, pieces);
    const int id = LenientInt(pieces, 1);
    // A missing or non-numeric id reads as 0 and ends here, without a log line.
    if (id < 1) return;
    AImgr* ai = AImgr::MajorAI();
    const RoleInfo* role = PlayerManager::characterInfo;
    // The number of pieces picks the table; the third piece's value is not read. {k, 5001, 1} is
    // daily task 5001, while {k, 5001} is game task 5001.
    if (pieces.size() == 3) {
        const T_base_daily_task* row = DailyRow(id);
        if (!row) {
            engine::LogError("在Linkfun中读取配置任务表时出现错误");
            return;
        }
        // The act is pushed before the reporting switch is read, so the mission starts whether or
        // not reporting is on.
        if (ai) ai->doAct(std::make_unique<AIActDoMission>(row));
        if (!InlandPostOn()) return;
        if (role && role->level == 36) {
            if (row->TYPE == 10 || row->TYPE == 9) RecordPoint("Level36", "4");
            else if (row->TYPE == 2) RecordPoint("Level36", "1");
        }
    } else {
        const T_base_game_task* row = GameRow(id);
        if (!row) {
            engine::LogError("在Linkfun中读取配置任务表时出现错误");
            return;
        }
        // A game task with an id below the current mission is not started again: with current
        // mission 120, 119 is skipped and 120 runs. The click is still passed on for reporting.
        if (ai && role && id >= role->cur_mission_id) ai->doAct(std::make_unique<AIActDoMission>(row));
    }
    // Both branches come here. An id with no row in the game-task table ends inside the call
    // without a report.
    if (InlandPostOn()) OnClickMainTaskPoint(id);
}

void UrlTrigger::OnClickMainTaskPoint(int misID) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OnClickMainTaskPoint_Int32_Void__Delegate", nullptr, misID);
    const RoleInfo* role = PlayerManager::characterInfo;
    const T_base_game_task* row = GameRow(misID);
    if (!role || !row) return;
    const uint32_t level = role->level;
    // Sent at once and apart from the choice below, so one click can report twice: a TYPE 1 row
    // with FUN_TYPE 82 at level 36 sends "5" and then "2".
    if (row->FUN_TYPE == 82 && level == 36) RecordPoint("Level36", "5");
    std::string key, value;
    if (row->TYPE == 1) {
        static constexpr struct {
            uint32_t level;
            const char* key;
            const char* value;
        } kMain[] = {{1, "Level1", "2"}, {10, "Level10", "1"}, {14, "Level14", "5"}, {36, "Level36", "2"}};
        // Levels must match exactly and appear once each in the table, so at most one entry
        // applies; level 11 reports nothing.
        for (const auto& m : kMain)
            if (m.level == level) key = m.key, value = m.value;
    } else if (row->TYPE == 2 && level == 36) {
        const std::string id = std::to_string(misID);
        // The three tests run in order and a later hit overwrites an earlier one, so an id listed
        // in both "tiejiangPoint" and "Contract" reports "6". The comma keeps both assignments
        // under the `if`.
        if (Contains("tiejiangPoint", id)) key = "Level36", value = "3";
        if (Contains("EquipLevel", id)) key = "Level36", value = "5";
        if (Contains("Contract", id)) key = "Level36", value = "6";
    } else if (row->TYPE == 2 && level == 28) {
        key = "Level28", value = "3";
    }
    // An empty key means no milestone matched.
    if (!key.empty()) RecordPoint(key, value);
}

// Returns true when a team task was dealt with here, by a refusal message or by resuming it.
// Returns false for an unreadable id and also after the accept request was sent, so false does not
// mean failure.
bool UrlTrigger::AcceptMis(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(bool, "__UrlTrigger__AcceptMis_String_arr__Boolean__Delegate", nullptr, pieces);
    const std::optional<int> id = StrictInt(pieces, 1);
    if (!id) return false;
    // Only a daily row of the team type has to pass the team checks; other ids, including those
    // without a row, go straight to the accept request.
    if (const T_base_daily_task* row = DailyRow(*id); row && row->FUN_TYPE == kTeamTaskFunType) {
        Pad_TeamData& team = Pad_TeamData::Instance();
        if (!team.hasTwoMate()) {
            Mid("teaminfo", "needplayertwo");
            return true;
        }
        if (!team.isEnterMap()) {
            Mid("teaminfo", "buzaifujin");
            return true;
        }
        // A team task the player already holds is resumed through the AI rather than accepted
        // again. One not yet held falls through to the request below.
        if (MissionData::Instance().GetMisMsgByID(*id, true)) {
            if (AImgr* ai = AImgr::MajorAI()) ai->doAct(std::make_unique<AIActDoMission>(row));
            return true;
        }
    }
    CServicesTask::SendAcceptDailyTask(*id, 0);
    missionposts::NpcDialog(false);
    return false;
}

void UrlTrigger::DailyTask(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__DailyTask_List_Void__Delegate", nullptr, pieces);
    // A link without an id ends quietly here; `StrictInt` would log the missing piece. The two
    // submit methods below do the same.
    if (pieces.size() < 2) return;
    if (const std::optional<int> id = StrictInt(pieces, 1)) CServicesTask::SendAcceptDailyTask(*id, 0);
}

void UrlTrigger::SubmitDailyTask(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__SubmitDailyTask_List_Void__Delegate", nullptr, pieces);
    if (pieces.size() < 2) return;
    if (const std::optional<int> id = StrictInt(pieces, 1)) CServicesTask::SendSubmitDailyTask(*id, 1);
}

void UrlTrigger::SubmitTask(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__SubmitTask_List_Void__Delegate", nullptr, pieces);
    if (pieces.size() < 2) return;
    if (const std::optional<int> id = StrictInt(pieces, 1)) CServicesTask::SendSubmitTask(*id);
}

void UrlTrigger::SendTaskHelp(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__SendTaskHelp_List_Void__Delegate", nullptr, pieces);
    // Both numbers are lenient and nothing stops the request: a missing piece is sent as 0.
    CServicesTask::SendCanGiveHelpItem(LenientInt(pieces, 1), LenientInt(pieces, 2));
}

void UrlTrigger::ExecuteDailyTaskRefreshStar() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__ExecuteDailyTaskRefreshStar_Void__Delegate", this);
    if (!gameObject()) return;
    engine::Ref<UILabel> label = gameObject()->GetComponent<UILabel>();
    if (!label) return;
    // A label may hold several links, so the one under the last hit point is preferred; the first
    // link in the text stands in when no link lies there.
    std::string link = label->GetUrlAtPosition(UICamera::lastHit.point);
    if (link.empty()) link = FirstLinkOf(label->text()).value_or("");
    const Pieces pieces = Split(link);
    if (pieces.size() < 2) return;
    CServicesTask::SendRefreshTaskStar(LenientInt(pieces, 1));
}

// True means an application was sent or the confirm dialog was shown; the dialog's callback may
// still not run. False means nothing was started.
bool UrlTrigger::ApplyTeam(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(bool, "__UrlTrigger__ApplyTeam_String_arr__Boolean__Delegate", nullptr, pieces);
    const int id = LenientInt(pieces, 1);
    // The arena test comes first, so a player in such a battle gets its message even on a link to
    // their own id.
    if (const RoleInfo* role = PlayerManager::characterInfo; role && InArenaBattle(*role)) {
        Mid("textmsg", "text53");
        return false;
    }
    // Applying to oneself ends without a message.
    if (LoginSession::instance && id == LoginSession::instance->cid) return false;
    if (Pad_TeamData::Instance().TeamId < 1) {
        CServicesTeam::SendApplyJoinTeam(id);
        return true;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return false;
    // A player already in a team is asked first. `id` is captured by value because the callback
    // runs after this method has returned.
    tips->ShowDialogTip(common::GameTexts::Language("teaminfo", "addOtherTeam"),
                        [id] { CServicesTeam::SendApplyJoinTeam(id); }, [] {});
    return true;
}

void UrlTrigger::Chuangong() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__Chuangong_Void__Delegate", nullptr);
    // Comes before the team test, so it happens on both outcomes.
    missionposts::NpcDialog(false);
    if (Pad_TeamData::Instance().isEnterMap())
        CServicesGuild::SendAcceptExp();
    else
        Mid("textmsg", "text11");
}

void UrlTrigger::ClanSalary() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__ClanSalary_Void__Delegate", nullptr);
    CServicesGuild::SendGuildReceiveSalary();
}

void UrlTrigger::DoSubmitYaBiao(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__DoSubmitYaBiao_List_Void__Delegate", nullptr, pieces);
    if (pieces.size() < 2) return;
    // A missing id ends above, but one that is not a number is sent as 0. `DoFishEvents` reads its
    // piece the same way.
    CServicesGuild::SendEndYaBiao(LenientInt(pieces, 1));
}

void UrlTrigger::DoFishEvents(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__DoFishEvents_String_arr__Void__Delegate", nullptr, pieces);
    if (pieces.size() < 2) return;
    if (Pad_FishData* fish = Pad_FishData::Get()) fish->GetFishEventAWD(LenientInt(pieces, 1));
}

void UrlTrigger::Asksell(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__Asksell_String_arr__Void__Delegate", nullptr, pieces);
    // All four arguments must be there, since pieces 3 and 4 are indexed directly below.
    if (pieces.size() < 5) return;
    const std::optional<int> trade = StrictInt(pieces, 1);
    if (!trade) return;
    const std::optional<int> item = StrictInt(pieces, 2);
    if (!item) return;
    const auto* items = LoadConfigManager::ItemContainer;
    const T_base_item* row = items ? items->dict.Get(std::to_string(*item)) : nullptr;
    // Pieces 3 and 4 go into the text unparsed. {k, 77, 1001, 5, 300} builds the name of item 1001
    // followed by " *5", then formats the question with that name and "300". "[-]" ends the colour
    // opened in front of the name, and an item without a row takes the colour of quality 0.
    const std::string name = UIUtility::GetItemColorbyQual(row ? row->QUALITY : 0) +
                             common::GameTexts::Language("ItemName", std::to_string(*item)) + " *" + pieces[3] + "[-]";
    const std::string text =
        common::StringFormat::Format(common::GameTexts::Language("market", "quickbuyconfirm"), name, pieces[4]);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    const int id = *trade;
    // The request carries the trade id alone, and goes out from the dialog's callback rather than
    // from the link itself.
    tips->ShowDialogTip(text, [id] { CservicesTradeMarket::SendTradeMarketBuy(id); }, [] {}, false, true);
}

void UrlTrigger::OpenBuyGold() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenBuyGold_Void__Delegate", nullptr);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips || !tips->ToolBuyGold) return;
    // The stored tool is held by a more general type; if it does not offer `BuyGoldCalls`, the
    // cast gives null and the link does nothing.
    if (auto* tool = dynamic_cast<BuyGoldCalls*>(tips->ToolBuyGold.get())) tool->Open();
}

void UrlTrigger::OpenUseItem(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenUseItem_String_arr__Void__Delegate", nullptr, pieces);
    const int itemId = LenientInt(pieces, 1);
    // No count piece means one item, but a count that is not a number reads as 0 and ends in the
    // message below.
    const int count = pieces.size() > 2 ? LenientInt(pieces, 2) : 1;
    BagPacks& bag = BagPacks::Instance();
    BagItemPtr item = bag.GetBagItemByItemId(itemId);
    if (count <= 0 || !item) {
        Mid("common", "noitem");
        return;
    }
    // Auto-play is stopped once the item is known to be there, so a failed use leaves it running.
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    // Several at once go straight to the server under the stack's backpack id, not the item id. A
    // single one goes through the bag's own `UseItem`.
    if (count != 1) {
        CServicesBackPack::SendUseBackPackItem(item->PlayerBackpackID, count, 0, 1);
        return;
    }
    bag.UseItem(item, 1, 0);
    const auto* items = LoadConfigManager::ItemContainer;
    const T_base_item* row = items ? items->dict.Get(std::to_string(itemId)) : nullptr;
    // Reached for single uses only, since a larger count has returned above. The row is found by
    // item id, so it does not depend on the stack still being there after the use.
    if (row && row->SUB_TYPE == kTreasureMapSubType && PlayerManager::characterInfo)
        PlayerManager::characterInfo->AutoUseTreasureMap(true);
}

void UrlTrigger::OpenDialog(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenDialog_String_arr__Void__Delegate", nullptr, pieces);
    const std::string key = pieces.size() > 1 ? pieces[1] : std::string();
    // Piece 1 names the dialog text and piece 2 a link row: {k, intro, 42} shows the text "intro"
    // and runs row 42 on confirmation. A missing row number reads as 0.
    const int linkId = LenientInt(pieces, 2);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    tips->ShowDialogTip(
        common::GameTexts::Language("Dialog", key),
        [linkId] { Linkfun(linkId, {}, OpenUiType::OPENTYPE_DEFAULT); },
        [] {
            // The manager is fetched again because this runs later, when the pointer tested above
            // may no longer hold.
            if (UIToolTipManager* t = UIToolTipManager::Instance()) t->SetToolTipsHide();
        });
}
