#include "world/effects/overlay/ParticleStartColorUIBasicSprite.h"

#include <string>

#include "engine/Log.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UIPanel.h"

CORV_TYPE(ParticleStartColorUIBasicSprite, SpecialUIBasicSprite);

bool ParticleStartColorUIBasicSprite::GetClipState(const UIPanel* panel) const {
    if (!panel) return false;
    for (const engine::Vector3& c : worldCorners())
        if (!panel->IsVisible(c)) return true;
    return false;
}

void ParticleStartColorUIBasicSprite::SetIsCliped(bool cliped) {
    if (cliped == currentCliped) return;
    currentCliped = cliped;
    SetActiveAllRenderers(!cliped);
}

void ParticleStartColorUIBasicSprite::Start() {
    SpecialUIBasicSprite::Start();
    engine::Ref<UIPanel> p = panel();
    SetIsCliped(GetClipState(p.get()));
    if (p && !isFirstOpen) {
        ResetScale();
        engine::Ref<ParticleStartColorUIBasicSprite> self(this);
        listenerId_ = p->onClipMove.Add([self](UIPanel& moved) {
            if (ParticleStartColorUIBasicSprite* s = self.get()) s->OnClippingMoved(moved);
        });
        listened_ = p;
        isFirstOpen = true;
    }
}

void ParticleStartColorUIBasicSprite::OnClippingMoved(UIPanel& p) { SetIsCliped(GetClipState(&p)); }

void ParticleStartColorUIBasicSprite::ResetScale() {
    engine::Transform& t = *transform();
    const engine::Vector3 s = t.localScale();
    if (s == engine::Vector3::one()) return;
    for (engine::Transform* c : t.children()) c->SetLocalScale(s);
    t.SetLocalScale(engine::Vector3::one());
}

void ParticleStartColorUIBasicSprite::Update() {
    SpecialUIBasicSprite::Update();
    if (std::shared_ptr<UIDrawCall> dc = drawCall(); dc && dc->finalRenderQueue() != currentRenderQueue)
        ChangeDepth(dc->finalRenderQueue(), dc->sortingOrder);
}

void ParticleStartColorUIBasicSprite::ChangeDepth(int renderqueue, int sortLayer) {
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
    for (const auto& r : allRenderers) {
        engine::Renderer* rr = r.get();
        if (!rr) continue;
        if (auto ps = rr->gameObject()->GetComponent<engine::ParticleSystem>()) ps->main.startColor.a = alpha;
    }
}

void ParticleStartColorUIBasicSprite::RegistRenders(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    SpecialUIBasicSprite::RegistRenders(renderers);
    SetActiveAllRenderers(!currentCliped);
}

void ParticleStartColorUIBasicSprite::OnDestroy() {
    if (UIPanel* p = listened_.get(); p && listenerId_) {
        p->onClipMove.Remove(listenerId_);
        engine::LogError("UNRegist OnClippingMoved:" + std::to_string(p->GetInstanceID()));
    }
    listenerId_ = 0;
    SpecialUIBasicSprite::OnDestroy();
}
