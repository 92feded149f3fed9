/*
 * Sends the requests of the timed activities: war bands, corps battles, box grabs, matchmaking and
 * the PvP rewards. Each method runs its hotfix hook with its own arguments, builds one protobuf
 * message and passes it to the local Send; a few then write a debug line. No state is held, so
 * nothing here checks that an activity is open, that a match was requested or that a box was
 * started. Callers keep that order themselves and get no result back. The table at the end exposes
 * part of the methods to the scripts by name.
 */
#include "features/activity/CservicesDailyActivity.h"

#include "engine/Log.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/corps_battle.pb.h"
#include "protocol/proto/pvp.pb.h"
#include "protocol/proto/small_event.pb.h"
#include "protocol/proto/timed_instance.pb.h"
#include "protocol/proto/war_band.pb.h"

namespace {

// Takes the protobuf base class, so one helper serves messages from all five protocol headers. A
// class member named Send would hide it from the methods below.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

// The message goes out with no field set, so the call does not say whether automatic agreement
// should be on or off.
void CservicesDailyActivity::SendAutoAgreeJoinWar() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendAutoAgreeJoinWar_Void__Delegate", nullptr);
    Send(Com::Message::C_WAR_BAND_AUTO_AGREE());
}

// Names no player, so it is not the way to answer one application; SendWarBandDealApp does that.
void CservicesDailyActivity::SendClearApplylist() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendClearApplylist_Void__Delegate", nullptr);
    Send(Com::Message::C_CLEAR_APPLY_WAR_BAND_LIST());
}

// Only asks for information; entering is the separate SendEnterCorpsBattle, and neither call
// triggers the other.
void CservicesDailyActivity::SendCorpsBattleInfo() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendCorpsBattleInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_CORPS_BATTLE_INFO());
}

// Carries no band id or player id. Removing a single member is SendDeleteWarBandPlayer, whose
// similar name makes the two easy to mix up.
void CservicesDailyActivity::SendDeleteWarBand() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendDeleteWarBand_Void__Delegate", nullptr);
    Send(Com::Message::C_DELETE_WAR_BAND());
}

void CservicesDailyActivity::SendEnterCorpsBattle() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendEnterCorpsBattle_Void__Delegate", nullptr);
    Send(Com::Message::C_ENTER_CORPS_BATTLE());
}

void CservicesDailyActivity::SendEnterHldz() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendEnterHldz_Void__Delegate", nullptr);
    Send(Com::Message::C_ENTER_HLDZ());
}

// Unlike SendEnterHldz, which sends an empty message, this one needs a type, and it is the one of
// the pair that the scripts' table lists.
void CservicesDailyActivity::SendEnterNextHldz(int type_) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendEnterNextHldz_Int32_Void__Delegate", nullptr, type_);
    Com::Message::C_ENTER_NEXT_HLDZ msg;
    msg.set_type(type_);
    Send(msg);
}

void CservicesDailyActivity::SendEnterQzbg() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendEnterQzbg_Void__Delegate", nullptr);
    Send(Com::Message::C_ENTER_QZBG());
}

// The message is C_ENTER_JHPD, so a search for the method's own suffix will not find the protocol
// side.
void CservicesDailyActivity::SendEnterSzhj() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendEnterSzhj_Void__Delegate", nullptr);
    Send(Com::Message::C_ENTER_JHPD());
}

void CservicesDailyActivity::SendEnterWlxz() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendEnterWlxz_Void__Delegate", nullptr);
    Send(Com::Message::C_ENTER_WLXZ());
}

void CservicesDailyActivity::SendEnterXlzd() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendEnterXlzd_Void__Delegate", nullptr);
    Send(Com::Message::C_ENTER_XLZD());
}

// Separate from SendOpenFloater, which sends its own message; only this one is in the scripts'
// table.
void CservicesDailyActivity::SendGetFloater() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendGetFloater_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_FLOATER());
}

void CservicesDailyActivity::SendGetWarBand() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendGetWarBand_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_WAR_BAND());
}

// Sends C_QUSHUI; like SendJiaoHua and SendShangHua it passes no target, so the request itself
// does not say what it acts on.
void CservicesDailyActivity::SendGetWater() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendGetWater_Void__Delegate", nullptr);
    Send(Com::Message::C_QUSHUI());
}

void CservicesDailyActivity::SendJiaoHua() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendJiaoHua_Void__Delegate", nullptr);
    Send(Com::Message::C_JIAOHUA());
}

void CservicesDailyActivity::SendOpenFloater() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendOpenFloater_Void__Delegate", nullptr);
    Send(Com::Message::C_OPEN_FLOATER());
}

