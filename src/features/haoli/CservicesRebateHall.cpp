/*
 * Builds the rebate hall's request messages and sends each through one local helper to the network
 * client. The class keeps no state and returns nothing: a caller learns the outcome from the
 * server's answer, such as S_RECEIVE_SEVEN_PAY_REWARD, which Pad_HaoliData handles. Arguments go
 * into the message as given, without a range check.
 */
#include "features/haoli/CservicesRebateHall.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/daily_activity.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/rebate_hall.pb.h"

namespace {

// Asks for the client handle at each send, so none is held between requests. The const reference
// lets callers pass a temporary message, which lives until the call returns.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

// An empty message: its type alone is the request, as in the four senders below.
void CservicesRebateHall::SendGetPlayerWealthExt() {
    CORV_HOTFIX_HOOK(void, "__CservicesRebateHall__SendGetPlayerWealthExt_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_PLAYER_WEALTH_EXT());
}

void CservicesRebateHall::SendRebateHallDaySumPayReceive() {
    CORV_HOTFIX_HOOK(void, "__CservicesRebateHall__SendRebateHallDaySumPayReceive_Void__Delegate", nullptr);
    Send(Com::Message::C_REBATE_HALL_DAY_SUM_PAY_RECEIVE());
}

void CservicesRebateHall::SendRebateHallOpenSumPayInfo() {
    CORV_HOTFIX_HOOK(void, "__CservicesRebateHall__SendRebateHallOpenSumPayInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_REBATE_HALL_OPEN_SUM_PAY_INFO());
}

void CservicesRebateHall::SendRebateHallWeekInvest() {
    CORV_HOTFIX_HOOK(void, "__CservicesRebateHall__SendRebateHallWeekInvest_Void__Delegate", nullptr);
    Send(Com::Message::C_REBATE_HALL_WEEK_INVEST());
}

void CservicesRebateHall::SendRebateHallWeekInvestInfo() {
    CORV_HOTFIX_HOOK(void, "__CservicesRebateHall__SendRebateHallWeekInvestInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_REBATE_HALL_WEEK_INVEST_INFO());
}

// Both parameters are int, so swapped arguments would compile; id fills payrewardid.
void CservicesRebateHall::SendReceiveDayPayReward(int id, int type) {
    CORV_HOTFIX_HOOK(void, "__CservicesRebateHall__SendReceiveDayPayReward_Int32_Int32_Void__Delegate", nullptr, id, type);
    Com::Message::C_RECEIVE_DAY_PAY_REWARD msg;
    msg.set_payrewardid(id);
    msg.set_type(type);
    Send(msg);
}

void CservicesRebateHall::SendReceiveSevenPayReward(int id) {
    CORV_HOTFIX_HOOK(void, "__CservicesRebateHall__SendReceiveSevenPayReward_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_RECEIVE_SEVEN_PAY_REWARD msg;
    msg.set_rewardid(id);
    Send(msg);
}

// Pad_HaoliData reads source back from the answer and refreshes the total-charge page for 1 to 3.
void CservicesRebateHall::SendDayReceiveCommonReward(int id, int source) {
    CORV_HOTFIX_HOOK(void, "__CservicesRebateHall__SendDayReceiveCommonReward_Int32_Int32_Void__Delegate", nullptr, id, source);
    Com::Message::C_DAY_RECEIVE_COMMON_REWARD msg;
    msg.set_rewardid(id);
    msg.set_source(source);
    Send(msg);
}

// Pad_HaoliData reacts to the answer by asking for the level-invest info again.
void CservicesRebateHall::SendRebateHallLevelInvest(int type, int diamond) {
    CORV_HOTFIX_HOOK(void, "__CservicesRebateHall__SendRebateHallLevelInvest_Int32_Int32_Void__Delegate", nullptr, type, diamond);
    // The plan comes first in the call, the price first on the wire.
    Com::Message::C_REBATE_HALL_LEVEL_INVEST msg;
    msg.set_diamond(diamond);
    msg.set_type(type);
    Send(msg);
}

// The parameter keeps the spelling of the message field, set_reawrdid.
void CservicesRebateHall::SendRebateHallOpenSumPayReceive(int reawrdID) {
    CORV_HOTFIX_HOOK(void, "__CservicesRebateHall__SendRebateHallOpenSumPayReceive_Int32_Void__Delegate", nullptr, reawrdID);
    Com::Message::C_REBATE_HALL_OPEN_SUM_PAY_RECEIVE msg;
    msg.set_reawrdid(reawrdID);
    Send(msg);
}

void CservicesRebateHall::SendRebateHallReceiveGift(int rewardID) {
    CORV_HOTFIX_HOOK(void, "__CservicesRebateHall__SendRebateHallReceiveGift_Int32_Void__Delegate", nullptr, rewardID);
    Com::Message::C_REBATE_HALL_RECEIVE_GIFT msg;
    msg.set_rewardid(rewardID);
    Send(msg);
}

void CservicesRebateHall::SendRebateHallSinglePayReceive(int rewardID) {
    CORV_HOTFIX_HOOK(void, "__CservicesRebateHall__SendRebateHallSinglePayReceive_Int32_Void__Delegate", nullptr, rewardID);
    Com::Message::C_REBATE_HALL_SINGLE_PAY_RECEIVE msg;
    msg.set_rewardid(rewardID);
    Send(msg);
}

// Takes a position, where the other claims of this class take a reward id.
void CservicesRebateHall::SendRebateHallWeekInvestRecieve(int pos) {
    CORV_HOTFIX_HOOK(void, "__CservicesRebateHall__SendRebateHallWeekInvestRecieve_Int32_Void__Delegate", nullptr, pos);
    Com::Message::C_REBATE_HALL_WEEK_INVEST_RECEIVE msg;
    msg.set_pos(pos);
    Send(msg);
}
