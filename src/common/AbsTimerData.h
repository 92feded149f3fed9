#pragma once
// Timer records of the timer heaps: an id, a repeat interval, the due time, and the action
// with the argument values stored when the timer was added.
#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>

namespace Tavik::Util {

class AbsTimerData {
public:
    virtual ~AbsTimerData() = default;
    uint32_t NTimerId() const {
        return m_nTimerId;
    }
    void SetNTimerId(uint32_t v) {
        m_nTimerId = v;
    }
    int32_t NInterval() const {
        return m_nInterval;
    }
    void SetNInterval(int32_t v) {
        m_nInterval = v;
    }
    uint64_t UnNextTick() const {
        return m_unNextTick;
    }
    void SetUnNextTick(uint64_t v) {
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
