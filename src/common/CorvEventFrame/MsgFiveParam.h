/*
 * Defines a pooled message whose five value types are template arguments. The filling constructor,
 * ChangeMsg and Allocate all go through Set, which replaces the id and the five values together,
 * while the single setters leave the id alone.
 */
#pragma once
// A UI message with 5 values. Take one with Allocate, send it, give it back once with
// Release after the last send; receivers read the values only while they handle it.
#include <cstdint>
#include <utility>

#include "common/CorvEventFrame/PooledMsg.h"

template <class T1, class T2, class T3, class T4, class T5>
class MsgFiveParam : public CorvEventFrame::PooledMsg<MsgFiveParam<T1, T2, T3, T4, T5>> {
    using Base = CorvEventFrame::PooledMsg<MsgFiveParam<T1, T2, T3, T4, T5>>;
    // Gives the pool base access to the private members, ResetValues among them.
    friend Base;

public:
    MsgFiveParam() = default;
    MsgFiveParam(uint16_t tmpMsgId, T1 tmpData, T2 tmpTwo, T3 tmpThr, T4 tmpFour, T5 tmpFive) : Base(tmpMsgId) {
        Set(tmpMsgId, std::move(tmpData), std::move(tmpTwo), std::move(tmpThr), std::move(tmpFour), std::move(tmpFive));
    }

    const T1& Data() const { return data; }
    void SetData(T1 v) { data = std::move(v); }
    const T2& DataTwo() const { return dataTwo; }
    void SetDataTwo(T2 v) { dataTwo = std::move(v); }
    const T3& DataThree() const { return dataThree; }
    void SetDataThree(T3 v) { dataThree = std::move(v); }
    const T4& DataFour() const { return dataFour; }
    void SetDataFour(T4 v) { dataFour = std::move(v); }
    const T5& DataFive() const { return dataFive; }
    void SetDataFive(T5 v) { dataFive = std::move(v); }

    // New id and values in place; the pool is not touched.
    void ChangeMsg(uint16_t msg, T1 tmpData, T2 tmpTwo, T3 tmpThr, T4 tmpFour, T5 tmpFive) { Set(msg, std::move(tmpData), std::move(tmpTwo), std::move(tmpThr), std::move(tmpFour), std::move(tmpFive)); }

    static MsgFiveParam* Allocate(uint16_t msg, T1 tmpData, T2 tmpTwo, T3 tmpThr, T4 tmpFour, T5 tmpFive) {
        MsgFiveParam* h = Base::Take();
        // Overwrites the id and all five values, so nothing from an earlier use of the object
        // shows through.
        h->Set(msg, std::move(tmpData), std::move(tmpTwo), std::move(tmpThr), std::move(tmpFour), std::move(tmpFive));
        return h;
    }

    // The braces value-initialize: numbers start at 0 and pointers at null. Each type must be
    // default constructible.
    T1 data{};
    T2 dataTwo{};
    T3 dataThree{};
    T4 dataFour{};
    T5 dataFive{};

private:
    void Set(uint16_t msg, T1 tmpData, T2 tmpTwo, T3 tmpThr, T4 tmpFour, T5 tmpFive) {
        // `this->` is required: the base depends on the template arguments, so a bare msgId would
        // not be looked up there.
        this->msgId = msg;
        data = std::move(tmpData);
        dataTwo = std::move(tmpTwo);
        dataThree = std::move(tmpThr);
        dataFour = std::move(tmpFour);
        dataFive = std::move(tmpFive);
    }
    // Drops what the values own, for example a shared_ptr's reference; msgId stays as it was.
    void ResetValues() {
        data = T1{};
        dataTwo = T2{};
        dataThree = T3{};
        dataFour = T4{};
        dataFive = T5{};
    }
};
