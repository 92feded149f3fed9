#pragma once
// Letterboxes a camera to the 1280 x 720 design size: bars above and below on screens taller
// than 16:9, left and right on wider ones.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
}

class BlackFrameCam : public engine::Behaviour {
public:
    void Awake() override;

    static void FitCamera(engine::Ref<engine::Camera> camera);
    // The screen size is read once, on first use; tests set another one here.
    static void Setup(int screenWidth, int screenHeight);

    static inline float DevelopWidth = 1280;
    static inline float DevelopHeigh = 720;
    static inline float DevelopRate = 0;
    static inline int curScreenHeight = 0;
    static inline int curScreenWidth = 0;
    static inline float ScreenRate = 0;
    static inline float cameraRectHeightRate = 0;
    static inline float cameraRectWidthRate = 0;

private:
    static void EnsureSetup();
    static inline bool setUp_ = false;
};
