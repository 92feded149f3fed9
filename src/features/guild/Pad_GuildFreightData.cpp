/*
 * Keeps the guild freight's task list and decides when its panel opens or redraws. A request from
 * InitGuildFreightInfo sets openPanel_, and the server's answer stores the tasks and reaches
 * OpenPanelWhenHeld, which uses up that flag. Replies to a submit or a help request change single
 * tasks in the held list and then redraw the shown panel. The list and NowShowPlayer belong
 * together, as IsMyFreight decides from the latter how the former is drawn. The file also builds
 * the bag candidates for a task and gives scripts two entry calls.
 */
#include "features/guild/Pad_GuildFreightData.h"

#include <string>

#include <fmt/format.h>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimeData.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/Pad_GuildFreight.h"
#include "features/role/RoleInfo.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace {
// The name here has to match the one Get() looks up, or the freight data would not be found.
const PadDataManager::Registration<Pad_GuildFreightData> kRegistration("_guildFreightData");

constexpr uint16_t kShowPadNpc = 39008;
constexpr auto kAddExtMissionItem = MainGuiEvents::AddExtMissionItem;
constexpr int32_t kStateComplete = 2;
// Compared with an item's TYPE, while the gem bounds below are compared with SUB_TYPE. Both gem
// bounds are inside the range.
constexpr int32_t kEquipmentType = 6000;
constexpr int32_t kGemSubTypeFirst = 12000, kGemSubTypeLast = 12999;

void Tip(const char* key, PopTipMsgType type) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("guildfreight", key), type, TipType::TYPE_NONE, 0);
}

// Gives 0 while there is no role information. IsMyFreight and InitGuildFreightInfo also read 0 as
// the own player.
uint32_t OwnCid() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->cid : 0;
}

// Turns a clock time into seconds since midnight, so that times compare as plain numbers: 19:30:00
// becomes 70200.
int64_t DaySeconds(int h, int m, int s) { return int64_t(h) * 3600 + int64_t(m) * 60 + s; }

// Compares whole entries of a comma-separated list, so day 1 is found in "1,3,5" but not in
// "10,11". Spaces are not trimmed, and an empty list holds no day.
bool DateHolds(std::string_view date, int day) {
    const std::string want = std::to_string(day);
    for (size_t start = 0;;) {
        const size_t c = date.find(',', start);
        if (date.substr(start, c == std::string_view::npos ? std::string_view::npos : c - start) == want) return true;
        if (c == std::string_view::npos) return false;
        start = c + 1;
    }
}
}  // namespace

Pad_GuildFreightData::Pad_GuildFreightData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

// Can be null, and callers in both the panel and the script entry test for that before use.
Pad_GuildFreightData* Pad_GuildFreightData::Get() {
    CORV_HOTFIX_HOOK(Pad_GuildFreightData*, "__Pad_GuildFreightData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_GuildFreightData>("_guildFreightData");
}

bool Pad_GuildFreightData::IsMyFreight() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_GuildFreightData__IsMyFreight_Boolean__Delegate", this);
    return NowShowPlayer == 0 || NowShowPlayer == OwnCid();
}

// Starts the opening of a freight; a Cid of 0 means the own one. Nothing opens here: the flag
// waits for the answer, so the panel first appears with its tasks. The owner is set before the
// request, and an answer that names no player relies on it.
void Pad_GuildFreightData::InitGuildFreightInfo(uint32_t Cid) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreightData__InitGuildFreightInfo_UInt32_Void__Delegate", this, Cid);
    if (!CheckActiveTime(ActivityID, isAllOver)) return;
    PostUi(kShowPadNpc, false);
    const uint32_t own = OwnCid();
    NowShowPlayer = Cid == 0 ? own : Cid;
    openPanel_ = true;
    if (NowShowPlayer != own)
        CServicesGuild::SendGetHelpOtherCarrySelect(int32_t(NowShowPlayer));
    else
        CServicesGuild::SendGetMyCarrySelect();
}

