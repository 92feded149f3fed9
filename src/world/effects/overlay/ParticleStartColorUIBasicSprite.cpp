/*
 * Keeps a widget's particle renderers in step with the panel around it. Start works out the clip
 * state and subscribes to the panel's clip moves, and from then on each move goes through
 * GetClipState to SetIsCliped, which switches the renderers only on a change. Update watches the
 * draw call and passes a new render queue on to the renderers. The clip flag outlives the renderer
 * list, so renderers registered later take it over at once. OnDestroy ends the subscription.
 */
#include "world/effects/overlay/ParticleStartColorUIBasicSprite.h"

#include <string>

#include "engine/Log.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "hotfix/Hook.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UIPanel.h"

CORV_TYPE(ParticleStartColorUIBasicSprite, SpecialUIBasicSprite);

// One corner outside is enough: with three corners visible and one not, the result is true and the
// particles are hidden.
bool ParticleStartColorUIBasicSprite::GetClipState(const UIPanel* panel) const {
    CORV_HOTFIX_HOOK(bool, "__ParticleStartColorUIBasicSprite__GetClipState_Object_Boolean__Delegate", this, panel);
    if (!panel) return false;
    for (const engine::Vector3& c : worldCorners())
        if (!panel->IsVisible(c)) return true;
    return false;
}

void ParticleStartColorUIBasicSprite::SetIsCliped(bool cliped) {
    CORV_HOTFIX_HOOK(void, "__ParticleStartColorUIBasicSprite__SetIsCliped_Boolean_Void__Delegate", this, cliped);
    // The flag starts as false, so a widget that starts unclipped touches no renderer here.
    if (cliped == currentCliped) return;
    currentCliped = cliped;
    SetActiveAllRenderers(!cliped);
}

void ParticleStartColorUIBasicSprite::Start() {
    CORV_HOTFIX_HOOK(void, "__ParticleStartColorUIBasicSprite__Start_Void__Delegate", this);
    SpecialUIBasicSprite::Start();
    engine::Ref<UIPanel> p = panel();
    SetIsCliped(GetClipState(p.get()));
    // Without a panel the flag stays false and nothing is subscribed; once it is set, another
    // Start cannot add a second listener.
    if (p && !isFirstOpen) {
        ResetScale();
        engine::Ref<ParticleStartColorUIBasicSprite> self(this);
        // The listener holds a reference that is tested on each call, because the panel can
        // outlive the widget.
        listenerId_ = p->onClipMove.Add([self](UIPanel& moved) {
            if (ParticleStartColorUIBasicSprite* s = self.get()) s->OnClippingMoved(moved);
        });
        listened_ = p;
        isFirstOpen = true;
    }
}

void ParticleStartColorUIBasicSprite::OnClippingMoved(UIPanel& p) {
    CORV_HOTFIX_HOOK(void, "__ParticleStartColorUIBasicSprite__OnClippingMoved_Object_Void__Delegate", this, &p);
    SetIsCliped(GetClipState(&p));
}

// Each direct child's own scale is replaced, not multiplied: a root at 2 with a child at 1 becomes
// a root at 1 with a child at 2.
void ParticleStartColorUIBasicSprite::ResetScale() {
    CORV_HOTFIX_HOOK(void, "__ParticleStartColorUIBasicSprite__ResetScale_Void__Delegate", this);
    engine::Transform& t = *transform();
    const engine::Vector3 s = t.localScale();
    if (s == engine::Vector3::one()) return;
    for (engine::Transform* c : t.children()) c->SetLocalScale(s);
    t.SetLocalScale(engine::Vector3::one());
}

void ParticleStartColorUIBasicSprite::Update() {
    CORV_HOTFIX_HOOK(void, "__ParticleStartColorUIBasicSprite__Update_Void__Delegate", this);
    SpecialUIBasicSprite::Update();
    // The stored queue starts at -1, so the first draw call with a real queue is applied.
    if (std::shared_ptr<UIDrawCall> dc = drawCall(); dc && dc->finalRenderQueue() != currentRenderQueue)
        ChangeDepth(dc->finalRenderQueue(), dc->sortingOrder);
}

void ParticleStartColorUIBasicSprite::ChangeDepth(int renderqueue, int sortLayer) {
    CORV_HOTFIX_HOOK(void, "__ParticleStartColorUIBasicSprite__ChangeDepth_Int32_Int32_Void__Delegate", this,
                     renderqueue, sortLayer);
    // Stored first, so Update does not ask again for the same queue even when no renderer could
    // take it.
    currentRenderQueue = renderqueue;
    for (const auto& r : allRenderers) {
        engine::Renderer* rr = r.get();
        if (!rr) continue;
        std::shared_ptr<engine::Material> m = rr->material();  // the renderer's own instance
        if (!m) continue;
        m->SetRenderQueue(renderqueue);
        rr->sortingOrder = sortLayer;
    }
}

void ParticleStartColorUIBasicSprite::ChangeAlpha(float alpha) {
    CORV_HOTFIX_HOOK(void, "__ParticleStartColorUIBasicSprite__ChangeAlpha_Single_Void__Delegate", this, alpha);
    for (const auto& r : allRenderers) {
        engine::Renderer* rr = r.get();
        if (!rr) continue;
        // Only the alpha is written; the red, green and blue of the start colour stay as they are.
        if (auto ps = rr->gameObject()->GetComponent<engine::ParticleSystem>()) ps->main.startColor.a = alpha;
    }
}

void ParticleStartColorUIBasicSprite::RegistRenders(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    CORV_HOTFIX_HOOK(void, "__ParticleStartColorUIBasicSprite__RegistRenders_List_Void__Delegate", this, renderers);
    SpecialUIBasicSprite::RegistRenders(renderers);
    // SetIsCliped ignores an unchanged flag, so new renderers must be given the current state
    // directly.
    SetActiveAllRenderers(!currentCliped);
}

void ParticleStartColorUIBasicSprite::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__ParticleStartColorUIBasicSprite__OnDestroy_Void__Delegate", this);
    // The listener is removed from the panel it was added to, which is why that panel is kept; an
    // id of 0 means there is no listener.
    if (UIPanel* p = listened_.get(); p && listenerId_) {
        p->onClipMove.Remove(listenerId_);
        engine::LogError("UNRegist OnClippingMoved:" + std::to_string(p->GetInstanceID()));
    }
    listenerId_ = 0;
    SpecialUIBasicSprite::OnDestroy();
}
