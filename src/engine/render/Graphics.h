#pragma once
// Drawing calls of image effects, recorded instead of drawn: a blit copies a source texture
// into a destination (none: the screen) through a material's pass. The camera rendering at
// the time keeps the record of its frame (Camera::lastBlits).
#include <memory>
#include <string>

namespace engine {

class Material;
class RenderTexture;

struct BlitRecord {
    std::string source;       // texture name, "" for none
    std::string destination;  // "screen" when drawn to the screen
    std::string material;     // "" for a plain copy
    int pass = -1;            // -1: every pass
};

class Graphics {
public:
    static void Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
                     const std::shared_ptr<Material>& material = nullptr, int pass = -1);
    // Blits made while no camera renders (tests read them).
    static int blitsOutsideRender();
};

}  // namespace engine
