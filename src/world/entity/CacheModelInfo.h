#pragma once
// What every world object needs of its loaded model, looked up once per model object: the part
// table, the anchors of the name plate, mount seat, bed and chair seats, the skinned meshes, the
// body collider and the name anchor's default height. A pooled model keeps its record.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
class Collider;
class SkinnedMeshRenderer;
class Behaviour;
}  // namespace engine
class PartBindTransform;

class CacheModelInfo : public engine::Behaviour {
public:
    CacheModelInfo();
    ~CacheModelInfo() override;
    void Init();
    // Every skinned mesh under the model as found now, then every part but the name and
    // "nohide" anchors.
    void ShowBody(bool flag);
    void ShowPart(std::string_view partName, bool flag);
    void ShowPartChild(std::string_view partName, bool flag);
    void ShowHideCollider(bool flag);
    void OnDestroy() override;

    engine::Ref<engine::Transform> nameTrans;
    engine::Ref<engine::Transform> mountBindTrans;
    engine::Ref<engine::Transform> bedBindTrans;
    engine::Ref<engine::Transform> ChairMaleTransformBindTrans;
    engine::Ref<engine::Transform> ChairFeMaleTransformBindTrans;
    std::shared_ptr<PartBindTransform> bodyBindTransform;
    // In recycled room: a model's list is made with the model.
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>, engine::Recycling<engine::Ref<engine::SkinnedMeshRenderer>>>
        skinnedMeshRenders;
    engine::Ref<engine::Collider> bodyCollider;
    engine::Ref<engine::Transform> bodyColliderTrans;
    // The shader effect running on the model (the shader effects set and read it).
    engine::Ref<engine::Behaviour> shaderEffUpdate;
    engine::Vector3 defaultPos;
};
