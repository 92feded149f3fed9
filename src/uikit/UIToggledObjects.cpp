/*
 * Polls a toggle in LateUpdate and switches two object lists in opposite directions, touching them
 * only when the value differs from the one last applied.
 */
#include "uikit/UIToggledObjects.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIToggle.h"

using namespace engine;

CORV_TYPE(UIToggledObjects, Behaviour, Field("toggle", &UIToggledObjects::toggle),
          Field("activate", &UIToggledObjects::activate), Field("deactivate", &UIToggledObjects::deactivate));

void UIToggledObjects::Start() {
    if (!toggle) toggle = owner()->GetComponent<UIToggle>();
    // Applies the first state without waiting for a later frame: shown_ starts at -1, which equals
    // neither 0 nor 1.
    LateUpdate();
}

void UIToggledObjects::LateUpdate() {
    if (!toggle) return;
    const bool on = toggle->value();
    if (shown_ == int(on)) return;
    Apply(on);
}

void UIToggledObjects::Apply(bool on) {
    shown_ = int(on);
    for (const Ref<GameObject>& go : activate)
        if (go && go->activeSelf() != on) go->SetActive(on);
    for (const Ref<GameObject>& go : deactivate)
        if (go && go->activeSelf() == on) go->SetActive(!on);
}