// Asks for C_JIAOFEI_NPC_STATE, so the data meant by the method name is the npc state.
void CservicesDailyActivity::SendReqJiaoFeiData() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendReqJiaoFeiData_Void__Delegate", nullptr);
    Send(Com::Message::C_JIAOFEI_NPC_STATE());
}

void CservicesDailyActivity::SendReqWlxzData() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendReqWlxzData_Void__Delegate", nullptr);
    Send(Com::Message::C_REQ_WLXZ_DATA());
}

void CservicesDailyActivity::SendShangHua() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendShangHua_Void__Delegate", nullptr);
    Send(Com::Message::C_SHANGHUA());
}

// One of three box requests, with SendStartOpenQzbgBox and SendOpenQzbgBox, that carry the same
// fighterid field in different messages. The id is not remembered between them, so the caller
// passes it again each time.
void CservicesDailyActivity::SendStopOpenQzbgBox(const std::string& fighterID_) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendStopOpenQzbgBox_String_Void__Delegate", nullptr, fighterID_);
    Com::Message::C_STOP_OPEN_QZBG_BOX msg;
    msg.set_fighterid(fighterID_);
    Send(msg);
}

// roomID and pos are both ints and go into separate fields, so their order at the call site
// matters.
void CservicesDailyActivity::SendTransferCorpsBattle(int roomID, int pos) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendTransferCorpsBattle_Int32_Int32_Void__Delegate", nullptr, roomID, pos);
    Com::Message::C_TRANSFER_CORPS_BATTLE msg;
    msg.set_roomid(roomID);
    msg.set_pos(pos);
    Send(msg);
}

void CservicesDailyActivity::SendWarBandQuit() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendWarBandQuit_Void__Delegate", nullptr);
    Send(Com::Message::C_WAR_BAND_QUIT());
}

void CservicesDailyActivity::SendOpenQzbgBox(const std::string& fighterID_) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendOpenQzbgBox_String_Void__Delegate", nullptr, fighterID_);
    Com::Message::C_OPEN_QZBG_BOX msg;
    msg.set_fighterid(fighterID_);
    Send(msg);
}

void CservicesDailyActivity::SendStartOpenQzbgBox(const std::string& fighterID_) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendStartOpenQzbgBox_String_Void__Delegate", nullptr, fighterID_);
    Com::Message::C_START_OPEN_QZBG_BOX msg;
    msg.set_fighterid(fighterID_);
    Send(msg);
}

// icon is sent as the message's logo field. The setters copy both strings, so the caller's
// originals need not outlive the call.
void CservicesDailyActivity::SendCreateWarBand(const std::string& name, const std::string& icon) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendCreateWarBand_String_String_Void__Delegate", nullptr, name, icon);
    Com::Message::C_CREATE_WAR_BAND msg;
    msg.set_name(name);
    msg.set_logo(icon);
    Send(msg);
}

// Fills the same two fields as SendCreateWarBand and sets both on every call, so a caller changing
// only the name must still supply the icon to be sent.
void CservicesDailyActivity::SendChangeWarBand(const std::string& name, const std::string& icon) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendChangeWarBand_String_String_Void__Delegate", nullptr, name, icon);
    Com::Message::C_UPDATE_WAR_BAND_INFO msg;
    msg.set_name(name);
    msg.set_logo(icon);
    Send(msg);
}

void CservicesDailyActivity::SendJoinWarBand(int bandId) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendJoinWarBand_Int32_Void__Delegate", nullptr, bandId);
    Com::Message::C_WAR_BAND_JOIN msg;
    msg.set_warbandid(bandId);
    Send(msg);
}

// Takes the player's id, not a band id: the band is not named in the message.
void CservicesDailyActivity::SendDeleteWarBandPlayer(int playerId) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendDeleteWarBandPlayer_Int32_Void__Delegate", nullptr, playerId);
    Com::Message::C_DELETE_WAR_BAND_PLAYER msg;
    msg.set_playerid(playerId);
    Send(msg);
}

// Fills inviteeplayerid, the player being invited. The two answers below fill inviteplayerid, the
// player who invited; the field names differ by one letter but point at opposite sides.
void CservicesDailyActivity::SendInviteJoinWar(int playerId) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendInviteJoinWar_Int32_Void__Delegate", nullptr, playerId);
    Com::Message::C_INVITE_JOIN_WAR_BAND msg;
    msg.set_inviteeplayerid(playerId);
    Send(msg);
}

