#pragma once
// One entry of a toolkit callback list (button clicks, toggle changes, tween ends, ...).
// Either a bound function or a behaviour plus a method name (the form templates carry, called
// through the type registry). Lists run in the order entries were added; one-shot entries
// are removed after their first call. Entries compare equal by (owner, key) for bound
// functions and by (target, method) for named ones, so a listener made anew from the same
// receiver and operation removes the one added before.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/FieldCodec.h"

class EventDelegate {
public:
    using Callback = std::function<void()>;

    EventDelegate() = default;
    EventDelegate(Callback cb, const void* owner = nullptr, std::string key = {})
        : callback_(std::move(cb)), owner_(owner), key_(std::move(key)), serial_(NextSerial()) {}
    EventDelegate(engine::Ref<engine::Behaviour> target, std::string method)
        : target(target), methodName(std::move(method)) {}

    engine::Ref<engine::Behaviour> target;
    std::string methodName;
    bool oneShot = false;

    bool isValid() const;
    // Calls the entry; false when it has nothing to call.
    bool Execute() const;
    bool operator==(const EventDelegate& o) const;

    static void Execute(std::vector<EventDelegate>& list);
    static bool IsValid(const std::vector<EventDelegate>& list);
    // Replaces the list by one entry.
    static void Set(std::vector<EventDelegate>& list, EventDelegate d);
    // Appends unless an equal entry is there already.
    static void Add(std::vector<EventDelegate>& list, EventDelegate d, bool oneShot = false);
    // Removes the last equal entry; false when there was none.
    static bool Remove(std::vector<EventDelegate>& list, const EventDelegate& d);

private:
    Callback callback_;
    const void* owner_ = nullptr;
    std::string key_;
    // Bound functions without owner and key equal only copies of themselves.
    uint64_t serial_ = 0;
    static uint64_t NextSerial();
};

// Templates carry an entry as {"target": {"ref": "path", "component": "Type"}, "method": "Name"}.
template <>
struct engine::FieldCodec<EventDelegate> {
    static bool Read(const FieldValue& v, EventDelegate& out, FieldContext& ctx);
    static FieldValue Write(const EventDelegate& d);
};
