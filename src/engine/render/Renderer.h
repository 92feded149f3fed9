#pragma once
// Base of the renderers: the materials an object is drawn with (shared ones, or the
// renderer's own copies made on first request), sorting order and layer, a property block,
// shadow flags and the enabled switch. Nothing is drawn; the state is kept and reported.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

// A renderer's material slots, in recycled room: every renderer of a model built reads them.
using MaterialList = std::vector<std::shared_ptr<Material>, Recycling<std::shared_ptr<Material>>>;

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    // Every renderer alive, in no set order (cameras walk these instead of the scene). A
    // renderer leaves the list in its destructor.
    static const std::vector<Renderer*>& All();

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    // Enabled on an active object.
    bool isVisible() const;

    const MaterialList& sharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(MaterialList m);
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);

    // The renderer's own materials: each shared one is copied as "<name> (Instance)" the first
    // time, later calls return the same copies. Setting them uses the given materials as own.
    const MaterialList& materials();
    void SetMaterials(MaterialList m);
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m);
    // Whether slot i holds a copy owned by this renderer.
    bool OwnsMaterial(size_t i) const;

    int sortingOrder = 0;
    int sortingLayerID = 0;
    std::string sortingLayerName = "Default";
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    // A float as drawn: the property block over the material of slot i.
    float DrawnFloat(int id, size_t i = 0) const;

private:
    friend struct RendererFields;
    bool enabled_ = true;
    size_t listed_ = 0;  // its place in All()
    MaterialList sharedMaterials_;
    std::vector<int> ownIds_;  // instance ids of the copies this renderer made or was given
    MaterialPropertyBlock block_;
};

}  // namespace engine