// Accepting and refusing are two message types rather than one with a flag, so SendRefuseInviteWar
// must be kept in step if the id changes.
void CservicesDailyActivity::SendAgreeInviteWar(int inviterId) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendAgreeInviteWar_Int32_Void__Delegate", nullptr, inviterId);
    Com::Message::C_AGREE_INVITE_WAR_BAND msg;
    msg.set_inviteplayerid(inviterId);
    Send(msg);
}

void CservicesDailyActivity::SendRefuseInviteWar(int inviterId) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendRefuseInviteWar_Int32_Void__Delegate", nullptr, inviterId);
    Com::Message::C_REFUSE_INVITE_WAR_BAND msg;
    msg.set_inviteplayerid(inviterId);
    Send(msg);
}

// Here one message covers the possible answers and flag tells them apart. flag comes before
// playerId, and as both are ints a swapped pair compiles.
void CservicesDailyActivity::SendWarBandDealApp(int flag, int playerId) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendWarBandDealApp_Int32_Int32_Void__Delegate", nullptr, flag, playerId);
    Com::Message::C_WAR_BAND_DEAL_APP msg;
    msg.set_flag(flag);
    msg.set_playerid(playerId);
    Send(msg);
}

// Asks for the list of bands, while SendGetWarBandAppList asks for the list of applications.
void CservicesDailyActivity::SendGetAllWarBandList() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendGetAllWarBandList_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_ALL_WAR_BAND_LIST());
}

void CservicesDailyActivity::SendGetWarBandAppList() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendGetWarBandAppList_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_WAR_BAND_APP_LIST());
}

// SendHzjjMate and SendRyjjMate follow the same pattern with their own message types, so a change
// to matchmaking usually concerns all three.
void CservicesDailyActivity::SendHunDunMate() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendHunDunMate_Void__Delegate", nullptr);
    Com::Message::C_HUNDUN_MATE msg;
    Send(msg);
    // Written after Send, so the line shows that the call returned, not that the server accepted
    // the request.
    engine::LogDebug("SendHunDunMate++++++++++++++++");
}

void CservicesDailyActivity::SendHzjjMate() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendHzjjMate_Void__Delegate", nullptr);
    Com::Message::C_HZJJ_MATE msg;
    Send(msg);
    engine::LogDebug("SendHzjjMate++++++++++++++++");
}

void CservicesDailyActivity::SendRyjjMate() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendRyjjMate_Void__Delegate", nullptr);
    Com::Message::C_RYJJ_MATE msg;
    Send(msg);
    engine::LogDebug("SendRyjjMate++++++++++++++++");
}

// Counterpart of SendHunDunMate. No pending match is tracked here, so the request is sent even if
// none was asked for; the Hzjj and Ryjj versions work alike.
void CservicesDailyActivity::SendHunDunClearMate() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendHunDunClearMate_Void__Delegate", nullptr);
    Com::Message::C_HUNDUN_CLEAR_MATE msg;
    Send(msg);
    engine::LogDebug("SendHunDunClearMate++++++++++++++++");
}

void CservicesDailyActivity::SendHzjjClearMate() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendHzjjClearMate_Void__Delegate", nullptr);
    Com::Message::C_HZJJ_CLEAR_MATE msg;
    Send(msg);
    engine::LogDebug("SendHzjjClearMate++++++++++++++++");
}

void CservicesDailyActivity::SendRyjjClearMate() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendRyjjClearMate_Void__Delegate", nullptr);
    Com::Message::C_RYJJ_CLEAR_MATE msg;
    Send(msg);
    engine::LogDebug("SendRyjjClearMate++++++++++++++++");
}

// The three enter requests of this kind share the fields opt and roomid, and the message type
// selects the mode. Both values go out as given, zero included.
void CservicesDailyActivity::SendEnterHunDun(int32_t opt, int32_t room) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendEnterHunDun_Int32_Int32_Void__Delegate", nullptr, opt, room);
    Com::Message::C_ENTER_HUNDUN msg;
    msg.set_opt(opt);
    msg.set_roomid(room);
    Send(msg);
}

void CservicesDailyActivity::SendEnterHzjj(int32_t opt, int32_t roomid) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendEnterHzjj_Int32_Int32_Void__Delegate", nullptr, opt, roomid);
    Com::Message::C_ENTER_HZJJ msg;
    msg.set_opt(opt);
    msg.set_roomid(roomid);
    Send(msg);
}

void CservicesDailyActivity::SendEnterRyjj(int32_t opt, int32_t roomid) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendEnterRyjj_Int32_Int32_Void__Delegate", nullptr, opt, roomid);
    Com::Message::C_ENTER_RYJJ msg;
    msg.set_opt(opt);
    msg.set_roomid(roomid);
    Send(msg);
}

