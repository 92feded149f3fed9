/*
 * Names the connection states by number and gives each one, apart from Undefined, a class whose
 * CheckTransition, Enter, Execute and Exit steps a state machine can call. The common base permits
 * a transition and does nothing in the other three steps, so a state overrides just what it needs.
 * Values that must last between steps, such as ShowMsg or cacheTime, are fields of the state
 * object itself, so they survive leaving and re-entering the state unless a step resets them.
 */
#pragma once
// The connection states of the network manager.
#include <cstdint>

#include "common/IStateMachine.h"
#include "hotfix/Hook.h"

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

// States get their owner and id when the machine adds them.
class NetworkStateBase : public common::IState<NetworkManager, eNetworkState> {
public:
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__NetSocket_NetworkStateBase__CheckTransition_Boolean__Delegate", this);
        return true;
    }
    void Enter() override { CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkStateBase__Enter_Void__Delegate", this); }
    void Execute() override { CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkStateBase__Execute_Void__Delegate", this); }
    void Exit() override { CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkStateBase__Exit_Void__Delegate", this); }
};

class NetworkInitState : public NetworkStateBase {
public:
    void Enter() override;
};

class NetworkConnectingState : public NetworkStateBase {
public:
};

class NetworkConnecttedState : public NetworkStateBase {
public:
    void Execute() override;
};

class NetworkConnectFailState : public NetworkStateBase {
public:
    // Raises the flag on each entry, so a later failure starts with it set again even if it was
    // cleared in between.
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__NetSocket_NetworkConnectFailState__Enter_Void__Delegate", this);
        ShowMsg = true;
    }
    void Execute() override;
    bool ShowMsg = false;
};

class NetworkReConnectingState : public NetworkStateBase {
public:
    // The gap is const: it is fixed for the life of the state, and another value needs a new
    // object.
    explicit NetworkReConnectingState(float gap) : reConnectGapTime(gap) {}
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
    void Enter() override;
};

class NetworkDisConnectedState : public NetworkStateBase {
public:
    bool CheckTransition() override;
    void Enter() override;
    void Execute() override;
    bool ToReconnect = false;
};

class NetworkClosedState : public NetworkStateBase {
public:
};

}  // namespace NetSocket
