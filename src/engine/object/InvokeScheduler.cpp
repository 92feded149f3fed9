/*
 * Keeps delayed and repeating calls in a deque: Add fills the next slot, cancelling only marks an
 * entry dead, and RunPhase fires what is due and compacts once enough entries have died. Each
 * owner's invokeCount_ must equal its number of live entries, because the lookups by owner trust a
 * zero there and skip the search.
 */
#include "engine/object/InvokeScheduler.h"

#include "engine/Clock.h"
#include "engine/object/ObjectLifecycle.h"

namespace engine {

namespace {
constexpr size_t kEntryRoom = 256;
}  // namespace

InvokeHandle InvokeScheduler::Add(Behaviour& owner, std::function<void()> fn, std::string method, float delay,
                                  float period) {
    // Room for many pending calls at once from the first one: a crowd's blinks and delays
    // reuse it instead of adding blocks as their number reaches a new height.
    if (entries_.empty()) entries_.resize(kEntryRoom);
    // Past the prepared room the deque grows by one slot; below it, a cleared slot is filled
    // again, so every field has to be set here.
    if (count_ == entries_.size()) entries_.emplace_back();
    Entry& e = entries_[count_++];
    e.id = nextId_++;
    // Zero is skipped when the counter wraps, as it is the id of an unused Entry.
    if (nextId_ == 0) nextId_ = 1;
    e.owner = &owner;
    e.fn = std::move(fn);
    e.method = std::move(method);
    // Due times are absolute: a delay of 2.5 at time 10 gives 12.5, and a negative delay counts as
    // 0.
    e.due = Time().timeAsDouble() + (delay > 0 ? delay : 0);
    e.period = period;
    e.live = true;
    ++owner.invokeCount_;
    return InvokeHandle{e.id};
}

void InvokeScheduler::Kill(Entry& e) {
    // A second kill must not lower invokeCount_ or raise dead_ again. The slot stays where it is,
    // since RunPhase may be walking the deque by index.
    if (!e.live) return;
    e.live = false;
    if (e.owner) --e.owner->invokeCount_;
    e.owner = nullptr;
    ++dead_;
}

void InvokeScheduler::Cancel(InvokeHandle h) {
    for (size_t i = 0; i < count_; ++i)
        if (Entry& e = entries_[i]; e.live && e.id == h.id) Kill(e);
}

void InvokeScheduler::CancelAll(Behaviour& owner) {
    if (owner.invokeCount_ == 0) return;
    for (size_t i = 0; i < count_; ++i)
        if (Entry& e = entries_[i]; e.live && e.owner == &owner) Kill(e);
}

void InvokeScheduler::CancelMethod(Behaviour& owner, std::string_view method) {
    if (owner.invokeCount_ == 0) return;
    for (size_t i = 0; i < count_; ++i)
        if (Entry& e = entries_[i]; e.live && e.owner == &owner && !e.method.empty() && e.method == method) Kill(e);
}

bool InvokeScheduler::IsInvoking(const Behaviour& owner) { return owner.invokeCount_ > 0; }

bool InvokeScheduler::IsInvoking(InvokeHandle h) {
    for (size_t i = 0; i < count_; ++i)
        if (Entry& e = entries_[i]; e.live && e.id == h.id) return true;
    return false;
}

bool InvokeScheduler::IsInvoking(const Behaviour& owner, std::string_view method) {
    if (owner.invokeCount_ == 0) return false;
    for (size_t i = 0; i < count_; ++i)
        if (Entry& e = entries_[i]; e.live && e.owner == &owner && e.method == method) return true;
    return false;
}

void InvokeScheduler::RunPhase() {
    double now = Time().timeAsDouble();
    ++running_;
    // Calls added by a callback lie beyond n and wait for the next phase, even with no delay.
    const size_t n = count_;
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        // The small tolerance lets a call fire when rounding puts its due time a hair after now.
        if (!e.live || e.due > now + 1e-9) continue;
        Behaviour* owner = e.owner;
        bool once = e.period < 0;
        if (once) {
            // Keep the callable alive through the call; the entry is dead from now on.
            std::function<void()> fn = std::move(e.fn);
            std::string method = std::move(e.method);
            // Dead before the call, so the callback can schedule itself anew and is not counted as
            // pending. Kill clears e.owner, which is why owner was copied first.
            Kill(e);
            ObjectLifecycle::Guard("Invoke", *owner, [&] {
                if (fn)
                    fn();
                else
                    owner->CallMethod(method);
            });
        } else {
            // Counting from the old due time keeps the rhythm: due 1.0, period 0.5, run at 1.2
            // gives 1.5. Run at 3.2, 1.5 is already past, so the missed calls are dropped and the
            // next is due at 3.7. A period of 0 fires in every phase.
            e.due += e.period > 0 ? e.period : 0;
            if (e.due <= now) e.due = now + (e.period > 0 ? e.period : 0);
            ObjectLifecycle::Guard("InvokeRepeating", *owner, [&] {
                if (e.fn)
                    e.fn();
                else
                    owner->CallMethod(e.method);
            });
        }
    }
    --running_;
    // Only the outermost phase may move entries, since an outer loop still holds indexes and
    // references. Half must be dead: with 10 slots in use, 5 dead compact and 4 wait.
    if (running_ == 0 && dead_ > 0 && dead_ * 2 >= count_) {
        size_t keep = 0;
        for (size_t i = 0; i < count_; ++i) {
            if (!entries_[i].live) continue;
            if (keep != i) entries_[keep] = std::move(entries_[i]);
            ++keep;
        }
        // What a dead call held goes now, as it did when the queue was rebuilt; the room stays.
        for (size_t i = keep; i < count_; ++i) {
            Entry& e = entries_[i];
            e.fn = nullptr;
            e.method.clear();
            e.owner = nullptr;
            e.live = false;
        }
        count_ = keep;
        dead_ = 0;
    }
}

void InvokeScheduler::Clear() {
    // Owners outlive the queue here, so their counts are given back before the entries go.
    for (size_t i = 0; i < count_; ++i)
        if (Entry& e = entries_[i]; e.live && e.owner) --e.owner->invokeCount_;
    entries_.clear();
    count_ = 0;
    dead_ = 0;
}

}  // namespace engine
