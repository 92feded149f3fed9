/*
 * Announces a memory release: it frees the temporary render textures, then calls the registered
 * listeners, and returns an operation that is already complete. GC::Collect just adds to a
 * counter.
 */
#include "engine/asset/Resources.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
struct State {
    std::vector<std::pair<int, std::function<void()>>> listeners;
    int nextId = 1;
    int unloads = 0;
    int collects = 0;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    ++S().unloads;
    RenderTexture::ReleaseAllTemporaries();
    // Running over a copy lets a listener add or remove listeners; one removed during the pass
    // still runs in it.
    auto copy = S().listeners;
    for (auto& [id, l] : copy) {
        try {
            l();
        } catch (const std::exception& e) {
            LogErrorF("exception in an unload-unused-assets listener: {}", e.what());
        }
    }
    auto op = std::make_shared<AsyncOperation>();
    op->Complete();
    return op;
}

int Resources::unloadCount() { return S().unloads; }

int Resources::AddUnloadListener(std::function<void()> listener) {
    // Ids start at 1, so 0 means nothing was registered, and removing 0 has no effect.
    if (!listener) return 0;
    S().listeners.emplace_back(S().nextId, std::move(listener));
    return S().nextId++;
}

void Resources::RemoveUnloadListener(int id) {
    std::erase_if(S().listeners, [id](const auto& p) { return p.first == id; });
}

void GC::Collect() { ++S().collects; }
int GC::collectCount() { return S().collects; }

}  // namespace engine
