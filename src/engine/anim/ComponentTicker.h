#pragma once
// The live components of one kind that a frame phase drives (animators, timelines, trigger
// volumes). The phase hook exists only while the list has members, so an engine reset (which
// drops hooks after destroying every object) leaves nothing stale behind.
#include <algorithm>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Runtime.h"

namespace engine {

template <class T>
class ComponentTicker {
public:
    ComponentTicker(FramePhase phase, void (*tick)()) : phase_(phase), tick_(tick) {}

    void Add(T* c) {
        ids_.push_back(c->objectId());
        if (hook_ == 0) hook_ = Runtime::AddFrameHook(phase_, tick_);
    }
    void Remove(T* c) {
        ObjectId id = c->objectId();
        auto it = std::find(ids_.begin(), ids_.end(), id);
        if (it != ids_.end()) ids_.erase(it);
        if (ids_.empty() && hook_ != 0) {
            Runtime::RemoveFrameHook(hook_);
            hook_ = 0;
        }
    }
    // Handles of the members, in creation order; a member destroyed while the caller walks
    // them tests absent.
    std::vector<Ref<T>> Snapshot() const {
        std::vector<Ref<T>> out;
        out.reserve(ids_.size());
        for (ObjectId id : ids_) out.push_back(Ref<T>(id));
        return out;
    }
    // Calls f on every live member in creation order, without copying the list; f must not
    // create or destroy members (queries only).
    template <class F>
    void ForEach(F&& f) const {
        for (ObjectId id : ids_)
            if (T* c = Ref<T>(id).get()) f(*c);
    }
    size_t size() const { return ids_.size(); }

private:
    FramePhase phase_;
    void (*tick_)();
    std::vector<ObjectId> ids_;
    int hook_ = 0;
};

}  // namespace engine
