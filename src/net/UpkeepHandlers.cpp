/*
 * Acts on three upkeep replies: it shows a server error, passes the server's time on, and restores
 * play after a reconnection. Each handler reads its _msg in action() and does nothing when that is
 * null. What the handlers need from the rest of the game goes through the shared Upkeep::links()
 * table, where an unset entry is skipped or answers neutrally. The reconnection handler runs its
 * steps in a fixed order: compare maps, resend kept requests, then call the three follow-up links.
 */
#include "net/UpkeepHandlers.h"

#include <charconv>

#include "common/TimerManager.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/scene.pb.h"
#include "ui/UIToolTipManager.h"

namespace NetSocket::Handler {

std::function<std::string(int)> SExceptionMsgHandler::ErrorCodeText;

Upkeep::Links& Upkeep::links() {
    CORV_HOTFIX_HOOK(Upkeep::Links&, "__NetSocket_Handler_Upkeep__links_Object__Delegate", nullptr);
    static Links l;
    return l;
}

namespace {

// Calls a link that may be unset. R{} is the answer without one: false for bool, 0 for int, an
// empty string; the result type therefore has to be default-constructible.
template <class F, class... A>
auto Ask(const F& f, A&&... args) {
    using R = decltype(f(std::forward<A>(args)...));
    return f ? f(std::forward<A>(args)...) : R{};
}

constexpr int kBattleBigMap = 1, kBattleSignUp = 25, kBattleCrossServer = 29;
constexpr int kBattlePvp1v1 = 21, kBattlePvp3v3 = 22, kBattlePvp3v3Trans = 23;
constexpr int kAutoSellCode = 1101;

void SendQuitMapRequest() { NetworkManager::ClientHandle().Send(Com::Message::C_QUIT_MAP()); }

}  // namespace

bool SExceptionMsgHandler::UnShowMsg(const Com::Message::S_EXCEPTION_MSG& msg) {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_Handler_SExceptionMsgHandler__UnShowMsg_Object_Boolean__Delegate", nullptr,
                     &msg);
    static constexpr int kHidden[] = {1037, 4551, 4552};
    for (int c : kHidden)
        if (msg.code() == c) return true;
    return false;
}

void SExceptionMsgHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SExceptionMsgHandler__action_Void__Delegate", this);
    if (!_msg || UnShowMsg(*_msg)) return;
    const int code = _msg->code();
    const Upkeep::Links& l = Upkeep::links();
    // Runs before the text lookup, so the sell check happens for code 1101 even when the tables
    // have no text for it.
    if (code == kAutoSellCode && Ask(l.autoSellOn) && l.checkSell) l.checkSell();
    std::string text = ErrorCodeText ? ErrorCodeText(code) : std::string();
    if (text.empty()) {
        // A code the language tables do not know is only logged: the player is shown nothing.
        engine::LogError("ERRCODE:" + std::to_string(code));
        return;
    }
    if (l.showServerGameError) l.showServerGameError(text);
    // Besides the dialog above, one place is chosen in this order: the pop-up tip, the login tip,
    // the role builder tip, and at last the log. The two tip links report by their result whether
    // they took the text.
    if (auto* tips = UIToolTipManager::Instance()) {
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, code);
        return;
    }
    if (Ask(l.showLoginTip, text)) return;
    if (Ask(l.showRoleBuilderTip, text)) return;
    engine::LogWarning("server error \"" + text + "\" with nowhere to show it");
}

void SHeartBeatCheckHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SHeartBeatCheckHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // The timer manager keeps the server clock and hands it to the connection's offset.
    TimerManager::Main().SetServerTime(_msg->servertime());
}

// Tests the pieces between commas one at a time: for "12, 7" and id 7 the first piece gives 12,
// the second skips its blank and gives 7. A piece that does not start with a number is passed
// over.
bool SReConnectionHandler::CheckID(const std::string& idList, int id) {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_Handler_SReConnectionHandler__CheckID_String_Int32_Boolean__Delegate", nullptr,
                     idList, id);
    size_t start = 0;
    while (start <= idList.size()) {
        size_t end = idList.find(',', start);
        if (end == std::string::npos) end = idList.size();
        int v = 0;
        // from_chars accepts no leading blanks, so b is moved past them first.
        const char* b = idList.data() + start;
        const char* e = idList.data() + end;
        while (b < e && *b == ' ') ++b;
        if (std::from_chars(b, e, v).ec == std::errc() && v == id) return true;
        start = end + 1;
    }
    return false;
}

