/*
 * Runs the success banner from opening to leaving: Show springs the box open and restarts a
 * three-second count, the finished tween turns on the camera effect through BlurCamera, and Update
 * counts down until it calls Close. Close switches the effect off, asks to quit the map and posts
 * the alpha change. Show has to run first, since it resets both counters.
 */
#include "features/instance/guide/GS_Success.h"

#include "features/instance/guide/GuideUi.h"
#include "common/CorvEventFrame/PostUi.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "platform/SystemSettingController.h"
#include "session/GameServices.h"
#include "uikit/TweenScale.h"
#include "uikit/UILabel.h"
#include "world/effects/camera/CamerasManager.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using namespace guideui;
using engine::Method;

CORV_TYPE(GS_Success, PageBase, Field("box", &GS_Success::box), Field("ts", &GS_Success::ts),
          Field("timeLab", &GS_Success::timeLab), Method("BlurCamera", &GS_Success::BlurCamera));


void GS_Success::Show() {
    CORV_HOTFIX_HOOK(void, "__GS_Success__Show_Void__Delegate", this);
    // Reset before the box check, so a page without a box still counts down and leaves.
    time = 3;
    tempTime = 0;
    gameObject()->SetActive(true);
    if (!box) return;
    box->transformRef().SetLocalScale(engine::Vector3::zero());
    auto tween = TweenScale::Begin(box, 2.0f, engine::Vector3::one());
    tween->from = engine::Vector3::zero();
    tween->method = UITweener::Method::Spring;
    // Named on the page's own object, as the value tween calls its completion.
    tween->SetOnFinished(EventDelegate(engine::Ref<engine::Behaviour>(this), "BlurCamera"));
}

void GS_Success::BlurCamera() {
    CORV_HOTFIX_HOOK(void, "__GS_Success__BlurCamera_Void__Delegate", this);
    const SystemSettingController* settings = GameServices::settingController;
    if (settings && settings->ShowLens())
        if (CamerasManager* cams = CamerasManager::Instance()) cams->ShowCopyEndCamera(true, {});
}

void GS_Success::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_Success__Update_Void__Delegate", this);
    // At 0 the page has been closed already; stopping here keeps later updates from sending a
    // second quit request.
    if (time < 1) return;
    tempTime += engine::Time().deltaTime();
    if (tempTime < 1.0f) return;
    --time;
    // Time beyond the full second is dropped, so a count lasts at least one second; the label
    // reads 2, 1, 0.
    tempTime = 0;
    if (timeLab) timeLab->SetText(std::to_string(time) + "s后自动退出");
    if (time < 1) Close();
}

void GS_Success::Close() {
    CORV_HOTFIX_HOOK(void, "__GS_Success__Close_Void__Delegate", this);
    if (CamerasManager* cams = CamerasManager::Instance()) cams->ShowCopyEndCamera(false, {});
    CServicesMap::SendQuitMap();
    PostUi<bool>(kChangeAlpha, true);
}
