#pragma once
// The generic state machine: states registered by key, a current, previous and global state,
// Enter/Execute/Exit calls. It never decides whether a change is allowed; owners ask the
// target's CheckTransition first. Keys are enumerations compared by integer value.
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "common/IStateParam.h"

namespace common {

template <class F>
struct EnumKeyHash {
    size_t operator()(F f) const {
        if constexpr (std::is_enum_v<F>) return std::hash<std::underlying_type_t<F>>()(std::underlying_type_t<F>(f));
        else return std::hash<F>()(f);
    }
};

template <class T, class F>
class IState {
public:
    virtual ~IState() = default;
    T* Owner = nullptr;
    F Fsm{};
    std::shared_ptr<IStateParam> baseparam;

    void SetParam(std::shared_ptr<IStateParam> p) { baseparam = std::move(p); }
    void SetFSMID(F id) { Fsm = id; }

    virtual bool CheckTransition() = 0;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};

template <class T, class F, class Hash = EnumKeyHash<F>>
class IStateMachine {
public:
    using State = IState<T, F>;
    using StatePtr = std::shared_ptr<State>;

    explicit IStateMachine(T* owner) : owner_(owner) {}

    bool Contains(F key) const { return states_.find(key) != states_.end(); }
    // The first registration under a key wins.
    void AddState(F key, StatePtr state) {
        if (!state || Contains(key)) return;
        state->SetFSMID(key);
        state->Owner = owner_;
        states_.emplace(key, std::move(state));
    }
    StatePtr GetState(F key) const {
        auto it = states_.find(key);
        return it == states_.end() ? nullptr : it->second;
    }
    void ChangeState(StatePtr next) {
        mPrevState = mCurrState;
        if (mPrevState) mPrevState->Exit();
        mCurrState = std::move(next);
        if (mCurrState) mCurrState->Enter();
    }
    void ChangeState(F key) {
        if (StatePtr s = GetState(key)) ChangeState(std::move(s));
    }
    void SetCurrState(StatePtr s) { mCurrState = std::move(s); }
    StatePtr GetCurState() const { return mCurrState; }
    void SetPrevState(StatePtr s) { mPrevState = std::move(s); }
    void SetGlobalState(StatePtr s) { mGlobalState = std::move(s); }
    F GetCurrStateID() const { return mCurrState ? mCurrState->Fsm : F{}; }
    F GetPrevStateID() const { return mPrevState ? mPrevState->Fsm : F{}; }

    void Start() {
        if (StatePtr s = mCurrState) s->Enter();
        if (StatePtr g = mGlobalState) g->Enter();
    }
    void Step() {
        if (StatePtr s = mCurrState) s->Execute();
        if (StatePtr g = mGlobalState) g->Execute();
    }
    void Clear() {
        if (StatePtr s = mCurrState) s->Exit();
        if (StatePtr g = mGlobalState) g->Exit();
        mCurrState.reset();
        mGlobalState.reset();
        states_.clear();
    }

private:
    T* owner_;
    std::unordered_map<F, StatePtr, Hash> states_;
    StatePtr mCurrState, mPrevState, mGlobalState;
};

}  // namespace common
