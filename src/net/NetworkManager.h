#pragma once
// The main-thread side of the game connection: the connection state machine, the queue of
// parsed handlers drained in the fixed step, the requests kept while the link is down and
// the reconnect loop with its tip.
//
// Link events of the client handler arrive on the I/O thread; they are queued and applied at
// the start of the next fixed step, so the state machine runs on the main thread only.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/IStateMachine.h"
#include "common/TQueue.h"
#include "engine/object/Behaviour.h"
#include "hotfix/Hook.h"
#include "net/ClientHandler.h"
#include "net/NetworkState.h"

namespace google::protobuf {
class Message;
}

namespace NetSocket {

class IMessageHandler;

class NetworkManager : public engine::Behaviour {
public:
    static constexpr int kMaxKeptRequests = 50;
    // How long the game server's answer to the login request may take; then the link is
    // closed and the login-failure tip shown, so the next enter starts afresh.
    static constexpr float kLoginAnswerSeconds = 10.0f;

    // Calls into the subsystems around the network; each is skipped while unset. The game's
    // wiring sets them (game steps, login panel, system settings, map data).
    struct Links {
        std::function<std::string()> userName;                 // SystemManager's account name
        std::function<int()> roleId;                           // SystemManager.cid (0 outside a map)
        std::function<int()> connectionFlag;                   // SystemManager.ConnectionFlag
        std::function<void(bool)> setLogined;                  // SystemManager.IsLogined
        std::function<void(int step)> changeGameStep;          // GameStepManager.ChangeGameStep
        std::function<bool()> showLoginFailTip;                // login panel tip, else the role screen's; false without either
        std::function<void(bool force)> initSystemSet;         // Pad_SystemSetData.InitSystemSet
        std::function<void()> releaseBlockConfigID;            // SvrMapConfig.ReleaseBlockConfigID
        std::function<std::string(const std::string& group, const std::string& key)> languageText;
        std::function<void()> quitApplication;                 // default: engine quit
        std::function<void()> watchUserRequest;                // GameErrorCheck: the role-data wait
    };
    static Links& links();

    static ClientHandler& ClientHandle();
    static NetworkManager* Instance();
    // Disposes the game connection and joins the network I/O thread: no link callback runs
    // afterwards. Called before the process exits, so no frame is handled while the tables
    // it reads are torn down. Main thread.
    static void ShutdownNetwork();

    NetworkManager();
    ~NetworkManager() override;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void Connect(const std::string& host, int port, const std::string& sign, uint32_t time, const std::string& site);
    void Disconnect();
    void ReConnect();
    void ChangeState(eNetworkState state);
    // Hides the reconnect tip when the tip manager has one.
    static void HideReconnectTip();
    bool CheckCanTransition(NetworkStateBase& state) {
        CORV_HOTFIX_HOOK(bool, "__NetSocket_NetworkManager__CheckCanTransition_NetworkStateBase_Boolean__Delegate",
                         this, &state);
        return state.CheckTransition();
    }

    // Runs the handlers queued when the frame began, oldest first; later ones run in the next
    // frame.
    void UpdateMsgQuene();
    void ClearQueue();
    void ClearSendMsgQueue();
    size_t QueueCount() const;
    size_t SendMsgQueueCount() const;
    // Takes the kept requests, oldest first.
    std::vector<std::unique_ptr<google::protobuf::Message>> TakeSendMsgQueue();

    // Link events (I/O thread): queued for the next fixed step.
    void OnConnectSuccess();
    void OnConnectFailed();
    void OnReconnectedSuccess();
    void OnReConnectFailed();
    void OnDisconnect();
    void OnReceiveRpcMessage(std::unique_ptr<IMessageHandler> handler);
    // A request made while not connected (thread of the sender).
    void OnSendRpcMessage(const google::protobuf::Message& msg);

    // Applies the queued link events now (the fixed step does this first).
    void ApplyLinkEvents();
    // True from a connect or reconnect try until the I/O thread reports its outcome (scripted
    // runs on the virtual clock wait for it).
    bool LinkPending() const {
        CORV_HOTFIX_HOOK(bool, "__NetSocket_NetworkManager__LinkPending_Boolean__Delegate", this);
        return linkPending_.load(std::memory_order_acquire);
    }
    // The game server answered the login request (its reply handler): the watch ends.
    void LoginAnswered() {
        CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkManager__LoginAnswered_Void__Delegate", this);
        loginAnswerDeadline_ = -1;
    }
    bool LoginAnswerAwaited() const {
        CORV_HOTFIX_HOOK(bool, "__NetSocket_NetworkManager__LoginAnswerAwaited_Boolean__Delegate", this);
        return loginAnswerDeadline_ >= 0;
    }

    int32_t CurReconnectFailedTime = 0;
    const int32_t MaxReconnectTimes = 5;
    bool NeedReconnect = false;
    eNetworkState CurNetworkState = eNetworkState::Initial;

    std::shared_ptr<NetworkStateBase> GetState(eNetworkState id) const;

private:
    friend class NetworkInitState;
    void Init();
    static void WireClientHandler();
    void PostLinkEvent(void (NetworkManager::*apply)());
    void ApplyConnectSuccess();
    void ApplyConnectFailed();
    void ApplyReconnectedSuccess();
    void ApplyReConnectFailed();
    void ApplyDisconnect();
    void CheckLoginAnswer();

    common::IStateMachine<NetworkManager, eNetworkState> mStateMachine{this};
    common::TQueue<std::unique_ptr<IMessageHandler>> _queue;
    common::TQueue<std::unique_ptr<google::protobuf::Message>> _sendMsgQueue;  // the game's SendMsgQueue
    mutable std::mutex linkMutex_;
    std::vector<void (NetworkManager::*)()> linkEvents_;
    // The link events a frame applies: those posted when it began (as with the replies).
    int linkReadyFrame_ = -1;
    size_t linkReadyCount_ = 0;
    std::atomic<bool> linkPending_{false};
    // Game time by which the login answer is due; -1 while none is awaited.
    float loginAnswerDeadline_ = -1;
    int readyFrame_ = -1;
    int readyCount_ = 0;
    int frameStartHook_ = 0;
};

}  // namespace NetSocket
