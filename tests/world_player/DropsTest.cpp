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
#include "common/GameTexts.h"
#include "protocol/proto/combat_drop.pb.h"
#include "world/entity/BodyBindTransform.h"
#include "features/bag/BagPacks.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "world/player/DropItemController.h"
#include "world/player/DropItemManager.h"
#include "world/player/PlayController.h"
#include "world/player/QorxJoystickInput.h"
#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"
#include "world/scene/MapManager.h"
#include "hotfix/FillSlot.h"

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

// A drop's object is born under the parent the map scene gives the manager, else under the
// manager itself.
TEST_F(Drops, ADropsObjectLiesUnderTheScenesControllerParent) {
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("DropHolder");
    for (bool withParent : {false, true}) {
        drops->ControllerParent = withParent ? holder->transform() : engine::Ref<engine::Transform>();
        const std::string id = withParent ? "d_p" : "d_m";
        Drop(id, 1);
        engine::Ref<engine::Transform> expected = withParent ? holder->transform() : host->transform();
        int found = 0;
        for (int i = 0; i < expected->childCount(); ++i)
            found += expected->GetChild(i)->gameObject()->name() == id;
        EXPECT_EQ(found, 1) << (withParent ? "under the scene's parent" : "under the manager");
    }
    drops->ControllerParent = {};
    engine::DestroyImmediate(holder);
}

// The auto-play search around a point: with a free bag grid the nearest own drop, with a full
// bag only money still counts.
TEST_F(Drops, TheNearSearchTakesOnlyMoneyWhenTheBagIsFull) {
    Pad_SystemSetData& settings = Pad_SystemSetData::Instance();
    const bool savedPickAll = settings.AutoPickAll;
    settings.AutoPickAll = true;
    BagPacks& bag = BagPacks::Instance();
    const int32_t savedOpen = bag.bagOpenCount();
    Drop("d_1", 1);
    Drop("d_2", 1);
    // d_2 lies nearer the centre (9, 10) and is an item; d_1 stays money.
    drops->GetDropItemByDropID("d_2")->Type = 6;
    drops->GetDropItemByDropID("d_2")->ItemID = 501;
    struct Case {
        int32_t open;
        const char* found;
    } cases[] = {{int32_t(bag.BagItemPackIndexs.size()) + 1, "d_2"}, {int32_t(bag.BagItemPackIndexs.size()), "d_1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        bag.bagOpenCount(c.open);
        const dropItem* found = drops->GetNearDropItem(5, {9, 0, 10}, nullptr);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->DropID, c.found);
    }
    drops->GetDropItemByDropID("d_1")->Type = 6;
    EXPECT_EQ(drops->GetNearDropItem(5, {9, 0, 10}, nullptr), nullptr) << "a full bag and no money";
    bag.bagOpenCount(savedOpen);
    settings.AutoPickAll = savedPickAll;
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

// A drop's name is a plate of the head display's item group over its model's name anchor: an
// unknown item reads "unknow_item" at size 18, money reads the green "yinliang" text; far from
// the player the names go, near again only the item's comes back; removal gives the size back.
TEST_F(Drops, ALandedDropsNameFollowsThePlayersDistanceAndGoesWithTheDrop) {
    struct Lent {
        engine::Ref<engine::GameObject> owner;
        std::string text;
    };
    std::vector<Lent> added;
    std::vector<int> removed;
    std::vector<std::pair<int, int>> sizes;
    auto& heads = DropItemController::HeadNames();
    heads.hasDisplay = [] { return true; };
    heads.add = [&](engine::Ref<engine::GameObject> owner, const std::string& text) {
        added.push_back({owner, text});
        return int(added.size()) + 6;
    };
    heads.remove = [&](int index) { removed.push_back(index); };
    heads.setNameSize = [&](int index, int size) {
        sizes.emplace_back(index, size);
        return 24;
    };
    common::GameTexts::SetLanguage(
        [](std::string_view group, std::string_view key) { return std::string(group) + "/" + std::string(key); });

    const auto land = [&](const std::string& id, int itemId, int type) {
        auto d = std::make_shared<dropItem>();
        d->DropID = id;
        d->FighterID = "m_1";
        d->IsMine = 1;
        d->ItemID = itemId;
        d->Type = type;
        d->Num = 3;
        drops->AddDropItem(d);
        DropItemController* c = *drops->DropItems.Find(id);
        c->showNameDic = 4;
        // The model arrives: a name anchor named by its bind table.
        auto model = engine::GameObject::Create("drop_model");
        auto anchor = engine::GameObject::Create("Name");
        anchor->transform()->SetParent(model->transform(), false);
        auto bind = model->AddComponent<BodyBindTransform>();
        bind->infos.push_back({AnchorName("name"), anchor->transform()});
        model->transform()->SetParent(c->gameObject()->transform(), false);
        c->OnLoadAssetSuccess(true, 1, model, "baseModel");
        return std::pair{c, anchor};
    };
    auto [item, itemAnchor] = land("d_1", 424242, 6);
    auto [money, moneyAnchor] = land("d_2", 0, 1);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].text, "unknow_item");
    EXPECT_EQ(added[0].owner, itemAnchor);
    EXPECT_EQ(item->mHeadInfoIndex, 7);
    EXPECT_EQ(item->fontsize, 24);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], std::make_pair(7, 18));
    EXPECT_EQ(added[1].text, "[00ff00]dropitemname/yinliang");
    EXPECT_EQ(added[1].owner, money->gameObject()) << "money's name hangs on the drop itself";
    EXPECT_TRUE(item->isShowHeadDisplay && money->isShowHeadDisplay);

    // The player walks off: both names go; back near, only the item's returns.
    body->transform()->SetPosition({30, 0, 30});
    rt.Frames(25, 0.1f);
    EXPECT_EQ(removed, (std::vector<int>{7, 8}));
    EXPECT_FALSE(item->isShowHeadDisplay || money->isShowHeadDisplay);
    body->transform()->SetPosition({10, 0, 10});
    rt.Frames(25, 0.1f);
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[2].text, "unknow_item");
    EXPECT_TRUE(item->isShowHeadDisplay);
    EXPECT_FALSE(money->isShowHeadDisplay);

    // Removal puts the label's size back and returns the plate.
    drops->RemoveDropItem("d_1");
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[1], std::make_pair(9, 24));
    EXPECT_EQ(removed.back(), 9);
    heads = {};
    common::GameTexts::SetLanguage(nullptr);
}

