/*
 * Runs ray, sphere, ground, sight and broad-phase queries against small scenes whose answers can
 * be worked out by hand. The fixture's builders place objects through the engine's own components,
 * and the static Physics functions are then asked about them, so the scene itself is global state
 * that TearDown resets after each test. The broad-phase tests check Physics::CollidersNear mostly
 * against a plain walk over Physics::LiveColliders. They ask once, change transforms, parents or
 * sizes, and ask again, so that anything remembered from the earlier query has to be brought up to
 * date.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SightTest.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {
namespace {

constexpr int kGround = 22;
// Queries take a bit mask while SetLayer takes the layer's index, so the two constants are not
// interchangeable: index 22 is mask 1 << 22 = 4194304.
constexpr int kGroundMask = 1 << kGround;

// The movers' broad phase for box into near: every collider whose bounds meet the box is
// there, in the same (creation) order.
bool NearKeepsEveryMeeting(const Bounds& box, std::vector<Collider*>& near) {
    Physics::CollidersNear(box, near);
    std::vector<Collider*> meeting;
    // The expected list comes from every live collider's own bounds, so it does not depend on what
    // the broad phase has stored.
    for (Collider* c : Physics::LiveColliders())
        if (c->bounds().Intersects(box)) meeting.push_back(c);
    // Checks that meeting is a subsequence of near: at moves on only when the next expected
    // collider turns up. With meeting {A, C}, near {A, B, C} ends at 2 and passes, while {C, A}
    // stops at 1 and fails.
    size_t at = 0;
    for (Collider* c : near)
        if (at < meeting.size() && c == meeting[at]) ++at;
    // Extra colliders in near are allowed, because a broad phase may return too many but must not
    // lose one. An empty meeting list therefore passes whatever near holds.
    return at == meeting.size();
}

class PhysicsQueries : public ::testing::Test {
protected:
    testing::RuntimeFixture rt;
    // gtest calls this even when an ASSERT has left the test body early, and before the members
    // are destroyed, so the reset happens while rt is still alive.
    void TearDown() override { Physics::Reset(); }

    // size is the full edge length, not half of it: size 1 at z = 5 has its front face at 4.5.
    // Callers may drop the returned Ref; the object stays in the scene and is still found.
    Ref<GameObject> Box(const char* name, Vector3 pos, Vector3 size, int layer = 0) {
        auto go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    Ref<GameObject> Sphere(const char* name, Vector3 pos, float r, int layer = 0) {
        auto go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        go->AddComponent<SphereCollider>()->radius = r;
        return go;
    }
    // Flat ground at height h with a hole of radius 1 around (0, 0) when hole is set.
    Ref<TerrainCollider> Terrain(float h, bool hole) {
        auto go = GameObject::Create("Terrain");
        go->SetLayer(kGround);
        auto t = go->AddComponent<TerrainCollider>();
        // h and hole are captured by value because the collider calls this function long after
        // Terrain has returned.
        t->heightSource = [h, hole](float x, float z) -> std::optional<float> {
            // nullopt means there is no ground at that point. The comparison is strict, so a point
            // exactly 1 from the centre still has ground.
            if (hole && x * x + z * z < 1) return std::nullopt;
            return h;
        };
        return t;
    }
};

TEST_F(PhysicsQueries, RaycastFindsNearestAndHonoursMaskAndLength) {
    Box("near", {0, 0, 5}, {1, 1, 1}, 9);
    Box("far", {0, 0, 10}, {1, 1, 1}, 10);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward()), hit, 300, Physics::AllLayers));
    EXPECT_EQ(hit.collider->name(), "near");
    // The box centre is at 5 and its half size is 0.5, so the face towards the ray is at 4.5 and
    // its normal points back along -z.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

    // With only layer 10 in the mask, the nearer box on layer 9 must not block the ray.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward()), hit, 300, 1 << 10));
    EXPECT_EQ(hit.collider->name(), "far");
    // The far box begins at 9.5, so a ray of length 9 ends just before it.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward()), hit, 9, 1 << 10));

    auto all = Physics::RaycastAll(Ray({0, 0, 0}, Vector3::forward()), 300, Physics::AllLayers);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->name(), "near");
    EXPECT_EQ(all[1].collider->name(), "far");
}

TEST_F(PhysicsQueries, RaycastSkipsInactiveDisabledStartInsideAndIgnoreRaycastLayer) {
    auto a = Box("inactive", {0, 0, 2}, {1, 1, 1});
    auto b = Box("disabled", {0, 0, 4}, {1, 1, 1});
    Box("ignored", {0, 0, 6}, {1, 1, 1}, Physics::kIgnoreRaycastLayer);
    // The ray starts at this box's centre, and a collider that contains the start must not be
    // reported.
    Box("around", {0, 0, 0}, {1, 1, 1});
    auto d = Box("hit", {0, 0, 8}, {1, 1, 1});
    a->SetActive(false);
    b->GetComponent<BoxCollider>()->SetEnabled(false);
    RaycastHit hit;
    // No mask is passed, so the default one has to leave out the ignore-raycast layer. All the
    // other boxes are nearer than "hit", so counting any of them by mistake would change the name
    // found.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward()), hit));
    EXPECT_EQ(hit.collider->name(), "hit");
    // Takes effect without running a frame. Only the four boxes that must be skipped remain, so
    // the same ray now finds nothing.
    DestroyImmediate(Ref<Object>(d));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward()), hit));
}

TEST_F(PhysicsQueries, RotatedScaledBoxAndShapes) {
    auto box = Box("box", {0, 0, 10}, {1, 1, 1});
    box->transform()->SetEulerAngles({0, 45, 0});
    box->transform()->SetLocalScale({2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward()), hit));
    // The diagonal of a 2x2 square turned 45 degrees: its corner faces the ray.
    EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f), 1e-3f);

    auto cap = GameObject::Create("capsule");
    cap->transform()->SetPosition({5, 0, 0});
    auto cc = cap->AddComponent<CapsuleCollider>();
    cc->radius = 0.5f;
    // The height includes both round caps: 4 puts the ends at y = 2 and -2, and with radius 0.5
    // the straight part runs from -1.5 to 1.5.
    cc->height = 4;
    ASSERT_TRUE(Physics::Raycast(Ray({5, 10, 0}, Vector3::down()), hit));
    EXPECT_EQ(hit.collider->name(), "capsule");
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    // At y = 1.4 the ray still meets the straight side, at x = 5 - 0.5 = 4.5. The later ray at 2.6
    // passes over the top at 2.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 1.4f, 0}, Vector3::right()), hit));
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 2.6f, 0}, Vector3::right()), hit));
}

TEST_F(PhysicsQueries, SphereCastOnABoxSkewedByAnUnevenlyScaledParent) {
    // A unit box turned 45 degrees under a parent stretched four times along x: in the xz plane a
    // diamond with corners (+-2.83, 0) and (0, +-0.71). A sphere sent straight at the middle of
    // one edge touches it one radius before the edge; sent past a corner it misses.
    auto parent = GameObject::Create("parent");
    parent->transform()->SetLocalScale({4, 1, 1});
    auto box = Box("skewed", {0, 0, 0}, {1, 1, 1});
    box->transform()->SetParent(parent->transform(), false);
    // The turn is local, so the parent's stretch acts after it. The result is a diamond whose
    // edges no longer meet at right angles, a shape that a position, a rotation and a scale alone
    // cannot describe.
    box->transform()->SetLocalEulerAngles({0, 45, 0});
    // Half the diagonal of the unit square, about 0.707. Stretching by four along x puts corner a
    // at 2.83 and leaves corner b at 0.707.
    const float h = std::sqrt(0.5f);
    const Vector3 a(4 * h, 0, 0), b(0, 0, h);
    const Vector3 mid = (a + b) * 0.5f;
    // Comes to about (0.243, 0, 0.970). A normal does not stretch with the surface: the turned
    // box's normal (0.707, 0, 0.707) must have its x divided by 4, not multiplied, before it is
    // normalised.
    const Vector3 n = Vector3(b.z - a.z, 0, a.x - b.x).normalized();  // outward normal of edge a-b
    const float r = 0.3f;
    // A distance of 0 means that only hit or miss is checked. The two misses run 0.7 outside a
    // corner, which leaves a gap of 0.4 for a sphere of radius 0.3.
    struct Case {
        const char* what;
        Ray ray;
        bool hits;
        float distance;
    } cases[] = {
        {"edge, face on", Ray(mid + n * 10, -n), true, 10 - r},
        {"edge, from above at an angle", Ray(mid + (n + Vector3(0, 1, 0)).normalized() * 10, -(n + Vector3(0, 1, 0)).normalized()), true, 0},
        {"past the far corner along z", Ray({4 * h + r + 0.4f, 0, -10}, Vector3::forward()), false, 0},
        {"past the near corner along x", Ray({-10, 0, h + r + 0.4f}, Vector3::right()), false, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool got = Physics::SphereCast(c.ray, r, hit, 30);
        ASSERT_EQ(got, c.hits) << c.what << " at " << hit.distance;
        if (!got) continue;
        if (c.distance > 0) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
            EXPECT_NEAR(Vector3::Dot(hit.normal, n), 1.0f, 1e-3f) << c.what;
        }
    }
}

TEST_F(PhysicsQueries, SphereCastAllSortedWithRigidbodyTag) {
    auto player = Sphere("playerPart", {0, 0, 3}, 0.5f);
    auto body = GameObject::Create("PlayerBody");
    // The tag and the Rigidbody are on the parent, while the collider is on the child. The hit
    // must therefore lead from the child's collider to the body above it.
    body->SetTag("Player");
    body->AddComponent<Rigidbody>();
    player->transform()->SetParent(body->transform());
    Box("wall", {0, 0.8f, 6}, {1, 1, 1});
    Sphere("behind", {0, 0, -3}, 0.5f);

    auto hits = Physics::SphereCastAll(Ray({0, 0, 0}, Vector3::forward()), 0.5f, 10, Physics::AllLayers);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->name(), "playerPart");
    // The two spheres touch when their centres are 0.5 + 0.5 = 1 apart, so the cast stops at 3 - 1
    // = 2.
    EXPECT_NEAR(hits[0].distance, 2.0f, 1e-3f);
    ASSERT_TRUE(hits[0].rigidbody());
    EXPECT_TRUE(hits[0].rigidbody()->CompareTag("Player"));
    // The 0.5 sphere grazes a box whose bottom is 0.3 above the ray.
    EXPECT_EQ(hits[1].collider->name(), "wall");
    EXPECT_FALSE(hits[1].rigidbody());
}

// expectY equals terrainHeight except over the hole, where the point asked about comes back with
// its own height.
struct GroundCase {
    const char* name;
    float terrainHeight;
    bool overHole;
    float expectY;
};

class GroundRays : public PhysicsQueries, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(GroundRays, GroundPointFromHeight1000) {
    const GroundCase& c = GetParam();
    Terrain(c.terrainHeight, true);
    // Stands 50 above the terrain, straight over the point, on layer 0. If the ground mask let it
    // through, the flat case would answer 53.5 instead of 3.
    Box("notGround", {c.overHole ? 0.0f : 5.0f, c.terrainHeight + 50, 0}, {3, 1, 3});
    // The height 7 lies below the "high" terrain at 250, so the ground has to be found from far
    // above the point and not from the point itself. Over the hole, 7 is the expected answer.
    Vector3 pos(c.overHole ? 0.0f : 5.0f, 7, 0);
    Vector3 got = Physics::GroundPoint(pos, kGroundMask);
    EXPECT_NEAR(got.y, c.expectY, 1e-3f);
    EXPECT_NEAR(got.x, pos.x, 1e-5f);
}

// gtest builds the test names from the last argument, so each case name must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Terrain, GroundRays,
                         ::testing::Values(GroundCase{"flat", 3, false, 3}, GroundCase{"hole", 3, true, 7},
                                           GroundCase{"high", 250, false, 250}, GroundCase{"deep", -150, false, -150}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQueries, SlopedRayHitsTerrainAndLayerMatrixIsSymmetric) {
    auto t = GameObject::Create("Hill");
    t->SetLayer(kGround);
    t->AddComponent<TerrainCollider>()->heightSource = [](float x, float) -> std::optional<float> { return x * 0.5f; };
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, Vector3(1, -1, 0)), hit, 300, kGroundMask));
    // y = 10 - x meets y = x / 2 at x = 20 / 3.
    EXPECT_NEAR(hit.point.x, 20.0f / 3.0f, 1e-2f);
    EXPECT_NEAR(hit.point.y, 10.0f / 3.0f, 1e-2f);

    // The pair is set in one order and read in the other, then cleared in the swapped order and
    // read in the first, so both directions must share one setting.
    Physics::IgnoreLayerCollision(13, 14);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(14, 13));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(13, 13));
    Physics::IgnoreLayerCollision(14, 13, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(13, 14));
}


TEST_F(PhysicsQueries, SightConeDistanceAndLineOfSight) {
    auto owner = GameObject::Create("Owner");
    const Transform& t = owner->transformRef();
    // A fighter of body radius 0.5 blocks within 0.5 + 3 units inside a 120 degree cone.
    EXPECT_TRUE(SightTest::CanSee(t, {0, 0, 2.5f}, 120, 3.5f));
    // A 120 degree cone reaches 60 degrees to each side of forward, so a point straight behind is
    // outside it although it is within range.
    EXPECT_FALSE(SightTest::CanSee(t, {0, 0, -2.5f}, 120, 3.5f));
    EXPECT_FALSE(SightTest::CanSee(t, {0, 0, 3.6f}, 120, 3.5f));
    // On the ground plane the distance is about 2.83, inside 3.5. Counting the height of 5 would
    // make it about 5.74 and out of range.
    EXPECT_TRUE(SightTest::CanSee(t, {2.0f, 5, 2.0f}, 120, 3.5f));   // 45 degrees off, height ignored
    EXPECT_FALSE(SightTest::CanSee(t, {2.0f, 0, 1.0f}, 120, 3.5f));  // 63 degrees off
    EXPECT_TRUE(SightTest::CanSee(t, {0.01f, 0, -0.02f}, 120, 3.5f));  // touching: any angle
    Box("wall", {0, 1, 1.5f}, {4, 4, 0.2f}, 13);
    // The last argument names the layers that block sight. The wall on layer 13 lies between the
    // owner and the point, and it stops mattering once the mask names only layer 14.
    EXPECT_FALSE(SightTest::CanSee(t, {0, 0, 2.5f}, 120, 3.5f, 1 << 13));
    EXPECT_TRUE(SightTest::CanSee(t, {0, 0, 2.5f}, 120, 3.5f, 1 << 14));
}

TEST_F(PhysicsQueries, MoverBroadPhaseKeepsEveryColliderWhoseBoundsMeetTheBox) {
    // Shapes of every kind with centres off the pivot, under turned and unevenly scaled parents.
    auto parent = GameObject::Create("parent");
    parent->transform()->SetPosition({3, 1, -2});
    parent->transform()->SetEulerAngles({10, 35, -20});
    parent->transform()->SetLocalScale({1.5f, 0.5f, 2});
    for (int i = 0; i < 24; ++i) {
        auto go = GameObject::Create("shape");
        // Every third shape stays without a parent, so both kinds of placement are covered.
        if (i % 3 != 0) go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition({float(i % 6) * 1.7f - 4, float(i % 4) * 0.6f, float(i / 6) * 2.1f - 3});
        go->transform()->SetLocalEulerAngles({float(i) * 13, float(i) * 29, float(i) * 7});
        go->transform()->SetLocalScale({1 + float(i % 3) * 0.4f, 1, 1 + float(i % 2) * 0.7f});
        const Vector3 off(float(i % 2) * 0.8f, float(i % 3) * -0.5f, 0.3f);
        switch (i % 4) {
            case 0: {
                auto b = go->AddComponent<BoxCollider>();
                b->center = off;
                b->size = {0.4f + float(i % 5) * 0.3f, 1, 0.6f};
                break;
            }
            case 1: {
                auto c = go->AddComponent<SphereCollider>();
                c->center = off;
                c->radius = 0.2f + float(i % 5) * 0.15f;
                break;
            }
            case 2: {
                auto c = go->AddComponent<CapsuleCollider>();
                c->center = off;
                c->height = 1 + float(i % 5) * 0.5f;
                // For the indices that reach this case (2, 6, 10, 14, 18, 22) this gives 2, 0, 1,
                // 2, 0, 1, so capsules lie along all three axes.
                c->direction = i % 3;
                break;
            }
            default: {
                auto c = go->AddComponent<CharacterController>();
                c->center = off;
                c->height = 2;
                break;
            }
        }
    }
    std::vector<Collider*> near;
    // Needed because NearKeepsEveryMeeting would also pass if the broad phase simply returned
    // every collider. A total above zero shows that it does leave some out.
    size_t leftOut = 0;
    const auto sweep = [&](const char* stage) {
        // 13 by 13 places with three box sizes make 507 queries for each stage.
        for (float x = -9; x <= 9; x += 1.5f)
            for (float z = -9; z <= 9; z += 1.5f)
                for (float size : {0.05f, 0.7f, 3.0f}) {
                    const Bounds box({x, 0.5f, z}, Vector3(size, size * 2, size));
                    EXPECT_TRUE(NearKeepsEveryMeeting(box, near)) << stage << ": " << x << "," << z << " size " << size;
                    leftOut += Physics::LiveColliders().size() - near.size();
                }
    };
    sweep("placed");
    EXPECT_GT(leftOut, 0u);  // far ones are left out
    // What the broad phase knows of each shape follows every later change: the parent moved,
    // turned and scaled, shapes moved, reparented and unparented, a shape grown.
    parent->transform()->SetPosition({-4, 0, 3});
    parent->transform()->Rotate({0, 90, 0}, Space::World);
    parent->transform()->SetLocalScale({0.7f, 2, 1.2f});
    sweep("parent changed");
    auto second = GameObject::Create("second parent");
    second->transform()->SetPosition({6, 0, 6});
    int i = 0;
    for (Collider* c : Physics::LiveColliders()) {
        Ref<Transform> t = c->transform();
        // The live list is in creation order, so i % 4 picks out the kinds made above: boxes go to
        // the new parent, spheres lose theirs, capsules move, and controllers are left as they
        // are.
        if (i % 4 == 0) t->SetParent(second->transform(), false);
        if (i % 4 == 1) t->SetParent({}, true);
        if (i % 4 == 2) t->Translate({2.5f, 0, -3}, Space::World);
        if (auto s = dynamic_cast<SphereCollider*>(c)) s->radius *= 4;
        ++i;
    }
    sweep("shapes changed");
    // Only the parent moves here. The boxes under it keep their local values, so the broad phase
    // must notice a change that was made above them.
    second->transform()->SetLocalPosition({-7, 1, -5});
    sweep("second parent moved");
}

TEST_F(PhysicsQueries, MoverBroadPhaseFollowsCrowdsAcrossTheGrid) {
    // Walkers spread over many grid cells, a wall longer than the grid files, a shape far out
    // and a shape under a moving carrier; then walkers come and go (their slots are reused),
    // walk into other cells and one grows without moving.
    const auto check = [](const char* stage) {
        std::vector<Collider*> near;
        for (float x = -40; x <= 40; x += 3.5f)
            for (float z = -40; z <= 40; z += 3.5f)
                for (float size : {0.5f, 6.0f, 200.0f}) {
                    const Bounds box({x, 1, z}, Vector3(size, 3, size));
                    ASSERT_TRUE(NearKeepsEveryMeeting(box, near)) << stage << ": " << x << "," << z << " size " << size;
                    // NearKeepsEveryMeeting checks the order only of colliders that meet the box.
                    // This checks the extra ones too, so a new collider in a reused slot must
                    // still be sorted by its id and not by its slot.
                    ASSERT_TRUE(std::is_sorted(near.begin(), near.end(), [](Collider* a, Collider* b) {
                        return a->GetInstanceID() < b->GetInstanceID();
                    })) << stage;
                }
    };
    std::vector<Ref<GameObject>> walkers;
    for (int i = 0; i < 60; ++i) {
        auto go = GameObject::Create("walker");
        // 37 and 80 share no factor, so the 60 walkers all get different x values between -40 and
        // 39. For i = 3 this gives x = 31 - 40 = -9 and z = 79 - 40 = 39.
        go->transform()->SetPosition({float((i * 37) % 80) - 40, 0, float((i * 53) % 80) - 40});
        auto cc = go->AddComponent<CharacterController>();
        cc->center = {0, 1, 0};
        cc->height = 2;
        walkers.push_back(go);
    }
    Box("wall", {0, 1, 0}, {300, 2, 0.5f});
    Sphere("far", {1e7f, 0, -1e7f}, 2);
    auto carrier = GameObject::Create("carrier");
    auto rider = Sphere("rider", {0, 0, 0}, 0.7f);
    rider->transform()->SetParent(carrier->transform(), false);
    rider->transform()->SetLocalPosition({1, 0.5f, 0});
    check("placed");

    // The rider's own values stay untouched, yet with the scale of 3 its local x of 1 puts it at
    // 25 + 3 = 28.
    carrier->transform()->SetPosition({25, 0, -18});
    carrier->transform()->SetLocalScale({3, 3, 3});
    for (int i = 0; i < 60; i += 3) {
        // The old walker goes before the new one is made, so that its slot is free to be taken
        // again.
        DestroyImmediate(walkers[size_t(i)].get());
        auto go = GameObject::Create("new walker");
        go->transform()->SetPosition({float((i * 11) % 70) - 35, 0, float((i * 7) % 70) - 35});
        go->AddComponent<CapsuleCollider>()->height = 3;
        walkers[size_t(i)] = go;
    }
    // Indices 1, 4, 7 and so on move, those at 0, 3, 6 were replaced, and the rest stand still, so
    // one check covers all three situations.
    for (int i = 1; i < 60; i += 3) walkers[size_t(i)]->transform()->Translate({9.5f, 0, -7.25f}, Space::World);
    check("moved, gone and new");

    // A shape grown in place is seen by the next query.
    rider->GetComponent<SphereCollider>()->radius = 12;
    check("grown");
}

// The broad phase takes the shapes' reaches again only after a size value changed: each way a
// size changes (assignment, compound assignment, a template's field, a centre moved off the
// pivot) must still reach the next query.
TEST_F(PhysicsQueries, MoverBroadPhaseSeesEveryWayASizeChanges) {
    auto box = Box("box", {10, 0, 0}, {1, 1, 1});
    auto ball = Sphere("ball", {-10, 0, 0}, 0.5f);
    auto capsule = GameObject::Create("capsule");
    capsule->transform()->SetPosition({0, 0, 10});
    auto cap = capsule->AddComponent<CapsuleCollider>();
    cap->direction = 2;  // lies along z, towards the probe
    auto walker = GameObject::Create("walker");
    walker->transform()->SetPosition({0, 0, -10});
    auto cc = walker->AddComponent<CharacterController>();
    // Reaches 2 units from the origin along each axis. The four shapes stand 10 away, one on each
    // side, and come into it only once their size or centre changes.
    const Bounds probe({0, 0, 0}, {4, 4, 4});
    std::vector<Collider*> near;
    const auto seen = [&](Collider* c) {
        Physics::CollidersNear(probe, near);
        return std::find(near.begin(), near.end(), c) != near.end();
    };
    // Here the colliders must really be absent, which is stricter than NearKeepsEveryMeeting.
    // These queries also let the broad phase take in the small sizes first, so the later checks
    // fail if it keeps using them.
    for (Collider* c : std::vector<Collider*>{box.get()->GetComponent<BoxCollider>().get(),
                                              ball->GetComponent<SphereCollider>().get(), cap.get(), cc.get()})
        EXPECT_FALSE(seen(c)) << c->owner()->name();

    // Half of 19 is 9.5, so the box now reaches from x = 10 down to 0.5, inside the probe.
    box->GetComponent<BoxCollider>()->size = {19, 1, 1};
    EXPECT_TRUE(seen(box->GetComponent<BoxCollider>().get()));
    ball->GetComponent<SphereCollider>()->radius += 9;
    EXPECT_TRUE(seen(ball->GetComponent<SphereCollider>().get()));
    FieldContext ctx;
    // Writes the height through the codec that loads fields, not by assignment. The capsule lies
    // along z and now reaches from 10 down to 0.5.
    ASSERT_TRUE(FieldCodec<ShapeField<float>>::Read(FieldValue::Float(19), cap->height, ctx));
    EXPECT_FLOAT_EQ(cap->height, 19);
    EXPECT_TRUE(seen(cap.get()));
    // The size stays the same and only the centre moves, from z = -10 to -1, which is inside the
    // probe.
    cc->center = Vector3(0, 0, 9);
    EXPECT_EQ(cc->center.z, 9);
    EXPECT_TRUE(seen(cc.get()));
    // Setting a value to what it holds changes nothing the queries see.
    const uint64_t changes = shapeValueChanges;
    cc->center = Vector3(0, 0, 9);
    cap->height = 19.0f;
    // The counter must follow changes of value and not writes, so that assigning the same size
    // again does not count as a change.
    EXPECT_EQ(shapeValueChanges, changes);
}

// Cells made ahead (the map's area at load, one far past what is kept ahead, a backward area)
// change no query: shapes inside, across the area's edge and outside it are all found.
TEST_F(PhysicsQueries, CellsMadeAheadChangeNoQuery) {
    Physics::ReserveArea(0, 0, 30, 30);
    Physics::ReserveArea(-1e6f, -1e6f, 1e6f, 1e6f);  // too many cells: left to come as walkers do
    Physics::ReserveArea(10, 10, -10, -10);
    std::vector<Ref<GameObject>> walkers;
    for (int i = 0; i < 40; ++i) {
        auto go = GameObject::Create("walker");
        // Walkers land between -20 and 49 on both axes, inside and outside the area from 0 to 30.
        // For i = 1 the place is (17, 33): inside along x, outside along z.
        go->transform()->SetPosition({float((i * 37) % 70) - 20, 0, float((i * 53) % 70) - 20});
        go->AddComponent<CharacterController>()->center = {0, 1, 0};
        walkers.push_back(go);
    }
    std::vector<Collider*> near;
    const auto check = [&](const char* stage) {
        for (float x = -25; x <= 55; x += 4.5f)
            for (float z = -25; z <= 55; z += 4.5f)
                for (float size : {0.5f, 7.0f}) {
                    const Bounds box({x, 1, z}, Vector3(size, 3, size));
                    ASSERT_TRUE(NearKeepsEveryMeeting(box, near)) << stage << ": " << x << "," << z << " size " << size;
                }
    };
    check("placed");
    // Moves every walker after the first queries have already placed it, so the second check
    // depends on the stored places following the move.
    for (auto& w : walkers) w->transform()->Translate({6.5f, 0, 4.25f}, Space::World);
    check("moved");
}

}  // namespace
}  // namespace engine
