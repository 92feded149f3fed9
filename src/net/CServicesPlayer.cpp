/*
 * Builds the main player's requests and passes them to the client handler through one local Send.
 * A sender runs its hot-fix hook, copies its arguments into the message of its request and sends
 * it, mostly without judging the values. Two senders depend on functions that other code links in
 * at run time: SendReConnection reads the map id and the connection flag, and SendShowPlayerInfo
 * registers its callback before it sends. Nothing here stores a reply or reports a failed send,
 * apart from the bool of SendShowPlayerInfo.
 */
#include "net/CServicesPlayer.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/holy_equip.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/scene.pb.h"
#include "protocol/proto/shop.pb.h"

namespace {

using namespace Com::Message;

// No message name is passed, so the handler looks the id up by the protobuf type's own name. A
// message type whose name is not in the id table is therefore not recognised.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesPlayer::SendUpdateGameStep(int step) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendUpdateGameStep_Int32_Void__Delegate", nullptr, step);
    C_UPDATE_GAME_STEP msg;
    msg.set_gamestep(step);
    Send(msg);
}

void CServicesPlayer::SendReConnection(const std::string& userName, int playerId, const std::string& site) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendReConnection_String_Int32_String_Void__Delegate", nullptr, userName,
                     playerId, site);
    C_USER_RECONNECTION msg;
    msg.set_username(userName);
    msg.set_site(site);
    // A reconnection before any map was entered names no role.
    const bool inMap = !CurrentMapId || CurrentMapId() != 0;
    // With map id 0 a playerId of 77 goes out as 0, with map id 12 as 77. When CurrentMapId is not
    // linked at all, inMap is true and the id goes out as given.
    msg.set_playerid(inMap ? playerId : 0);
    const auto& flag = NetSocket::NetworkManager::links().connectionFlag;
    // Asked for at each send rather than kept here, so a value issued by a later login is picked
    // up; 0 stands in while no source is linked.
    msg.set_connectionflag(flag ? flag() : 0);
    Send(msg);
}

void CServicesPlayer::SendSelectBasePlayer(int playerID, int from) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendSelectBasePlayer_Int32_Int32_Void__Delegate", nullptr,
                     playerID, from);
    C_SELECT_BASE_PLAYER msg;
    msg.set_playerid(playerID);
    msg.set_from(from);
    Send(msg);
}

// The ids go out in the caller's order with duplicates kept. An empty list still sends a message,
// with from alone.
void CServicesPlayer::SendSelectPlayerFacade(std::span<const int32_t> playerIDList, int from) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendSelectPlayerFacade_List_Int32_Void__Delegate", nullptr,
                     playerIDList, from);
    C_SELECT_PLAYER_FACADE msg;
    for (int32_t id : playerIDList) msg.add_playeridlist(id);
    msg.set_from(from);
    Send(msg);
}

bool CServicesPlayer::SendShowPlayerInfo(int playerID, int type, int showType, ShowPlayerInfoCallback callback) {
    // The script's form returns nothing: the slot sits in a lambda of that shape, and a
    // replacement that ran counts as sent.
    bool replaced = true;
    // A replacement returns from the function its hook stands in, here only the lambda, so
    // replaced stays true. When no replacement runs, control reaches the last line of the lambda
    // and clears it.
    [&] {
        CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendShowPlayerInfo_Int32_Int32_Int32_Action_Void__Delegate", nullptr,
                         playerID, type, showType, callback);
        replaced = false;
    }();
    if (replaced) return true;
    // Checked before anything is sent: without a registration the reply would have no callback to
    // go to. The caller gets false and can react.
    if (!AddShowPlayerInfoAct) {
        engine::LogErrorF("C_SHOW_PLAYER_INFO: no reply registration is linked; the request for {} is not sent",
                          playerID);
        return false;
    }
    // Registered before the send, so that even a quick reply finds its callback. The callback is
    // moved from here and must not be used below.
    AddShowPlayerInfoAct(showType, std::move(callback));
    C_SHOW_PLAYER_INFO msg;
    msg.set_playerid(playerID);
    msg.set_type(type);
    msg.set_showtype(showType);
    Send(msg);
    return true;
}

