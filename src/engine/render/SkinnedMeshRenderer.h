#pragma once
// A renderer of a mesh deformed by bones (character models), by the mesh's name. The bones
// are transforms in the skin's bone order and the root bone the one the skin hangs from; a
// cloth skin made for another skeleton is re-bound to it by bone names.
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class Transform;

class SkinnedMeshRenderer : public Renderer {
public:
    std::string mesh;
    bool updateWhenOffscreen = false;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;

    // Binds the bones by name: for each name in order, the first transform of candidates
    // with that name; a name without a match adds nothing (the skin keeps fewer bones).
    // Returns the number bound.
    int BindBonesByName(const std::vector<std::string>& names, const std::vector<Ref<Transform>>& candidates);
    // The same, with every transform under skeletonRoot (itself included, depth first) as candidates.
    int BindBonesByName(const std::vector<std::string>& names, const Transform& skeletonRoot);
    // The names of the bound bones that still exist, in bone order.
    std::vector<std::string> boneNames() const;
};

}  // namespace engine
