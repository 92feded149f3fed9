// The guild escort: the day's offers, the escort under way in the role record, blessings and the
// player's carts.
#include <memory>
#include <string>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/Log.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/GuildTaskHandlers.h"
#include "features/guild/PadClanEvents.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/guild_escort.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "world/entity/PlayerManager.h"

namespace {

// Applies the server's escort answers to two places: the role record holds the escort under way,
// ClanData holds the offers, blessings, ranks and carts. Starting an escort fills the role's end
// time and path, finishing or giving up sets both to zero, and all three swap the one affected
// offer in the stored list. Each handler changes the data first and posts its UI event afterwards,
// since the event tells the views to read that data. Speed is restored as the last step when an
// escort ends.
constexpr uint16_t kShowPadNpc = 39008;
constexpr auto kShowYaBiaoInfo = MainGuiEvents::ShowYaBiaoInfo;
constexpr int32_t kClanChannel = 2, kLinkMessage = 1;

void ShowYaBiaoInfo(bool show) {
    PostUi(kShowYaBiaoInfo, show);
}

// The escort under way has ended: the role record forgets it.
RoleInfo* EndedEscortRole(const char* what) {
    RoleInfo* role = PlayerManager::characterInfo;
    if (role) {
        // Zero in both fields stands for no escort under way; SetStartYaBiaoData fills them again.
        role->yabiaoEndTime = 0;
        role->yabiaoPathID = 0;
    } else {
        engine::LogWarning(std::string(what) + ": no role record for the escort");
    }
    return role;
}

void RestoreSpeed() {
    // The call is skipped while no handler is linked, so ending an escort does not depend on the
    // link being set.
    if (const auto& end = NetSocket::Handler::GuildTasks::links().endEscortSpeed) end();
}

// Every stored offer with the reply's label becomes the reply's offer. A reply without an offer
// names no label: it replaces nothing, so an offer of label 0 is not blanked by it.
template <class Reply>
void ReplaceOffer(std::vector<std::shared_ptr<Com::Message::YabiaoRewardMsg>>& offers, const Reply& msg,
                  const char* what) {
    if (!msg.has_yabiaorewardmsg()) {
        engine::LogWarning(std::string(what) + ": no offer in the reply, the stored offers stay");
        return;
    }
    const Com::Message::YabiaoRewardMsg& reply = msg.yabiaorewardmsg();
    // With stored labels 1, 2 and 3 and a reply of label 2, only the second entry changes. A label
    // that is not stored changes nothing, because the reply is never appended. The pointer is
    // replaced and the old record left as it was, so anyone still holding the old offer keeps its
    // old values.
    for (auto& offer : offers)
        if (offer && offer->label() == reply.label()) offer = std::make_shared<Com::Message::YabiaoRewardMsg>(reply);
}

// Copies each pair, so the stored list does not depend on the lifetime of the message it came
// from.
std::vector<std::shared_ptr<Com::Message::IntIntMapMsg>> Pairs(
    const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list) {
    std::vector<std::shared_ptr<Com::Message::IntIntMapMsg>> out;
    for (const auto& pair : list) out.push_back(std::make_shared<Com::Message::IntIntMapMsg>(pair));
    return out;
}
}  // namespace

// Makes independent copies, because the list belongs to a message that may be gone while the
// offers are still shown. An empty list gives an empty result, which the callers store as having
// no offers.
std::vector<std::shared_ptr<Com::Message::YabiaoRewardMsg>> ClanData::CopyOffers(
    const google::protobuf::RepeatedPtrField<Com::Message::YabiaoRewardMsg>& list) {
    CORV_HOTFIX_HOOK(std::vector<std::shared_ptr<Com::Message::YabiaoRewardMsg>>,
                     "__ClanData__CopyOffers_List_List__Delegate", nullptr, list);
    std::vector<std::shared_ptr<Com::Message::YabiaoRewardMsg>> out;
    out.reserve(size_t(list.size()));
    for (const auto& offer : list) out.push_back(std::make_shared<Com::Message::YabiaoRewardMsg>(offer));
    return out;
}

// Takes the list by value and moves it in, so the caller gives up its copy and the former offers
// are dropped as a whole.
void ClanData::UpdateGuildRewardYaBiao(std::vector<std::shared_ptr<Com::Message::YabiaoRewardMsg>> offers) {
    CORV_HOTFIX_HOOK(void, "__ClanData__UpdateGuildRewardYaBiao_List_Void__Delegate", this, &offers);
    GuildYaBiaoRewardMsg = std::move(offers);
    PostUi(PadClanEvents::UpdateYaBiaoData);
}

void ClanData::ResetGuildRewardYaBiao(const Com::Message::S_RESET_YABIAO_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__ResetGuildRewardYaBiao_S_RESET_YABIAO_REWARD_Void__Delegate", this, &msg);
    // The refresh count belongs to the role and is skipped without a role record; the new offers
    // are stored either way.
    if (RoleInfo* role = PlayerManager::characterInfo) role->refreshYabiaoNum = msg.yabiaorefreshnum();
    GuildYaBiaoRewardMsg = CopyOffers(msg.yabiaorewardmsg());
    PostUi(PadClanEvents::UpdateYaBiaoData);
}

