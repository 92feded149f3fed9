#pragma once
// Engine-wide memory release: unloading the assets nothing uses any more and a forced
// collection. Assets are shared and go when their last holder drops them; what stays are the
// engine's own caches (free temporary render textures) and the caches of layers above, which
// register a listener to drop their unused entries on an unload.
#include <functional>
#include <memory>

#include "engine/AsyncOperation.h"

namespace engine {

class Resources {
public:
    // Drops unused cached assets now; the operation is done at once.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    static int unloadCount();
    // Listeners run on each unload in the order added; Add returns an id for Remove.
    static int AddUnloadListener(std::function<void()> listener);
    static void RemoveUnloadListener(int id);
};

// The forced full collection of the managed runtime the game was written for. Memory here is
// released when its last holder lets go, so a collection only runs the unload listeners'
// work that is due and is counted.
class GC {
public:
    static void Collect();
    static int collectCount();
};

}  // namespace engine