// The check for a player's own action: it tests the weekday and tells the reason when it refuses.
// CheckFirstActiveTime leaves out both, which suits the entry that is posted without the panel
// being opened.
bool Pad_GuildFreightData::CheckActiveTime(int activityID, int status) {
    CORV_HOTFIX_HOOK(bool, "__Pad_GuildFreightData__CheckActiveTime_Int32_Int32_Boolean__Delegate", this, activityID, status);
    return ActiveTime(activityID, true, true);
}

bool Pad_GuildFreightData::CheckFirstActiveTime(int activityID, int status) {
    CORV_HOTFIX_HOOK(bool, "__Pad_GuildFreightData__CheckFirstActiveTime_Int32_Int32_Boolean__Delegate", this, activityID,
                     status);
    return ActiveTime(activityID, false, false);
}

// Tests the activity's row against the weekday, the server's age, the role's level and the time of
// day, in that order, so the first failed test decides the tip. A missing row or a wrong weekday
// refuses without a tip, even when tips are wanted. The start has to come before the end on the
// same day, since both are compared with one clock time.
bool Pad_GuildFreightData::ActiveTime(int activityID, bool withTips, bool withWeekday) {
    CORV_HOTFIX_HOOK(bool, "__Pad_GuildFreightData__ActiveTime_Int32_Boolean_Boolean_Boolean__Delegate", this,
                     activityID, withTips, withWeekday);
    const auto* table = LoadConfigManager::DailyActivityContainer;
    const T_base_daily_activity* row = table ? table->dict.Get(int32_t(activityID)) : nullptr;
    if (!row) {
        engine::LogError(fmt::format("guild freight: no daily activity row {}", activityID));
        return false;
    }
    const common::DateTime now = TimerManager::Main().GetServerTime();
    const int64_t nowS = DaySeconds(now.Hour(), now.Minute(), now.Second());
    const int64_t startS = DaySeconds(row->START_HOUR, row->START_MIN, 0);
    const int64_t endS = DaySeconds(row->END_HOUR, row->END_MIN, 0);
    // The table numbers the days one higher than DayOfWeek() does, hence the added 1.
    if (withWeekday && !DateHolds(row->DATE, now.DayOfWeek() + 1)) return false;
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without role information the age and level count as 0, so a row that demands more refuses.
    const int openDays = role ? role->OpenServiceDays : 0;
    const int64_t level = role ? int64_t(role->level) : 0;
    auto refuse = [withTips](const char* key) {
        if (withTips) Tip(key, PopTipMsgType::SYSMSG_TYPE_MSGBOX);
        return false;
    };
    if (openDays < row->OPEN_DAY) return refuse("activitystate1");
    // A negative LEVEL means that the row sets no level limit.
    if (row->LEVEL >= 0 && level < row->LEVEL) return refuse("activitystate2");
    // Both ends belong to the window. With 19:00 to 21:00, a time of 21:00:00 still passes and
    // 21:00:01 is refused.
    if (startS > nowS) return refuse("activitystate3");
    if (endS < nowS) return refuse("activitystate4");
    return true;
}

void Pad_GuildFreightData::ShowLeftTask() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreightData__ShowLeftTask_Void__Delegate", this);
    if (!CheckFirstActiveTime(ActivityID, isAllOver)) return;
    // Asks for the own freight through the request meant for other players. The answer therefore
    // arrives in InitOtherGuildFreightInfo, where isShowLeft makes it post the entry instead of
    // opening the panel.
    CServicesGuild::SendGetHelpOtherCarrySelect(int32_t(OwnCid()));
    isShowLeft = true;
}

// Posts a mission entry whose link carries the own role id, so the link names the freight it
// belongs to.
void Pad_GuildFreightData::PostFreightEntry() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreightData__PostFreightEntry_Void__Delegate", this);
    PostUi(kAddExtMissionItem, common::GameTexts::Language("guildfreight", "freightlinktitle"),
           common::GameTexts::Language("guildfreight", "freightlinkbody"),
           fmt::format("[url=openui_GuildFreight_{}][/url][-]", OwnCid()), int(ActivityID));
}

