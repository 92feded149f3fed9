#pragma once
// Handlers of the connection-upkeep messages: server error notice, heartbeat reply and the
// reply to a reconnection.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net/IMessageHandler.h"
#include "protocol/proto/login.pb.h"

namespace NetSocket::Handler {

// What the upkeep replies need of the game above the network layer. Start-up sets each call
// whose owner exists; an unset call is skipped or gives the neutral answer (false, 0, "").
struct Upkeep {
    struct Links {
        // Server exception.
        std::function<bool()> autoSellOn;                             // system settings: auto-sell option
        std::function<void()> checkSell;                              // Pad_SystemSetData.CheckSell
        std::function<void(const std::string&)> showServerGameError;  // GameErrorDialog.ShowServerGameError
        std::function<bool(const std::string&)> showLoginTip;         // login panel tip; false without it
        std::function<bool(const std::string&)> showRoleBuilderTip;   // role builder tip; false without it
        // Reconnection reply.
        std::function<bool()> replyBlocked;        // no system or player manager, map change or load running
        std::function<bool()> clientInLevel;       // level data InLevel
        std::function<bool()> copyMapFinished;     // Pad_CopyBattleData.IsCopyMapFinish
        std::function<bool()> pvpOver;             // PvpData.IsPvpOver
        std::function<void()> stopAutoGameOnDead;  // PlayController.SetAutoGameOnDead(false)
        std::function<bool()> mainPlayerValid;     // BaseController.IsValid of the main player
        std::function<void()> sendQuitMap;         // CServicesMap.SendQuitMap
        std::function<void(int, int)> sendPlayerRevival;  // CServicesBattle.SendPlayerRevival
        std::function<std::string()> crossServerMaps;     // general config "crossservermap"
        std::function<int()> serverCurrentMapId;          // MapManager.ServerCurrentMapID
        std::function<void()> clearApplicationPause;      // GameManager.isApplicationPause = false
        std::function<void()> doAct1;                     // role state re-requests
        std::function<void()> doAct2;                     // game data re-requests
        std::function<void(const std::vector<std::pair<int, int>>&)> doActBid;  // boss auction states
    };
    static Links& links();
};

class SExceptionMsgHandler : public MessageHandlerOf<Com::Message::S_EXCEPTION_MSG> {
public:
    void action() override;
    // Codes the client never shows.
    static bool UnShowMsg(const Com::Message::S_EXCEPTION_MSG& msg);
    // The error-code text table (the language tables' error codes); empty text when unknown.
    static std::function<std::string(int code)> ErrorCodeText;
};

class SHeartBeatCheckHandler : public MessageHandlerOf<Com::Message::S_HEARTBEAT_CHECK> {
public:
    void action() override;
};

class SReConnectionHandler : public MessageHandlerOf<Com::Message::S_USER_RECONNECTION> {
public:
    void action() override;
    // Checks that client and server agree on where the player is; leaves the map when not.
    void COnnectedSuccedCopyHandle();
    // Hides the reconnect tip and resends the requests kept while the link was down.
    void Connected();
    void DoAct1();
    void DoAct2();
    void DoActBid();
    // True when the comma-separated id list holds id.
    static bool CheckID(const std::string& idList, int id);
};

}  // namespace NetSocket::Handler
