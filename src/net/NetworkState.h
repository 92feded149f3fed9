#pragma once
// The connection states of the network manager.
#include <cstdint>

namespace NetSocket {

class NetworkManager;

enum class eNetworkState : int32_t {
    Initial = 0,
    Connecting = 1,
    Connectted = 2,
    ConnectFail = 3,
    Reconnecting = 4,
    ReconnectFailed = 5,
    Disconnected = 6,
    Closed = 7,
    Undefined = 8,
};

const char* NetworkStateName(eNetworkState s);

class NetworkStateBase {
public:
    NetworkStateBase(NetworkManager& owner, eNetworkState id) : Owner(owner), Fsm(id) {}
    virtual ~NetworkStateBase() = default;
    virtual bool CheckTransition() { return true; }
    virtual void Enter() {}
    virtual void Execute() {}
    virtual void Exit() {}

    NetworkManager& Owner;
    const eNetworkState Fsm;
};

class NetworkInitState : public NetworkStateBase {
public:
    using NetworkStateBase::NetworkStateBase;
    void Enter() override;
};

class NetworkConnectingState : public NetworkStateBase {
public:
    using NetworkStateBase::NetworkStateBase;
};

class NetworkConnecttedState : public NetworkStateBase {
public:
    using NetworkStateBase::NetworkStateBase;
    void Execute() override;
};

class NetworkConnectFailState : public NetworkStateBase {
public:
    using NetworkStateBase::NetworkStateBase;
    void Enter() override { ShowMsg = true; }
    void Execute() override;
    bool ShowMsg = false;
};

class NetworkReConnectingState : public NetworkStateBase {
public:
    NetworkReConnectingState(NetworkManager& owner, eNetworkState id, float gap)
        : NetworkStateBase(owner, id), reConnectGapTime(gap) {}
    bool CheckTransition() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float cacheTime = 0;
    const float reConnectGapTime;
    int32_t curReconnectTime = 0;
};

class NetworkReConnectFailedState : public NetworkStateBase {
public:
    using NetworkStateBase::NetworkStateBase;
    void Enter() override;
};

class NetworkDisConnectedState : public NetworkStateBase {
public:
    using NetworkStateBase::NetworkStateBase;
    bool CheckTransition() override;
    void Enter() override;
    void Execute() override;
    bool ToReconnect = false;
};

class NetworkClosedState : public NetworkStateBase {
public:
    using NetworkStateBase::NetworkStateBase;
};

}  // namespace NetSocket
