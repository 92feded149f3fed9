#pragma once
// Handlers of the own role's day and small records: the daily data and its reset, the other
// properties, the VIP purchase, the beds raised and chosen, and the rename answer.
#include <cstdint>
#include <functional>
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/vip.pb.h"

namespace NetSocket::Handler {

// 4011: the day's counters through the system manager's daily refresh (not the day change).
class SSynPlayerDailyDataHandler : public MessageHandlerOf<Com::Message::S_SYN_PLAYER_DAILY_DATA> {
public:
    void action() override;
};
// 13105: the answer to the daily-data request made at the day change (zeroclock).
class SReqDailyDataHandler : public MessageHandlerOf<Com::Message::S_REQ_DAILY_DATA> {
public:
    void action() override;
};
// 4012: the day-bound task counts start again.
class SSynPlayerDailyDataResetHandler : public MessageHandlerOf<Com::Message::S_SYN_PLAYER_DAILY_DATA_RESET> {
public:
    void action() override;
};
// 4003: behaviour comes from the hot-fix scripts only.
class SSynOtherProperty : public MessageHandlerOf<Com::Message::S_SYN_OTHER_PROPERTY> {
public:
    void action() override;
};
// 8802: the VIP end time; the first-VIP gift is asked for while it is unclaimed.
class SVipBuyHandler : public MessageHandlerOf<Com::Message::S_VIP_BUY> {
public:
    void action() override;
};
// 7204: a bed gained or raised in its group.
class SSBedHandler : public MessageHandlerOf<Com::Message::S_BED_UPLEVEL> {
public:
    void action() override;
    // Appends (group, bed) to the role's bed list; an entry of the same group stays.
    void ChangeBenList(int32_t bedId, int32_t groupId, int32_t type);
};
// 3575: the bed chosen for use.
class SSelectBedHandler : public MessageHandlerOf<Com::Message::S_BED_USED> {
public:
    void action() override;
};
// 7429: the new name, shown everywhere and reported to the platform.
class SChangeRoleNameHandler : public MessageHandlerOf<Com::Message::S_MODIFY_PLAYER_NAME> {
public:
    void action() override;
};

// The registry entries of these handlers.
std::span<const HandlerEntry> RoleDailyHandlerEntries();

}  // namespace NetSocket::Handler
