#pragma once
// Keeps walls from coming between the player and the main camera: after the frame's updates it
// sweeps a small sphere from the rig's pivot back towards the camera and, when an obstacle lies
// there, pulls the camera forward along its viewing axis to stay in front of it.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Transform;
}
class FreeLookCam;

// Orders probe hits by their distance along the probe, nearer first (negative: x first).
class RayHitComparer {
public:
    int Compare(const engine::RaycastHit& x, const engine::RaycastHit& y);
};

class ProtectCameraFromWallClip : public engine::Behaviour {
public:
    float sphereCastRadius = 0.1f;  // probe radius, also the forward offset of its start
    float closestDistance = 0.5f;   // the camera is never pulled nearer than this
    std::string dontClipTag = "Player";
    int cliplayers = 1 << 22;
    bool NeedProtect = true;
    // An obstacle qualified in the last check (the map change reads it).
    inline static bool protecting = false;
    float m_CurrentDist = 0;

    engine::Ref<engine::Transform> m_Cam, m_Pivot;

    void Start() override;
    void LateUpdate() override;
    // One probe and placement, whether or not the camera moved.
    void CheckObstacle();
    float FullDistance() const;

private:
    FreeLookCam* Rig() const;
    engine::Ray m_Ray;
    std::vector<engine::RaycastHit> m_Hits;
    RayHitComparer m_RayHitComparer;
    engine::Vector3 _lastPosition;
    bool hasLast_ = false;
};
