// Moving monsters and partners are put back onto the ground from their own per-frame update, each
// at its own pace.
#include <gtest/gtest.h>

#include <functional>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "world/entity/controller/BaseController.h"
#include "world/objects/MonsterController.h"
#include "world/objects/PartnerManager.h"

namespace {

// Drives UpdateController by hand next to a virtual clock and counts the ground raycasts, first
// while running and then in idle.
TEST(GroundingTest, RunningMonstersAndPartnersSnapToTheGroundAtTheirOwnGap) {
    engine::testing::RuntimeFixture rt;
    struct Case {
        const char* what;
        std::function<engine::Ref<BaseController>(engine::Ref<engine::GameObject>)> make;
        // 150 frames of 0.02 s make 3 s. Two snaps at a gap of 2 s fit only if the first one comes
        // early in the run, about 0 s and 2 s; the monster's three fall near 0, 1 and 2 s.
        int snapsIn3s;
    } cases[] = {
        {"monster: once a second",
         [](engine::Ref<engine::GameObject> go) -> engine::Ref<BaseController> {
             return go->AddComponent<MonsterController>();
         },
         3},
        {"partner: every two seconds",
         [](engine::Ref<engine::GameObject> go) -> engine::Ref<BaseController> {
             return go->AddComponent<PartnerController>();
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int snaps = 0;
        // The hook returns the point unchanged, so the object stays put and just the number of
        // calls is measured.
        WorldObjectHooks::RaycastPos = [&](engine::Vector3 p) {
            ++snaps;
            return p;
        };
        auto go = engine::GameObject::Create("fighter");
        engine::Ref<BaseController> bc = c.make(go);
        bc->CacheTrans = go->transform();
        bc->InitComponents();
        bc->IsInitial = true;
        bc->IsDead = true;  // keeps the monster's AI timer quiet
        bc->ObState = ObjectState::Run;
        for (int i = 0; i < 150; ++i) {
            bc->UpdateController();
            rt.Frames(1, 0.02f);
        }
        EXPECT_EQ(snaps, c.snapsIn3s);
        // Back in idle: exactly one more snap.
        bc->ObState = ObjectState::Idle;
        for (int i = 0; i < 150; ++i) {
            bc->UpdateController();
            rt.Frames(1, 0.02f);
        }
        // The count carries on from the run, so a snap repeated during 3 s of idle would show
        // here.
        EXPECT_EQ(snaps, c.snapsIn3s + 1);
        // The lambda refers to this pass's local snaps, so it must be gone before the pass ends.
        WorldObjectHooks::RaycastPos = nullptr;
        engine::DestroyImmediate(go);
    }
}

}  // namespace
