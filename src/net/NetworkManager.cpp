#include "net/NetworkManager.h"

#include <algorithm>
#include <google/protobuf/message.h>

#include "common/TimerManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/Runtime.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/AnswerWatch.h"
#include "net/CServicesLogin.h"
#include "net/CServicesPlayer.h"
#include "net/IMessageHandler.h"
#include "net/NetIoThread.h"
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
    CORV_HOTFIX_HOOK(NetworkManager::Links&, "__NetSocket_NetworkManager__links_Object__Delegate", nullptr);
    static Links l;
    return l;
}

ClientHandler& NetworkManager::ClientHandle() {
    CORV_HOTFIX_HOOK(ClientHandler&, "__NetSocket_NetworkManager__get_ClientHandle_ClientHandler__Delegate", nullptr);
    static ClientHandler handler;
    return handler;
}

NetworkManager* NetworkManager::Instance() {
    CORV_HOTFIX_HOOK(NetworkManager*, "__NetSocket_NetworkManager__get_Instance_NetworkManager__Delegate", nullptr);
    std::lock_guard lock(g_instanceMutex);
    return g_instance;
}

void NetworkManager::ShutdownNetwork() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__ShutdownNetwork_Void__Delegate", nullptr);
    ClientHandle().Disconnect();
    NetIoThread::Shutdown();
}

NetworkManager::NetworkManager() = default;

NetworkManager::~NetworkManager() {
    std::lock_guard lock(g_instanceMutex);
    if (g_instance == this) g_instance = nullptr;
}

void NetworkManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__Awake_Void__Delegate", this);
    {
        std::lock_guard lock(g_instanceMutex);
        g_instance = this;
    }
    // The connection keeps its server-clock offset from every server time set.
    TimerManager::Main().SetServerTimeListener([](int64_t ms) { ClientHandle().SetServerTimeDiff(ms); });
    CurNetworkState = eNetworkState::Initial;
    mStateMachine.AddState(eNetworkState::Initial, std::make_shared<NetworkInitState>());
    mStateMachine.AddState(eNetworkState::Connecting, std::make_shared<NetworkConnectingState>());
    mStateMachine.AddState(eNetworkState::Connectted, std::make_shared<NetworkConnecttedState>());
    mStateMachine.AddState(eNetworkState::ConnectFail, std::make_shared<NetworkConnectFailState>());
    mStateMachine.AddState(eNetworkState::Reconnecting, std::make_shared<NetworkReConnectingState>(kReconnectGapSeconds));
    mStateMachine.AddState(eNetworkState::ReconnectFailed, std::make_shared<NetworkReConnectFailedState>());
    mStateMachine.AddState(eNetworkState::Disconnected, std::make_shared<NetworkDisConnectedState>());
    mStateMachine.AddState(eNetworkState::Closed, std::make_shared<NetworkClosedState>());
    mStateMachine.SetCurrState(mStateMachine.GetState(eNetworkState::Initial));
    mStateMachine.Start();
    // The replies a frame applies are those queued when it began: a reply to a request sent
    // earlier in the same frame (a tap, a script line) waits for the next frame however fast
    // the peer answered.
    frameStartHook_ = engine::Runtime::AddFrameHook(engine::FramePhase::FrameStart, [this] {
        readyFrame_ = engine::Time().frameCount();
        readyCount_ = _queue.Count();
        std::lock_guard lock(linkMutex_);
        linkReadyFrame_ = readyFrame_;
        linkReadyCount_ = linkEvents_.size();
    });
}

void NetworkManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__OnDestroy_Void__Delegate", this);
    if (frameStartHook_) engine::Runtime::RemoveFrameHook(frameStartHook_);
    frameStartHook_ = 0;
    mStateMachine.Clear();
    // Later link events find no manager.
    std::lock_guard lock(g_instanceMutex);
    if (g_instance == this) g_instance = nullptr;
}

std::shared_ptr<NetworkStateBase> NetworkManager::GetState(eNetworkState id) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<NetworkStateBase>,
                     "__NetSocket_NetworkManager__GetState_Object_NetworkStateBase__Delegate", this, id);
    return std::static_pointer_cast<NetworkStateBase>(mStateMachine.GetState(id));
}

void NetworkManager::Init() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__Init_Void__Delegate", this);
    // Wired once: the callbacks reach whichever manager is the instance, and the I/O thread
    // may be reading them while a later manager starts.
    static std::once_flag wired;
    std::call_once(wired, [] { WireClientHandler(); });
}

void NetworkManager::WireClientHandler() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__WireClientHandler_Void__Delegate", nullptr);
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
    h.onClientDataWrite = [](std::span<const uint8_t>) {};
}

