#pragma once
// Timer records of the timer heaps: an id, a repeat interval, the due time, and the action
// with the argument values stored when the timer was added.
#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>
#include "hotfix/Hook.h"

namespace Tavik::Util {

class AbsTimerData {
public:
    virtual ~AbsTimerData() = default;
    uint32_t NTimerId() const {
        CORV_HOTFIX_HOOK(uint32_t, "__AbsTimerData__NTimerId_UInt32__Delegate", this);
        return m_nTimerId;
    }
    void SetNTimerId(uint32_t v) {
        CORV_HOTFIX_HOOK(void, "__AbsTimerData__SetNTimerId_UInt32_Void__Delegate", this, v);
        m_nTimerId = v;
    }
    int32_t NInterval() const {
        CORV_HOTFIX_HOOK(int32_t, "__AbsTimerData__NInterval_Int32__Delegate", this);
        return m_nInterval;
    }
    void SetNInterval(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__AbsTimerData__SetNInterval_Int32_Void__Delegate", this, v);
        m_nInterval = v;
    }
    uint64_t UnNextTick() const {
        CORV_HOTFIX_HOOK(uint64_t, "__AbsTimerData__UnNextTick_UInt64__Delegate", this);
        return m_unNextTick;
    }
    void SetUnNextTick(uint64_t v) {
        CORV_HOTFIX_HOOK(void, "__AbsTimerData__SetUnNextTick_UInt64_Void__Delegate", this, v);
        m_unNextTick = v;
    }

    virtual bool HasAction() const = 0;
    virtual void DoAction() = 0;

private:
    uint32_t m_nTimerId = 0;
    int32_t m_nInterval = 0;
    uint64_t m_unNextTick = 0;
};

template <class... A>
class TimerData final : public AbsTimerData {
public:
    TimerData(std::function<void(A...)> action, A... args) : m_action(std::move(action)), m_args(std::move(args)...) {}
    bool HasAction() const override { return bool(m_action); }
    void DoAction() override { std::apply(m_action, m_args); }

private:
    std::function<void(A...)> m_action;
    std::tuple<A...> m_args;
};

}  // namespace Tavik::Util