void Pad_GuildFreightData::InitMyGuildFreightInfo(const Com::Message::S_GUILD_CARRY_SELECT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreightData__InitMyGuildFreightInfo_S_GUILD_CARRY_SELECT_Void__Delegate", this,
                     &msg);
    NowShowPlayer = OwnCid();
    isAllOver = msg.carryall();
    // A finished freight is not shown. The flag is dropped here and in the other early exits, so
    // that an answer arriving later does not open a panel from this old request.
    if (isAllOver == 1) {
        openPanel_ = false;
        Tip("freightovertips", PopTipMsgType::SYSMSG_TYPE_MSGBOX);
        return;
    }
    // The list is replaced just by a full set of tasks. Too few leave the held list alone without
    // a word, too many are logged as well.
    if (msg.selectitems_size() != kTaskCount) {
        openPanel_ = false;
        if (msg.selectitems_size() > kTaskCount)
            engine::LogError(fmt::format("S_GUILD_CARRY_SELECT: {} freight tasks, {} expected; kept the held ones",
                                         msg.selectitems_size(), kTaskCount));
        return;
    }
    PostFreightEntry();
    GuildCarrySelectItemMsgList.assign(msg.selectitems().begin(), msg.selectitems().end());
    OpenPanelWhenHeld();
}

// Handles two cases by the player in the answer. For the own id it is a probe: it either posts the
// entry or asks for the real own list, and stores no tasks. For another id it stores the help
// count and the tasks, then opens the panel.
void Pad_GuildFreightData::InitOtherGuildFreightInfo(const Com::Message::S_GUILD_CARRY_GET_SELECT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreightData__InitOtherGuildFreightInfo_S_GUILD_CARRY_GET_SELECT_Void__Delegate",
                     this, &msg);
    const uint32_t own = OwnCid();
    if (uint32_t(msg.theplayerid()) == own) {
        isAllOver = msg.carryall();
        if (isShowLeft) {
            if (msg.selectitems_size() > 0 && isAllOver == 0) PostFreightEntry();
            isShowLeft = false;
            return;
        }
        if (msg.selectitems_size() > 0) {
            // openPanel_ is left set on purpose of the second request: its answer goes to
            // InitMyGuildFreightInfo, which then opens the panel.
            CServicesGuild::SendGetMyCarrySelect();
        } else {
            openPanel_ = false;
            Tip("joinfreighttips", PopTipMsgType::SYSMSG_TYPE_MSGBOX);
        }
        return;
    }
    HelpOtherCarryCount = msg.carryhelpcount();
    // An id of 0 keeps the player chosen at the request. The id travels as a signed number, and
    // the cast restores large ones: 3000000000 is sent as -1294967296 and comes back as
    // 3000000000.
    if (msg.theplayerid() != 0) NowShowPlayer = uint32_t(msg.theplayerid());
    if (msg.selectitems_size() != kTaskCount) {
        openPanel_ = false;
        if (msg.selectitems_size() > kTaskCount)
            engine::LogError(fmt::format("S_GUILD_CARRY_GET_SELECT: {} freight tasks, {} expected; kept the held ones",
                                         msg.selectitems_size(), kTaskCount));
        return;
    }
    GuildCarrySelectItemMsgList.assign(msg.selectitems().begin(), msg.selectitems().end());
    bool asks = false;
    for (const auto& t : GuildCarrySelectItemMsgList)
        if (t.state() == 1) {
            asks = true;
            break;
        }
    // These are notices and do not stop the opening. The limit of 3 agrees with the panel, which
    // disables the help button outside counts 0 to 2.
    if (!asks)
        Tip("helplost", PopTipMsgType::SYSMSG_TYPE_MIDMSG);
    else if (HelpOtherCarryCount >= 3)
        Tip("helpmax", PopTipMsgType::SYSMSG_TYPE_MIDMSG);
    OpenPanelWhenHeld();
}