// The instance's last wave picks every own drop up: nothing outside an instance, and inside one
// a single request for all own drops once the pick spacing (2 s without the constants) is over.
TEST_F(Drops, PickingAllUpWaitsTheSpacingAndAsksOnceForEveryOwnDropOnlyInAnInstance) {
    MapManager& maps = MapManager::CreateInstance();
    maps.currentId = 1;
    maps.isCopyMap = false;
    Drop("d_1", 1);
    Drop("d_2", 1);
    Drop("d_3", 0);  // another player's
    for (auto& [id, c] : drops->DropItems) c->LifeTime = 1e6f;  // no timed pick in between
    drops->PickAllDropItem();
    rt.Frames(30, 0.1f);
    EXPECT_EQ(drops->pickRequests, 0) << "not an instance";

    maps.isCopyMap = true;
    drops->PickAllDropItem();
    rt.Frames(15, 0.1f);
    EXPECT_EQ(drops->pickRequests, 0) << "still waiting";
    rt.Frames(10, 0.1f);
    EXPECT_EQ(drops->pickRequests, 2) << "both own drops in one request";
    EXPECT_EQ((*drops->DropItems.Find("d_1"))->LifeTime, -1);
    EXPECT_NE((*drops->DropItems.Find("d_3"))->LifeTime, -1);
    rt.Frames(30, 0.1f);
    EXPECT_EQ(drops->pickRequests, 2) << "asked once";
    MapManager::DestroyInstance();
}

