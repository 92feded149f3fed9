#include "engine/object/RuntimeState.h"

#include <vector>

#include "engine/Clock.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/object/Ref.h"

namespace engine {

namespace {
struct PendingDestroy {
    Ref<Object> obj;
    double due;  // game time; < 0 this frame
};
std::vector<PendingDestroy> g_destroys;
}  // namespace

void RuntimeState::AddDeferredDestroy(Object& obj, float delay) {
    g_destroys.push_back({RefOf(obj), delay > 0 ? Time().timeAsDouble() + delay : -1.0});
    if (delay <= 0) ObjectLifecycle::MarkDestroyPending(obj);
}

void RuntimeState::RunDeferredDestroys() {
    double now = Time().timeAsDouble();
    // Destroys requested by OnDestroy hooks are appended and join this pass; entries not yet
    // due are compacted to the front in place.
    size_t keep = 0;
    for (size_t i = 0; i < g_destroys.size(); ++i) {
        PendingDestroy d = g_destroys[i];
        if (d.due >= 0 && d.due > now + 1e-9) {
            g_destroys[keep++] = d;
            continue;
        }
        if (Object* o = d.obj.get()) ObjectLifecycle::DestroyNow(*o);
    }
    g_destroys.resize(keep);
}

void RuntimeState::ClearDeferredDestroys() { g_destroys.clear(); }

}  // namespace engine