void Pad_GuildFreightData::OpenPanelWhenHeld() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreightData__OpenPanelWhenHeld_Void__Delegate", this);
    if (!openPanel_ || GuildCarrySelectItemMsgList.size() != size_t(kTaskCount)) return;
    // Cleared before the panel is touched, so one request leads to one opening and later answers
    // do not open it again.
    openPanel_ = false;
    // An open panel redraws with the new tasks; a closed one draws them when it first shows.
    if (Pad_GuildFreight::Shown()) {
        ReFreshGuildFreightShow();
        return;
    }
    // A panel kept hidden from an earlier opening starts no more: the shown one redraws.
    if (GUIManager* ui = GUIManager::Instance())
        ui->ShowPad_GuildFreight(true, false, [] {
            // Looks the data up again when the callback runs instead of holding this.
            if (Pad_GuildFreightData* d = Get()) d->ReFreshGuildFreightShow();
        });
    else
        engine::LogError("guild freight: no UI manager to open the freight panel");
}

// Matches the server's task number, not the place in the list. An unknown number changes nothing.
void Pad_GuildFreightData::SetTaskState(int32_t idx, int32_t state) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreightData__SetTaskState_Int32_Int32_Void__Delegate", this, idx, state);
    for (auto& t : GuildCarrySelectItemMsgList)
        if (t.idx() == idx) t.set_state(state);
}

void Pad_GuildFreightData::OnSubmitOneMsgReturn(const Com::Message::S_GUILD_CARRY_SUBMIT_ONE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreightData__OnSubmitOneMsgReturn_S_GUILD_CARRY_SUBMIT_ONE_Void__Delegate", this,
                     &msg);
    // The count and the state are stored before the redraw, because the redraw selects a row and
    // reads both for its buttons.
    HelpOtherCarryCount = msg.carryhelpcount();
    SetTaskState(msg.idx(), msg.state());
    ReFreshGuildFreightShow();
}

void Pad_GuildFreightData::OnWaitHelpMsgReturn(const Com::Message::S_GUILD_CARRY_WANT_HELP& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreightData__OnWaitHelpMsgReturn_S_GUILD_CARRY_WANT_HELP_Void__Delegate", this,
                     &msg);
    SetTaskState(msg.idx(), msg.state());
    ReFreshGuildFreightShow();
}

void Pad_GuildFreightData::OnSubmitAllMsgReturn(const Com::Message::S_GUILD_CARRY_SUBMIT_ALL& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreightData__OnSubmitAllMsgReturn_S_GUILD_CARRY_SUBMIT_ALL_Void__Delegate", this,
                     &msg);
    // Records the finished flag without redrawing or closing the panel.
    isAllOver = msg.carryall();
}

void Pad_GuildFreightData::ReFreshGuildFreightShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreightData__ReFreshGuildFreightShow_Void__Delegate", this);
    // Does nothing while no panel is shown. The panel gets a pointer to the held list and copies
    // what it needs from it during the call.
    if (Pad_GuildFreight* panel = Pad_GuildFreight::Shown()) panel->ReflashFreightItemList(IsMyFreight(), &GuildCarrySelectItemMsgList);
}

void Pad_GuildFreightData::InitPanelShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreightData__InitPanelShow_Void__Delegate", this);
    // Called from the panel's Start. Without a full list the rows stay undrawn until an answer
    // brings one.
    if (GuildCarrySelectItemMsgList.size() == size_t(kTaskCount)) ReFreshGuildFreightShow();
}

