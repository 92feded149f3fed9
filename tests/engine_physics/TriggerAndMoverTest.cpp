/*
 * Checks trigger notices and character movement by building small scenes, running frames and
 * reading back the result. Probes on the objects append each notice to one global list, so a test
 * can compare wording, count and order across objects. Frames must run before a trigger pair is
 * noticed, whereas Move acts at once and its position and flags can be read on the next line.
 * Ignored layer pairs are global physics state, so every test ends with a physics reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {
namespace {

// Shared by all probes, so its order is the order in which the two sides of a pair were told.
// SetUp empties it, otherwise counts would carry over between tests.
std::vector<std::string> g_events;

class TriggerProbe : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { g_events.push_back(name() + " enter " + other.name()); }
    void OnTriggerExit(Collider& other) override { g_events.push_back(name() + " exit " + other.name()); }
};

class TriggersAndMover : public ::testing::Test {
protected:
    testing::RuntimeFixture rt;
    void SetUp() override { g_events.clear(); }
    void TearDown() override { Physics::Reset(); }

    // The box is 2 units wide, so it reaches 1 unit from pos along each axis. The probe sits on
    // the same object and therefore speaks as "Volume".
    Ref<GameObject> Volume(Vector3 pos, int layer = 0) {
        auto go = GameObject::Create("Volume");
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        auto box = go->AddComponent<BoxCollider>();
        box->size = {2, 2, 2};
        box->isTrigger = true;
        go->AddComponent<TriggerProbe>();
        return go;
    }
    // With the centre at 0.8 and a height of 1.6, the capsule runs from 0 to 1.6 above the
    // object's position. The position is thus the player's feet, which the height checks below
    // rely on.
    Ref<GameObject> Walker(Vector3 pos, int layer = 0) {
        auto go = GameObject::Create("Player");
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        auto cc = go->AddComponent<CharacterController>();
        cc->center = {0, 0.8f, 0};
        cc->height = 1.6f;
        cc->radius = 0.5f;
        go->AddComponent<TriggerProbe>();
        return go;
    }
};

TEST_F(TriggersAndMover, EnterAndExitOncePerFixedStepOnBothSides) {
    Volume({0, 0, 0});
    auto player = Walker({10, 0, 0});
    rt.Frames(3);
    EXPECT_TRUE(g_events.empty());
    // The volume ends at x = 1, so 0.5 is inside and 10 is far outside, even with the 0.5 radius.
    player->transform()->SetPosition({0.5f, 0, 0});
    rt.Frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"Volume enter Player", "Player enter Volume"}));
    rt.Frames(5);
    EXPECT_EQ(g_events.size(), 2u);  // staying inside says nothing more
    player->transform()->SetPosition({10, 0, 0});
    rt.Frames(1);
    ASSERT_EQ(g_events.size(), 4u);
    EXPECT_EQ(g_events[2], "Volume exit Player");
    EXPECT_EQ(g_events[3], "Player exit Volume");
}

TEST_F(TriggersAndMover, NoStepsWhilePausedAndMatrixAndStaticPairsSilent) {
    Volume({0, 0, 0}, 13);
    Walker({0, 0, 0}, 14);
    // A static box inside the trigger has no body: no notice.
    auto wall = GameObject::Create("Wall");
    wall->AddComponent<BoxCollider>();
    Physics::IgnoreLayerCollision(13, 14);
    rt.Frames(2);
    EXPECT_TRUE(g_events.empty());
    // The pair has overlapped all along, but lifting the ignore tells nobody by itself. The enter
    // notices come with the next fixed step, and a time scale of 0 holds that back.
    Physics::IgnoreLayerCollision(13, 14, false);
    Time().SetTimeScale(0);
    rt.Frames(2);
    EXPECT_TRUE(g_events.empty());
    Time().SetTimeScale(1);
    rt.Frames(1);
    EXPECT_EQ(g_events.size(), 2u);
}

TEST_F(TriggersAndMover, RigidbodyParentHearsAndDestroyedPartnerEndsSilently) {
    Volume({0, 0, 0});
    auto body = GameObject::Create("Body");
    body->AddComponent<Rigidbody>();
    body->AddComponent<TriggerProbe>();
    // The sphere sits on the child while the body and probe sit on the parent. The volume
    // therefore names the collider, "Part", and the parent's probe hears on the child's behalf.
    auto part = GameObject::Create("Part", body->transform());
    part->AddComponent<SphereCollider>();
    rt.Frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"Volume enter Part", "Body enter Volume"}));
    // Destroying one side ends the pair without an exit notice, so the count stays at 2.
    DestroyImmediate(Ref<Object>(body));
    rt.Frames(1);
    EXPECT_EQ(g_events.size(), 2u);
}

TEST_F(TriggersAndMover, MoverStopsAtWallSlidesClimbsStepsAndLands) {
    auto ground = GameObject::Create("Ground");
    ground->AddComponent<TerrainCollider>()->heightSource = [](float, float) -> std::optional<float> { return 0.0f; };
    auto wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 1, 5});
    wall->AddComponent<BoxCollider>()->size = {20, 2, 1};
    auto player = Walker({0, 0.5f, 0});
    auto cc = player->GetComponent<CharacterController>();

    cc->Move({0, -1, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(player->transform()->position().y, 0.08f, 0.02f);

    cc->Move({0, 0, 10});
    EXPECT_TRUE(cc->collisionFlags() & CollidedSides);
    // The wall is 1 thick around z = 5, so its near face is at 4.5. Taking off the radius 0.5 and
    // the 0.08 gap leaves the player at 3.92.
    EXPECT_NEAR(player->transform()->position().z, 4.5f - 0.5f - 0.08f, 0.02f);

    // A diagonal push into the wall slides along it.
    cc->Move({3, 0, 3});
    EXPECT_NEAR(player->transform()->position().x, 3.0f, 0.05f);
    EXPECT_LT(player->transform()->position().z, 4.5f);

    // A step lower than stepOffset is climbed; the wall is not.
    auto step = GameObject::Create("Step");
    step->transform()->SetPosition({10, 0.1f, 0});
    step->AddComponent<BoxCollider>()->size = {2, 0.2f, 2};
    player->transform()->SetPosition({6, 0.08f, 0});
    cc->Move({4, -0.1f, 0});
    EXPECT_NEAR(player->transform()->position().x, 10.0f, 0.01f);
    // The step's top is at 0.1 + 0.1 = 0.2, and the usual 0.08 gap above it gives 0.28.
    EXPECT_NEAR(player->transform()->position().y, 0.28f, 0.03f);

    // Colliders on an ignored layer pair do not block.
    wall->SetLayer(13);
    player->SetLayer(14);
    Physics::IgnoreLayerCollision(13, 14);
    player->transform()->SetPosition({0, 0.08f, 3});
    cc->Move({0, 0, 4});
    // From z = 3 the full 4 units are travelled, straight through the wall between 4.5 and 5.5.
    EXPECT_NEAR(player->transform()->position().z, 7.0f, 0.01f);
}

TEST_F(TriggersAndMover, WalkableSlopesDoNotBlockSteepOnesDo) {
    auto hill = GameObject::Create("Hill");
    auto terrain = hill->AddComponent<TerrainCollider>();
    terrain->heightSource = [](float x, float) -> std::optional<float> { return x > 0 ? x * 0.5f : 0.0f; };
    auto player = Walker({-1, 0, 0});
    auto cc = player->GetComponent<CharacterController>();
    cc->Move({3, 0, 0});  // up a 27 degree slope
    // The slope takes nothing from the horizontal distance: -1 + 3 = 2.
    EXPECT_NEAR(player->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_FALSE(cc->collisionFlags() & CollidedSides);

    terrain->heightSource = [](float x, float) -> std::optional<float> { return x > 0 ? x * 3.0f : 0.0f; };
    player->transform()->SetPosition({-1, 0, 0});
    cc->Move({3, 0, 0});  // a 72 degree wall of ground stops it
    EXPECT_LT(player->transform()->position().x, 0.5f);
    EXPECT_TRUE(cc->collisionFlags() & CollidedSides);
}

}  // namespace
}  // namespace engine
