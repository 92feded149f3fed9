#pragma once
// The part table of a loaded model, read from its anchor list. Partial: what the model
// builder uses.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Transform;
class SkinnedMeshRenderer;
}  // namespace engine

class PartBindTransform {
public:
    // Reads the BodyBindTransform under root; nothing when there is none.
    void StartBindTransform(engine::Ref<engine::Transform> root);
    engine::Ref<engine::GameObject> GetPartObject(std::string_view partName) const;
    engine::Ref<engine::Transform> GetBindParent(std::string_view partName) const;
    // A skin whose root bone differs from the base bone is given the base bone.
    void StartBindBone(engine::Ref<engine::SkinnedMeshRenderer> skin) const;

    engine::Ref<engine::GameObject> BaseSkinObj;
    engine::Ref<engine::GameObject> BaseToufaObj;
    std::vector<engine::Ref<engine::GameObject>> BaseSkins;
    engine::Ref<engine::Transform> BaseBone;

private:
    std::vector<std::pair<std::string, engine::Ref<engine::Transform>>> parts_;
};
