#pragma once
// Handlers of the role-growth replies (prestige reward, transfer permission and stars, the
// step-level update), the head-show reply, the treasure-dig buff tip and the appearance lookup.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/equip.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/role.pb.h"

namespace NetSocket::Handler {

class SGetShengwangDailyRewardHandler : public MessageHandlerOf<Com::Message::S_GET_SHENGWANG_DAILYREWARD> {
public:
    void action() override;
};

class SCheckTransferFlagHandler : public MessageHandlerOf<Com::Message::S_CHECK_TRANSFER_FLAG> {
public:
    void action() override;
};

// One step record (step, level, experience) merged into the role panel's step table.
class SEquipmentUpLevelHandler : public MessageHandlerOf<Com::Message::S_EQUIPMENT_UPLEVEL> {
public:
    void action() override;
};

class STransferUpStarLevelHandler : public MessageHandlerOf<Com::Message::S_TRANSFER_LEVEL_STAR> {
public:
    void action() override;
};

class SUseHeadShowHandler : public MessageHandlerOf<Com::Message::S_USE_HEADSHOW> {
public:
    void action() override;
};

// Type 3 shows the text of the buff Param numbers in the middle of the screen.
class SGetWaBaoRewardHandler : public MessageHandlerOf<Com::Message::S_WABAO_AWARD> {
public:
    static constexpr int32_t kBuffTip = 3;
    void action() override;
    void DoAction();
};

class SSelectPlayerFacade : public MessageHandlerOf<Com::Message::S_SELECT_PLAYER_FACADE> {
public:
    void action() override;
};

// The registry entries of these handlers (the step-level update among them).
std::span<const HandlerEntry> RoleReplyHandlerEntries();

}  // namespace NetSocket::Handler