// Reads _msg without a check, so action() has to test it first. The first case that applies
// decides, and later ones are not looked at.
void SReConnectionHandler::COnnectedSuccedCopyHandle() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReConnectionHandler__COnnectedSuccedCopyHandle_Void__Delegate", this);
    const Upkeep::Links& l = Upkeep::links();
    const int battle = _msg->battletype();
    const bool serverInLevel = battle != kBattleBigMap && battle != kBattleSignUp;
    const bool clientInLevel = Ask(l.clientInLevel);
    if (clientInLevel && Ask(l.copyMapFinished)) {
        engine::LogInfo("Clearing CopyMap");
        SendQuitMapRequest();
        return;
    }
    const bool pvp = battle == kBattleCrossServer || battle == kBattlePvp1v1 || battle == kBattlePvp3v3 ||
                     battle == kBattlePvp3v3Trans;
    if (pvp && _msg->battleover() == 1) {
        // The server calls the fight over but the client does not yet: nothing is sent, and the
        // map comparison below is skipped too.
        if (!Ask(l.pvpOver)) return;
        engine::LogInfo("PVP  Quit");
        if (l.stopAutoGameOnDead) l.stopAutoGameOnDead();
        if (Ask(l.mainPlayerValid)) {
            if (l.sendQuitMap) l.sendQuitMap();
        } else if (l.sendPlayerRevival) {
            l.sendPlayerRevival(2, 1);
        }
        return;
    }
    const int clientMap = Ask(l.serverCurrentMapId);
    // A differing map id alone is not enough. With battle type 1 the server is outside a level; a
    // client inside one on map 9 while the server says 5 must quit, but a client that is also
    // outside stays put.
    const bool elsewhere = serverInLevel != clientInLevel && _msg->mapid() != clientMap;
    const bool leftCrossServer = battle == kBattleCrossServer && !CheckID(Ask(l.crossServerMaps), clientMap);
    if (elsewhere || leftCrossServer) {
        engine::LogInfo("ServerMapID no Client MapID : ServlInLevel: " + std::string(serverInLevel ? "True" : "False") +
                        " ClientInLevel: " + std::string(clientInLevel ? "True" : "False") +
                        " ServerMapID: " + std::to_string(_msg->mapid()) + " Client MapID: " + std::to_string(clientMap));
        SendQuitMapRequest();
    }
}

void SReConnectionHandler::Connected() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReConnectionHandler__Connected_Void__Delegate", this);
    auto* tips = UIToolTipManager::Instance();
    // Returning here leaves the kept requests in the queue, since they are taken out further down.
    if (!tips || !NetworkManager::ClientHandle().IsConnected()) return;
    if (tips->ToolReconnect) tips->ToolReconnect->ShowHide(false);
    if (const auto& clear = Upkeep::links().clearApplicationPause) clear();
    auto* nm = NetworkManager::Instance();
    if (!nm) return;
    auto kept = nm->TakeSendMsgQueue();
    engine::LogInfo("reconnection succeed :" + std::to_string(kept.size()));
    // Only the requests present now: a send that fails hands its request back to the queue.
    for (auto& msg : kept) NetworkManager::ClientHandle().Send(*msg);
}

void SReConnectionHandler::DoAct1() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReConnectionHandler__DoAct1_Void__Delegate", this);
    if (const auto& act = Upkeep::links().doAct1) act();
}

void SReConnectionHandler::DoAct2() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReConnectionHandler__DoAct2_Void__Delegate", this);
    if (const auto& act = Upkeep::links().doAct2) act();
}

void SReConnectionHandler::DoActBid() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReConnectionHandler__DoActBid_Void__Delegate", this);
    const auto& act = Upkeep::links().doActBid;
    if (!act) return;
    std::vector<std::pair<int, int>> states;
    // Copied into plain pairs, so the link does not depend on the message type.
    for (const auto& kv : _msg->auctionstate()) states.emplace_back(kv.key(), kv.value());
    act(states);
}

void SReConnectionHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReConnectionHandler__action_Void__Delegate", this);
    if (!_msg) return;
    auto* nm = NetworkManager::Instance();
    if (!nm) return;
    if (Ask(Upkeep::links().replyBlocked)) {
        engine::LogDebug("reconnection reply ignored: a map change or load is running");
        return;
    }
    // Both refusals come before the first step, so the kept requests stay queued and no follow-up
    // link is called. A count equal to the limit still passes.
    if (nm->SendMsgQueueCount() > NetworkManager::kMaxKeptRequests) {
        engine::LogDebug("reconnection reply ignored: too many kept requests");
        return;
    }
    COnnectedSuccedCopyHandle();
    Connected();
    DoAct1();
    DoAct2();
    DoActBid();
}

}  // namespace NetSocket::Handler
