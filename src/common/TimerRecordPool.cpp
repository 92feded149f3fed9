#include "common/TimerRecordPool.h"

#include <mutex>

namespace Tavik::Util::timer_pool {
namespace {

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex lock;
    FreeBlock* head = nullptr;
    std::size_t count = 0;
};

Pool& ThePool() {
    // Never destroyed: records may be dropped by statics torn down after this file's.
    static Pool* p = new Pool;
    return *p;
}

}  // namespace

void* Take(std::size_t bytes) {
    if (bytes > kBlock) return ::operator new(bytes);
    Pool& p = ThePool();
    {
        std::lock_guard lk(p.lock);
        if (FreeBlock* b = p.head) {
            p.head = b->next;
            --p.count;
            return b;
        }
    }
    return ::operator new(kBlock);
}

void Give(void* ptr, std::size_t bytes) noexcept {
    if (!ptr) return;
    if (bytes > kBlock) {
        ::operator delete(ptr);
        return;
    }
    Pool& p = ThePool();
    {
        std::lock_guard lk(p.lock);
        if (p.count < kKeep) {
            auto* b = static_cast<FreeBlock*>(ptr);
            b->next = p.head;
            p.head = b;
            ++p.count;
            return;
        }
    }
    ::operator delete(ptr);
}

std::size_t FreeCount() {
    Pool& p = ThePool();
    std::lock_guard lk(p.lock);
    return p.count;
}

}  // namespace Tavik::Util::timer_pool
