#pragma once
// UI messages with one to five values (MsgOneParam ... MsgFiveParam). Take one with
// Allocate, send it, give it back once with Release after the last send; receivers read the
// values (Data, DataTwo, ...) only while they handle it. Each holder type has its own pool.
#include <any>
#include <cstdint>
#include <tuple>
#include <vector>
#include <utility>

#include "common/CorvEventFrame/PooledMsg.h"

template <class... T>
class MsgParams : public CorvEventFrame::PooledMsg<MsgParams<T...>> {
    using Base = CorvEventFrame::PooledMsg<MsgParams<T...>>;
    friend Base;
    static constexpr size_t N = sizeof...(T);
    template <size_t I>
    using At = std::tuple_element_t<I, std::tuple<T...>>;

public:
    MsgParams() = default;
    explicit MsgParams(uint16_t tmpMsgId) : Base(tmpMsgId) {}
    MsgParams(uint16_t tmpMsgId, T... values) : Base(tmpMsgId), values_(std::move(values)...) {}

    const At<0>& Data() const { return std::get<0>(values_); }
    const auto& DataTwo() const requires(N >= 2) { return std::get<1>(values_); }
    const auto& DataThree() const requires(N >= 3) { return std::get<2>(values_); }
    const auto& DataFour() const requires(N >= 4) { return std::get<3>(values_); }
    const auto& DataFive() const requires(N >= 5) { return std::get<4>(values_); }
    std::vector<std::any> Values() const override {
        return std::apply([](const T&... v) { return std::vector<std::any>{std::any(v)...}; }, values_);
    }
    template <size_t I>
    void SetValue(At<I> v) {
        std::get<I>(values_) = std::move(v);
    }

    // New id and values in place; the pool is not touched.
    void ChangeMsg(uint16_t msg, T... values) {
        this->msgId = msg;
        values_ = std::tuple<T...>(std::move(values)...);
    }
    static MsgParams* Allocate(uint16_t msg, T... values) {
        MsgParams* h = Base::Take();
        h->ChangeMsg(msg, std::move(values)...);
        return h;
    }

private:
    void ResetValues() { values_ = std::tuple<T...>(); }
    std::tuple<T...> values_;
};

template <class T1>
using MsgOneParam = MsgParams<T1>;
template <class T1, class T2>
using MsgTwoParam = MsgParams<T1, T2>;
template <class T1, class T2, class T3>
using MsgThreeParam = MsgParams<T1, T2, T3>;
template <class T1, class T2, class T3, class T4>
using MsgFourParam = MsgParams<T1, T2, T3, T4>;
template <class T1, class T2, class T3, class T4, class T5>
using MsgFiveParam = MsgParams<T1, T2, T3, T4, T5>;
