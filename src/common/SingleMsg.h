#pragma once
// The UI message that carries only its id, pooled like the holders with values.
#include <cstdint>

#include "common/CorvEventFrame/PooledMsg.h"

class SingleMsg : public CorvEventFrame::PooledMsg<SingleMsg> {
    using Base = CorvEventFrame::PooledMsg<SingleMsg>;
    friend Base;

public:
    SingleMsg() = default;
    explicit SingleMsg(uint16_t tmpMsgId) : Base(tmpMsgId) {}

    void ChangeMsg(uint16_t msg) { msgId = msg; }
    static SingleMsg* Allocate(uint16_t tmpMsgId) {
        SingleMsg* m = Base::Take();
        m->msgId = tmpMsgId;
        return m;
    }

private:
    void ResetValues() {}
};