// The message has no fields to fill: its type alone is the request. The other senders without
// arguments work the same way.
void CServicesPlayer::SendReqDailyData() {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendReqDailyData_Void__Delegate", nullptr);
    Send(C_REQ_DAILY_DATA());
}
void CServicesPlayer::SendGetShengwangDailyReward() {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendGetShengwangDailyReward_Void__Delegate", nullptr);
    Send(C_GET_SHENGWANG_DAILYREWARD());
}

void CServicesPlayer::SendPutOnTitle(int titleID) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendPutOnTitle_Int32_Void__Delegate", nullptr, titleID);
    C_PUT_ON_TITLE msg;
    msg.set_titleid(titleID);
    Send(msg);
}

void CServicesPlayer::SendPutDownTitle(int titleID) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendPutDownTitle_Int32_Void__Delegate", nullptr, titleID);
    C_PUT_DOWN_TITLE msg;
    msg.set_titleid(titleID);
    Send(msg);
}

void CServicesPlayer::SendLoseTitle(int titleID) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendLoseTitle_Int32_Void__Delegate", nullptr, titleID);
    C_LOSE_TITLE msg;
    msg.set_titleid(titleID);
    Send(msg);
}

void CServicesPlayer::SendGetTitleData() {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendGetTitleData_Void__Delegate", nullptr);
    Send(C_GET_TITLE_DATA());
}
// Goes out as C_BUY_TITLE_CNT, a name to search for when following this request through the
// protocol.
void CServicesPlayer::SendBuyTitleBox() {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendBuyTitleBox_Void__Delegate", nullptr);
    Send(C_BUY_TITLE_CNT());
}

void CServicesPlayer::SendTransferFirst(int zzCareer) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendTransferFirst_Int32_Void__Delegate", nullptr, zzCareer);
    C_TRANSFER_FIRST msg;
    msg.set_zzcareer(zzCareer);
    Send(msg);
}

void CServicesPlayer::SendTransferLevel() {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendTransferLevel_Void__Delegate", nullptr);
    Send(C_TRANSFER_LEVEL());
}

// All five arguments are plain ints and type comes last although it is set first below, so swapped
// arguments would still compile. Check the order at every call.
void CServicesPlayer::SendTransferStarUpLevel(int subType, int zzLevel, int orderLevel, int starLevel, int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendTransferStarUpLevel_Int32_Int32_Int32_Int32_Int32_Void__Delegate", nullptr,
                     subType, zzLevel, orderLevel, starLevel, type);
    C_TRANSFER_LEVEL_STAR msg;
    msg.set_type(type);
    msg.set_subtype(subType);
    msg.set_zzlevel(zzLevel);
    msg.set_orderlevel(orderLevel);
    msg.set_starlevel(starLevel);
    Send(msg);
}

void CServicesPlayer::SendCheckTransferFlag() {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendCheckTransferFlag_Void__Delegate", nullptr);
    Send(C_CHECK_TRANSFER_FLAG());
}

// The text is handed on as given; length, characters and an empty name are not looked at here.
void CServicesPlayer::SendChangeRoleName(const std::string& newRoleName) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendChangeRoleName_String_Void__Delegate", nullptr, newRoleName);
    C_MODIFY_PLAYER_NAME msg;
    msg.set_name(newRoleName);
    Send(msg);
}

void CServicesPlayer::SendReincarnation() {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendReincarnation_Void__Delegate", nullptr);
    Send(C_REINCARNATION());
}

// The operation is not matched against the other arguments: whatever points and plan the caller
// passes go out with it. A null points sends an empty list, just as an empty vector does.
void CServicesPlayer::SendAttPoint(int operation, const std::vector<std::pair<int32_t, float>>* points,
                                   int planIndex) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendAttPoint_Int32_Dictionary_Int32_Void__Delegate", nullptr, operation,
                     points, planIndex);
    C_DO_ATTRIBUTE_POINT msg;
    if (points) {
        for (const auto& [id, count] : *points) {
            // The new entry belongs to msg, so e must not be deleted or used after msg is gone.
            auto* e = msg.add_msglist();
            e->set_key(id);
            // A count of 3.9 goes out as 3 and one of 0.5 as 0; an entry that drops to 0 is still
            // sent.
            e->set_value(static_cast<int32_t>(count));  // toward zero
        }
    }
    msg.set_funtp(operation);
    // With 0 or a negative index the field is left unset instead of being written.
    if (planIndex > 0) msg.set_attributetype(planIndex);
    Send(msg);
}

