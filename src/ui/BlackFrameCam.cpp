/*
 * Works out once how much of the screen a 16:9 picture can fill, then applies that share to the
 * cameras passed in. FitCamera runs EnsureSetup first, because the rates are 0 until Setup has
 * run. A later Setup changes the rates for following calls, but cameras already fitted keep their
 * rectangle.
 */
#include "ui/BlackFrameCam.h"

#include "engine/io/Device.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "hotfix/Hook.h"

// The scripts fit a camera to the black frame (a camera handle, or an object that has one).
CORV_TYPE(BlackFrameCam, engine::Behaviour, engine::StaticMethod("FitCamera", &BlackFrameCam::FitCamera));

void BlackFrameCam::Awake() { CORV_HOTFIX_HOOK(void, "__BlackFrameCam__Awake_Void__Delegate", this); }

void BlackFrameCam::Setup(int screenWidth, int screenHeight) {
    CORV_HOTFIX_HOOK(void, "__BlackFrameCam__Setup_Int32_Int32_Void__Delegate", nullptr, screenWidth, screenHeight);
    DevelopWidth = 1280;
    DevelopHeigh = 720;
    DevelopRate = DevelopHeigh / DevelopWidth;
    curScreenHeight = screenHeight;
    curScreenWidth = screenWidth;
    const float w = float(screenWidth), h = float(screenHeight);
    ScreenRate = h / w;
    // On 1280 x 960 the height rate is 720 / 960 = 0.75; on 1600 x 720 the width rate is 1280 /
    // 1600 = 0.8.
    cameraRectHeightRate = DevelopHeigh / (DevelopWidth / w * h);
    cameraRectWidthRate = DevelopWidth / (DevelopHeigh / h * w);
    setUp_ = true;
}

void BlackFrameCam::EnsureSetup() {
    CORV_HOTFIX_HOOK(void, "__BlackFrameCam__EnsureSetup_Void__Delegate", nullptr);
    if (!setUp_) Setup(engine::Device::ScreenWidth(), engine::Device::ScreenHeight());
}

void BlackFrameCam::FitCamera(engine::Ref<engine::Camera> camera) {
    CORV_HOTFIX_HOOK(void, "__BlackFrameCam__FitCamera_Camera_Void__Delegate", nullptr, camera);
    EnsureSetup();
    engine::Camera* cam = camera.get();
    if (!cam) return;
    // 1280 x 960 has rate 0.75 against 0.5625, so the picture starts at 0.125 and is 0.75 high. At
    // exactly 16:9 the rectangle is the full screen.
    if (DevelopRate <= ScreenRate)
        cam->rect = engine::Rect(0, (1 - cameraRectHeightRate) * 0.5f, 1, cameraRectHeightRate);
    else
        cam->rect = engine::Rect((1 - cameraRectWidthRate) * 0.5f, 0, cameraRectWidthRate, 1);
}
