// Salary, welfare and aid: the server's answers stored for the guild pages.
#include "features/guild/ClanData.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_guild_donate.h"
#include "features/guild/GuildTaskHandlers.h"
#include "ui/UIToolTipManager.h"
#include "features/role/RoleInfo.h"
#include "features/guild/PadClanEvents.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/guild_escort.pb.h"
#include "protocol/proto/guild_task.pb.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/role_records.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

// The events are turned into plain numbers once here, so the calls below need no cast.
constexpr uint16_t kHandleClanHelpList = uint16_t(PadClanEvents::handleClanHelpList),
                   kHandleClanHelpUpdate = uint16_t(PadClanEvents::handleClanHelpUpdate),
                   kHandleClanWelfareInfo = uint16_t(PadClanEvents::handleClanWelfareInfo),
                   kHandleClanAskList = uint16_t(PadClanEvents::handleClanAskList),
                   kHandleClanHelpLogList = uint16_t(PadClanEvents::handleClanHelpLogList);

constexpr uint16_t kHandleClanDonationInfo = uint16_t(PadClanEvents::handleClanDonationInfo);

// Without a tip manager the text is dropped; callers need no check of their own.
void Tip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// Looks up a text in the guildContribution group and fills in the value. The text itself says
// whether it is a gain or a loss, so callers pass a positive number.
std::string Contribution(const char* key, int32_t value) {
    return DebugTrace::Printf(common::GameTexts::Language("guildContribution", key), std::to_string(value));
}

// The first three entries are the three donation kinds' counts; missing ones keep theirs.
template <class Counts>
void SetDonationCounts(GuildInfoData& guild, const Counts& counts) {
    // Pointers to the three fields let one loop fill them by index. Counts of {2, 1} set the first
    // two fields to 2 and 1 and end the loop at i = 2; a fourth entry would be ignored.
    int32_t* slots[] = {&guild.donation_type_1_times, &guild.donation_type_2_times, &guild.donation_type_3_times};
    for (int i = 0; i < 3 && i < counts.size(); ++i) *slots[i] = counts.Get(i);
}

// The answer holds the state of all boxes. Clearing first makes a box that is no longer listed
// disappear instead of keeping its old state.
template <class Pairs>
void ReplaceBoxes(welfareInfo& w, const Pairs& boxes) {
    w.giftstates.Clear();
    for (const auto& b : boxes) w.giftstates.Set(b.key(), b.value());
}

}  // namespace

