#pragma once
// Engine-internal: delayed and repeating calls of behaviours, in game time.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"

namespace engine {

class InvokeScheduler {
public:
    // period < 0: once.
    static InvokeHandle Add(Behaviour& owner, std::function<void()> fn, std::string method, float delay,
                            float period);
    static void Cancel(InvokeHandle h);
    static void CancelAll(Behaviour& owner);
    static void CancelMethod(Behaviour& owner, std::string_view method);
    static bool IsInvoking(const Behaviour& owner);
    static bool IsInvoking(InvokeHandle h);
    static bool IsInvoking(const Behaviour& owner, std::string_view method);
    static void RunPhase();
    static void Clear();

private:
    struct Entry {
        uint32_t id = 0;
        Behaviour* owner = nullptr;
        std::function<void()> fn;
        std::string method;
        double due = 0;
        double period = -1;
        bool live = false;
    };
    static void Kill(Entry& e);

    // A deque keeps entries in place while a call adds new ones. Only the first count_ slots
    // are in use; compaction moves the live ones forward in order and leaves the slots behind
    // them (cleared) for later adds, so a warm scheduler allocates nothing.
    static inline std::deque<Entry> entries_;
    static inline size_t count_ = 0;
    static inline uint32_t nextId_ = 1;
    static inline size_t dead_ = 0;
    static inline int running_ = 0;
};

}  // namespace engine
