/*
 * Builds one protobuf message per request and sends it through the shared network client. The
 * methods are static and keep no state, and none waits for an answer or returns one; replies
 * arrive elsewhere, as in BackStageAppData::GetRichmanInfoRes. Each method runs its hotfix hook
 * with the original arguments before it builds the message. Arguments are neither checked nor
 * clamped, so ranges are the caller's business. At the end one request is also registered for the
 * downloaded scripts.
 */
#include "features/activity/CServicesBackStageApp.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/festival.pb.h"
#include "protocol/proto/golden_egg.pb.h"
#include "protocol/proto/lottery.pb.h"
#include "protocol/proto/operator_activity.pb.h"

namespace {

// The single way out for the requests here. It takes the base message type, so a new request needs
// only its own message class.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

// All three arguments are plain ints, so the compiler does not notice a swapped pair; the order is
// id, activity, count.
void CServicesBackStageApp::SendBuyItemAwd(int id, int appid, int cnt) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendBuyItemAwd_Int32_Int32_Int32_Void__Delegate", nullptr, id, appid, cnt);
    Com::Message::C_BUY_ITEM_AWD msg;
    msg.set_id(id);
    msg.set_appid(appid);
    msg.set_cnt(cnt);
    Send(msg);
}

void CServicesBackStageApp::SendDoCommonCompose(int id) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendDoCommonCompose_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_DO_COMMON_COMPOSE msg;
    msg.set_id(id);
    // One exchange per tap.
    msg.set_cnt(1);
    Send(msg);
}

void CServicesBackStageApp::SendGetAppFireworksInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendGetAppFireworksInfo_Void__Delegate", nullptr);
    // A request without fields goes out as a temporary, which lives until Send returns.
    Send(Com::Message::C_GET_APP_FIREWORKS_INFO());
}

void CServicesBackStageApp::SendGetAppGoldenEggsInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendGetAppGoldenEggsInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_APP_GOLDEN_EGGS_INFO());
}

void CServicesBackStageApp::SendGetAppMsg(int type, int appId) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendGetAppMsg_Int32_Int32_Void__Delegate", nullptr, type, appId);
    Com::Message::C_GET_APP_TIMES msg;
    // The server answers by type alone: the app id stays off the wire (the slot still sees it).
    msg.set_type(type);
    Send(msg);
}

void CServicesBackStageApp::SendGetBuyItemInfo(int appid) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendGetBuyItemInfo_Int32_Void__Delegate", nullptr, appid);
    Com::Message::C_GET_BUY_ITEM_INFO msg;
    msg.set_appid(appid);
    Send(msg);
}

void CServicesBackStageApp::SendGetCommonComposeInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendGetCommonComposeInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_COMMON_COMPOSE_INFO());
}

// BackstageAppManager's daily refresh calls this once per cost activity: 8, 14, 15 and 16.
void CServicesBackStageApp::SendGetCommonCostInfo(int appid) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendGetCommonCostInfo_Int32_Void__Delegate", nullptr, appid);
    Com::Message::C_GET_COMMON_COST_INFO msg;
    msg.set_appid(appid);
    Send(msg);
}

void CServicesBackStageApp::SendGetContinuousRechargeAwd(int id) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendGetContinuousRechargeAwd_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_GET_CONTINUOUS_RECHARGE_AWD msg;
    msg.set_id(id);
    Send(msg);
}

void CServicesBackStageApp::SendGetContinuousRechargeInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendGetContinuousRechargeInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_CONTINUOUS_RECHARGE_INFO());
}

void CServicesBackStageApp::SendGetLoginAwd(int id) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendGetLoginAwd_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_GET_LOGIN_AWD msg;
    msg.set_id(id);
    Send(msg);
}

void CServicesBackStageApp::SendGetLoginAwdInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendGetLoginAwdInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_LOGIN_AWD_INFO());
}

// Unlike SendGetAppMsg, both arguments reach the server here.
void CServicesBackStageApp::SendGetLuckDrawInfoMsg(int type, int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendGetLuckDrawInfoMsg_Int32_Int32_Void__Delegate", nullptr, type, page);
    Com::Message::C_GET_APP_LUCK_DRAW_INFO msg;
    msg.set_type(type);
    msg.set_page(page);
    Send(msg);
}

// Claims from the cost activities: despite the name it sends the COMMON_COST message, the partner
// of SendGetCommonCostInfo.
void CServicesBackStageApp::SendGetTotalConsumeAwd(int id, int appid) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendGetTotalConsumeAwd_Int32_Int32_Void__Delegate", nullptr, id, appid);
    Com::Message::C_GET_COMMON_COST_AWD msg;
    msg.set_id(id);
    msg.set_appid(appid);
    Send(msg);
}

