// The drop pass on the virtual clock: where a monster's drops land, which drop the searches
// find, when the timed pick asks for a drop, and the granted drop's flight to the player, at
// whose end the drop is gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "protocol/proto/combat_drop.pb.h"
#include "world/player/DropItemController.h"
#include "world/player/DropItemManager.h"
#include "world/player/PlayController.h"
#include "world/player/QorxJoystickInput.h"
#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"

namespace {

class Drops : public ::testing::Test {
protected:
    void SetUp() override {
        mapfile::Grid g;
        g.cols = g.rows = 40;
        g.width = g.height = 40 * 25;
        g.cells.assign(40 * 40, 7);
        Astar::Init(g);
        body = engine::GameObject::Create("Player");
        pc = body->AddComponent<PlayController>().get();
        pc->MainObject = body;
        pc->CacheTrans = body->transform();
        body->transform()->SetPosition({9, 0, 10});
        DropItemManager::MonsterPlace = [](const std::string& id) -> std::optional<DropItemManager::MonsterWhere> {
            if (id != "m_1") return std::nullopt;
            return DropItemManager::MonsterWhere{{10, 0, 10}, true, {10, 0, 10}};
        };
        host = engine::GameObject::Create("DropItemManager");
        drops = host->AddComponent<DropItemManager>().get();
    }
    void TearDown() override {
        engine::DestroyImmediate(host);
        engine::DestroyImmediate(body);
        DropItemManager::MonsterPlace = nullptr;
        QorxJoystickInput::IsJoyStickMoving = false;
        Astar::Clear();
    }
    void Drop(const std::string& id, int mine, const std::string& monster = "m_1") {
        auto d = std::make_shared<dropItem>();
        d->DropID = id;
        d->FighterID = monster;
        d->IsMine = mine;
        d->Type = 1;
        drops->AddDropItem(d);
    }
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> body, host;
    PlayController* pc = nullptr;
    DropItemManager* drops = nullptr;
};

TEST_F(Drops, DropsLandAroundTheirMonsterAndTheSearchesFindTheNearestOfTheirOwn) {
    Drop("d_1", 1);
    Drop("d_2", 1);
    Drop("d_3", 0);       // another player's
    Drop("d_4", 1, "m_9");  // its monster is gone: no drop
    ASSERT_EQ(drops->DropItems.Count(), 3u);
    // Ring one of the point layout (drop width 1: corners half a unit off the monster).
    const dropItem* first = drops->GetDropItemByDropID("d_1");
    const dropItem* second = drops->GetDropItemByDropID("d_2");
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(first->x, 10.5f);
    EXPECT_FLOAT_EQ(first->y, 10.5f);
    EXPECT_FLOAT_EQ(second->x, 9.5f);
    EXPECT_FLOAT_EQ(second->y, 10.5f);

    // The player stands at (9, 10): d_2 is nearer; the other player's drop is never found.
    const dropItem* nearest = drops->GetNearestDropItem(5, 1, nullptr);
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->DropID, "d_2");
    EXPECT_EQ(drops->GetNearestDropItem(0, 1, nullptr), nullptr) << "out of range";
    const auto onlyFirst = [](const dropItem& d) { return d.DropID == "d_1"; };
    EXPECT_EQ(drops->GetNearestDropItem(5, 1, onlyFirst)->DropID, "d_1");
    QorxJoystickInput::IsJoyStickMoving = true;  // a moving joystick ignores the filter
    EXPECT_EQ(drops->GetNearestDropItem(5, 1, onlyFirst)->DropID, "d_2");
    QorxJoystickInput::IsJoyStickMoving = false;

    // A pick from too far is refused; within the pick distance it is asked for.
    EXPECT_FALSE(drops->PickDropItem("d_1", {20, 0, 20}, 0));
    EXPECT_FALSE(drops->PickDropItem("d_3", {10, 0, 10}, 0)) << "not ours";
    EXPECT_TRUE(drops->PickDropItem("d_1", {10, 0, 10}, 0));
    EXPECT_EQ(drops->pickRequests, 1);
}

TEST_F(Drops, TheTimedPickAsksOnlyOnceTheDropsTimeHasComeAndTheGrantedDropFliesAndGoes) {
    rt.Frames(1, 0.1f);
    Drop("d_1", 1);
    DropItemController* const* c = drops->DropItems.Find("d_1");
    ASSERT_TRUE(c && *c);
    const float due = (*c)->LifeTime;
    EXPECT_GT(due, engine::Time().time()) << "the first drop of an empty map waits its spacing";
    // Frames of 0.1 s until just before the drop's time: no pick asked.
    while (engine::Time().time() + 0.15f < due) rt.Frames(1, 0.1f);
    EXPECT_EQ(drops->pickRequests, 0);
    for (int i = 0; i < 4; ++i) rt.Frames(1, 0.1f);
    EXPECT_EQ(drops->pickRequests, 1);
    EXPECT_EQ((*c)->LifeTime, -1) << "asked once";
    for (int i = 0; i < 10; ++i) rt.Frames(1, 0.1f);
    EXPECT_EQ(drops->pickRequests, 1);

    // The grant: the drop flies to the player and is removed at the end of its flight.
    Com::Message::S_FETCH_KILL_MONS_REWARD grant;
    grant.add_dropinfo()->set_dropid("d_1");
    drops->FectchKillMonsReward(grant);
    ASSERT_TRUE((*c)->IsFlyingToPlayer());
    for (int i = 0; i < 60 && drops->DropItems.Count() > 0; ++i) rt.Frames(1, 0.05f);
    EXPECT_EQ(drops->DropItems.Count(), 0u);
}

}  // namespace
