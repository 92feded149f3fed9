/*
 * Holds the camera at a distance behind its pivot that obstacles can shorten. Start finds the
 * child camera and takes its parent as the pivot; LateUpdate then runs CheckObstacle when the
 * camera's position has changed. CheckObstacle sweeps a sphere back from the pivot, turns the
 * nearest hit that counts into a distance, and places the camera there. The unobstructed distance
 * comes from the FreeLookCam when it sits on this same object, otherwise from the camera's local
 * offset.
 */
#include "world/player/ProtectCameraFromWallClip.h"

#include <algorithm>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "hotfix/Hook.h"
#include "world/player/FreeLookCam.h"

CORV_TYPE(ProtectCameraFromWallClip, engine::Behaviour,
          engine::Field("sphereCastRadius", &ProtectCameraFromWallClip::sphereCastRadius),
          engine::Field("closestDistance", &ProtectCameraFromWallClip::closestDistance),
          engine::Field("dontClipTag", &ProtectCameraFromWallClip::dontClipTag),
          engine::Field("cliplayers", &ProtectCameraFromWallClip::cliplayers));

int RayHitComparer::Compare(const engine::RaycastHit& x, const engine::RaycastHit& y) {
    CORV_HOTFIX_HOOK(int, "__RayHitComparer__Compare_RaycastHit_RaycastHit_Int32__Delegate", this, x, y);
    return x.distance < y.distance ? -1 : (y.distance < x.distance ? 1 : 0);
}

FreeLookCam* ProtectCameraFromWallClip::Rig() const {
    CORV_HOTFIX_HOOK(FreeLookCam*, "__ProtectCameraFromWallClip__Rig_FreeLookCam__Delegate", this);
    FreeLookCam* rig = FreeLookCam::Instance();
    // A rig on another object is treated as absent, so its distance and target don't affect this
    // camera.
    return rig && rig->gameObject() == gameObject() ? rig : nullptr;
}

float ProtectCameraFromWallClip::FullDistance() const {
    CORV_HOTFIX_HOOK(float, "__ProtectCameraFromWallClip__FullDistance_Single__Delegate", this);
    if (const FreeLookCam* rig = Rig()) return rig->CurCameraDist;
    return m_Cam ? m_Cam->localPosition().magnitude() : 0.0f;
}

void ProtectCameraFromWallClip::Start() {
    CORV_HOTFIX_HOOK(void, "__ProtectCameraFromWallClip__Start_Void__Delegate", this);
    if (!gameObject()) return;
    if (auto cam = gameObject()->GetComponentInChildren<engine::Camera>(true)) {
        m_Cam = cam->transform();
        m_Pivot = m_Cam->parent();
    }
    m_CurrentDist = FullDistance();
}

void ProtectCameraFromWallClip::LateUpdate() {
    CORV_HOTFIX_HOOK(void, "__ProtectCameraFromWallClip__LateUpdate_Void__Delegate", this);
    if (!NeedProtect || !m_Cam) return;
    const engine::Vector3 now = m_Cam->position();
    // The stored position is the one left by the last check, so the camera's own placement doesn't
    // trigger another. hasLast_ forces the first check, when there is nothing to compare with.
    if (hasLast_ && now == _lastPosition) return;
    CheckObstacle();
    _lastPosition = m_Cam->position();
    hasLast_ = true;
}

void ProtectCameraFromWallClip::CheckObstacle() {
    CORV_HOTFIX_HOOK(void, "__ProtectCameraFromWallClip__CheckObstacle_Void__Delegate", this);
    if (!m_Cam) return;
    const float full = FullDistance();
    float d = full;
    // Starting one radius in front of the pivot is made up for by the longer sweep: with radius
    // 0.1 and full 4, the centre travels 4.1 and ends 4 behind the pivot.
    if (m_Pivot) m_Ray = engine::Ray(m_Pivot->position() + m_Pivot->forward() * sphereCastRadius, -m_Pivot->forward());
    m_Hits = engine::Physics::SphereCastAll(m_Ray, sphereCastRadius, full + sphereCastRadius, cliplayers);
    std::stable_sort(m_Hits.begin(), m_Hits.end(), [this](const engine::RaycastHit& a, const engine::RaycastHit& b) {
        return m_RayHitComparer.Compare(a, b) < 0;
    });
    float nearest = std::numeric_limits<float>::infinity();
    bool found = false;
    const FreeLookCam* rig = Rig();
    for (const engine::RaycastHit& hit : m_Hits) {
        // Hits come sorted, so once one is accepted the rest fail this test. Skipped hits leave
        // nearest alone and let the next one be tried.
        if (!(hit.distance < nearest)) continue;
        if (hit.collider) {
            const auto body = hit.collider->attachedRigidbody();
            // The tag is read from the rigidbody's object, so a collider without a rigidbody
            // counts as an obstacle whatever its own tag.
            if (body && body->gameObject() && body->gameObject()->tag() == dontClipTag) continue;
        }
        nearest = hit.distance;
        // Behind the pivot local z is negative: a hit at z = -2 gives a distance of 2.
        d = m_Pivot ? -m_Pivot->InverseTransformPoint(hit.point).z : hit.distance;
        found = true;
        if (rig && rig->m_Target && m_Pivot) {
            const float toHit = (hit.point - m_Pivot->position()).magnitude();
            const float toTarget = (rig->m_Target->position() - m_Pivot->position()).magnitude();
            // An obstacle closer to the pivot than the target is doesn't pull the camera in, nor
            // does a hit whose point is exactly zero.
            if (hit.point == engine::Vector3() || toHit < toTarget) d = full;
        }
    }
    protecting = found;
    // The lower bound must not exceed the upper one, or std::clamp is undefined. With
    // closestDistance 0.5 and full 0.3, both bounds become 0.3.
    m_CurrentDist = std::clamp(d, std::min(closestDistance, full), full);
    // The probe follows the pivot's forward but placement follows the camera's, so the distance
    // fits the hit when both face the same way.
    if (m_Pivot) m_Cam->SetPosition(m_Pivot->position() - m_Cam->forward() * m_CurrentDist);
}
