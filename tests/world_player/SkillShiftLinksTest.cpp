// What the player's home gives the skill states for their moves: a charge or teleport shift
// turns the object to its target point as it sets off; a hit move (thrown back) keeps the way
// the object faces.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "world/entity/controller/CommonStates.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/BaseController.h"
#include "world/player/PlayerLinks.h"

namespace {

TEST(SkillShiftLinks, AChargeOrTeleportFacesItsTargetAndAHitMoveDoesNot) {
    engine::testing::RuntimeFixture rt;
    InstallPlayerLinks();
    struct Case {
        bool facing;
        float expectedYaw;
    } cases[] = {{true, 90}, {false, 0}};
    for (const Case& c : cases) {
        engine::Ref<engine::GameObject> body = engine::GameObject::Create("fighter");
        BaseController* bc = body->AddComponent<MovCharacterController>().get();
        bc->ObType = eObjectType::RemoteCharacter;
        bc->MainObject = body;
        bc->CacheTrans = body->transform();
        bc->InitComponents();
        ASSERT_TRUE(bc->components && bc->components->locomotor);
        bc->SetPosition({0, 0, 0});
        bc->CacheTrans->SetLocalEulerAngles({0, 0, 0});
        auto& shift = c.facing ? StateHooks::ShiftToFacing : StateHooks::ShiftTo;
        ASSERT_TRUE(shift);
        shift(*bc, {10, 0, 0}, 1.0f, false);
        float yaw = bc->CacheTrans->localEulerAngles().y;
        if (yaw > 180) yaw -= 360;
        EXPECT_NEAR(yaw, c.expectedYaw, 0.5f) << (c.facing ? "charge" : "hit move");
        engine::DestroyImmediate(body);
    }
}

}  // namespace
