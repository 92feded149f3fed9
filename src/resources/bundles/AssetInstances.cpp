/*
 * Compiles template assets on first use and makes game objects from the compiled form.
 * InstantiateAsset goes through CompiledTemplate, whose function-level cache lets later objects of
 * the same asset skip the parsing.
 */
#include "resources/bundles/AssetInstances.h"

#include <unordered_map>

#include "engine/object/GameObject.h"
#include "engine/template/Template.h"

namespace AssetBundles {

std::shared_ptr<const engine::Template> CompiledTemplate(const engine::AssetPtr& asset) {
    // Tested before the cache, so an unloaded asset gives null even if its template was compiled
    // earlier.
    if (!asset || asset->isUnloaded()) return {};
    if (asset->kind() != engine::AssetKind::Template) return {};
    // The weak owner lets the cache recognise an asset without keeping it alive.
    struct Compiled {
        std::weak_ptr<engine::Asset> owner;
        std::shared_ptr<const engine::Template> tmpl;
    };
    static std::unordered_map<const engine::Asset*, Compiled> cache;
    auto& slot = cache[asset.get()];
    // The key is a bare address, which a new asset may reuse after the old one dies; the owner
    // check then forces a new parse. A null template is parsed again on the next call.
    if (slot.owner.lock() != asset || !slot.tmpl) {
        const auto& b = asset->bytes();
        slot.owner = asset;
        slot.tmpl = engine::Template::Parse(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()),
                                            asset->name());
    }
    return slot.tmpl;
}

engine::Ref<engine::GameObject> InstantiateAsset(const engine::AssetPtr& asset, engine::Ref<engine::Transform> parent) {
    const std::shared_ptr<const engine::Template> tmpl = CompiledTemplate(asset);
    if (!tmpl) return {};
    return tmpl->Instantiate(parent);
}

}  // namespace AssetBundles