void NetworkManager::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__FixedUpdate_Void__Delegate", this);
    ApplyLinkEvents();
    CheckLoginAnswer();
    AnswerWatch::Step();
    mStateMachine.Step();
}

void NetworkManager::CheckLoginAnswer() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__CheckLoginAnswer_Void__Delegate", this);
    if (loginAnswerDeadline_ < 0 || engine::Time().time() < loginAnswerDeadline_) return;
    loginAnswerDeadline_ = -1;
    engine::LogError("game server login: no answer within " + std::to_string(int(kLoginAnswerSeconds)) +
                     " s; the link is closed");
    Disconnect();
    ChangeState(eNetworkState::ConnectFail);
}

void NetworkManager::Connect(const std::string& host, int port, const std::string& sign, uint32_t time,
                             const std::string& site) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__Connect_String_Int32_String_UInt32_String_Void__Delegate", this,
                     host, port, sign, time, site);
    NeedReconnect = true;
    ChangeState(eNetworkState::Connecting);
    // A fresh connection ends any reconnecting spell (its Exit clears the counters), so the
    // spell's tip goes with it; otherwise a connect made while reconnecting (the role screen's
    // enter) left "reconnecting" on screen for good, since only the reconnection reply, giving
    // up or too many kept requests hid it.
    HideReconnectTip();
    // A fresh connection is a new login: what the last link kept for its reconnection (or the
    // requests made after the client closed it, on the way back to the role screen) belongs to
    // a session that is over, and resent at the next reconnection it would run the role's
    // entry again.
    ClearSendMsgQueue();
    linkPending_ = true;
    try {
        ClientHandle().Connect(host, port, sign, time, site);
    } catch (...) {
        linkPending_ = false;  // no try was started, so no outcome will come
        throw;
    }
}

void NetworkManager::HideReconnectTip() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__HideReconnectTip_Void__Delegate", nullptr);
    if (auto* tips = UIToolTipManager::Instance(); tips && tips->ToolReconnect) tips->ToolReconnect->Hide();
}

void NetworkManager::Disconnect() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__Disconnect_Void__Delegate", this);
    NeedReconnect = false;
    loginAnswerDeadline_ = -1;
    if (links().setLogined) links().setLogined(false);
    ChangeState(eNetworkState::Disconnected);
    AnswerWatch::LinkLost();
    ClientHandle().Disconnect();
    linkPending_ = false;
    // Events the old link raised before it was disposed no longer apply.
    std::lock_guard lock(linkMutex_);
    linkEvents_.clear();
    linkReadyCount_ = 0;
}

void NetworkManager::ReConnect() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__ReConnect_Void__Delegate", this);
    if (ClientHandle().IsConnected()) return;
    linkPending_ = true;
    ClientHandle().ReConnect();
    if (links().initSystemSet) links().initSystemSet(false);
}

void NetworkManager::ChangeState(eNetworkState state) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__ChangeState_eNetworkState_Void__Delegate", this, state);
    auto next = mStateMachine.GetState(state);
    if (!next || !next->CheckTransition()) return;
    // A refused login (the logout reply) is the login's answer too.
    if (state == eNetworkState::ConnectFail) loginAnswerDeadline_ = -1;
    CurNetworkState = state;
    mStateMachine.ChangeState(std::move(next));
}

void NetworkManager::UpdateMsgQuene() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__UpdateMsgQuene_Void__Delegate", this);
    // The handlers queued when the frame began (or, outside a running frame loop, at the first
    // call of the frame); those the I/O thread queues meanwhile wait for the next frame, so the
    // frame that applies a reply does not hang on how fast the peer answered.
    const int frame = engine::Time().frameCount();
    if (frame != readyFrame_) {
        readyFrame_ = frame;
        readyCount_ = _queue.Count();
    }
    for (; readyCount_ > 0; --readyCount_) {
        auto handler = _queue.TryDequeue();
        if (!handler) {
            readyCount_ = 0;
            break;
        }
        if (!*handler) continue;
        // Before the action: a wait it ends is over even when the action throws.
        AnswerWatch::Heard((*handler)->MessageId());
        (*handler)->action();
    }
}

void NetworkManager::ClearQueue() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__ClearQueue_Void__Delegate", this);
    _queue.Clear();
    readyCount_ = 0;
}

void NetworkManager::ClearSendMsgQueue() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__ClearSendMsgQueue_Void__Delegate", this);
    _sendMsgQueue.Clear();
}

size_t NetworkManager::QueueCount() const {
    CORV_HOTFIX_HOOK(size_t, "__NetSocket_NetworkManager__QueueCount_Int32__Delegate", this);
    return size_t(_queue.Count());
}