// Collects bag equipment that reaches both minimums; with 40 and 3, an item of level 40 and
// quality 3 fits and one of level 39 does not. The list holds backpack ids, not item ids, because
// the submit has to name one particular piece. The two methods below refill the same list, so it
// holds the candidates of the latest call alone.
void Pad_GuildFreightData::GetFreightEquipList(int minlevel, int minquality) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreightData__GetFreightEquipList_Int32_Int32_Void__Delegate", this, minlevel,
                     minquality);
    FreightEquipList.clear();
    for (const auto& [id, item] : BagPacks::Instance().BagItemPackIndexs) {
        const T_base_item* c = item ? item->ItemConfig : nullptr;
        if (c && c->TYPE == kEquipmentType && c->LEVEL >= minlevel && c->QUALITY >= minquality)
            FreightEquipList.push_back(item->PlayerBackpackID);
    }
}

void Pad_GuildFreightData::GetFreightGemList() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreightData__GetFreightGemList_Void__Delegate", this);
    FreightEquipList.clear();
    for (const auto& [id, item] : BagPacks::Instance().BagItemPackIndexs) {
        const T_base_item* c = item ? item->ItemConfig : nullptr;
        if (c && c->SUB_TYPE >= kGemSubTypeFirst && c->SUB_TYPE <= kGemSubTypeLast)
            FreightEquipList.push_back(item->PlayerBackpackID);
    }
}

void Pad_GuildFreightData::GetFreightListbySubtype(int subtype) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreightData__GetFreightListbySubtype_Int32_Void__Delegate", this, subtype);
    FreightEquipList.clear();
    for (const auto& [id, item] : BagPacks::Instance().BagItemPackIndexs) {
        const T_base_item* c = item ? item->ItemConfig : nullptr;
        if (c && c->SUB_TYPE == subtype) FreightEquipList.push_back(item->PlayerBackpackID);
    }
}

int Pad_GuildFreightData::CheckAllCompleteNum() const {
    CORV_HOTFIX_HOOK(int, "__Pad_GuildFreightData__CheckAllCompleteNum_Int32__Delegate", this);
    int n = 0;
    for (const auto& t : GuildCarrySelectItemMsgList)
        if (t.state() == kStateComplete) ++n;
    return n;
}

// True from kCompleteNeeded complete tasks on, so it does not mean that the whole freight is done.
// SubmitAllChecked in the panel compares the plain count to tell the two apart.
bool Pad_GuildFreightData::CheckAllComplete() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_GuildFreightData__CheckAllComplete_Boolean__Delegate", this);
    return CheckAllCompleteNum() >= kCompleteNeeded;
}

namespace {
// The script layer opens a player's freight and asks for the own one's entry, through the
// static-call door of the data's name.
class Pad_GuildFreightDataDoor : public engine::Object {};
Pad_GuildFreightData* FreightForScript(const char* op) {
    Pad_GuildFreightData* data = Pad_GuildFreightData::Get();
    if (!data) engine::LogError(fmt::format("Pad_GuildFreightData door: no freight data for {}", op));
    return data;
}
void ScriptInitGuildFreightInfo(int64_t cid) {
    // The id arrives as 64 bits and is checked before it is narrowed, since -1 would otherwise
    // turn into 4294967295. An id of 0 passes and opens the own freight.
    if (cid < 0 || cid > int64_t(UINT32_MAX)) {
        engine::LogError(fmt::format("Pad_GuildFreightData door: {} is no role id", cid));
        return;
    }
    if (Pad_GuildFreightData* data = FreightForScript("InitGuildFreightInfo")) data->InitGuildFreightInfo(uint32_t(cid));
}
void ScriptShowLeftTask() {
    if (Pad_GuildFreightData* data = FreightForScript("ShowLeftTask")) data->ShowLeftTask();
}
}  // namespace

// Registered under the data's name instead of the door class's own, so scripts reach these two
// calls by the name "Pad_GuildFreightData".
CORV_TYPE_NAMED(Pad_GuildFreightDataDoor, engine::Object, "Pad_GuildFreightData",
                engine::StaticMethod("InitGuildFreightInfo", &ScriptInitGuildFreightInfo),
                engine::StaticMethod("ShowLeftTask", &ScriptShowLeftTask));
