/*
 * Drives a pivot-based camera rig through frames and checks which object it follows, how often and
 * with what time step, then checks the table of layer names and masks. The rig finds its camera
 * and pivot from the object hierarchy, so the children must exist before the rig component is
 * added. A test subclass records each follow call instead of moving anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/PivotBasedCameraRig.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Keeps one entry per follow call in each list, so steps and targets line up by index. A missing
// target is written as "-".
class TestRig : public PivotBasedCameraRig {
public:
    std::vector<float> steps;
    std::vector<std::string> targets;

protected:
    void FollowTarget(float dt) override {
        steps.push_back(dt);
        targets.push_back(m_Target ? m_Target->name() : "-");
    }
};

TEST(CameraRig, FindsCameraAndPivotAndFollowsThePlayerEachFixedStep) {
    testing::RuntimeFixture rt;
    auto player = GameObject::Create("Hero");
    player->SetTag("Player");
    auto rigGo = GameObject::Create("FreeLookCameraRig");
    auto pivot = GameObject::Create("Pivot", rigGo->transform());
    auto cam = GameObject::Create("Main Camera", pivot->transform());
    cam->AddComponent<Camera>();
    auto rig = rigGo->AddComponent<TestRig>();
    EXPECT_TRUE(rig->m_Cam == cam->transform());
    EXPECT_TRUE(rig->m_Pivot == pivot->transform());
    EXPECT_TRUE(rig->camera());

    rt.Frames(2, 0.02f);  // one fixed step each
    ASSERT_EQ(rig->steps.size(), 2u);
    EXPECT_FLOAT_EQ(rig->steps[0], 0.02f);
    EXPECT_EQ(rig->targets, (std::vector<std::string>{"Hero", "Hero"}));

    // The player's object goes away and another takes the tag: the next fixed step finds it.
    player->SetActive(false);
    // The rig looks for the tag again once its old target is inactive, so no SetTarget call is
    // needed here.
    auto other = GameObject::Create("Hero2");
    other->SetTag("Player");
    rt.Frames(1, 0.02f);
    EXPECT_EQ(rig->targets.back(), "Hero2");

    // Following after Update instead: no fixed-step follow, one per frame.
    rig->m_UpdateType = AbstractTargetFollower::UpdateType::LateUpdate;
    size_t before = rig->steps.size();
    rt.Frames(3, 0.05f);
    // Frames of 0.05 s are longer than the 0.02 s fixed step, so a rig still on fixed steps would
    // add more than three entries.
    EXPECT_EQ(rig->steps.size(), before + 3);
    EXPECT_FLOAT_EQ(rig->steps.back(), 0.05f);

    rig->m_AutoTargetPlayer = false;
    // Automatic targeting has to be off first, or the rig could pick up the tagged "Hero2" again
    // and the empty target would not last.
    rig->SetTarget({});
    rt.Frames(1, 0.05f);
    EXPECT_EQ(rig->targets.back(), "-");
}

TEST(LayerMaskTable, NamesAndMasks) {
    struct Case {
        const char* name;
        int layer;
    } cases[] = {{"Default", 0}, {"TransparentFX", 1}, {"Player", 8},    {"RemotePlayer", 9}, {"Monster", 10},
                 {"Npc", 11},    {"DropItem", 12},     {"Particle", 16}, {"Ground", 22},      {"Loading", 31},
                 {"NoSuchLayer", -1}, {"", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        // Unknown and empty names give -1, which has no name to look up in return, so only real
        // layers are checked both ways.
        if (c.layer >= 0) EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // The unknown name adds no bit: 256 + 1024 = 1280.
    EXPECT_EQ(LayerMask::GetMask({"Player", "Monster", "NoSuchLayer"}), (1 << 8) | (1 << 10));
    // Layer 31 is the sign bit of an int, so the shift is done unsigned and the expected mask is
    // negative.
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"Loading"}), int(1u << 31));
}

}  // namespace
}  // namespace engine
