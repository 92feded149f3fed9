/*
 * Binds a skin's bones to transforms by name, either from a given list or from a whole skeleton.
 * The skeleton form flattens the hierarchy into a list and hands it to the list form, so both
 * follow the same matching rule.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE(SkinnedMeshRenderer, Renderer, Field("mesh", &SkinnedMeshRenderer::mesh),
          Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen),
          Field("bones", &SkinnedMeshRenderer::bones), Field("rootBone", &SkinnedMeshRenderer::rootBone));

namespace {
void CollectDepthFirst(const Transform& t, std::vector<Ref<Transform>>& out) {
    // A parent comes before its children, which decides who wins when a name occurs twice. The
    // cast is needed because the references kept are to non-const transforms.
    out.push_back(RefOf(const_cast<Transform*>(&t)));
    for (Transform* c : t.children())
        if (c) CollectDepthFirst(*c, out);
}
}  // namespace

int SkinnedMeshRenderer::BindBonesByName(const std::vector<std::string>& names,
                                         const std::vector<Ref<Transform>>& candidates) {
    // Built aside and moved in at the end, so the current bones can themselves serve as
    // candidates. Unmatched names close up: hip, knee, foot without a knee gives [hip, foot], with
    // foot at index 1.
    std::vector<Ref<Transform>> bound;
    bound.reserve(names.size());
    for (const auto& name : names) {
        for (const auto& c : candidates) {
            if (c && c->name() == name) {
                bound.push_back(c);
                break;
            }
        }
    }
    bones = std::move(bound);
    return int(bones.size());
}

int SkinnedMeshRenderer::BindBonesByName(const std::vector<std::string>& names, const Transform& skeletonRoot) {
    std::vector<Ref<Transform>> candidates;
    CollectDepthFirst(skeletonRoot, candidates);
    return BindBonesByName(names, candidates);
}

std::vector<std::string> SkinnedMeshRenderer::boneNames() const {
    std::vector<std::string> out;
    for (const auto& b : bones)
        if (b) out.push_back(b->name());
    return out;
}

}  // namespace engine
