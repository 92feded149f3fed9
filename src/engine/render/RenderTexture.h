#pragma once
// A texture a camera renders into: size, depth-buffer bits, filtering and wrapping. Nothing
// is drawn; cameras and blits record what went where. Temporaries come from a pool
// (GetTemporary) and go back to it (ReleaseTemporary) so effects can take them every frame.
#include <memory>
#include <string>

#include "engine/asset/Asset.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

class RenderTexture : public Asset {
public:
    RenderTexture(int width, int height, int depth = 0, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    bool isTemporary() const { return temporary_; }

    bool IsCreated() const { return created_; }
    bool Create();
    void Release() { created_ = false; }

    // A texture of that size and depth from the pool (a new one when none is free); sizes
    // below 1 become 1.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0);
    // Back to the pool; a texture that is not a taken temporary is refused (logged).
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt);
    // Temporaries taken and not released.
    static int temporariesInUse();
    // Empties the pool (tests, unloading unused assets).
    static void ReleaseAllTemporaries();

private:
    int width_, height_, depth_;
    bool created_ = false;
    bool temporary_ = false;
    bool taken_ = false;
};

}  // namespace engine
