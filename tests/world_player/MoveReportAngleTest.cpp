// The main player's angle follows each move report: the direction from where the reporting
// object stands to the reported point, in whole degrees from 0 to 359, whichever object reports.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "world/entity/controller/BaseController.h"
#include "world/player/PlayController.h"
#include "world/player/PlayerLinks.h"

namespace {

TEST(MoveReportAngle, TheMainPlayersAngleIsTheDirectionOfTheLatestReport) {
    engine::testing::RuntimeFixture rt;
    InstallPlayerLinks();
    std::vector<engine::Vector3> sent;
    WorldObjectHooks::IsChangingMap = nullptr;
    WorldObjectHooks::SendSynPath = [&](engine::Vector3 p, int) { sent.push_back(p); };

    engine::Ref<engine::GameObject> body = engine::GameObject::Create("Player");
    PlayController* pc = body->AddComponent<PlayController>().get();
    ASSERT_EQ(PlayController::Instance(), pc);
    pc->CacheTrans = body->transform();
    pc->SetPosition({2, 0, 3});
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("partner");
    BaseController* partner = other->AddComponent<BaseController>().get();
    partner->CacheTrans = other->transform();
    partner->SetPosition({-4, 0, -4});

    struct Case {
        BaseController* reporter;
        engine::Vector3 target;
        int32_t angle;
    } cases[] = {
        {pc, {7, 0, 3}, 0},       {pc, {2, 0, 9}, 90},        {pc, {-1, 0, 3}, 180},
        {pc, {2, 0, 1}, 270},     {pc, {3, 0, 2}, 315},       {pc, {3.0f, 0, 3.02f}, 1},
        {partner, {-4, 0, 0}, 90},  // another object's report turns the main player's angle too
    };
    for (const Case& c : cases) {
        pc->Angle = -1;
        sent.clear();
        c.reporter->SendMoveMsg(c.target, false, true, false, 0);
        EXPECT_EQ(pc->Angle, c.angle) << c.target.x << "," << c.target.z;
        EXPECT_EQ(sent.size(), 1u);
    }
    WorldObjectHooks::SendSynPath = nullptr;
    engine::DestroyImmediate(other);
    engine::DestroyImmediate(body);
}

}  // namespace
