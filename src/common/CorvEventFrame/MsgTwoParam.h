#pragma once
// A UI message with 2 values. Take one with Allocate, send it, give it back once with
// Release after the last send; receivers read the values only while they handle it.
#include <cstdint>
#include <utility>

#include "common/CorvEventFrame/PooledMsg.h"

template <class T1, class T2>
class MsgTwoParam : public CorvEventFrame::PooledMsg<MsgTwoParam<T1, T2>> {
    using Base = CorvEventFrame::PooledMsg<MsgTwoParam<T1, T2>>;
    friend Base;

public:
    MsgTwoParam() = default;
    MsgTwoParam(uint16_t tmpMsgId, T1 tmpData, T2 tmpTwo) : Base(tmpMsgId) {
        Set(tmpMsgId, std::move(tmpData), std::move(tmpTwo));
    }

    const T1& Data() const { return data; }
    void SetData(T1 v) { data = std::move(v); }
    const T2& DataTwo() const { return dataTwo; }
    void SetDataTwo(T2 v) { dataTwo = std::move(v); }

    // New id and values in place; the pool is not touched.
    void ChangeMsg(uint16_t msg, T1 tmpData, T2 tmpTwo) { Set(msg, std::move(tmpData), std::move(tmpTwo)); }

    static MsgTwoParam* Allocate(uint16_t msg, T1 tmpData, T2 tmpTwo) {
        MsgTwoParam* h = Base::Take();
        h->Set(msg, std::move(tmpData), std::move(tmpTwo));
        return h;
    }

    T1 data{};
    T2 dataTwo{};

private:
    void Set(uint16_t msg, T1 tmpData, T2 tmpTwo) {
        this->msgId = msg;
        data = std::move(tmpData);
        dataTwo = std::move(tmpTwo);
    }
    void ResetValues() {
        data = T1{};
        dataTwo = T2{};
    }
};
