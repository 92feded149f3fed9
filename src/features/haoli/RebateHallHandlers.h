#pragma once
// Handlers of the rebate hall replies and pushes. Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/rebate_hall.pb.h"

namespace NetSocket::Handler {

class SRebateHallWeekInvestHandler : public MessageHandlerOf<Com::Message::S_REBATE_HALL_WEEK_INVEST> { public: void action() override; };
class SRebateHallWeekInvesInfotHandler : public MessageHandlerOf<Com::Message::S_REBATE_HALL_WEEK_INVEST_INFO> { public: void action() override; };
class SRebateHallWeekInvestReceiveHandler : public MessageHandlerOf<Com::Message::S_REBATE_HALL_WEEK_INVEST_RECEIVE> { public: void action() override; };
class SRebateHallLevelInvesInfoHandler : public MessageHandlerOf<Com::Message::S_REBATE_HALL_LEVEL_INVEST_INFO> { public: void action() override; };
class SRebateHallLevelInvestHandler : public MessageHandlerOf<Com::Message::S_REBATE_HALL_LEVEL_INVEST> { public: void action() override; };
class SRebateHallLevelInvestReceiveHandler : public MessageHandlerOf<Com::Message::S_REBATE_HALL_LEVEL_INVEST_RECEIVE> { public: void action() override; };
class SRebateHallSinglePayReceiveHandler : public MessageHandlerOf<Com::Message::S_REBATE_HALL_SINGLE_PAY_RECEIVE> { public: void action() override; };
class SRebateHallOpenSumPayReceiveHandler : public MessageHandlerOf<Com::Message::S_REBATE_HALL_OPEN_SUM_PAY_RECEIVE> { public: void action() override; };
class SRebateHallOpenSumPayInfoHandler : public MessageHandlerOf<Com::Message::S_REBATE_HALL_OPEN_SUM_PAY_INFO> { public: void action() override; };
class SRebateHallDaySumPayReceiveHandler : public MessageHandlerOf<Com::Message::S_REBATE_HALL_DAY_SUM_PAY_RECEIVE> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> RebateHallHandlerEntries();

}  // namespace NetSocket::Handler
