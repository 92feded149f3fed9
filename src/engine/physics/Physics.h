#pragma once
// Physics queries of the scene: ray and sphere casts against the live colliders with layer
// masks and lengths, sphere overlaps, the layer collision matrix, and the trigger pass that
// delivers OnTriggerEnter/OnTriggerStay/OnTriggerExit once per fixed step on the main thread.
// Every query, mover sweep and trigger test starts from the colliders a uniform grid over x
// and z files near it, then tests each exactly, in creation order, as it would test them all.
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/CapsuleShape.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    // Whether queries see trigger colliders when they ask UseGlobal (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);

    // Nearest hit along the ray within maxDistance on the masked layers. A collider the ray
    // starts inside is not hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // A sphere swept along the ray: every collider it touches, nearest first. A collider the
    // sphere overlaps at the start is reported at distance 0 with the ray's origin as point.
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
                                                 int layerMask = DefaultRaycastLayers,
                                                 QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Colliders overlapping a sphere, in creation order.
    static std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
                                                    QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    // The ground point under (x, z): a ray cast straight down from height 1000 without a length
    // limit; pos itself when nothing is hit.
    static Vector3 GroundPoint(Vector3 pos, int layerMask);

    // The layer collision matrix: pairs of layers (0-31) that neither block movers nor meet in
    // triggers.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The layers whose colliders one on this layer meets (every layer for one out of range).
    static uint32_t CollidingLayers(int layer);
    // Clears the matrix and the trigger state, and leaves the full scan (tests).
    static void Reset();
    // Queries, movers and the trigger pass test every collider instead of those the grid
    // gives; their answers are the same, in the same order (tests compare the two).
    static void SetFullScan(bool on);

    // Runs the trigger pass now (the fixed-step hook calls it).
    static void SimulateTriggers();

    // For the colliders' own bookkeeping.
    static void AddCollider(Collider* c);
    static void RemoveCollider(Collider* c);
    // The live colliders, in creation order.
    static std::vector<Collider*> LiveColliders();
    // The broad phase of movers: into out (emptied first, its room kept), in creation order,
    // every collider whose world bounds may meet box. A collider left out is one whose shape
    // lies, by its reach from its object's pivot, wholly outside the box; callers still test
    // each one they get exactly.
    static void CollidersNear(const Bounds& box, std::vector<Collider*>& out);
    // The same, with what a mover's sweeps read of each: its world bounds and, for a round
    // shape, the world capsule its every test reads (kept by the grid until the shape changes).
    struct NearCollider {
        Collider* collider = nullptr;
        Bounds bounds;
        CapsuleShape capsule;
        bool round = false;
    };
    // With layers, only the colliders whose objects are on one of those layers (a mask).
    static void CollidersNear(const Bounds& box, std::vector<NearCollider>& out, uint32_t layers = ~0u);
    // Makes the broad phase's cells over the x-z area [x0, x1] x [z0, z1] (world units) ahead
    // of time, so that walkers entering them later allocate nothing; queries are unchanged.
    // An area of more cells than the broad phase keeps ahead is left to grow as walkers come.
    static void ReserveArea(float x0, float z0, float x1, float z1);
};

}  // namespace engine
