#pragma once
// The free-look camera rig around the main player. Partial: its distance as the settings'
// camera slider sets it; the player-control issue completes the rig (tilt, pivot, zoom).
#include "engine/object/Behaviour.h"

class FreeLookCam : public engine::Behaviour {
public:
    // The live rig, none outside a map.
    static FreeLookCam* Instance() { return s_instance; }

    void Awake() override;
    void OnDestroy() override;

    // The distance for a slider value: value x 11 + 4, clamped to the rig's range.
    void CameraSceneDraw(float curValue);
    float CurCameraDist = 8.0f;
    float minDistance = 4.0f;
    float maxDistance = 15.0f;

private:
    static inline FreeLookCam* s_instance = nullptr;
};