// The flag lives in the player's role and not in ClanData. Any value but 0 means taken, and
// without a role the answer is false.
bool ClanData::IsGetClanDaySalary() const {
    CORV_HOTFIX_HOOK(bool, "__ClanData__get_IsGetClanDaySalary_Boolean__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    return role && role->clanawd != 0;
}

void ClanData::IsGetClanDaySalary(bool taken) {
    CORV_HOTFIX_HOOK(void, "__ClanData__IsGetClanDaySalary_Boolean_Void__Delegate", this, taken);
    // Stores exactly 1 or 0. With no role there is nowhere to keep the flag, and the call has no
    // effect.
    if (RoleInfo* role = PlayerManager::characterInfo) role->clanawd = taken ? 1 : 0;
}

void ClanData::GetSalaryResult(const Com::Message::S_GUILD_RECEIVE_SALARY& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__GetSalaryResult_S_GUILD_RECEIVE_SALARY_Void__Delegate", this, &msg);
    IsGetClanDaySalary(msg.flag() != 0);
}

void ClanData::InitGuildDailyData(const Com::Message::PlayerDailyDataMsg* data) {
    CORV_HOTFIX_HOOK(void, "__ClanData__InitGuildDailyData_PlayerDailyDataMsg_Void__Delegate", this, data);
    RoleInfo* role = PlayerManager::characterInfo;
    // The record's flag is stored as it came, not reduced to 0 or 1; the getter only tests for 0.
    // For a player without a guild the role is left alone.
    if (data && role && role->ClanId() != 0) role->clanawd = uint32_t(data->flag());
}

void ClanData::OnGetShowClanWelfare(const Com::Message::S_SHOW_GUILD_FULI& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__OnGetShowClanWelfare_S_SHOW_GUILD_FULI_Void__Delegate", this, &msg);
    // This answer is the one that creates welfareData. The two handlers below return early until
    // it has come once, so the welfare page has to be asked for first.
    if (!welfareData) welfareData.emplace();
    welfareData->status = msg.state();
    ReplaceBoxes(*welfareData, msg.boxstate());
    welfareData->playerNum = msg.playernum();
    PostUi(kHandleClanWelfareInfo);
}

void ClanData::OnGetClanWelfare(const Com::Message::S_GET_GUILD_FULI& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__OnGetClanWelfare_S_GET_GUILD_FULI_Void__Delegate", this, &msg);
    if (!welfareData) return;
    // Only the status changes here; box states and player number stay from the last full answer.
    welfareData->status = msg.state();
    PostUi(kHandleClanWelfareInfo);
}

void ClanData::OnGetClanWelfareBox(const Com::Message::S_GET_GUILD_FULI_BOX& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__OnGetClanWelfareBox_S_GET_GUILD_FULI_BOX_Void__Delegate", this, &msg);
    if (!welfareData) return;
    // The counterpart to the status update: only the boxes are replaced. The platform event below
    // is reported only when welfareData exists, as the early return comes before it.
    ReplaceBoxes(*welfareData, msg.boxstate());
    PostUi(kHandleClanWelfareInfo);
    PlatformSdkManager::SDKEventPoint("custom_active", "corps_boon", "1");
}

void ClanData::OnGetAskList(const Com::Message::S_ASK_OWN_ASK_HELP& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__OnGetAskList_S_ASK_OWN_ASK_HELP_Void__Delegate", this, &msg);
    // The full list of the player's own requests replaces the old one, while OnUpdateAskList
    // changes a single item of it.
    asklist.Clear();
    for (const auto& e : msg.itemlist()) asklist.Set(e.key(), e.value());
    PostUi(kHandleClanAskList);
}

void ClanData::OnUpdateAskList(const Com::Message::S_ASK_GUILD_HELP& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__OnUpdateAskList_S_ASK_GUILD_HELP_Void__Delegate", this, &msg);
    // itemnum is the amount just asked for and is added to the item's entry: 3 stored and 2 more
    // give 5. The number of requests made is a total from the server and overwrites.
    asklist.GetOrAdd(msg.itemid()) += msg.itemnum();
    qiuZhuTimes = msg.askhelpnum();
    PostUi(kHandleClanAskList);
}

void ClanData::getClanHelpMsg(const Com::Message::S_SHOW_GUILD_HELP& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__getClanHelpMsg_S_SHOW_GUILD_HELP_Void__Delegate", this, &msg);
    clanHelpList.clear();
    helpedIds.clear();
    // Each record gets its own shared copy, which getClanHelpMember later changes in place.
    for (const auto& h : msg.playerhelpinfo()) clanHelpList.push_back(std::make_shared<Com::Message::playerHelpMsg>(h));
    helpedIds.assign(msg.id().begin(), msg.id().end());
    helpTimes = msg.helpnum();
    PostUi(kHandleClanHelpList);
}

void ClanData::getClanHelpMember(const Com::Message::S_HELP_GUILD_MEMBER& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__getClanHelpMember_S_HELP_GUILD_MEMBER_Void__Delegate", this, &msg);
    // The id is noted as helped even if clanHelpList has no record for it, for instance when the
    // list was never loaded.
    helpedIds.push_back(msg.id());
    for (const auto& h : clanHelpList) {
        if (h && h->id() == msg.id()) {
            // The server's new amount overwrites the old one. Only the first record with this id
            // is changed.
            h->set_havenum(msg.num());
            break;
        }
    }
    PostUi(kHandleClanHelpUpdate);
}

void ClanData::getClanHelpLogMsg(const Com::Message::S_GET_ASK_HELP_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__getClanHelpLogMsg_S_GET_ASK_HELP_INFO_Void__Delegate", this, &msg);
    using List = std::vector<Com::Message::GuildAskHelpInfoMsg>;
    // The log is handed over inside the event and not kept in ClanData, so a listener must take
    // its copy from there.
    PostUi(kHandleClanHelpLogList, List(msg.guildaskhelpinfomsg().begin(), msg.guildaskhelpinfomsg().end()));
}

void ClanData::GuildDonateResult(const Com::Message::S_GUILD_DONATE& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__GuildDonateResult_S_GUILD_DONATE_Void__Delegate", this, &msg);
    // Totals and counts are stored before the event, which carries no data. The tips come after it
    // and don't affect what the page shows.
    myGuild.currentContribution = msg.contribution();
    myGuild.totalContribution = msg.totalcontribution();
    SetDonationCounts(myGuild, msg.times());
    PostUi(kHandleClanDonationInfo);
    // The row stays null when the table isn't loaded or has no entry of this type; then neither
    // the tip nor the chat line appears.
    const T_base_guild_donate* row = nullptr;
    if (const auto* donations = LoadConfigManager::GuildDonateContainer)
        for (const auto& r : donations->list)
            if (r.TYPE == msg.type()) {
                row = &r;
                break;
            }
    if (row) {
        // The amount shown is the one in the donation table, not one from the answer. Type 1 is
        // also announced on the guild channel, provided a chat link is set.
        Tip(Contribution("addbanggong", row->CONTRIBUTION));
        if (msg.type() == 1 && NetSocket::Handler::GuildTasks::links().sendChat)
            // The guild channel (2), marked as a link; no receiver, cost, frame or server.
            NetSocket::Handler::GuildTasks::links().sendChat(2, common::GameTexts::Language("guildContribution", "bndYb"), 1, 0, 0, 0, 0);
    }
    // Type 100 takes its amount from the answer and can go either way. A change of -30 picks the
    // "downbanggong" text and shows 30, since the sign is already in the wording.
    if (msg.type() == 100 && msg.thistimecontribution() != 0) {
        const int32_t change = msg.thistimecontribution();
        Tip(change > 0 ? Contribution("addbanggong", change) : Contribution("downbanggong", -change));
    }
    PlatformSdkManager::SDKEventPoint("custom_active", "corps_alms", "1");
}

void ClanData::GuildDonationInfo(const Com::Message::S_ASK_GUILD_DONATE_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__GuildDonationInfo_S_ASK_GUILD_DONATE_INFO_Void__Delegate", this, &msg);
    // Stores the same fields as a donation result, but shows no tip and reports no platform event,
    // since nothing was donated.
    myGuild.currentContribution = msg.contribution();
    myGuild.totalContribution = msg.totalcontribution();
    SetDonationCounts(myGuild, msg.donatenum());
    PostUi(kHandleClanDonationInfo);
}

namespace {
// The login's daily record and the salary flag have no caller in the client: they belong to the
// script layer, through the static-call door of the data's name. The record crosses as the bytes
// of a daily-data message.
class ClanDataDoor : public engine::Object {};
// Returns a pointer that GameDataManager still owns, meant for use within the call. op serves only
// to name the failed call in the log.
ClanData* ClanForScript(const char* op) {
    ClanData* data = GameDataManager::clanData.get();
    if (!data) engine::LogError(std::string("ClanData door: no guild data for ") + op);
    return data;
}
void ScriptInitGuildDailyData(std::vector<std::uint8_t> bytes) {
    Com::Message::PlayerDailyDataMsg msg;
    // Bytes that don't parse are logged and dropped before the guild data is touched, so a bad
    // record leaves the salary flag as it was.
    if (!msg.ParseFromArray(bytes.data(), int(bytes.size()))) {
        engine::LogError("ClanData door: InitGuildDailyData got bytes that are no " + msg.GetTypeName());
        return;
    }
    // The message is a local object. Passing its address is fine because InitGuildDailyData only
    // reads the flag and keeps no pointer.
    if (ClanData* data = ClanForScript("InitGuildDailyData")) data->InitGuildDailyData(&msg);
}
bool ScriptIsGetClanDaySalary() {
    const ClanData* data = ClanForScript("IsGetClanDaySalary");
    // Missing guild data also gives false, the same answer as a salary not yet taken; only the
    // logged error tells the two apart.
    return data && data->IsGetClanDaySalary();
}
}  // namespace

// The type is registered under the name "ClanData", not under its class name. The script layer
// calls by these strings, so they must stay the same when the C++ functions are renamed.
CORV_TYPE_NAMED(ClanDataDoor, engine::Object, "ClanData",
                engine::StaticMethod("InitGuildDailyData", &ScriptInitGuildDailyData),
                engine::StaticMethod("IsGetClanDaySalary", &ScriptIsGetClanDaySalary));
