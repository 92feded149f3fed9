#include "net/CServicesPlayer.h"

#include <deque>
#include <fmt/format.h>

#include "engine/Log.h"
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

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

// Main thread only, like the senders and handlers that use it.
std::map<int, std::deque<CServicesPlayer::ShowPlayerInfoCallback>>& Waiters() {
    static std::map<int, std::deque<CServicesPlayer::ShowPlayerInfoCallback>> w;
    return w;
}

}  // namespace

void CServicesPlayer::SendUpdateGameStep(int step) {
    C_UPDATE_GAME_STEP msg;
    msg.set_gamestep(step);
    Send(msg);
}

void CServicesPlayer::SendReConnection(const std::string& userName, int playerId, const std::string& site,
                                       int connectionFlag) {
    C_USER_RECONNECTION msg;
    msg.set_username(userName);
    msg.set_site(site);
    msg.set_playerid(playerId);
    msg.set_connectionflag(connectionFlag);
    Send(msg);
}

void CServicesPlayer::SendSelectBasePlayer(int playerID, int from) {
    C_SELECT_BASE_PLAYER msg;
    msg.set_playerid(playerID);
    msg.set_from(from);
    Send(msg);
}

void CServicesPlayer::SendSelectPlayerFacade(std::span<const int32_t> playerIDList, int from) {
    C_SELECT_PLAYER_FACADE msg;
    for (int32_t id : playerIDList) msg.add_playeridlist(id);
    msg.set_from(from);
    Send(msg);
}

bool CServicesPlayer::SendShowPlayerInfo(int playerID, int type, int showType, ShowPlayerInfoCallback callback) {
    auto& queue = Waiters()[showType];
    if (queue.size() >= kMaxShowPlayerInfoWaiters) {
        engine::LogWarningF("C_SHOW_PLAYER_INFO refused: {} requests of show type {} still wait", queue.size(),
                            showType);
        return false;
    }
    queue.push_back(std::move(callback));
    C_SHOW_PLAYER_INFO msg;
    msg.set_playerid(playerID);
    msg.set_type(type);
    msg.set_showtype(showType);
    Send(msg);
    return true;
}

std::optional<CServicesPlayer::ShowPlayerInfoCallback> CServicesPlayer::TakeShowPlayerInfoCallback(int showType) {
    auto it = Waiters().find(showType);
    if (it == Waiters().end() || it->second.empty()) return std::nullopt;
    auto cb = std::move(it->second.front());
    it->second.pop_front();
    if (it->second.empty()) Waiters().erase(it);
    if (!cb) return std::nullopt;
    return cb;
}

size_t CServicesPlayer::ShowPlayerInfoWaiting(int showType) {
    auto it = Waiters().find(showType);
    return it == Waiters().end() ? 0 : it->second.size();
}

void CServicesPlayer::ClearShowPlayerInfoWaiters() { Waiters().clear(); }

void CServicesPlayer::SendReqDailyData() { Send(C_REQ_DAILY_DATA()); }
void CServicesPlayer::SendGetShengwangDailyReward() { Send(C_GET_SHENGWANG_DAILYREWARD()); }

void CServicesPlayer::SendPutOnTitle(int titleID) {
    C_PUT_ON_TITLE msg;
    msg.set_titleid(titleID);
    Send(msg);
}

void CServicesPlayer::SendPutDownTitle(int titleID) {
    C_PUT_DOWN_TITLE msg;
    msg.set_titleid(titleID);
    Send(msg);
}

void CServicesPlayer::SendLoseTitle(int titleID) {
    C_LOSE_TITLE msg;
    msg.set_titleid(titleID);
    Send(msg);
}

void CServicesPlayer::SendGetTitleData() { Send(C_GET_TITLE_DATA()); }
void CServicesPlayer::SendBuyTitleBox() { Send(C_BUY_TITLE_CNT()); }

void CServicesPlayer::SendTransferFirst(int zzCareer) {
    C_TRANSFER_FIRST msg;
    msg.set_zzcareer(zzCareer);
    Send(msg);
}

void CServicesPlayer::SendTransferLevel() { Send(C_TRANSFER_LEVEL()); }

void CServicesPlayer::SendTransferStarUpLevel(int subType, int zzLevel, int orderLevel, int starLevel, int type) {
    C_TRANSFER_LEVEL_STAR msg;
    msg.set_type(type);
    msg.set_subtype(subType);
    msg.set_zzlevel(zzLevel);
    msg.set_orderlevel(orderLevel);
    msg.set_starlevel(starLevel);
    Send(msg);
}

void CServicesPlayer::SendCheckTransferFlag() { Send(C_CHECK_TRANSFER_FLAG()); }

void CServicesPlayer::SendChangeRoleName(const std::string& newRoleName) {
    C_MODIFY_PLAYER_NAME msg;
    msg.set_name(newRoleName);
    Send(msg);
}

void CServicesPlayer::SendReincarnation() { Send(C_REINCARNATION()); }

void CServicesPlayer::SendAttPoint(int operation, const std::vector<std::pair<int32_t, float>>* points,
                                   int planIndex) {
    C_DO_ATTRIBUTE_POINT msg;
    if (points) {
        for (const auto& [id, count] : *points) {
            auto* e = msg.add_msglist();
            e->set_key(id);
            e->set_value(static_cast<int32_t>(count));  // toward zero
        }
    }
    msg.set_funtp(operation);
    if (planIndex > 0) msg.set_attributetype(planIndex);
    Send(msg);
}

void CServicesPlayer::SendBedUpLevel(int type, int subType) {
    C_BED_UPLEVEL msg;
    msg.set_type(type);
    msg.set_subtype(subType);
    Send(msg);
}

void CServicesPlayer::SendSelectBed(int bedID) {
    C_BED_USED msg;
    msg.set_bedid(bedID);
    Send(msg);
}

void CServicesPlayer::SendWuXunUpLevel() { Send(C_WUXUN_UPLEVEL()); }
void CServicesPlayer::SendXunShouUpLevel() { Send(C_XUNSHOU_UPLEVEL()); }
void CServicesPlayer::SendUseBlood() { Send(C_USE_BLOOD()); }

void CServicesPlayer::SendMountOperation(int mountState) {
    C_MOUNT_OPERATION msg;
    msg.set_mountstate(mountState);
    Send(msg);
}

void CServicesPlayer::SendGetPlayerWealthExt() { Send(C_GET_PLAYER_WEALTH_EXT()); }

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
