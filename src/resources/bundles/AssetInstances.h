#pragma once
// An object made from a loaded template asset; the template is compiled once per asset.
#include <memory>

#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace AssetBundles {

// The asset's compiled template, or null (logged by the parser) when it is not an object template.
std::shared_ptr<const engine::Template> CompiledTemplate(const engine::AssetPtr& asset);
// Null (logged by the parser) when the asset is not an object template.
engine::Ref<engine::GameObject> InstantiateAsset(const engine::AssetPtr& asset, engine::Ref<engine::Transform> parent = {});

}  // namespace AssetBundles
