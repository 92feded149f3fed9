#pragma once
// The camera-shake add-on: shakes cameras (the main camera when none are listed) by moving
// and turning them about where the game puts them. One shake is numberOfShakes swings, each
// taking 4 x distance / speed seconds, the first of amplitude 1 and each next one smaller by
// decay; the camera moves by shakeAmount x distance x amplitude and turns by
// rotationAmount x amplitude degrees along a sine of the swing. Several shakes add up. The
// offsets are applied in LateUpdate (so the frame renders shaken) and taken back at the end
// of the frame, so the game's own camera moves of the next frame start from its own pose.
// Game time (scaled) drives it when multiplyByTimeScale.
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Camera;
class Transform;

class CameraShake : public Behaviour {
public:
    std::vector<Ref<Camera>> cameras;
    int numberOfShakes = 2;
    Vector3 shakeAmount{1, 1, 0};
    Vector3 rotationAmount{1, 1, 1};
    float distance = 0.1f;
    float speed = 50;
    float decay = 0.2f;
    bool multiplyByTimeScale = true;

    // The last enabled shake component (the one the game's skills use).
    static Ref<CameraShake> instance();

    // Starts a shake with the current settings; onFinished runs when it ends (not when cancelled).
    void Shake(std::function<void()> onFinished = {});
    void CancelShake();
    bool IsShaking() const { return !shakes_.empty(); }
    int shakesInProgress() const { return int(shakes_.size()); }
    // The position and Euler offsets of this frame's shaken pose (kept after the end of the
    // frame gives the camera back; zero once no shake runs).
    Vector3 positionOffset() const { return framePos_; }
    Vector3 rotationOffset() const { return frameRot_; }

    CameraShake();
    ~CameraShake() override;
    // Takes every shake's offsets back (the end-of-frame hook).
    static void TakeBackAll();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct State {
        int swingsLeft;
        float swingTime;  // seconds per swing
        float t = 0;      // seconds into the current swing
        float amplitude = 1;
        float decay;
        Vector3 move;  // world units at amplitude 1
        Vector3 turn;  // degrees at amplitude 1
        std::function<void()> onFinished;
    };
    std::vector<Ref<Transform>> Targets() const;
    void TakeBack();
    std::vector<State> shakes_;
    Vector3 appliedPos_, appliedRot_;
    Vector3 framePos_, frameRot_;
    std::vector<Ref<Transform>> appliedTo_;
};

}  // namespace engine