// id goes out as rewardid and comes before type, the same order as in SendReceiveGongxunReward but
// not as in SendBuyPvpNum, where type is first.
void CservicesDailyActivity::SendReceivePvpReward(int32_t id, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendReceivePvpReward_Int32_Int32_Void__Delegate", nullptr, id, type);
    Com::Message::C_RECEIVE_PVP_REWARD msg;
    msg.set_rewardid(id);
    msg.set_type(type);
    Send(msg);
}

void CservicesDailyActivity::SendBuyPvpNum(int32_t type, int32_t num) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendBuyPvpNum_Int32_Int32_Void__Delegate", nullptr, type, num);
    Com::Message::C_BUY_PVP_NUM msg;
    msg.set_type(type);
    msg.set_num(num);
    Send(msg);
    // For type 2 and num 5 this logs "SendBuyPvpNum  type: 2  num: 5", which makes a swapped pair
    // of arguments visible.
    engine::LogDebug("SendBuyPvpNum  type: " + std::to_string(type) + "  num: " + std::to_string(num));
}

// Carries no id or amount, unlike SendReceiveGongxunReward, which must name the reward it claims.
void CservicesDailyActivity::SendReceiveGongxunNum() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendReceiveGongxunNum_Void__Delegate", nullptr);
    Com::Message::C_RECEIVE_GONGXUN_NUM msg;
    Send(msg);
}

void CservicesDailyActivity::SendReceiveGongxunReward(int32_t rwdid, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendReceiveGongxunReward_Int32_Int32_Void__Delegate", nullptr, rwdid, type);
    Com::Message::C_RECEIVE_GONGXUN_REWARD msg;
    msg.set_rewardid(rwdid);
    msg.set_type(type);
    Send(msg);
}

// Sends one id at once; storing a sequence of ids is the separate SendSaveRyjjBianShenOrder.
void CservicesDailyActivity::SendRyjjBianShen(int32_t Id) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendRyjjBianShen_Int32_Void__Delegate", nullptr, Id);
    Com::Message::C_RYJJ_BIANSHEN msg;
    msg.set_id(Id);
    Send(msg);
}

void CservicesDailyActivity::SendSaveRyjjBianShenOrder(const std::vector<int32_t>& idList) {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendSaveRyjjBianShenOrder_List_Void__Delegate", nullptr, idList);
    Com::Message::C_SAVE_RYJJ_BIANSHEN_ORDER msg;
    // Appending keeps the caller's order, which is what this request is about: {3, 1, 2} goes out
    // as 3, 1, 2. Duplicates are kept, and an empty list still sends a message, with no entries.
    for (const auto& v : idList) msg.add_idlist(v);
    Send(msg);
}

void CservicesDailyActivity::SendReqRyjjBuff() {
    CORV_HOTFIX_HOOK(void, "__CservicesDailyActivity__SendReqRyjjBuff_Void__Delegate", nullptr);
    Com::Message::C_GET_RYJJ_BUF msg;
    Send(msg);
}

namespace {
// Only the downloaded scripts send the timed-activity requests whose pages are the scripts' (the
// box grabs, the next floor, the enter and data requests, the floater): they get the static-call
// door of a type of the senders' name.
class CservicesDailyActivityDoor : public engine::Object {};
}  // namespace

// Lists only the nine senders the scripts need, so the others, such as SendEnterHldz, cannot be
// called through this type. The strings are what scripts call by: renaming a C++ method leaves
// them working, while changing a string breaks its callers.
CORV_TYPE_NAMED(CservicesDailyActivityDoor, engine::Object, "CservicesDailyActivity",
                engine::StaticMethod("SendOpenQzbgBox", &CservicesDailyActivity::SendOpenQzbgBox),
                engine::StaticMethod("SendStartOpenQzbgBox", &CservicesDailyActivity::SendStartOpenQzbgBox),
                engine::StaticMethod("SendStopOpenQzbgBox", &CservicesDailyActivity::SendStopOpenQzbgBox),
                engine::StaticMethod("SendEnterNextHldz", &CservicesDailyActivity::SendEnterNextHldz),
                engine::StaticMethod("SendEnterXlzd", &CservicesDailyActivity::SendEnterXlzd),
                engine::StaticMethod("SendEnterWlxz", &CservicesDailyActivity::SendEnterWlxz),
                engine::StaticMethod("SendReqWlxzData", &CservicesDailyActivity::SendReqWlxzData),
                engine::StaticMethod("SendReqJiaoFeiData", &CservicesDailyActivity::SendReqJiaoFeiData),
                engine::StaticMethod("SendGetFloater", &CservicesDailyActivity::SendGetFloater));
