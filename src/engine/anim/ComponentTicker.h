#pragma once
// The live components of one kind that a frame phase drives (animators, timelines, trigger
// volumes). The phase hook exists only while the list has members, so an engine reset (which
// drops hooks after destroying every object) leaves nothing stale behind.
#include <algorithm>
#include <utility>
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
    // Handles of the members, in creation order, for a caller that walks them while members
    // come and go: a member destroyed meanwhile tests absent. The list's room is kept between
    // walks, so that a steady tick allocates nothing (a walk inside a walk gets room of its own).
    class Handles {
    public:
        explicit Handles(const ComponentTicker& t) : t_(t), refs_(std::move(t.spare_)) {
            refs_.clear();
            // Room with a margin, so that a few members more than the last walk saw need no new room.
            if (refs_.capacity() < t.ids_.size()) refs_.reserve(t.ids_.size() + t.ids_.size() / 2 + 4);
            for (ObjectId id : t.ids_) refs_.push_back(Ref<T>(id));
        }
        ~Handles() {
            refs_.clear();
            if (refs_.capacity() > t_.spare_.capacity()) t_.spare_ = std::move(refs_);
        }
        Handles(const Handles&) = delete;
        Handles& operator=(const Handles&) = delete;
        auto begin() { return refs_.begin(); }
        auto end() { return refs_.end(); }
        size_t size() const { return refs_.size(); }

    private:
        const ComponentTicker& t_;
        std::vector<Ref<T>> refs_;
    };
    Handles Snapshot() const { return Handles(*this); }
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
    mutable std::vector<Ref<T>> spare_;
    int hook_ = 0;
};

}  // namespace engine
