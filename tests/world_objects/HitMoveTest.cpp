// A hit move (the server's knock-back) throws the object to its point, turned toward it.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/player/PlayerLinks.h"

namespace {

// The body starts at the origin with yaw 0, facing +z. The landing point {10, 0} lies along +x, so
// facing it means a yaw of 90 degrees.
TEST(HitMove, ThrowsTheObjectToItsPointFacingIt) {
    engine::testing::RuntimeFixture rt;
    InstallPlayerLinks();
    engine::Ref<engine::GameObject> body = engine::GameObject::Create("fighter");
    BaseController* bc = body->AddComponent<MovCharacterController>().get();
    bc->ObType = eObjectType::RemoteCharacter;
    bc->MainObject = body;
    bc->CacheTrans = body->transform();
    bc->InitComponents();
    bc->IsInitial = true;
    bc->SetPosition({0, 0, 0});
    bc->CacheTrans->SetLocalEulerAngles({0, 0, 0});
    bc->HandleHitMove({10, 0});
    float yaw = bc->CacheTrans->localEulerAngles().y;
    // Brings an angle given as 0 to 360 into -180 to 180, so that a small left turn such as 350
    // reads as -10.
    if (yaw > 180) yaw -= 360;
    EXPECT_NEAR(yaw, 90.0f, 0.5f) << "turned toward the landing point";
    engine::DestroyImmediate(body);
}

}  // namespace
