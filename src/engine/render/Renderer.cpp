/*
 * Keeps a list of the living renderers and, for each renderer, material slots that start out
 * shared and become its own copies on request. Ownership goes by material instance id, not by
 * slot, so putting a shared material back into a slot makes that slot shared again with no flag to
 * clear. The shared getters read the same slots, so after materials() has run they return the
 * copies.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

// Renderer names this struct a friend, which lets the type registration take pointers to its
// private members.
struct RendererFields {
    static auto Enabled() { return &Renderer::enabled_; }
    static auto Shared() { return &Renderer::sharedMaterials_; }
};

CORV_TYPE(Renderer, Component, Field("enabled", RendererFields::Enabled()),
          Field("sharedMaterials", RendererFields::Shared()), Field("sortingOrder", &Renderer::sortingOrder),
          Field("sortingLayerID", &Renderer::sortingLayerID), Field("sortingLayerName", &Renderer::sortingLayerName),
          Field("shadowCastingMode", &Renderer::shadowCastingMode), Field("receiveShadows", &Renderer::receiveShadows));

namespace {
std::vector<Renderer*>& Live() {
    static std::vector<Renderer*> all;
    return all;
}
}  // namespace

Renderer::Renderer() {
    listed_ = Live().size();
    Live().push_back(this);
}

Renderer::~Renderer() {
    auto& all = Live();
    if (listed_ < all.size() && all[listed_] == this) {
        // The last renderer moves into the freed place and learns its new index, so removal takes
        // constant time but changes the order. Destroying A in [A, B, C] leaves [C, B], with C's
        // listed_ now 0.
        all[listed_] = all.back();
        all[listed_]->listed_ = listed_;
        all.pop_back();
    }
}

const std::vector<Renderer*>& Renderer::All() { return Live(); }

bool Renderer::isVisible() const { return enabled_ && owner() && owner()->activeInHierarchy(); }

void Renderer::SetSharedMaterials(MaterialList m) { sharedMaterials_ = std::move(m); }

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials_.empty())
        sharedMaterials_.push_back(std::move(m));
    else
        sharedMaterials_.front() = std::move(m);
}

bool Renderer::OwnsMaterial(size_t i) const {
    if (i >= sharedMaterials_.size() || !sharedMaterials_[i]) return false;
    return std::find(ownIds_.begin(), ownIds_.end(), sharedMaterials_[i]->GetInstanceID()) != ownIds_.end();
}

const MaterialList& Renderer::materials() {
    for (size_t i = 0; i < sharedMaterials_.size(); ++i) {
        // Empty slots stay null. Two slots holding the same shared material get separate copies,
        // because only the copy's id is recorded, not the source's.
        if (!sharedMaterials_[i] || OwnsMaterial(i)) continue;
        auto copy = Material::CopyOf(*sharedMaterials_[i]);
        copy->SetName(sharedMaterials_[i]->name() + " (Instance)");
        ownIds_.push_back(copy->GetInstanceID());
        sharedMaterials_[i] = std::move(copy);
    }
    return sharedMaterials_;
}

void Renderer::SetMaterials(MaterialList m) {
    sharedMaterials_ = std::move(m);
    for (auto& x : sharedMaterials_)
        if (x) ownIds_.push_back(x->GetInstanceID());
}

std::shared_ptr<Material> Renderer::material() {
    if (sharedMaterials_.empty()) return nullptr;
    return materials().front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    // The id is read first, since the move on the next line leaves m null.
    if (m) ownIds_.push_back(m->GetInstanceID());
    SetSharedMaterial(std::move(m));
}

float Renderer::DrawnFloat(int id, size_t i) const {
    // Has is asked rather than comparing the value with 0, so a 0 set in the block still wins over
    // the material.
    if (block_.values.Has(id)) return block_.values.GetFloat(id);
    if (i < sharedMaterials_.size() && sharedMaterials_[i]) return sharedMaterials_[i]->GetFloat(id);
    return 0;
}

}  // namespace engine
