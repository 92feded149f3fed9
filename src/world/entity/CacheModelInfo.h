#pragma once
// The model-info component of a loaded model: the name anchor and the part table. Partial:
// what the world-object base and the model builder use.
#include <memory>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}
class BodyBindTransform;

class CacheModelInfo : public engine::Behaviour {
public:
    void Init();
    void ShowPart(std::string_view partName, bool flag);
    void ShowPartChild(std::string_view partName, bool flag);
    void ShowBody(bool flag);

    engine::Ref<engine::Transform> nameTrans;
    engine::Vector3 defaultPos;
    engine::Ref<BodyBindTransform> bodyBindTransform;
    engine::Ref<engine::Transform> mountBindTrans;
};
