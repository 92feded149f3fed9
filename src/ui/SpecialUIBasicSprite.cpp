#include "ui/SpecialUIBasicSprite.h"

#include <algorithm>

#include "engine/object/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "hotfix/Hook.h"

CORV_TYPE(SpecialUIBasicSprite, UIBasicSprite);

void SpecialUIBasicSprite::RegistRenders(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    CORV_HOTFIX_HOOK(void, "__SpecialUIBasicSprite__RegistRenders_RendererArray_Void__Delegate", this, renderers);
    allRenderers.insert(allRenderers.end(), renderers.begin(), renderers.end());
    if (lastQueue_ >= 0) ChangeDepth(lastQueue_, lastSort_);
}

void SpecialUIBasicSprite::UnRegistRenders(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    CORV_HOTFIX_HOOK(void, "__SpecialUIBasicSprite__UnRegistRenders_RendererArray_Void__Delegate", this, renderers);
    for (const auto& r : renderers) std::erase(allRenderers, r);
}

void SpecialUIBasicSprite::ChangeDepth(int renderqueue, int sortLayer) {
    CORV_HOTFIX_HOOK(void, "__SpecialUIBasicSprite__ChangeDepth_Int32_Int32_Void__Delegate", this, renderqueue,
                     sortLayer);
    lastQueue_ = renderqueue;
    lastSort_ = sortLayer;
    for (const auto& r : allRenderers) {
        engine::Renderer* renderer = r.get();
        if (!renderer) continue;
        if (auto m = renderer->sharedMaterial()) m->SetRenderQueue(renderqueue);
        renderer->sortingOrder = sortLayer;
    }
}

void SpecialUIBasicSprite::ChangeAlpha(float alpha) {
    CORV_HOTFIX_HOOK(void, "__SpecialUIBasicSprite__ChangeAlpha_Single_Void__Delegate", this, alpha);
}

float SpecialUIBasicSprite::CalculateFinalAlpha(int frameID) {
    const float a = UIBasicSprite::CalculateFinalAlpha(frameID);
    if (a != lastAlpha_) {
        lastAlpha_ = a;
        ChangeAlpha(a);
    }
    return a;
}
