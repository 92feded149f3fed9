/*
 * Play arms the mask and Update then shrinks the circle by elapsed real time until the radius
 * reaches 0.1, where it resets and hides itself. Each running frame also takes the guide's current
 * position, converts it to screen fractions and writes centre, radius and border into the
 * material. Stop ends the run early and restores the same start values.
 */
#include "features/tutorial/UIGuide.h"

#include "engine/Clock.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Material.h"
#include "features/tutorial/Pad_Tutorial.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIRoot.h"
#include "uikit/UICamera.h"
#include "uikit/UIPanel.h"
#include "uikit/UITexture.h"

CORV_TYPE(UIGuide, engine::Behaviour, engine::Field("radius", &UIGuide::radius), engine::Field("border", &UIGuide::border),
          engine::Field("playTime", &UIGuide::playTime), engine::Field("uITexture", &UIGuide::uITexture),
          engine::Method("Play", &UIGuide::Play), engine::Method("Stop", &UIGuide::Stop));

void UIGuide::Awake() {
    CORV_HOTFIX_HOOK(void, "__UIGuide__Awake_Void__Delegate", this);
    if (!uITexture) {
        // A texture found on this object is used as it stands; the picture load below is for an
        // assigned texture that has no picture yet.
        uITexture = gameObject()->GetComponent<UITexture>();
        return;
    }
    if (uITexture->mainTexture()) return;
    // The dark mask picture, stretched over the whole screen.
    DynamicUIManager::LoadTexture("hesemask", uITexture, {}, true, {});
    const std::vector<engine::Ref<UIWidget>> bg{uITexture};
    UIUtility::AdjustBg({}, &bg);
}

void UIGuide::Play() {
    CORV_HOTFIX_HOOK(void, "__UIGuide__Play_Void__Delegate", this);
    isStart = true;
    gameObject()->SetActive(true);
    radius = 0.5f;
    border = 0.15f;
    // Update measures from this moment. With an old value the first frame would count all the time
    // since the last run and close the circle at once.
    lastTime = engine::Time().realtimeSinceStartup();
}

void UIGuide::Stop() {
    CORV_HOTFIX_HOOK(void, "__UIGuide__Stop_Void__Delegate", this);
    isStart = false;
    gameObject()->SetActive(false);
    radius = 0.5f;
    border = 0.15f;
}

void UIGuide::Update() {
    CORV_HOTFIX_HOOK(void, "__UIGuide__Update_Void__Delegate", this);
    if (!isStart) return;
    // The ending frame resets the mask and still hands the material its reset values.
    if (radius <= 0.1f) {
        radius = 0.5f;
        border = 0.15f;
        isStart = false;
        gameObject()->SetActive(false);
        uiPostion = {0, 0, 0};
    } else {
        const float now = engine::Time().realtimeSinceStartup();
        deltaTime = now - lastTime;
        border -= 0.15f * deltaTime;
        radius -= 0.5f * deltaTime;
        lastTime = now;
    }
    // Read anew each frame so the circle follows a moving target. While a guide exists this also
    // overrides the zero position set by the ending frame.
    if (Pad_Tutorial* guide = Pad_Tutorial::Current) uiPostion = guide->GetUIPosition();
    engine::Vector3 screen = uiPostion;
    if (auto cam = UICamera::currentCamera()) screen = cam->WorldToScreenPoint(uiPostion);
    const float w = float(engine::Device::ScreenWidth()), h = float(engine::Device::ScreenHeight());
    // Pixels become fractions of the screen: x 960 on a width of 1920 gives 0.5. A zero size gives
    // 0 instead of a division by zero.
    shaderCentre = {w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, 0};
    if (!material)
        material = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("UI/GuideMask"), "UIGuideMask");
    material->SetVector("_startPos", engine::Vector4(shaderCentre.x, shaderCentre.y, 0, 0));
    material->SetFloat("_Radius", radius);
    material->SetFloat("_border", border);
    if (uITexture) uITexture->MarkAsChanged();
    UIPanel::SetDirty();
}
