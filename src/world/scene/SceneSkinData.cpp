#include "world/scene/SceneSkinData.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"

CORV_TYPE(SceneSkinData, engine::Behaviour, engine::Field("SceneName", &SceneSkinData::SceneName),
          engine::Field("AllAddGameobjects", &SceneSkinData::AllAddGameobjects));
CORV_TYPE(SceneViewController, engine::Behaviour);

std::string SceneSkinData::GetParName(const engine::Transform* node) {
    if (!node) return {};
    std::string path = node->gameObject()->name();
    for (auto p = node->parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
    return path;
}
