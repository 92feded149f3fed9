#pragma once
// A UI message with 3 values. Take one with Allocate, send it, give it back once with
// Release after the last send; receivers read the values only while they handle it.
#include <cstdint>
#include <utility>

#include "common/CorvEventFrame/PooledMsg.h"

template <class T1, class T2, class T3>
class MsgThreeParam : public CorvEventFrame::PooledMsg<MsgThreeParam<T1, T2, T3>> {
    using Base = CorvEventFrame::PooledMsg<MsgThreeParam<T1, T2, T3>>;
    friend Base;

public:
    MsgThreeParam() = default;
    MsgThreeParam(uint16_t tmpMsgId, T1 tmpData, T2 tmpTwo, T3 tmpThr) : Base(tmpMsgId) {
        Set(tmpMsgId, std::move(tmpData), std::move(tmpTwo), std::move(tmpThr));
    }

    const T1& Data() const { return data; }
    void SetData(T1 v) { data = std::move(v); }
    const T2& DataTwo() const { return dataTwo; }
    void SetDataTwo(T2 v) { dataTwo = std::move(v); }
    const T3& DataThree() const { return dataThree; }
    void SetDataThree(T3 v) { dataThree = std::move(v); }

    // New id and values in place; the pool is not touched.
    void ChangeMsg(uint16_t msg, T1 tmpData, T2 tmpTwo, T3 tmpThr) { Set(msg, std::move(tmpData), std::move(tmpTwo), std::move(tmpThr)); }

    static MsgThreeParam* Allocate(uint16_t msg, T1 tmpData, T2 tmpTwo, T3 tmpThr) {
        MsgThreeParam* h = Base::Take();
        h->Set(msg, std::move(tmpData), std::move(tmpTwo), std::move(tmpThr));
        return h;
    }

    T1 data{};
    T2 dataTwo{};
    T3 dataThree{};

private:
    void Set(uint16_t msg, T1 tmpData, T2 tmpTwo, T3 tmpThr) {
        this->msgId = msg;
        data = std::move(tmpData);
        dataTwo = std::move(tmpTwo);
        dataThree = std::move(tmpThr);
    }
    void ResetValues() {
        data = T1{};
        dataTwo = T2{};
        dataThree = T3{};
    }
};
