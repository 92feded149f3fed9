#include "net/NetworkManager.h"

#include <google/protobuf/message.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/Runtime.h"
#include "engine/object/TypeRegistry.h"
#include "net/CServicesLogin.h"
#include "net/CServicesPlayer.h"
#include "net/IMessageHandler.h"
#include "ui/UIToolTipManager.h"

namespace NetSocket {

CORV_TYPE_NAMED(NetworkManager, engine::Behaviour, "NetworkManager");

namespace {
// Link callbacks reach the manager from the I/O thread; the lock keeps it alive meanwhile.
std::mutex g_instanceMutex;
NetworkManager* g_instance = nullptr;

template <class F>
void WithInstance(F f) {
    std::lock_guard lock(g_instanceMutex);
    if (g_instance) f(*g_instance);
}
// Game steps the network manager changes to.
constexpr int kStepLogin = 1;
constexpr int kStepCharBuilder = 2;
constexpr float kReconnectGapSeconds = 6.0f;
}  // namespace

NetworkManager::Links& NetworkManager::links() {
    static Links l;
    return l;
}

ClientHandler& NetworkManager::ClientHandle() {
    static ClientHandler handler;
    return handler;
}

NetworkManager* NetworkManager::Instance() {
    std::lock_guard lock(g_instanceMutex);
    return g_instance;
}

NetworkManager::NetworkManager() = default;

NetworkManager::~NetworkManager() {
    std::lock_guard lock(g_instanceMutex);
    if (g_instance == this) g_instance = nullptr;
}

void NetworkManager::Awake() {
    {
        std::lock_guard lock(g_instanceMutex);
        g_instance = this;
    }
    CurNetworkState = eNetworkState::Initial;
    states_.clear();
    states_.push_back(std::make_unique<NetworkInitState>(*this, eNetworkState::Initial));
    states_.push_back(std::make_unique<NetworkConnectingState>(*this, eNetworkState::Connecting));
    states_.push_back(std::make_unique<NetworkConnecttedState>(*this, eNetworkState::Connectted));
    states_.push_back(std::make_unique<NetworkConnectFailState>(*this, eNetworkState::ConnectFail));
    states_.push_back(
        std::make_unique<NetworkReConnectingState>(*this, eNetworkState::Reconnecting, kReconnectGapSeconds));
    states_.push_back(std::make_unique<NetworkReConnectFailedState>(*this, eNetworkState::ReconnectFailed));
    states_.push_back(std::make_unique<NetworkDisConnectedState>(*this, eNetworkState::Disconnected));
    states_.push_back(std::make_unique<NetworkClosedState>(*this, eNetworkState::Closed));
    current_ = states_.front().get();
    current_->Enter();
}

void NetworkManager::OnDestroy() {
    if (current_) current_->Exit();
    current_ = nullptr;
    states_.clear();
    // Later link events find no manager.
    std::lock_guard lock(g_instanceMutex);
    if (g_instance == this) g_instance = nullptr;
}

NetworkStateBase* NetworkManager::GetState(eNetworkState id) const {
    for (const auto& s : states_)
        if (s->Fsm == id) return s.get();
    return nullptr;
}

void NetworkManager::Init() {
    auto& h = ClientHandle();
    // The handler outlives this behaviour; the callbacks reach it through Instance().
    h.onClientConnected = [] { WithInstance([](NetworkManager& nm) { nm.OnConnectSuccess(); }); };
    h.OnClientConnectFailed = [] { WithInstance([](NetworkManager& nm) { nm.OnConnectFailed(); }); };
    h.onClientReConnected = [] { WithInstance([](NetworkManager& nm) { nm.OnReconnectedSuccess(); }); };
    h.OnClientReConnectFailed = [] { WithInstance([](NetworkManager& nm) { nm.OnReConnectFailed(); }); };
    h.onClientDisconnect = [] { WithInstance([](NetworkManager& nm) { nm.OnDisconnect(); }); };
    h.OnClientReceiveRpcData = [](std::unique_ptr<IMessageHandler> handler) {
        WithInstance([&](NetworkManager& nm) { nm.OnReceiveRpcMessage(std::move(handler)); });
    };
    // Runs on the sender's thread (the main thread), outside the instance lock.
    h.OnClientSendRpcData = [](const google::protobuf::Message& msg) {
        if (auto* nm = Instance()) nm->OnSendRpcMessage(msg);
    };
    h.onClientDataWrite = [](const ClientHandler::Bytes&) {};
}

void NetworkManager::FixedUpdate() {
    ApplyLinkEvents();
    if (current_) current_->Execute();
}

void NetworkManager::Connect(const std::string& host, int port, const std::string& sign, uint32_t time,
                             const std::string& site) {
    NeedReconnect = true;
    ChangeState(eNetworkState::Connecting);
    ClientHandle().Connect(host, port, sign, time, site);
}

void NetworkManager::Disconnect() {
    NeedReconnect = false;
    if (links().setLogined) links().setLogined(false);
    ChangeState(eNetworkState::Disconnected);
    ClientHandle().Disconnect();
    // Events the old link raised before it was disposed no longer apply.
    std::lock_guard lock(linkMutex_);
    linkEvents_.clear();
}

void NetworkManager::ReConnect() {
    if (ClientHandle().IsConnected()) return;
    ClientHandle().ReConnect();
    if (links().initSystemSet) links().initSystemSet(false);
}

void NetworkManager::ChangeState(eNetworkState state) {
    NetworkStateBase* next = GetState(state);
    if (!next || !next->CheckTransition()) return;
    CurNetworkState = state;
    if (current_) current_->Exit();
    current_ = next;
    current_->Enter();
}

void NetworkManager::UpdateMsgQuene() {
    for (;;) {
        std::unique_ptr<IMessageHandler> handler;
        {
            std::lock_guard lock(queueMutex_);
            if (_queue.empty()) return;
            handler = std::move(_queue.front());
            _queue.pop_front();
        }
        if (handler) handler->action();
    }
}

void NetworkManager::ClearQueue() {
    std::lock_guard lock(queueMutex_);
    _queue.clear();
}

void NetworkManager::ClearSendMsgQueue() {
    std::lock_guard lock(sendQueueMutex_);
    _sendMsgQueue.clear();
}

size_t NetworkManager::QueueCount() const {
    std::lock_guard lock(queueMutex_);
    return _queue.size();
}

size_t NetworkManager::SendMsgQueueCount() const {
    std::lock_guard lock(sendQueueMutex_);
    return _sendMsgQueue.size();
}

std::vector<std::unique_ptr<google::protobuf::Message>> NetworkManager::TakeSendMsgQueue() {
    std::lock_guard lock(sendQueueMutex_);
    std::vector<std::unique_ptr<google::protobuf::Message>> out;
    out.reserve(_sendMsgQueue.size());
    for (auto& m : _sendMsgQueue) out.push_back(std::move(m));
    _sendMsgQueue.clear();
    return out;
}

void NetworkManager::PostLinkEvent(void (NetworkManager::*apply)()) {
    std::lock_guard lock(linkMutex_);
    linkEvents_.push_back(apply);
}

void NetworkManager::ApplyLinkEvents() {
    std::vector<void (NetworkManager::*)()> events;
    {
        std::lock_guard lock(linkMutex_);
        events.swap(linkEvents_);
    }
    for (auto apply : events) (this->*apply)();
}

void NetworkManager::OnConnectSuccess() { PostLinkEvent(&NetworkManager::ApplyConnectSuccess); }
void NetworkManager::OnConnectFailed() { PostLinkEvent(&NetworkManager::ApplyConnectFailed); }
void NetworkManager::OnReconnectedSuccess() { PostLinkEvent(&NetworkManager::ApplyReconnectedSuccess); }
void NetworkManager::OnReConnectFailed() { PostLinkEvent(&NetworkManager::ApplyReConnectFailed); }
void NetworkManager::OnDisconnect() { PostLinkEvent(&NetworkManager::ApplyDisconnect); }

void NetworkManager::OnReceiveRpcMessage(std::unique_ptr<IMessageHandler> handler) {
    std::lock_guard lock(queueMutex_);
    _queue.push_back(std::move(handler));
}

void NetworkManager::ApplyConnectSuccess() {
    ChangeState(eNetworkState::Connectted);
    CServicesPlayer::SendUpdateGameStep(20);
    auto& h = ClientHandle();
    CServicesLogin::SendUserLoginNew(links().userName ? links().userName() : std::string(), h.Time, h.Token, h.Site);
}

void NetworkManager::ApplyConnectFailed() { ChangeState(eNetworkState::ConnectFail); }

void NetworkManager::ApplyReconnectedSuccess() {
    ChangeState(eNetworkState::Connectted);
    const auto& l = links();
    CServicesPlayer::SendReConnection(l.userName ? l.userName() : std::string(), l.roleId ? l.roleId() : 0,
                                      ClientHandle().Site, 0);
}

void NetworkManager::ApplyReConnectFailed() { ++CurReconnectFailedTime; }

void NetworkManager::ApplyDisconnect() {
    if (links().setLogined) links().setLogined(false);
    ChangeState(eNetworkState::Disconnected);
}

void NetworkManager::OnSendRpcMessage(const google::protobuf::Message& msg) {
    std::unique_ptr<google::protobuf::Message> copy(msg.New());
    copy->CopyFrom(msg);
    bool overflow = false;
    {
        std::lock_guard lock(sendQueueMutex_);
        _sendMsgQueue.push_back(std::move(copy));
        if (_sendMsgQueue.size() > size_t(kMaxKeptRequests)) {
            overflow = true;
            _sendMsgQueue.clear();
        }
    }
    if (!overflow) return;
    engine::LogWarningF("more than {} requests kept while disconnected: back to the role step", kMaxKeptRequests);
    if (auto* tips = UIToolTipManager::Instance(); tips && tips->ToolReconnect) tips->ToolReconnect->Hide();
    if (links().changeGameStep) links().changeGameStep(kStepCharBuilder);
}

// States.

const char* NetworkStateName(eNetworkState s) {
    static constexpr const char* kNames[] = {"Initial",         "Connecting",   "Connectted", "ConnectFail", "Reconnecting",
                                             "ReconnectFailed", "Disconnected", "Closed",     "Undefined"};
    const auto i = size_t(s);
    return i < std::size(kNames) ? kNames[i] : "Undefined";
}

void NetworkInitState::Enter() { Owner.Init(); }

void NetworkConnecttedState::Execute() { Owner.UpdateMsgQuene(); }

void NetworkConnectFailState::Execute() {
    if (!ShowMsg) return;
    if (NetworkManager::links().showLoginFailTip) NetworkManager::links().showLoginFailTip();
    ShowMsg = false;
}

bool NetworkReConnectingState::CheckTransition() { return Owner.CurNetworkState != eNetworkState::Reconnecting; }

void NetworkReConnectingState::Enter() { Owner.CurReconnectFailedTime = 0; }

void NetworkReConnectingState::Exit() {
    Owner.CurReconnectFailedTime = 0;
    curReconnectTime = 0;
}

void NetworkReConnectingState::Execute() {
    Owner.UpdateMsgQuene();
    if (curReconnectTime >= Owner.MaxReconnectTimes) {
        Owner.ChangeState(eNetworkState::ReconnectFailed);
        curReconnectTime = 0;
        return;
    }
    const float now = engine::Time().realtimeSinceStartup();
    if (!(now - cacheTime > reConnectGapTime) || !Owner.NeedReconnect || curReconnectTime != Owner.CurReconnectFailedTime)
        return;
    cacheTime = now;
    ++curReconnectTime;
    if (auto* tips = UIToolTipManager::Instance(); tips && tips->ToolReconnect)
        tips->ToolReconnect->Show(curReconnectTime, Owner.MaxReconnectTimes);
    Owner.ReConnect();
}

void NetworkReConnectFailedState::Enter() {
    auto* tips = UIToolTipManager::Instance();
    if (!tips) return;
    if (tips->ToolReconnect) tips->ToolReconnect->Hide();
    if (!tips->ToolSystemTip) return;
    const auto& l = NetworkManager::links();
    auto text = [&](const char* key) { return l.languageText ? l.languageText("common", key) : std::string(key); };
    tips->ToolSystemTip->Show(
        text("reconnect"),
        [] {
            const auto& l = NetworkManager::links();
            if (l.changeGameStep) l.changeGameStep(kStepLogin);
            if (l.releaseBlockConfigID) l.releaseBlockConfigID();
        },
        [] {
            const auto& l = NetworkManager::links();
            if (l.quitApplication)
                l.quitApplication();
            else
                engine::Runtime::Quit();
        },
        text("connectsure"), text("connectcanel"));
}

bool NetworkDisConnectedState::CheckTransition() { return Owner.CurNetworkState != eNetworkState::Disconnected; }

void NetworkDisConnectedState::Enter() { ToReconnect = Owner.NeedReconnect; }

void NetworkDisConnectedState::Execute() {
    if (!ToReconnect) return;
    Owner.ChangeState(eNetworkState::Reconnecting);
    ToReconnect = false;
}

}  // namespace NetSocket
