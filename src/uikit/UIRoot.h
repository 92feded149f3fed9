#pragma once
// The top of a UI tree: scales its tree so that the design height (720 by default) spans the
// screen's height in world units of 2 (what an orthographic UI camera of size 1 sees).
#include <vector>

#include "engine/object/Behaviour.h"

class UIRoot : public engine::Behaviour {
public:
    enum class Scaling { Flexible = 0, Constrained = 1, ConstrainedOnMobiles = 2 };

    Scaling scalingStyle = Scaling::Constrained;
    int manualWidth = 1280;
    int manualHeight = 720;
    int minimumHeight = 320;
    int maximumHeight = 1536;
    bool fitWidth = false;
    bool fitHeight = true;

    static std::vector<engine::Ref<UIRoot>> list();

    // The height in pixels the screen's height stands for.
    int activeHeight() const;
    // Virtual pixels per screen pixel.
    float pixelSizeAdjustment() const;
    static float GetPixelSizeAdjustment(engine::Ref<engine::GameObject> go);

    // Applies the scale (called each frame and at start).
    void UpdateScale();
    static void Broadcast(const char* method);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
};