size_t NetworkManager::SendMsgQueueCount() const {
    CORV_HOTFIX_HOOK(size_t, "__NetSocket_NetworkManager__SendMsgQueueCount_Int32__Delegate", this);
    return size_t(_sendMsgQueue.Count());
}

std::vector<std::unique_ptr<google::protobuf::Message>> NetworkManager::TakeSendMsgQueue() {
    CORV_HOTFIX_HOOK(std::vector<std::unique_ptr<google::protobuf::Message>>,
                     "__NetSocket_NetworkManager__TakeSendMsgQueue_List__Delegate", this);
    std::vector<std::unique_ptr<google::protobuf::Message>> out;
    for (int n = _sendMsgQueue.Count(); n > 0; --n) {
        auto m = _sendMsgQueue.TryDequeue();
        if (!m) break;
        out.push_back(std::move(*m));
    }
    return out;
}

void NetworkManager::PostLinkEvent(void (NetworkManager::*apply)()) {
    std::lock_guard lock(linkMutex_);
    linkEvents_.push_back(apply);
    linkPending_ = false;
}

void NetworkManager::ApplyLinkEvents() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__ApplyLinkEvents_Void__Delegate", this);
    // Only the events posted before the frame began: a connect started by this frame's tap
    // comes through in the next frame however fast the I/O thread was, so a scripted run
    // applies it in the same frame every time.
    std::vector<void (NetworkManager::*)()> events;
    {
        std::lock_guard lock(linkMutex_);
        const int frame = engine::Time().frameCount();
        if (frame != linkReadyFrame_) {
            linkReadyFrame_ = frame;
            linkReadyCount_ = linkEvents_.size();
        }
        const size_t n = std::min(linkReadyCount_, linkEvents_.size());
        events.assign(linkEvents_.begin(), linkEvents_.begin() + std::ptrdiff_t(n));
        linkEvents_.erase(linkEvents_.begin(), linkEvents_.begin() + std::ptrdiff_t(n));
        linkReadyCount_ = 0;
    }
    for (auto apply : events) (this->*apply)();
}

void NetworkManager::OnConnectSuccess() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__OnConnectSuccess_Void__Delegate", this);
    PostLinkEvent(&NetworkManager::ApplyConnectSuccess);
}
void NetworkManager::OnConnectFailed() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__OnConnectFailed_Void__Delegate", this);
    PostLinkEvent(&NetworkManager::ApplyConnectFailed);
}
void NetworkManager::OnReconnectedSuccess() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__OnReconnectedSuccess_Void__Delegate", this);
    PostLinkEvent(&NetworkManager::ApplyReconnectedSuccess);
}
void NetworkManager::OnReConnectFailed() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__OnReConnectFailed_Void__Delegate", this);
    PostLinkEvent(&NetworkManager::ApplyReConnectFailed);
}
void NetworkManager::OnDisconnect() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__OnDisconnect_Void__Delegate", this);
    PostLinkEvent(&NetworkManager::ApplyDisconnect);
}

void NetworkManager::OnReceiveRpcMessage(std::unique_ptr<IMessageHandler> handler) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__OnReceiveRpcMessage_IMessageHandler_Void__Delegate", this,
                     handler);
    _queue.Enqueue(std::move(handler));
}

void NetworkManager::ApplyConnectSuccess() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__ApplyConnectSuccess_Void__Delegate", this);
    ChangeState(eNetworkState::Connectted);
    CServicesPlayer::SendUpdateGameStep(20);
    auto& h = ClientHandle();
    CServicesLogin::SendUserLoginNew(links().userName ? links().userName() : std::string(), h.Time, h.Token, h.Site);
    loginAnswerDeadline_ = engine::Time().time() + kLoginAnswerSeconds;
}

void NetworkManager::ApplyConnectFailed() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__ApplyConnectFailed_Void__Delegate", this);
    ChangeState(eNetworkState::ConnectFail);
}

void NetworkManager::ApplyReconnectedSuccess() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__ApplyReconnectedSuccess_Void__Delegate", this);
    // The reconnection request belongs to the link that came up; one that dropped again before
    // this step would keep it for the next link, which then gets it twice (its disconnect
    // follows and starts the next try).
    if (!ClientHandle().IsConnected()) {
        engine::LogInfo("reconnected link already lost: no reconnection request kept for it");
        return;
    }
    ChangeState(eNetworkState::Connectted);
    const auto& l = links();
    CServicesPlayer::SendReConnection(l.userName ? l.userName() : std::string(), l.roleId ? l.roleId() : 0,
                                      ClientHandle().Site);
}

void NetworkManager::ApplyReConnectFailed() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__ApplyReConnectFailed_Void__Delegate", this);
    ++CurReconnectFailedTime;
}

