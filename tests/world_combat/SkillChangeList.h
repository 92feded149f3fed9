#pragma once
// The skill change list as a scene holds it: the controller, its hidden panel and the entry
// template (icon, text, listener) kept inactive.
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/combat/SkillChangeController.h"

namespace skillchange_test {

// The list's root object (destroy it to end the list); its controller is the registered one.
inline engine::Ref<engine::GameObject> MakeSkillChangeList(SkillChangeController*& controller) {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("SkillChange");
    controller = root->AddComponent<SkillChangeController>().get();
    controller->PanelSkillChange = engine::GameObject::Create("Panel", root->transform());
    engine::Ref<engine::GameObject> item = engine::GameObject::Create("Item", root->transform());
    SkillChangeInfo* info = item->AddComponent<SkillChangeInfo>().get();
    info->sprite = engine::GameObject::Create("Icon", item->transform())->AddComponent<UISprite>();
    info->label = engine::GameObject::Create("Text", item->transform())->AddComponent<UILabel>();
    info->listener = UIEventListener::Get(item);
    item->SetActive(false);
    controller->skillItem = item;
    return root;
}

}  // namespace skillchange_test
