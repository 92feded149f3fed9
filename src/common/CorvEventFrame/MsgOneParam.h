#pragma once
// A UI message with 1 value. Take one with Allocate, send it, give it back once with
// Release after the last send; receivers read the values only while they handle it.
#include <cstdint>
#include <utility>

#include "common/CorvEventFrame/PooledMsg.h"

template <class T1>
class MsgOneParam : public CorvEventFrame::PooledMsg<MsgOneParam<T1>> {
    using Base = CorvEventFrame::PooledMsg<MsgOneParam<T1>>;
    friend Base;

public:
    MsgOneParam() = default;
    explicit MsgOneParam(uint16_t tmpMsgId) : Base(tmpMsgId) {}
    MsgOneParam(uint16_t tmpMsgId, T1 tmpData) : Base(tmpMsgId) {
        Set(tmpMsgId, std::move(tmpData));
    }

    const T1& Data() const { return _data; }
    void SetData(T1 v) { _data = std::move(v); }

    // New id and values in place; the pool is not touched.
    void ChangeMsg(uint16_t msg, T1 tmpData) { Set(msg, std::move(tmpData)); }

    static MsgOneParam* Allocate(uint16_t msg, T1 tmpData) {
        MsgOneParam* h = Base::Take();
        h->Set(msg, std::move(tmpData));
        return h;
    }

    T1 _data{};

private:
    void Set(uint16_t msg, T1 tmpData) {
        this->msgId = msg;
        _data = std::move(tmpData);
    }
    void ResetValues() {
        _data = T1{};
    }
};