void NetworkManager::ApplyDisconnect() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__ApplyDisconnect_Void__Delegate", this);
    // A lost link has its own way (reconnecting); the login it carried is not waited for.
    loginAnswerDeadline_ = -1;
    if (links().setLogined) links().setLogined(false);
    ChangeState(eNetworkState::Disconnected);
    AnswerWatch::LinkLost();
}

void NetworkManager::OnSendRpcMessage(const google::protobuf::Message& msg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__OnSendRpcMessage_IMessage_Void__Delegate", this, msg);
    std::unique_ptr<google::protobuf::Message> copy(msg.New());
    copy->CopyFrom(msg);
    _sendMsgQueue.Enqueue(std::move(copy));
    if (_sendMsgQueue.Count() <= kMaxKeptRequests) return;
    _sendMsgQueue.Clear();
    // Once the tries have run out, the give-up dialog is the player's way out and says why: the
    // role step would close it and leave the player on the role screen without a word.
    if (CurNetworkState == eNetworkState::ReconnectFailed) {
        engine::LogWarningF("more than {} requests kept after the reconnect tries ran out: dropped, the give-up "
                            "dialog stays",
                            kMaxKeptRequests);
        return;
    }
    engine::LogWarningF("more than {} requests kept while disconnected: back to the role step", kMaxKeptRequests);
    HideReconnectTip();
    if (links().changeGameStep) links().changeGameStep(kStepCharBuilder);
}

// States.

const char* NetworkStateName(eNetworkState s) {
    static constexpr const char* kNames[] = {"Initial",         "Connecting",   "Connectted", "ConnectFail", "Reconnecting",
                                             "ReconnectFailed", "Disconnected", "Closed",     "Undefined"};
    const auto i = size_t(s);
    return i < std::size(kNames) ? kNames[i] : "Undefined";
}

void NetworkInitState::Enter() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkInitState__Enter_Void__Delegate", this);
    Owner->Init();
}

void NetworkConnecttedState::Execute() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkConnecttedState__Execute_Void__Delegate", this);
    Owner->UpdateMsgQuene();
}

void NetworkConnectFailState::Execute() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkConnectFailState__Execute_Void__Delegate", this);
    if (!ShowMsg) return;
    // The hook falls back to the role screen's tip when there is no login panel: a connect made
    // from the role screen that fails would otherwise tell the player nothing.
    if (NetworkManager::links().showLoginFailTip) NetworkManager::links().showLoginFailTip();
    ShowMsg = false;
}

bool NetworkReConnectingState::CheckTransition() {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_NetworkReConnectingState__CheckTransition_Boolean__Delegate", this);
    return Owner->CurNetworkState != eNetworkState::Reconnecting;
}

void NetworkReConnectingState::Enter() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkReConnectingState__Enter_Void__Delegate", this);
    Owner->CurReconnectFailedTime = 0;
}

void NetworkReConnectingState::Exit() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkReConnectingState__Exit_Void__Delegate", this);
    Owner->CurReconnectFailedTime = 0;
    curReconnectTime = 0;
}

void NetworkReConnectingState::Execute() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkReConnectingState__Execute_Void__Delegate", this);
    Owner->UpdateMsgQuene();
    if (curReconnectTime >= Owner->MaxReconnectTimes) {
        Owner->ChangeState(eNetworkState::ReconnectFailed);
        curReconnectTime = 0;
        return;
    }
    const float now = engine::Time().realtimeSinceStartup();
    if (!(now - cacheTime > reConnectGapTime) || !Owner->NeedReconnect || curReconnectTime != Owner->CurReconnectFailedTime)
        return;
    cacheTime = now;
    ++curReconnectTime;
    if (auto* tips = UIToolTipManager::Instance(); tips && tips->ToolReconnect)
        tips->ToolReconnect->Show(curReconnectTime, Owner->MaxReconnectTimes);
    Owner->ReConnect();
}

void NetworkReConnectFailedState::Enter() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkReConnectFailedState__Enter_Void__Delegate", this);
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

bool NetworkDisConnectedState::CheckTransition() {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_NetworkDisConnectedState__CheckTransition_Boolean__Delegate", this);
    return Owner->CurNetworkState != eNetworkState::Disconnected;
}

void NetworkDisConnectedState::Enter() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkDisConnectedState__Enter_Void__Delegate", this);
    ToReconnect = Owner->NeedReconnect;
}

void NetworkDisConnectedState::Execute() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkDisConnectedState__Execute_Void__Delegate", this);
    if (!ToReconnect) return;
    Owner->ChangeState(eNetworkState::Reconnecting);
    ToReconnect = false;
}

}  // namespace NetSocket