void CServicesBackStageApp::SendGetTotalRechargeAwd(int appid, int id) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendGetTotalRechargeAwd_Int32_Int32_Void__Delegate", nullptr, appid, id);
    Com::Message::C_GET_TOTAL_RECHARGE_AWD msg;
    msg.set_appid(appid);
    msg.set_id(id);
    Send(msg);
}

// One message asks about one activity, so the daily refresh sends it four times, for 7, 11, 12 and
// 13.
void CServicesBackStageApp::SendGetTotalRechargeInfo(int appid) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendGetTotalRechargeInfo_Int32_Void__Delegate", nullptr, appid);
    Com::Message::C_GET_TOTAL_RECHARGE_INFO msg;
    msg.set_appid(appid);
    Send(msg);
}

void CServicesBackStageApp::SendDoFireworks(int type, int cnt, int id) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendDoFireworks_Int32_Int32_Int32_Void__Delegate", nullptr, type, cnt, id);
    Com::Message::C_DO_FIREWORKS msg;
    msg.set_type(type);
    msg.set_cnt(cnt);
    // The last argument travels as the compose id of the fireworks, not as an activity id.
    msg.set_fireworkscomposeid(id);
    Send(msg);
}

void CServicesBackStageApp::SendGetSubAppMsg(int type, int appId) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendGetSubAppMsg_Int32_Int32_Void__Delegate", nullptr, type, appId);
    Com::Message::C_GET_APP_SUB_TIMES msg;
    msg.set_type(type);
    msg.set_appid(appId);
    Send(msg);
}

void CServicesBackStageApp::SendDoLuckDraw(int type, int cnt, int exchangeId, bool showName) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendDoLuckDraw_Int32_Int32_Int32_Boolean_Void__Delegate", nullptr, type, cnt, exchangeId, showName);
    Com::Message::C_DO_LUCK_DRAW msg;
    msg.set_type(type);
    msg.set_cnt(cnt);
    msg.set_exchangeid(exchangeId);
    // The flag means "hide my name" and applies to type 5 alone: type 5 with showName false sends
    // 1, type 5 with true sends 0, and type 4 sends 0 either way.
    msg.set_isshow((type == 5 && !showName) ? 1 : 0);
    Send(msg);
}

void CServicesBackStageApp::SendCountPanelInfo(int type, int param, int cnt, const std::string& _params) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendCountPanelInfo_Int32_Int32_Int32_String_Void__Delegate", nullptr, type, param, cnt, _params);
    Com::Message::C_COUNT_PANEL_INFO msg;
    msg.set_type(type);
    msg.set_param(param);
    msg.set_cnt(cnt);
    // The text is copied into the message, so the caller's string need not outlive the call.
    msg.set_params(_params);
    Send(msg);
}

// The indexes are copied one by one in the given order, duplicates included, so the span must be
// valid only during the call. An empty span sends a message with no index.
void CServicesBackStageApp::SendDoGoldenEggs(int type, std::span<const int32_t> indexs, int cnt) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__SendDoGoldenEggs_Int32_List_Int32_Void__Delegate", nullptr, type, indexs, cnt);
    Com::Message::C_DO_GOLDEN_EGGS msg;
    msg.set_type(type);
    for (int32_t v : indexs) msg.add_index(v);
    msg.set_cnt(cnt);
    Send(msg);
}

// The type numbers match those GetRichmanInfoRes switches on: 3 concerns the all-server ranking
// and 4 the own-server one. The flag has the same sense in both directions, 1 for hidden.
void CServicesBackStageApp::GetRichManInfo(int32_t type, bool showName) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackStageApp__GetRichManInfo_Int32_Boolean_Void__Delegate", nullptr, type, showName);
    Com::Message::C_GET_APP_RICHEST_WORLD_INFO msg;
    msg.set_type(type);
    // Only the two name-hiding types carry the flag: 1 hides the name.
    if ((type == 3 || type == 4) && !showName) msg.set_isshow(1);
    Send(msg);
}

namespace {
// Only the downloaded scripts send the sub-app times request, which no page of the client sends:
// they get the static-call door of a type of the senders' name.
class CServicesBackStageAppDoor : public engine::Object {};
}  // namespace

// Scripts find the type and the method by these strings, not by the C++ names, so the strings must
// stay when the C++ side is renamed. Only the method listed here is reachable through this door.
CORV_TYPE_NAMED(CServicesBackStageAppDoor, engine::Object, "CServicesBackStageApp",
                engine::StaticMethod("SendGetSubAppMsg", &CServicesBackStageApp::SendGetSubAppMsg));
