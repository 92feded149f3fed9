#pragma once
// Handlers of the camp war replies and pushes. Each parses its message; the entry, the ranking
// and the end go to the camp-fight data, the rest is the script layer's.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/camp_war.pb.h"

namespace NetSocket::Handler {

class SReqCampWarDataHandler : public MessageHandlerOf<Com::Message::S_REQ_CAMP_WAR_DATA> { public: void action() override; };
class SEnterCampWarHandler : public MessageHandlerOf<Com::Message::S_ENTER_CAMP_WAR> { public: void action() override; };
class SRefreshCampWarRankHandler : public MessageHandlerOf<Com::Message::S_REFRESH_CAMP_WAR_RANK> { public: void action() override; };
class SCampActOverHandler : public MessageHandlerOf<Com::Message::S_CAMP_ACT_OVER> { public: void action() override; };
class SReqCampWarRankDataHandler : public MessageHandlerOf<Com::Message::S_REQ_CAMP_WAR_RANK_DATA> { public: void action() override; };
class SReceiveCampWarRewardHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_CAMP_WAR_REWARD> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> CampWarHandlerEntries();

}  // namespace NetSocket::Handler
