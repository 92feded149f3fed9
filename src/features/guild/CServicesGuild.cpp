/*
 * Turns the client's guild actions into network requests. A typical sender is static: it runs its
 * hotfix hook, builds one protobuf message on the stack, fills it from the arguments and hands it
 * to the NetworkManager client connection. All senders return void, so a caller learns nothing
 * about the outcome from the call itself. Shared state is small: guild creation stores the
 * requested name in ClanData, the application list keeps the time of its last send, and the task
 * list reads the player's role before sending. The registration at the end makes some of the
 * senders callable by name.
 */
#include "features/guild/CServicesGuild.h"

#include "features/guild/ClanData.h"

#include "engine/Clock.h"
#include "features/role/RoleInfo.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/guild_battle.pb.h"
#include "protocol/proto/guild_escort.pb.h"
#include "protocol/proto/guild_task.pb.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "protocol/proto/rank.pb.h"
#include "world/entity/PlayerManager.h"

void CServicesGuild::SendGetWelfare() {
    // The hook name is put together as class, method, parameter types and return type. Without
    // parameters only Void remains, as here, while SendGuildCreate has String_String_String_Void.
    // It is a plain string, so the compiler does not notice when a rename or a new parameter
    // leaves it behind.
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetWelfare_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILD_FULI msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetWelfareBox(int32_t boxId) {
    // The method's arguments follow the nullptr in declaration order, so the hook receives the
    // same values that the message would carry. A new parameter therefore touches the hook name,
    // this argument list and the message setters.
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetWelfareBox_Int32_Void__Delegate", nullptr, boxId);
    Com::Message::C_GET_GUILD_FULI_BOX msg;
    msg.set_boxid(boxId);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Only fetches the question, with no argument to choose one. SendAnswer is not its counterpart on
// the network, since that method builds no message. Scripts reach this sender through the table at
// the end.
void CServicesGuild::SendQuestion() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendQuestion_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILD_QUESTION msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetGuildShopPoint() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetGuildShopPoint_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILD_SHOP_POINT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetGuildShopPointLog() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetGuildShopPointLog_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILD_SHOP_POINT_LOG msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The type is forwarded as given, without a range check. RefreshGuildJieBiaoShop has the same
// signature but sends a different message, so calling the wrong one of the two still compiles and
// asks for the other reset.
void CServicesGuild::RefreshGuildShop(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__RefreshGuildShop_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_RESET_SHOP_GUILDCONTRIBUTION msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::RefreshGuildJieBiaoShop(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__RefreshGuildJieBiaoShop_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_RESET_SHOP_SHANGJIN msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Differs from SendGetWelfare only in the message type: this one sends the SHOW request, the other
// the GET request. With no fields in either, the type alone tells the receiver which is meant.
void CServicesGuild::SendShowWelfare() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendShowWelfare_Void__Delegate", nullptr);
    Com::Message::C_SHOW_GUILD_FULI msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendEnterGuildFief() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendEnterGuildFief_Void__Delegate", nullptr);
    Com::Message::C_ENTER_GUILDFIEF msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendEnterGuildBossOne() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendEnterGuildBossOne_Void__Delegate", nullptr);
    Com::Message::C_ENTER_GUILD_BOSS_ONE msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Boss two needs a yzID while SendEnterGuildBossOne takes no argument. SendReliveMonster carries a
// field of the same name; no sender remembers the value, so the caller supplies it each time.
void CServicesGuild::SendEnterGuildBossTwo(int32_t yzID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendEnterGuildBossTwo_Int32_Void__Delegate", nullptr, yzID);
    Com::Message::C_ENTER_GUILD_BOSS_TWO msg;
    msg.set_yzid(yzID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The message is the guild instance "next" request, which the method name does not show; search
// for the message type when following the traffic. No current instance is stored here, so the
// caller must pass the id.
void CServicesGuild::SendSingleBossNext(int32_t instanceID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendSingleBossNext_Int32_Void__Delegate", nullptr, instanceID);
    Com::Message::C_ENTER_GUILD_INSTANCE_NEXT msg;
    msg.set_instanceid(instanceID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Sends the GET boss info message. SendClanBossInfo further down sends the SHOW boss info message,
// so the two similar names are separate requests and cannot replace one another.
void CServicesGuild::SendGetGuildBossInfoTwo() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetGuildBossInfoTwo_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILD_BOSS_INFO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetGuildDropLog() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetGuildDropLog_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILD_DROP_LOG msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetGuildFiefRank() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetGuildFiefRank_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILD_FIEF_RANK msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The message type names neither guild nor boss, and no field is set. Only the method name ties it
// to boss one, so a second kind of challenge could not be expressed through this request as it
// stands.
void CServicesGuild::SendOpenChallengeGuildBossOne() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendOpenChallengeGuildBossOne_Void__Delegate", nullptr);
    Com::Message::C_OPEN_CHALLENGE msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendReliveMonster(int32_t yzID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendReliveMonster_Int32_Void__Delegate", nullptr, yzID);
    Com::Message::C_RELIVE_MONSTER msg;
    msg.set_yzid(yzID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendSignGuildFief() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendSignGuildFief_Void__Delegate", nullptr);
    Com::Message::C_SIGN_GUILD_FIEF msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The message is the plain activate request; the word Rank appears in the method name alone. The
// biaocheid field is also one of the five that SendStartYaBiao fills.
void CServicesGuild::SendActivateBiaoCheRank(int32_t biaocheID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendActivateBiaoCheRank_Int32_Void__Delegate", nullptr, biaocheID);
    Com::Message::C_ACTIVATE_BIAOCHE msg;
    msg.set_biaocheid(biaocheID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The buyid is the only field set: no quantity or price leaves from here. Buying twice means
// calling twice.
void CServicesGuild::SendBuyProtectGoddessPoint(int32_t buyID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendBuyProtectGoddessPoint_Int32_Void__Delegate", nullptr, buyID);
    Com::Message::C_BUY_PROTECT_GODDESS_POINT msg;
    msg.set_buyid(buyID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendEnterProtectGoddess() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendEnterProtectGoddess_Void__Delegate", nullptr);
    Com::Message::C_ENTER_PROTECT_GODDESS msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Sends only the npcid. The path, label and other values given to SendStartYaBiao are not kept by
// these senders, so nothing of the start request is repeated here and the caller must have the npc
// id at hand.
void CServicesGuild::SendEndYaBiao(int32_t npcID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendEndYaBiao_Int32_Void__Delegate", nullptr, npcID);
    Com::Message::C_FINISH_YABIAO msg;
    msg.set_npcid(npcID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetAskHelpInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetAskHelpInfo_Void__Delegate", nullptr);
    Com::Message::C_GET_ASK_HELP_INFO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetBenisonRank() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetBenisonRank_Void__Delegate", nullptr);
    Com::Message::C_GET_BENISON_RANK msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetOwnBiaoCheRank() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetOwnBiaoCheRank_Void__Delegate", nullptr);
    Com::Message::C_GET_OWN_BIAOCHE msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetRewardYaBiao() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetRewardYaBiao_Void__Delegate", nullptr);
    Com::Message::C_GET_REWARD_YABIAO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetYaBiaoPos() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetYaBiaoPos_Void__Delegate", nullptr);
    Com::Message::C_GET_YABIAO_POS msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Forms a pair with SendGiveupYaBiao, whose name differs in a single syllable. Neither message
// identifies what is being given up, so picking the wrong method produces a valid request for the
// other activity.
void CServicesGuild::SendGiveupJieBiao() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGiveupJieBiao_Void__Delegate", nullptr);
    Com::Message::C_GIVEUP_JIEBIAO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGiveupYaBiao() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGiveupYaBiao_Void__Delegate", nullptr);
    Com::Message::C_GIVEUP_YABIAO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendInterceptBiaoChe() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendInterceptBiaoChe_Void__Delegate", nullptr);
    Com::Message::C_INTERCEPT_BIAOCHE msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendResetYaBiaoReward() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendResetYaBiaoReward_Void__Delegate", nullptr);
    Com::Message::C_RESET_YABIAO_REWARD msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// All five parameters are int32_t, so swapped arguments compile without complaint. The call order
// is the order of the setters: SendStartYaBiao(3, 4, 12, 2, 1) gives pathid 3, label 4, npcid 12,
// biaocheid 2 and yabiaosafety 1.
void CServicesGuild::SendStartYaBiao(int32_t pathID, int32_t label, int32_t npcID, int32_t biaocheID, int32_t yabiaoSafety) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendStartYaBiao_Int32_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, pathID, label, npcID, biaocheID, yabiaoSafety);
    Com::Message::C_START_YABIAO msg;
    msg.set_pathid(pathID);
    msg.set_label(label);
    msg.set_npcid(npcID);
    msg.set_biaocheid(biaocheID);
    msg.set_yabiaosafety(yabiaoSafety);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendSubmitProtectGoddessPoint() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendSubmitProtectGoddessPoint_Void__Delegate", nullptr);
    Com::Message::C_SUBMIT_PROTECT_GODDESS_POINT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendYaBiaoBenison() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendYaBiaoBenison_Void__Delegate", nullptr);
    Com::Message::C_YABIAO_BENISON msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGuildGetInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildGetInfo_Void__Delegate", nullptr);
    Com::Message::C_GUILD_GET_INFO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Neither number is checked or adjusted, so the page numbering the caller uses is what goes out.
// There is no time limit on repeated calls, unlike SendGuildGetAppList.
void CServicesGuild::SendGuildGetGuildList(int32_t page, int32_t para) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildGetGuildList_Int32_Int32_Void__Delegate", nullptr, page, para);
    Com::Message::C_GUILD_GET_GUILD_LIST msg;
    msg.set_page(page);
    msg.set_para(para);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The three strings share one type, so the compiler cannot catch a wrong order: name, logo,
// notice. Length and emptiness are not tested, and the text is passed on exactly as it came in.
void CServicesGuild::SendGuildCreate(const std::string& guildName, const std::string& logo, const std::string& notice) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildCreate_String_String_String_Void__Delegate", nullptr, guildName, logo, notice);
    // The creation's success report names the guild asked for.
    ClanData::ClanNameUp = guildName;
    // ClanNameUp is already set at this point, before the request can be answered. It keeps a
    // single name: a second creation started before the first is answered replaces it, and a
    // refused creation leaves it in place until something overwrites it.
    Com::Message::C_GUILD_CREATE msg;
    msg.set_guildname(guildName);
    // The notice is set before the logo although the parameters come the other way round. Each
    // setter names its field, so this order does not alter the resulting message.
    msg.set_guildnotice(notice);
    msg.set_guildlogo(logo);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Joining works from the id alone. In contrast to creation, no guild name is recorded in ClanData
// here.
void CServicesGuild::SendGuildJoin(int32_t guildID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildJoin_Int32_Void__Delegate", nullptr, guildID);
    Com::Message::C_GUILD_JOIN msg;
    msg.set_guildid(guildID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Two calls that differ only in type produce identical messages. The hook still receives both
// values, so the parameter has to stay in the signature and in the hook name.
void CServicesGuild::SendGuildGetMemberList(int32_t page, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildGetMemberList_Int32_Int32_Void__Delegate", nullptr, page, type);
    (void)type;  // the request carries the page only
    Com::Message::C_GUILD_GET_MEMBER_LIST msg;
    msg.set_page(page);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Handles one player per call, so a list of applicants takes one call for each. These calls are
// not throttled: the time gate in SendGuildGetAppList covers fetching the list, not acting on it.
void CServicesGuild::SendGuildDealAppList(int32_t playerID, int32_t flag) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildDealAppList_Int32_Int32_Void__Delegate", nullptr, playerID, flag);
    Com::Message::C_GUILD_DEAL_APP msg;
    msg.set_playerid(playerID);
    msg.set_flag(flag);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// A call inside the gap is dropped, not queued, and the caller is not told. With the last send at
// 10.0 s, a call at 10.8 s or at exactly 11.0 s returns, and one at 11.1 s goes out. The page
// plays no part in the test, so asking for page 2 right after page 1 is dropped as well. As the
// first gap counts from zero, a call within the first second after start-up also sends nothing.
void CServicesGuild::SendGuildGetAppList(int32_t page) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildGetAppList_Int32_Void__Delegate", nullptr, page);
    // One request per second of real time at most; before the first send the last one counts as time 0.
    if (engine::Time().realtimeSinceStartup() - applyGap <= 1.0f) return;
    Com::Message::C_GUILD_GET_APP_LIST msg;
    msg.set_page(page);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
    // The time is stored only on the path that sends. Dropped calls leave it alone, so a caller
    // that keeps asking is let through once the second is over; storing it before the test would
    // let frequent calls push the gate ahead of themselves forever.
    applyGap = engine::Time().realtimeSinceStartup();
}

// Both values are int32_t and go in the order player, then position. Handing over the chair has
// its own request, SendGuildChangeChairmen, which needs only the player.
void CServicesGuild::SendGuildChangePosition(int32_t playerID, int32_t position) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildChangePosition_Int32_Int32_Void__Delegate", nullptr, playerID, position);
    Com::Message::C_GUILD_CHANGE_POSITION msg;
    msg.set_playerid(playerID);
    msg.set_position(position);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGuildChangeChairmen(int32_t playerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildChangeChairmen_Int32_Void__Delegate", nullptr, playerID);
    Com::Message::C_GUILD_CHANGE_CHAIRMEN msg;
    msg.set_playerid(playerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// No on or off value is passed, so the call cannot say which setting is wanted. A caller that
// needs to know the resulting state has to learn it from somewhere other than this method.
void CServicesGuild::SendGuildSetAutoAgree() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildSetAutoAgree_Void__Delegate", nullptr);
    Com::Message::C_GUILD_SET_AUTO_AGREE msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGuildDeleteMember(int32_t playerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildDeleteMember_Int32_Void__Delegate", nullptr, playerID);
    Com::Message::C_GUILD_DELETE_MEMBER msg;
    msg.set_playerid(playerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGuildQuit() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildQuit_Void__Delegate", nullptr);
    Com::Message::C_GUILD_QUIT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGuildUpdateNotice(const std::string& notice) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildUpdateNotice_String_Void__Delegate", nullptr, notice);
    Com::Message::C_GUILD_UPDATE_NOTICE msg;
    msg.set_notice(notice);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The request goes out at once and carries no guild id, so any confirmation by the player belongs
// before the call. SendGuildQuit has the same empty shape but sends the message for leaving.
void CServicesGuild::SendGuildDeleteGuild() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildDeleteGuild_Void__Delegate", nullptr);
    Com::Message::C_GUILD_DELETE_GUILD msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGuildImpeachment() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildImpeachment_Void__Delegate", nullptr);
    Com::Message::C_GUILD_IMPEACHMENT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The count travels inside one message: SendGuildDonate(2, 5) sends a single request with type 2
// and num 5, not five requests. Zero or negative counts are not filtered here.
void CServicesGuild::SendGuildDonate(int32_t type, int32_t num) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildDonate_Int32_Int32_Void__Delegate", nullptr, type, num);
    Com::Message::C_GUILD_DONATE msg;
    msg.set_type(type);
    msg.set_num(num);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGuildUplevel() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildUplevel_Void__Delegate", nullptr);
    Com::Message::C_GUILD_UPLEVEL msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGuildReceiveSalary() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildReceiveSalary_Void__Delegate", nullptr);
    Com::Message::C_GUILD_RECEIVE_SALARY msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGuildLog(int32_t page) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildLog_Int32_Void__Delegate", nullptr, page);
    Com::Message::C_GUILD_LOG msg;
    msg.set_page(page);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGuildSkill() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildSkill_Void__Delegate", nullptr);
    Com::Message::C_GUILD_SKILL msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Names only the skill type. No target level is sent, and the current level is not read here
// either.
void CServicesGuild::SendGuildSkillUplevel(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildSkillUplevel_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_GUILD_SKILL_UPLEVEL msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendDonationInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendDonationInfo_Void__Delegate", nullptr);
    Com::Message::C_ASK_GUILD_DONATE_INFO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetInviteList() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetInviteList_Void__Delegate", nullptr);
    Com::Message::C_GET_INVITE_LIST msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendInvite(int32_t playerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendInvite_Int32_Void__Delegate", nullptr, playerID);
    Com::Message::C_INVITE_TO_GUILD msg;
    msg.set_playerid(playerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The message type says JIANZHU where the method says Build, and SendUpgradeBuild follows the same
// pattern with its UPLEVEL message. Both are in the table at the end, so their names are also used
// as strings.
void CServicesGuild::SendGetBuildInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetBuildInfo_Void__Delegate", nullptr);
    Com::Message::C_GUILD_JIANZHU msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendUpgradeBuild(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendUpgradeBuild_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_GUILD_JIANZHU_UPLEVEL msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The floor is forwarded without bounds. The message type says SHENDIAN where the method says
// Temple, which matters when searching for the request by name.
void CServicesGuild::SendTempleInfo(int32_t floor) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendTempleInfo_Int32_Void__Delegate", nullptr, floor);
    Com::Message::C_GET_SHENDIAN_FLOOR_INFO msg;
    msg.set_floor(floor);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Takes the player's task id, the same field name that SendGuildTaskAccept and SendGuildTaskSubmit
// fill. The shareid used when accepting is a separate value and is not produced by this method.
void CServicesGuild::SendShareGuildTask(int32_t playerTaskID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendShareGuildTask_Int32_Void__Delegate", nullptr, playerTaskID);
    Com::Message::C_SHARE_GUILD_TASK msg;
    msg.set_playertaskid(playerTaskID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGuildTaskGetList() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildTaskGetList_Void__Delegate", nullptr);
    // Guild tasks exist only inside a guild: without one (or before the role data) nothing goes.
    const RoleInfo* role = PlayerManager::characterInfo;
    // The null test has to stay on the left: || stops there when no role is loaded, and clanid is
    // then never read through a null pointer. Both cases return silently, so a caller waiting for
    // a task list must allow for no request having been made.
    if (!role || role->clanid == 0) return;
    Com::Message::C_GUILD_TASK_GET_LIST msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The three integers are easy to mix up. SendGuildTaskAccept(7, 1, 0) sets playertaskid 7, type 1
// and shareid 0. Submitting later repeats the first two but has no shareid.
void CServicesGuild::SendGuildTaskAccept(int32_t playerTaskID, int32_t type, int32_t shareID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildTaskAccept_Int32_Int32_Int32_Void__Delegate", nullptr, playerTaskID, type, shareID);
    Com::Message::C_GUILD_TASK_ACCEPT msg;
    msg.set_playertaskid(playerTaskID);
    msg.set_type(type);
    msg.set_shareid(shareID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGuildTaskSubmit(int32_t playerTaskID, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildTaskSubmit_Int32_Int32_Void__Delegate", nullptr, playerTaskID, type);
    Com::Message::C_GUILD_TASK_SUBMIT msg;
    msg.set_playertaskid(playerTaskID);
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGuildTaskRefresh(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildTaskRefresh_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_GUILD_TASK_REFRESH msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetMyCarrySelect() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetMyCarrySelect_Void__Delegate", nullptr);
    Com::Message::C_GUILD_CARRY_SELECT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// One entry per message: idx, then the receiving player, then the backpack id that pays for it.
// SendSubmitAll covers the batch case and sends none of these values.
void CServicesGuild::SendSubmitOne(int32_t idx, int32_t toPlayerID, int32_t costBackpackID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendSubmitOne_Int32_Int32_Int32_Void__Delegate", nullptr, idx, toPlayerID, costBackpackID);
    Com::Message::C_GUILD_CARRY_SUBMIT_ONE msg;
    msg.set_idx(idx);
    msg.set_toplayerid(toPlayerID);
    msg.set_costbackpackid(costBackpackID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The counterpart of SendGetMyCarrySelect for another player. Only this variant carries a player
// id, because the other request has no field to fill.
void CServicesGuild::SendGetHelpOtherCarrySelect(int32_t thePlayerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetHelpOtherCarrySelect_Int32_Void__Delegate", nullptr, thePlayerID);
    Com::Message::C_GUILD_CARRY_GET_SELECT msg;
    msg.set_theplayerid(thePlayerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Sends the WANT_HELP message, although the method name says Wait. The idx is the same kind of
// field that SendSubmitOne sends first, and it is not checked against any list here.
void CServicesGuild::SendWaitHelp(int32_t idx) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendWaitHelp_Int32_Void__Delegate", nullptr, idx);
    Com::Message::C_GUILD_CARRY_WANT_HELP msg;
    msg.set_idx(idx);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendSubmitAll() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendSubmitAll_Void__Delegate", nullptr);
    Com::Message::C_GUILD_CARRY_SUBMIT_ALL msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendRoll() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendRoll_Void__Delegate", nullptr);
    Com::Message::C_GUILD_ACTIVITY_ROLL msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendAcceptExp() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendAcceptExp_Void__Delegate", nullptr);
    Com::Message::C_GUILD_ACCEPT_EXP msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendChuanGongFinish() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendChuanGongFinish_Void__Delegate", nullptr);
    Com::Message::C_GUILD_CHUANGONG_FINISH msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Item id comes first and amount second, both int32_t. Neither is checked against what the player
// owns or needs.
void CServicesGuild::SendAskGuildHelp(int32_t itemID, int32_t itemNum) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendAskGuildHelp_Int32_Int32_Void__Delegate", nullptr, itemID, itemNum);
    Com::Message::C_ASK_GUILD_HELP msg;
    msg.set_itemid(itemID);
    msg.set_itemnum(itemNum);
    // The flag is a constant, so callers cannot choose it; sending another value would take a new
    // parameter and with it a changed hook name.
    msg.set_flag(1);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGuildHelpMember(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildHelpMember_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_HELP_GUILD_MEMBER msg;
    msg.set_id(id);
    // The amount is fixed at 1 for each call. A helper who gives three therefore makes three calls
    // with the same id, and each one becomes its own message.
    msg.set_num(1);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendShowGuildHelp() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendShowGuildHelp_Void__Delegate", nullptr);
    Com::Message::C_SHOW_GUILD_HELP msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Asks for the player's own help requests, as the OWN in the message type shows. SendShowGuildHelp
// and SendGetAskHelpInfo send two further messages, so the three are not interchangeable.
void CServicesGuild::SendAskList() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendAskList_Void__Delegate", nullptr);
    Com::Message::C_ASK_OWN_ASK_HELP msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendResetTask() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendResetTask_Void__Delegate", nullptr);
    Com::Message::C_RESET_GUILD_TASK msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendClanBossInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendClanBossInfo_Void__Delegate", nullptr);
    Com::Message::C_SHOW_GUILD_BOSS_INFO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The message asks for the guild vitality rank, while the method name speaks of donation. The name
// is fixed by the table below, where scripts look it up as a string.
void CServicesGuild::SendGuildDonationRank() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGuildDonationRank_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILDVITALITY_RANK msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The hook is the entire body, so both ids go nowhere else. The method is also absent from the
// table below, unlike SendQuestion.
void CServicesGuild::SendAnswer(int32_t questionID, int32_t answerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendAnswer_Int32_Int32_Void__Delegate", nullptr, questionID, answerID);
}

namespace {
// The guild requests no page of the client sends (chairmanship handover, invitations, buildings,
// the question, the roll, the skill-passing end, the donation rank, the task reset, the boss
// info): only the downloaded scripts send them, through the static-call door of a type of the
// senders' name.
class CServicesGuildDoor : public engine::Object {};
}  // namespace

// Registers the door under the name "CServicesGuild", not under its C++ name, so a lookup by that
// string lands here. Each entry pairs a script-visible string with a function pointer. Renaming a
// method breaks the pointer at compile time, but the string must keep its spelling or scripts no
// longer find the entry. Since the senders are static, no door object is needed to call them. A
// sender that scripts should newly reach this way has to be added here as well.
CORV_TYPE_NAMED(CServicesGuildDoor, engine::Object, "CServicesGuild",
                engine::StaticMethod("SendGuildChangeChairmen", &CServicesGuild::SendGuildChangeChairmen),
                engine::StaticMethod("SendGetInviteList", &CServicesGuild::SendGetInviteList),
                engine::StaticMethod("SendInvite", &CServicesGuild::SendInvite),
                engine::StaticMethod("SendGetBuildInfo", &CServicesGuild::SendGetBuildInfo),
                engine::StaticMethod("SendUpgradeBuild", &CServicesGuild::SendUpgradeBuild),
                engine::StaticMethod("SendQuestion", &CServicesGuild::SendQuestion),
                engine::StaticMethod("SendRoll", &CServicesGuild::SendRoll),
                engine::StaticMethod("SendChuanGongFinish", &CServicesGuild::SendChuanGongFinish),
                engine::StaticMethod("SendGuildDonationRank", &CServicesGuild::SendGuildDonationRank),
                engine::StaticMethod("SendResetTask", &CServicesGuild::SendResetTask),
                engine::StaticMethod("SendClanBossInfo", &CServicesGuild::SendClanBossInfo));
