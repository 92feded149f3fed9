/*
 * Sums the sine offsets of all running shakes once per frame and lends the result to the cameras.
 * Shake queues a State with the settings of that moment; LateUpdate advances the States, applies
 * the sum and remembers which transforms got it; TakeBack undoes exactly that at the end of the
 * frame. An offset left in place when the next one goes on would make the camera drift.
 */
#include "engine/camera/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/anim/ComponentTicker.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace engine {

CORV_TYPE(CameraShake, Behaviour, Field("cameras", &CameraShake::cameras),
          Field("numberOfShakes", &CameraShake::numberOfShakes), Field("shakeAmount", &CameraShake::shakeAmount),
          Field("rotationAmount", &CameraShake::rotationAmount), Field("distance", &CameraShake::distance),
          Field("speed", &CameraShake::speed), Field("decay", &CameraShake::decay),
          Field("multiplyByTimeScale", &CameraShake::multiplyByTimeScale), Method("CancelShake", &CameraShake::CancelShake));

namespace {
std::vector<ObjectId>& Enabled() {
    static std::vector<ObjectId> ids;
    return ids;
}
constexpr float kTwoPi = 6.28318530718f;
}  // namespace

namespace {
ComponentTicker<CameraShake>& Shakers() {
    static ComponentTicker<CameraShake> t{FramePhase::EndOfFrame, &CameraShake::TakeBackAll};
    return t;
}
}  // namespace

CameraShake::CameraShake() { Shakers().Add(this); }
CameraShake::~CameraShake() { Shakers().Remove(this); }

void CameraShake::TakeBackAll() {
    for (auto& s : Shakers().Snapshot())
        if (s) s->TakeBack();
}

Ref<CameraShake> CameraShake::instance() {
    auto& ids = Enabled();
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        if (Ref<CameraShake> s{*it}) return s;
    return {};
}

void CameraShake::OnEnable() { Enabled().push_back(objectId()); }

void CameraShake::OnDisable() {
    std::erase(Enabled(), objectId());
    CancelShake();
}

std::vector<Ref<Transform>> CameraShake::Targets() const {
    std::vector<Ref<Transform>> out;
    for (auto& c : cameras)
        if (c) out.push_back(c->owner()->transform());
    // The main camera stands in only for an empty list; a list whose cameras are all gone shakes
    // nothing.
    if (cameras.empty())
        if (Ref<Camera> main = Camera::main()) out.push_back(main->owner()->transform());
    return out;
}

void CameraShake::Shake(std::function<void()> onFinished) {
    // The finite checks also stop NaN, for which the comparisons with zero are false. onFinished
    // still runs, so a caller waiting for the end is not left hanging.
    if (numberOfShakes <= 0 || speed <= 0 || distance <= 0 || !std::isfinite(speed) || !std::isfinite(distance)) {
        LogWarningF("camera shake on {}: nothing to shake (shakes {}, distance {}, speed {})", owner()->name(),
                    numberOfShakes, distance, speed);
        if (onFinished) onFinished();
        return;
    }
    // The settings are copied, so later changes to the fields leave running shakes alone. With the
    // defaults a swing lasts 4 * 0.1 / 50 = 0.008 seconds and moves by up to 0.1 on x and y.
    State s{numberOfShakes, 4 * distance / speed, 0, 1, std::clamp(decay, 0.0f, 1.0f), shakeAmount * distance,
            rotationAmount, std::move(onFinished)};
    shakes_.push_back(std::move(s));
}

void CameraShake::TakeBack() {
    for (auto& t : appliedTo_) {
        if (!t) continue;
        t->SetLocalPosition(t->localPosition() - appliedPos_);
        // LateUpdate multiplied the offset on the right, so its inverse goes on the right too:
        // quaternion products do not commute.
        t->SetLocalRotation(t->localRotation() * Quaternion::Inverse(Quaternion::Euler(appliedRot_)));
    }
    appliedTo_.clear();
    appliedPos_ = Vector3();
    appliedRot_ = Vector3();
}

void CameraShake::CancelShake() {
    TakeBack();
    shakes_.clear();
    framePos_ = frameRot_ = Vector3();
}

void CameraShake::LateUpdate() {
    TakeBack();  // in case the end of the last frame did not run (a LateUpdate called by hand)
    framePos_ = frameRot_ = Vector3();
    if (shakes_.empty()) return;
    float dt = multiplyByTimeScale ? Time().deltaTime() : Time().unscaledDeltaTime();
    Vector3 pos, rot;
    std::vector<std::function<void()>> finished;
    for (auto& s : shakes_) {
        s.t += dt;
        // A long frame can end several swings, and the remainder carries over. With swings of
        // 0.008 seconds, decay 0.2 and a first dt of 0.01, one swing ends, t is 0.002 and
        // amplitude 0.8; a quarter of the sine then gives a wave of 0.8.
        while (s.swingsLeft > 0 && s.t >= s.swingTime) {
            s.t -= s.swingTime;
            --s.swingsLeft;
            s.amplitude *= 1 - s.decay;
        }
        if (s.swingsLeft <= 0) continue;
        float wave = std::sin(kTwoPi * s.t / s.swingTime) * s.amplitude;
        pos = pos + s.move * wave;
        rot = rot + s.turn * wave;
    }
    // Callbacks are moved out here and called last, because one may call Shake or CancelShake and
    // so change shakes_ while it is being walked.
    for (auto& s : shakes_)
        if (s.swingsLeft <= 0 && s.onFinished) finished.push_back(std::move(s.onFinished));
    std::erase_if(shakes_, [](const State& s) { return s.swingsLeft <= 0; });
    appliedTo_ = Targets();
    appliedPos_ = framePos_ = pos;
    appliedRot_ = frameRot_ = rot;
    for (auto& t : appliedTo_) {
        t->SetLocalPosition(t->localPosition() + pos);
        t->SetLocalRotation(t->localRotation() * Quaternion::Euler(rot));
    }
    for (auto& f : finished) {
        try {
            f();
        } catch (const std::exception& e) {
            LogErrorF("exception in a camera-shake finish callback: {}", e.what());
        }
    }
}

}  // namespace engine
