/*
 * Runs toolkit callbacks and keeps their lists. The list form of Execute calls the valid entries
 * one by one through the member form, while Add and Remove rest on operator==, which thereby
 * decides what is a duplicate and which entry a one-shot removal hits. The codec at the end
 * carries only target, method and oneShot, so a bound function is lost when an entry is written.
 */
#include "uikit/EventDelegate.h"

#include "engine/Log.h"

uint64_t EventDelegate::NextSerial() {
    static uint64_t next = 0;
    // Counting starts at 1, which leaves 0 to entries without a bound function.
    return ++next;
}

bool EventDelegate::isValid() const {
    if (callback_) return true;
    return target && !methodName.empty();
}

// True means there was something to call, not that it worked: an unregistered method is logged and
// still gives true.
bool EventDelegate::Execute() const {
    if (callback_) {
        callback_();
        return true;
    }
    if (!target || methodName.empty()) return false;
    if (!target->CallMethod(methodName))
        engine::LogErrorF("callback {}.{} is not a registered method", target->GetTypeName(), methodName);
    return true;
}

// A bound entry never equals a named one. Two functions bound without owner and key get serials 1
// and 2 and differ, while a copy of the first keeps 1 and matches it. Once an owner is given the
// serial is ignored, so two entries with the same owner and no key are equal and Add drops the
// second.
bool EventDelegate::operator==(const EventDelegate& o) const {
    if (callback_ || o.callback_) {
        if (!callback_ || !o.callback_) return false;
        if (!owner_ && key_.empty()) return serial_ == o.serial_;
        return owner_ == o.owner_ && key_ == o.key_;
    }
    return target == o.target && methodName == o.methodName;
}

void EventDelegate::Execute(std::vector<EventDelegate>& list) {
    // Callbacks may change the list: run a copy, then drop the one-shot entries that ran.
    std::vector<EventDelegate> copy = list;
    for (const EventDelegate& d : copy) {
        if (!d.isValid()) continue;
        try {
            d.Execute();
        } catch (const std::exception& e) {
            engine::LogErrorF("exception in UI callback: {}", e.what());
        }
        // This stands outside the try, so a one-shot entry that threw a std::exception is removed
        // as well.
        if (d.oneShot) Remove(list, d);
    }
}

bool EventDelegate::IsValid(const std::vector<EventDelegate>& list) {
    for (const auto& d : list)
        if (d.isValid()) return true;
    return false;
}

void EventDelegate::Set(std::vector<EventDelegate>& list, EventDelegate d) {
    list.clear();
    list.push_back(std::move(d));
}

void EventDelegate::Add(std::vector<EventDelegate>& list, EventDelegate d, bool oneShot) {
    for (const auto& e : list)
        if (e == d) return;
    d.oneShot = oneShot;
    list.push_back(std::move(d));
}

bool EventDelegate::Remove(std::vector<EventDelegate>& list, const EventDelegate& d) {
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i] == d) {
            list.erase(list.begin() + long(i));
            return true;
        }
    }
    return false;
}

bool engine::FieldCodec<EventDelegate>::Read(const FieldValue& v, EventDelegate& out, FieldContext& ctx) {
    if (v.kind == FieldValue::Kind::Null) {
        out = EventDelegate();
        return true;
    }
    if (v.kind != FieldValue::Kind::Map) return detail::FieldTypeError(ctx, "callback", v);
    // Read into a local first, so a failure halfway leaves out unchanged. Absent keys keep their
    // defaults.
    EventDelegate d;
    if (const FieldValue* t = v.Find("target"))
        if (!FieldCodec<Ref<Behaviour>>::Read(*t, d.target, ctx)) return false;
    if (const FieldValue* m = v.Find("method"))
        if (!FieldCodec<std::string>::Read(*m, d.methodName, ctx)) return false;
    if (const FieldValue* o = v.Find("oneShot"))
        if (!FieldCodec<bool>::Read(*o, d.oneShot, ctx)) return false;
    out = std::move(d);
    return true;
}

engine::FieldValue engine::FieldCodec<EventDelegate>::Write(const EventDelegate& d) {
    FieldValue x;
    x.kind = FieldValue::Kind::Map;
    x.map.emplace_back("target", FieldCodec<Ref<Behaviour>>::Write(d.target));
    x.map.emplace_back("method", FieldValue::String(d.methodName));
    x.map.emplace_back("oneShot", FieldValue::Bool(d.oneShot));
    return x;
}
