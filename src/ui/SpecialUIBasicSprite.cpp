/*
 * Gives carried renderers a place in the UI's drawing order by way of a widget that draws nothing
 * itself. Registering renderers or changing the depth starts DepthRoutine, which waits and then
 * hands the widget's draw call values to ChangeDepth. Alpha takes another path:
 * CalculateFinalAlpha compares the new result with the last one and passes a change on to
 * ChangeAlpha, which subclasses fill in.
 */
#include "ui/SpecialUIBasicSprite.h"

#include <algorithm>

#include "engine/asset/Texture2D.h"
#include "engine/math/Matrix4x4.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "hotfix/Hook.h"
#include "uikit/UIDrawCall.h"

CORV_TYPE(SpecialUIBasicSprite, UIBasicSprite);

SpecialUIBasicSprite::SpecialUIBasicSprite() : mTex(std::make_shared<engine::Texture2D>("SpecialUIBasicSprite", 2, 2)) {}

void SpecialUIBasicSprite::Awake() {
    CORV_HOTFIX_HOOK(void, "__SpecialUIBasicSprite__Awake_Void__Delegate", this);
    UIBasicSprite::Awake();
    // Geometry of its own that the panel never refills: a quad on a line, drawing nothing.
    mChanged = false;
    fillGeometry = false;
    geometry.Clear();
    geometry.verts = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    geometry.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    geometry.cols.assign(4, engine::Color(1, 1, 1, 1));
    geometry.ApplyTransform(engine::Matrix4x4::identity(), false);
}

void SpecialUIBasicSprite::RegistRenders(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    CORV_HOTFIX_HOOK(void, "__SpecialUIBasicSprite__RegistRenders_Renderer_arr__Void__Delegate", this, renderers);
    if (renderers.empty()) return;
    allRenderers.insert(allRenderers.end(), renderers.begin(), renderers.end());
    // The routine reads allRenderers when it resumes, so batches added in the same frame are all
    // moved by whichever runs.
    StartCoroutine(DepthRoutine());
}

void SpecialUIBasicSprite::UnRegistRenders(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    CORV_HOTFIX_HOOK(void, "__SpecialUIBasicSprite__UnRegistRenders_Renderer_arr__Void__Delegate", this, renderers);
    for (const auto& r : renderers) {
        // One entry goes per listed renderer, so one registered twice needs two removals. A
        // renderer not in the list is skipped.
        auto it = std::find(allRenderers.begin(), allRenderers.end(), r);
        if (it != allRenderers.end()) allRenderers.erase(it);
    }
}

void SpecialUIBasicSprite::ChangeDepth(int renderqueue, int sortLayer) {
    CORV_HOTFIX_HOOK(void, "__SpecialUIBasicSprite__ChangeDepth_Int32_Int32_Void__Delegate", this, renderqueue,
                     sortLayer);
    for (const auto& r : allRenderers) {
        engine::Renderer* renderer = r.get();
        // An entry whose renderer is gone stays in the list and is passed over.
        if (!renderer) continue;
        auto m = renderer->sharedMaterial();
        if (!m) continue;
        // The queue is set on the shared material, so other renderers using that material move
        // too. Without a material the sorting order is left alone as well.
        m->SetRenderQueue(renderqueue);
        renderer->sortingOrder = sortLayer;
    }
}

// Abstract, but its slot stays: a subclass may call the base form, and a script may fill it.
void SpecialUIBasicSprite::ChangeAlpha(float alpha) {
    CORV_HOTFIX_HOOK(void, "__SpecialUIBasicSprite__ChangeAlpha_Single_Void__Delegate", this, alpha);
}

void SpecialUIBasicSprite::SetActiveAllRenderers(bool active) {
    CORV_HOTFIX_HOOK(void, "__SpecialUIBasicSprite__SetActiveAllRenderers_Boolean_Void__Delegate", this, active);
    for (const auto& r : allRenderers)
        if (engine::Renderer* renderer = r.get()) renderer->SetEnabled(active);
}

void SpecialUIBasicSprite::SetDepth(int d) {
    CORV_HOTFIX_HOOK(void, "__SpecialUIBasicSprite__SetDepth_Int32_Void__Delegate", this, d);
    if (d == depth()) return;
    UIBasicSprite::SetDepth(d);
    StartCoroutine(DepthRoutine());
}

engine::Routine SpecialUIBasicSprite::DepthRoutine() {
    // The draw call is looked up only after both waits, since it may differ from the one held when
    // the depth changed. Without one the renderers keep their order.
    co_await engine::NextFrame{};
    co_await engine::EndOfFrame{};
    if (auto dc = drawCall()) ChangeDepth(dc->finalRenderQueue(), dc->sortingOrder);
}

float SpecialUIBasicSprite::CalculateFinalAlpha(int frameID) {
    CORV_HOTFIX_HOOK(float, "__SpecialUIBasicSprite__CalculateFinalAlpha_Int32_Single__Delegate", this, frameID);
    const float a = UIBasicSprite::CalculateFinalAlpha(frameID);
    // _alpha starts at 0, so a first result of 0 does not call ChangeAlpha.
    if (a != _alpha) {
        _alpha = a;
        ChangeAlpha(a);
    }
    return a;
}
