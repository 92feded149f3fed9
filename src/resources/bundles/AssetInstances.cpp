#include "resources/bundles/AssetInstances.h"

#include <unordered_map>

#include "engine/object/GameObject.h"
#include "engine/template/Template.h"

namespace AssetBundles {

engine::Ref<engine::GameObject> InstantiateAsset(const engine::AssetPtr& asset, engine::Ref<engine::Transform> parent) {
    if (!asset || asset->isUnloaded()) return {};
    if (asset->kind() != engine::AssetKind::Template) return {};
    struct Compiled {
        std::weak_ptr<engine::Asset> owner;
        std::shared_ptr<const engine::Template> tmpl;
    };
    static std::unordered_map<const engine::Asset*, Compiled> cache;
    auto& slot = cache[asset.get()];
    if (slot.owner.lock() != asset || !slot.tmpl) {
        const auto& b = asset->bytes();
        slot.owner = asset;
        slot.tmpl = engine::Template::Parse(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()),
                                            asset->name());
    }
    if (!slot.tmpl) return {};
    return slot.tmpl->Instantiate(parent);
}

}  // namespace AssetBundles
