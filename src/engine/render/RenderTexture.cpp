/*
 * Models render textures by size and state, without pixels, and keeps a pool of temporary ones.
 * GetTemporary takes an idle match or adds a new texture, and ReleaseTemporary marks it idle
 * again.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {
std::vector<std::shared_ptr<RenderTexture>>& Pool() {
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}
// Larger sizes are refused: no screen of a phone needs them, and a bad size must not
// allocate without bound when pixels are one day kept.
constexpr int kMaxSide = 8192;
}  // namespace

// Sides are forced into 1 to 8192: 0 becomes 1, 10000 becomes 8192.
RenderTexture::RenderTexture(int width, int height, int depth, std::string name)
    : Asset(std::move(name), AssetKind::Texture),
      width_(std::clamp(width, 1, kMaxSide)),
      height_(std::clamp(height, 1, kMaxSide)),
      depth_(depth) {}

// Only sets the flag, so it cannot fail.
bool RenderTexture::Create() {
    created_ = true;
    return true;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
    // Clamped before the search because stored sizes are clamped; a request for 10000 would
    // otherwise never match its 8192 entry and the pool would grow each time.
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    for (auto& rt : Pool()) {
        if (!rt->taken_ && rt->width_ == width && rt->height_ == height && rt->depth_ == depth) {
            rt->taken_ = true;
            // Undoes a filter mode the previous user may have set.
            rt->filterMode = FilterMode::Bilinear;
            return rt;
        }
    }
    auto rt = std::make_shared<RenderTexture>(width, height, depth,
                                              "TempBuffer " + std::to_string(width) + "x" + std::to_string(height));
    rt->temporary_ = true;
    rt->taken_ = true;
    rt->created_ = true;
    Pool().push_back(rt);
    return rt;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt) {
    if (!rt) return;
    // Catches a texture made outside the pool as well as a second release of the same one.
    if (!rt->temporary_ || !rt->taken_) {
        LogErrorF("ReleaseTemporary: \"{}\" is not a taken temporary texture", rt->name());
        return;
    }
    // The texture stays in the pool for the next request of the same size and depth.
    rt->taken_ = false;
}

int RenderTexture::temporariesInUse() {
    return int(std::count_if(Pool().begin(), Pool().end(), [](const auto& rt) { return rt->taken_; }));
}

void RenderTexture::ReleaseAllTemporaries() {
    // Drops idle textures only; taken ones remain pooled and counted.
    std::erase_if(Pool(), [](const auto& rt) { return !rt->taken_; });
}

}  // namespace engine
