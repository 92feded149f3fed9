#pragma once
// An object made from a loaded template asset; the template is compiled once per asset.
#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace AssetBundles {

// Null (logged by the parser) when the asset is not an object template.
engine::Ref<engine::GameObject> InstantiateAsset(const engine::AssetPtr& asset, engine::Ref<engine::Transform> parent = {});

}  // namespace AssetBundles
