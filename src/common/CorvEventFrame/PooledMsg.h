#pragma once
// The pool shared by every holder type of UI messages (one pool per holder type, made on the
// first Allocate or Release with 5 holders and growing by 2). Main thread only.
#include <cstdint>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/ObjectPool.h"
#include "engine/Log.h"

namespace CorvEventFrame {

template <class Derived>
class PooledMsg : public MsgBase {
public:
    using MsgBase::MsgBase;

    static common::ObjectPool<Derived>& sPool() {
        static common::ObjectPool<Derived> pool(5, 2);
        return pool;
    }

    // Resets the holder (id 0, values at their defaults) and gives it back once. A holder
    // that is already back is refused, so two senders never share one holder.
    static void Release(Derived* rInstance) {
        if (!rInstance) return;
        if (rInstance->inPool_) {
            engine::LogError("UI message holder released twice; the second release is ignored");
            return;
        }
        rInstance->msgId = 0;
        rInstance->ResetValues();
        if (sPool().GiveBack(rInstance)) rInstance->inPool_ = true;
    }

protected:
    static Derived* Take() {
        Derived* d = sPool().Take();
        d->inPool_ = false;
        return d;
    }

private:
    bool inPool_ = false;  // set while the holder waits in its pool after a Release
};

}  // namespace CorvEventFrame