void ClanData::SetStartYaBiaoData(const Com::Message::S_START_YABIAO& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__SetStartYaBiaoData_S_START_YABIAO_Void__Delegate", this, &msg);
    if (RoleInfo* role = PlayerManager::characterInfo) {
        role->yabiaoEndTime = msg.endtime();
        role->yabiaoPathID = msg.pathid();
        role->yabiaoNum = msg.yabiaonum();
        // The count starts over with each escort, while the other values come from the server's
        // answer.
        role->biaoCheDeadNum = 0;
        role->biaoCheSafety = msg.yabiaosafety();
    } else {
        engine::LogWarning("S_START_YABIAO: no role record for the escort");
    }
    // The offer, the list event and the escort box are handled even without a role record, so the
    // views still follow the server.
    ReplaceOffer(GuildYaBiaoRewardMsg, msg, "S_START_YABIAO");
    PostUi(PadClanEvents::UpdateYaBiaoData);
    ShowYaBiaoInfo(true);
}

void ClanData::SetFinishYaBiaoData(const Com::Message::S_FINISH_YABIAO& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__SetFinishYaBiaoData_S_FINISH_YABIAO_Void__Delegate", this, &msg);
    // The role forgets the escort before any event is posted, so a view that reacts to one already
    // finds no escort under way.
    EndedEscortRole("S_FINISH_YABIAO");
    ReplaceOffer(GuildYaBiaoRewardMsg, msg, "S_FINISH_YABIAO");
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (tips && tips->ToolShowReward) {
        // The vector ends with this block, so the tip can use the pointer only during the call.
        // The item list is empty because this reward consists of experience and money alone.
        const std::vector<int> amounts{msg.exp(), msg.money()};
        tips->ToolShowReward->ShowRewardTip(std::vector<BagItemPtr>(), &amounts, false);
    }
    const std::string line = common::StringFormat::Format(common::GameTexts::Language("guildYaBiao", "finishYaBiao"),
                                                          int64_t(msg.exp()), int64_t(msg.money()));
    // Sent to the guild channel as a link message, with the same experience and money as the tip
    // shows.
    if (auto& send = NetSocket::Handler::GuildTasks::links().sendChat)
        send(kClanChannel, line, kLinkMessage, 0, 0, 0, 0);
    PostUi(PadClanEvents::UpdateYaBiaoData);
    // One holder: the NPC dialog closes before the escort box does.
    PostUi(kShowPadNpc, false);
    PostUi(kShowYaBiaoInfo, false);
    RestoreSpeed();
}

void ClanData::SetGiveupYaBiaoData(const Com::Message::S_GIVEUP_YABIAO& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__SetGiveupYaBiaoData_S_GIVEUP_YABIAO_Void__Delegate", this, &msg);
    EndedEscortRole("S_GIVEUP_YABIAO");
    // Unlike a finished escort, one given up shows no reward tip and sends no guild line; only the
    // offer, the escort box and the speed are dealt with.
    ReplaceOffer(GuildYaBiaoRewardMsg, msg, "S_GIVEUP_YABIAO");
    PostUi(PadClanEvents::UpdateYaBiaoData);
    ShowYaBiaoInfo(false);
    RestoreSpeed();
}

void ClanData::SetYaBiaoPosData(const Com::Message::S_GET_YABIAO_POS& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__SetYaBiaoPosData_S_GET_YABIAO_POS_Void__Delegate", this, &msg);
    // Map 3 with position 120, 45 gives "MoveToPos_3_120_45". The numbers must stay in this order,
    // joined by underscores, as the link runner gets nothing but this text.
    const std::string link = "MoveToPos_" + std::to_string(msg.mapid()) + "_" + std::to_string(msg.posx()) + "_" +
                             std::to_string(msg.posy());
    if (PadHost::Linkfun)
        PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    else
        engine::LogWarning("S_GET_YABIAO_POS: no link runner for " + link);
}

void ClanData::SetYaBiaoBenisonData(const Com::Message::S_YABIAO_BENISON& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__SetYaBiaoBenisonData_S_YABIAO_BENISON_Void__Delegate", this, &msg);
    // The ranking is requested separately and stored by SetBenisonRankData under its own event, so
    // the event below does not mean that the ranks are up to date.
    CServicesGuild::SendGetBenisonRank();
    // WhenGetGuildInfo writes this list too, and SetSelfInfo the count, so whichever answer comes
    // last decides what is shown.
    YaBiaoBenisonMsg = Pairs(msg.benison());
    NewYaBiaoBenisonMsg = Pairs(msg.changebenison());
    YaBiaoBenisonCount = msg.benisonnum();
    PostUi(PadClanEvents::UpdateZhuFuData);
}

void ClanData::SetBenisonRankData(const Com::Message::S_GET_BENISON_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__SetBenisonRankData_S_GET_BENISON_RANK_Void__Delegate", this, &msg);
    BenisonRankData.clear();
    for (const auto& rank : msg.benisonrankmsg())
        BenisonRankData.push_back(std::make_shared<Com::Message::BenisonRankMsg>(rank));
    PostUi(PadClanEvents::UpdateBenisonRankData);
}

void ClanData::SetOwnBiaoCheData(std::vector<int32_t> carts) {
    CORV_HOTFIX_HOOK(void, "__ClanData__SetOwnBiaoCheData_List_Void__Delegate", this, &carts);
    OwnBiaoCheData = std::move(carts);
    PostUi(PadClanEvents::UpdateOwnBiaoCheData);
}
