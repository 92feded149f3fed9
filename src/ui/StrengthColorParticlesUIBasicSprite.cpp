/*
 * Fades particle renderers by scaling one shader float on their shared materials. RegistRenders
 * records the present value for each entry of allRenderers, and ChangeAlpha writes that value
 * times the alpha. The two lists are paired by index, so their order and length must match.
 */
#include "ui/StrengthColorParticlesUIBasicSprite.h"

#include "engine/object/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "hotfix/Hook.h"

CORV_TYPE(StrengthColorParticlesUIBasicSprite, SpecialUIBasicSprite);

StrengthColorParticlesUIBasicSprite::StrengthColorParticlesUIBasicSprite()
    : StrengthColorID(engine::Shader::PropertyToID("_Strength_Color")),
      Light_Color(engine::Shader::PropertyToID("_light_Color")) {}

void StrengthColorParticlesUIBasicSprite::RegistRenders(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    CORV_HOTFIX_HOOK(void, "__StrengthColorParticlesUIBasicSprite__RegistRenders_Renderer_arr__Void__Delegate", this,
                     renderers);
    SpecialUIBasicSprite::RegistRenders(renderers);
    originStrengthValueList.clear();
    for (const auto& r : allRenderers) {
        // An entry with no renderer, material or known property still stores 0, which keeps the
        // later indices in step.
        float v = 0;
        if (engine::Renderer* renderer = r.get())
            if (auto m = renderer->sharedMaterial()) {
                // The strength property wins when a shader has both; ChangeAlpha tests in the same
                // order, so it writes the property that was read here.
                if (m->HasProperty(StrengthColorID))
                    v = m->GetFloat(StrengthColorID);
                else if (m->HasProperty(Light_Color))
                    v = m->GetFloat(Light_Color);
            }
        originStrengthValueList.push_back(v);
    }
}

void StrengthColorParticlesUIBasicSprite::ChangeAlpha(float alpha) {
    CORV_HOTFIX_HOOK(void, "__StrengthColorParticlesUIBasicSprite__ChangeAlpha_Single_Void__Delegate", this, alpha);
    if (allRenderers.empty() || originStrengthValueList.size() != allRenderers.size()) return;
    // Scaling the stored value rather than the current one keeps steps from compounding: 2.0 gives
    // 1.0 at alpha 0.5 and 2.0 again at alpha 1.
    for (size_t i = 0; i < allRenderers.size(); ++i) {
        engine::Renderer* renderer = allRenderers[i].get();
        if (!renderer) continue;
        auto m = renderer->sharedMaterial();
        if (!m) continue;
        // The shared material: every user of it fades together.
        if (m->HasProperty(StrengthColorID))
            m->SetFloat(StrengthColorID, originStrengthValueList[i] * alpha);
        else if (m->HasProperty(Light_Color))
            m->SetFloat(Light_Color, originStrengthValueList[i] * alpha);
    }
}
