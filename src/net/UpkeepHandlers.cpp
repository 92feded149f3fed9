#include "net/UpkeepHandlers.h"

#include <charconv>

#include "common/TimerManager.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/UIToolTipManager.h"

namespace NetSocket::Handler {

std::function<std::string(int)> SExceptionMsgHandler::ErrorCodeText;

bool SExceptionMsgHandler::UnShowMsg(const Com::Message::S_EXCEPTION_MSG& msg) {
    static constexpr int kHidden[] = {1037, 4551, 4552};
    for (int c : kHidden)
        if (msg.code() == c) return true;
    return false;
}

void SExceptionMsgHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SExceptionMsgHandler__action_Void__Delegate", this);
    if (!_msg || UnShowMsg(*_msg)) return;
    const int code = _msg->code();
    const std::string text = ErrorCodeText ? ErrorCodeText(code) : std::string();
    if (text.empty()) {
        engine::LogError("ERRCODE:" + std::to_string(code));
        return;
    }
    if (auto* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, code);
}

void SHeartBeatCheckHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SHeartBeatCheckHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // The timer manager keeps the server clock and hands it to the connection's offset.
    TimerManager::Main().SetServerTime(_msg->servertime());
}

bool SReConnectionHandler::CheckID(const std::string& idList, int id) {
    size_t start = 0;
    while (start <= idList.size()) {
        size_t end = idList.find(',', start);
        if (end == std::string::npos) end = idList.size();
        int v = 0;
        const char* b = idList.data() + start;
        const char* e = idList.data() + end;
        while (b < e && *b == ' ') ++b;
        if (std::from_chars(b, e, v).ec == std::errc() && v == id) return true;
        start = end + 1;
    }
    return false;
}

void SReConnectionHandler::Connected() {
    auto* tips = UIToolTipManager::Instance();
    if (!tips || !NetworkManager::ClientHandle().IsConnected()) return;
    if (tips->ToolReconnect) tips->ToolReconnect->ShowHide(false);
    auto* nm = NetworkManager::Instance();
    if (!nm) return;
    auto kept = nm->TakeSendMsgQueue();
    engine::LogInfo("reconnection succeed :" + std::to_string(kept.size()));
    // Only the requests present now: a send that fails hands its request back to the queue.
    for (auto& msg : kept) NetworkManager::ClientHandle().Send(*msg);
}

void SReConnectionHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReConnectionHandler__action_Void__Delegate", this);
    if (!_msg) return;
    auto* nm = NetworkManager::Instance();
    if (!nm || nm->SendMsgQueueCount() > NetworkManager::kMaxKeptRequests) return;
    Connected();
}

}  // namespace NetSocket::Handler