// The trail found on the loaded trail effect stays hidden on the ground and shows only while
// the granted drop flies to the player.
TEST_F(Drops, TheTrailShowsOnlyDuringThePickFlight) {
    Drop("d_1", 1);
    DropItemController* c = *drops->DropItems.Find("d_1");
    auto effect = engine::GameObject::Create("drop_tuowei");
    auto part = engine::GameObject::Create("trail");
    part->transform()->SetParent(effect->transform(), false);
    auto active = effect->AddComponent<DropActive>();
    active->dropGameobject = part;
    effect->transform()->SetParent(c->gameObject()->transform(), false);
    c->tuoweiGuid = 5;
    c->DropParticleLoaded(true, 5, effect, "effect_drop");
    ASSERT_EQ(c->dropActive.get(), active.get());
    EXPECT_FALSE(part->activeSelf());
    engine::SharedRoutineRunner().StartCoroutine(c->InitPickPostiion(nullptr, "d_1"));
    EXPECT_TRUE(part->activeSelf()) << "the trail shows as the drop flies";
    for (int i = 0; i < 30 && c->IsFlyingToPlayer(); ++i) rt.Frames(1, 0.05f);
    EXPECT_FALSE(c->IsFlyingToPlayer());
    EXPECT_FALSE(part->activeSelf());
    EXPECT_EQ(c->tuoweiGuid, 0);
}

}  // namespace

// A drop's model is asked for through CreateBaseModel under the drop's own transform, and the
// drop keeps the GUID it answers; a fix of the request reaches every drop.
TEST_F(Drops, ADropsModelIsRequestedThroughCreateBaseModelUnderTheDrop) {
    constexpr const char* kCreate = "__DropItemController__CreateBaseModel_Int32_Transform_Action_Int32__Delegate";
    std::vector<engine::Transform*> parents;
    ASSERT_TRUE((hotfix::FillSlot<int(void*, int, engine::Ref<engine::Transform>, DropItemController::ModelLoaded)>(
        kCreate, [&parents](void*, int, engine::Ref<engine::Transform> parent, DropItemController::ModelLoaded) {
            parents.push_back(parent.get());
            return 42;
        })));
    Drop("d_1", 1);
    hotfix::ClearSlot(kCreate);
    DropItemController* c = *drops->DropItems.Find("d_1");
    ASSERT_EQ(parents.size(), 1u);
    EXPECT_EQ(parents[0], c->gameObject()->transform().get());
    EXPECT_EQ(c->baseGuid, 42);
    // Without a model-show row nothing is requested.
    EXPECT_EQ(DropItemController::CreateBaseModel(123456, c->gameObject()->transform(), nullptr), -1);
}

// Both flights are routines of their own (the drop's from its monster, the pick flight on the
// shared runner), not steps of the drop manager: with the manager switched off a new drop still
// falls to its landing point, and a granted one still flies to the player and is removed.
TEST_F(Drops, TheFlightsRunAsTheirOwnRoutinesWithTheManagerSwitchedOff) {
    Drop("d_1", 1);
    DropItemController* c = *drops->DropItems.Find("d_1");
    c->dpitem->isBornFormMonster = true;
    c->InitDropPostion();
    ASSERT_TRUE(c->IsDropFlying()) << "born from its monster, it falls";
    drops->SetEnabled(false);
    for (int i = 0; i < 100 && c->IsDropFlying(); ++i) rt.Frames(1, 0.1f);
    EXPECT_FALSE(c->IsDropFlying());
    EXPECT_LT(std::fabs(c->Position().y - c->enddPos.y), 1e-3f) << "it lies on its landing point";

    engine::SharedRoutineRunner().StartCoroutine(c->InitPickPostiion(
        [this](const std::string& done) { drops->RemoveDropItem(done); }, "d_1"));
    EXPECT_TRUE(c->IsFlyingToPlayer());
    for (int i = 0; i < 40 && drops->DropItems.Count() > 0; ++i) rt.Frames(1, 0.05f);
    EXPECT_EQ(drops->DropItems.Count(), 0u) << "flown and removed";
}