void CServicesPlayer::SendBedUpLevel(int type, int subType) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendBedUpLevel_Int32_Int32_Void__Delegate", nullptr, type, subType);
    C_BED_UPLEVEL msg;
    msg.set_type(type);
    msg.set_subtype(subType);
    Send(msg);
}

// Selecting goes out as C_BED_USED, whereas SendBedUpLevel above has a message of its own with
// type and subtype.
void CServicesPlayer::SendSelectBed(int bedID) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendSelectBed_Int32_Void__Delegate", nullptr, bedID);
    C_BED_USED msg;
    msg.set_bedid(bedID);
    Send(msg);
}

void CServicesPlayer::SendWuXunUpLevel() {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendWuXunUpLevel_Void__Delegate", nullptr);
    Send(C_WUXUN_UPLEVEL());
}
void CServicesPlayer::SendXunShouUpLevel() {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendXunShouUpLevel_Void__Delegate", nullptr);
    Send(C_XUNSHOU_UPLEVEL());
}
void CServicesPlayer::SendUseBlood() {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendUseBlood_Void__Delegate", nullptr);
    Send(C_USE_BLOOD());
}

// mountState is passed through uninterpreted; its meaning is agreed between the caller and the
// server.
void CServicesPlayer::SendMountOperation(int mountState) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendMountOperation_Int32_Void__Delegate", nullptr, mountState);
    C_MOUNT_OPERATION msg;
    msg.set_mountstate(mountState);
    Send(msg);
}

void CServicesPlayer::SendGetPlayerWealthExt() {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendGetPlayerWealthExt_Void__Delegate", nullptr);
    Send(C_GET_PLAYER_WEALTH_EXT());
}

void CServicesPlayer::SendShengqiStrong(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendShengqiStrong_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_SHENGQI_STRONG msg;
    msg.set_id(id);
    Send(msg);
}

void CServicesPlayer::SendShengqiStar(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendShengqiStar_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_SHENGQI_STAR msg;
    msg.set_id(id);
    Send(msg);
}

void CServicesPlayer::SendShengqiGetInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendShengqiGetInfo_Void__Delegate", nullptr);
    Com::Message::C_SHENGQI_GET_INFO msg;
    Send(msg);
}

void CServicesPlayer::SendShengqiFuling(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendShengqiFuling_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_SHENGQI_FULING msg;
    msg.set_id(id);
    Send(msg);
}

// These are bag ids, one entry in the repeated field for each, repeats included. An empty vector
// still sends the message, so a caller with nothing chosen should not call.
void CServicesPlayer::SendShengqiFenjie(const std::vector<int32_t>& ids) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendShengqiFenjie_List_Void__Delegate", nullptr, ids);
    Com::Message::C_SHENGQI_FENJIE msg;
    for (const auto& v : ids) msg.add_playerbackpackid(v);
    Send(msg);
}

void CServicesPlayer::SendBuyMoney(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesPlayer__SendBuyMoney_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_BUY_MONEY msg;
    msg.set_type(type);
    Send(msg);
}

namespace {
// The beast-training level-up has no screen in the client: the downloaded scripts send it, through
// the static-call door of a type of the senders' name.
class CServicesPlayerDoor : public engine::Object {};
}  // namespace

// The scripts look up the type and the method by these strings, not by the door's C++ name, so
// their spelling has to stay. A further sender becomes reachable through this door only when it is
// listed here.
CORV_TYPE_NAMED(CServicesPlayerDoor, engine::Object, "CServicesPlayer",
                engine::StaticMethod("SendXunShouUpLevel", &CServicesPlayer::SendXunShouUpLevel));
