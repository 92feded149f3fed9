/*
 * Registers the renderers found under this node with the sprite above it at Start, and withdraws
 * them when the node is destroyed.
 */
#include "ui/Qorx_SpecialRenderersItem.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "hotfix/Hook.h"
#include "ui/SpecialUIBasicSprite.h"

CORV_TYPE(Qorx_SpecialRenderersItem, engine::Behaviour);

void Qorx_SpecialRenderersItem::Start() {
    CORV_HOTFIX_HOOK(void, "__Qorx_SpecialRenderersItem__Start_Void__Delegate", this);
    parentWidget = gameObject()->GetComponentInParent<SpecialUIBasicSprite>();
    myRenderers = gameObject()->GetComponentsInChildren<engine::Renderer>(false);
    // With no sprite above or no renderers found, nothing is registered.
    if (SpecialUIBasicSprite* w = parentWidget.get(); w && !myRenderers.empty()) w->RegistRenders(myRenderers);
}

void Qorx_SpecialRenderersItem::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Qorx_SpecialRenderersItem__OnDestroy_Void__Delegate", this);
    // Passes the list saved at Start rather than searching again, so children added or removed
    // since do not change what is withdrawn. The sprite may already be gone, hence the test.
    if (SpecialUIBasicSprite* w = parentWidget.get(); w && !myRenderers.empty()) w->UnRegistRenders(myRenderers);
}
