// The remote players' throttled model loader: one build at a time, never more built models than
// the display limit, the shield state while waiting and while building, and the model count
// given back on every way out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/controller/Components.h"
#include "world/objects/RemotePlayerController.h"

namespace {

class RemotePlayerLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        RemotePlayerController::LoadingFightID.clear();
        RemotePlayerController::currentModelCount = 0;
        RemotePlayerController::DisplayLimitOf = [this] { return limit; };
        for (int i = 0; i < 20; ++i) {
            engine::Ref<engine::GameObject> go = engine::GameObject::Create("p" + std::to_string(i));
            engine::Ref<RemotePlayerController> rp = go->AddComponent<RemotePlayerController>();
            rp->FighterID = go->name();  // no model builder: the test hands the models over
            players.push_back(rp);
        }
    }
    void TearDown() override {
        for (auto& p : players)
            if (p) engine::DestroyImmediate(p->gameObject());
        RemotePlayerController::DisplayLimitOf = nullptr;
        RemotePlayerController::LoadingFightID.clear();
        RemotePlayerController::currentModelCount = 0;
    }
    RemotePlayerController* Building() {
        for (auto& p : players)
            if (p && p->FighterID == RemotePlayerController::LoadingFightID) return p.get();
        return nullptr;
    }
    // Hands the model to the player building, then lets one frame pass; false when none builds.
    bool DeliverOne() {
        RemotePlayerController* b = Building();
        if (!b) return false;
        b->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("model", b->transform()), "");
        rt.Frames(1);
        return true;
    }
    int Built() const {
        int n = 0;
        for (auto& p : players) n += p && p->isSpawnedModel;
        return n;
    }

    engine::testing::RuntimeFixture rt;
    int limit = 10;
    std::vector<engine::Ref<RemotePlayerController>> players;
};

TEST_F(RemotePlayerLoaderTest, TwentyPlayersWithALimitOfTenBuildOneAtATime) {
    for (auto& p : players) p->LoadModel();
    int rounds = 0;
    while (DeliverOne()) {
        ++rounds;
        int building = 0;
        for (auto& p : players) building += p->isLoadingModel && !p->waitingForSlot;
        EXPECT_LE(building, 1) << "one build in flight";
        ASSERT_LT(rounds, 50);
    }
    EXPECT_EQ(rounds, 10);
    EXPECT_EQ(Built(), 10);
    EXPECT_EQ(RemotePlayerController::currentModelCount, 10);
    EXPECT_TRUE(players[15]->waitingForSlot) << "beyond the limit a player waits without a model";
}

TEST_F(RemotePlayerLoaderTest, ShieldWhileWaitingDropsTheRequestAndWhileBuildingTearsTheModelDown) {
    struct Case {
        const char* what;
        bool whileBuilding;
    } cases[] = {{"waiting", false}, {"building", true}};
    for (const Case& c : cases) {
        TearDown();
        players.clear();
        SetUp();
        players[0]->LoadModel();  // builds at once
        players[1]->LoadModel();  // waits for the slot
        RemotePlayerController* target = c.whileBuilding ? players[0].get() : players[1].get();
        target->OnShiedStateEnter();
        EXPECT_TRUE(target->IsSheildHide) << c.what;
        while (DeliverOne()) {
        }
        EXPECT_FALSE(target->isSpawnedModel) << c.what;
        EXPECT_FALSE(target->isLoadingModel) << c.what;
        EXPECT_EQ(RemotePlayerController::currentModelCount, 1) << c.what << ": only the other one is counted";
        EXPECT_TRUE(RemotePlayerController::LoadingFightID.empty()) << c.what;
        // Leaving the shield state asks again.
        target->OnShieldStateExit();
        while (DeliverOne()) {
        }
        EXPECT_TRUE(target->isSpawnedModel) << c.what;
        EXPECT_EQ(RemotePlayerController::currentModelCount, 2) << c.what;
    }
}

TEST_F(RemotePlayerLoaderTest, EveryWayOutGivesTheModelCountBack) {
    limit = 3;
    for (int i = 0; i < 4; ++i) players[i]->LoadModel();
    while (DeliverOne()) {
    }
    ASSERT_EQ(RemotePlayerController::currentModelCount, 3);
    EXPECT_TRUE(players[3]->waitingForSlot);

    players[0]->OnLeave();
    EXPECT_EQ(RemotePlayerController::currentModelCount, 2);
    // Destroyed without leaving (a scene unload): the limit must not shrink for good.
    engine::DestroyImmediate(players[1]->gameObject());
    EXPECT_EQ(RemotePlayerController::currentModelCount, 1);
    rt.Frames(1);
    while (DeliverOne()) {
    }
    EXPECT_TRUE(players[3]->isSpawnedModel) << "the freed places are taken";
    EXPECT_EQ(RemotePlayerController::currentModelCount, 2);

    // A player destroyed while its model is being built frees the slot.
    players[4]->LoadModel();
    ASSERT_EQ(RemotePlayerController::LoadingFightID, "p4");
    engine::DestroyImmediate(players[4]->gameObject());
    EXPECT_TRUE(RemotePlayerController::LoadingFightID.empty());
    EXPECT_EQ(RemotePlayerController::currentModelCount, 2);
}

// A hidden player's body goes when nothing cached it; one the model cache took (moved out from
// under the player) stays for the next walker of that look.
TEST_F(RemotePlayerLoaderTest, HidingDestroysTheBodyUnlessTheModelCacheTookIt) {
    struct Case {
        const char* what;
        bool cached;
    } cases[] = {{"not cached", false}, {"cached", true}};
    for (const Case& c : cases) {
        TearDown();
        players.clear();
        SetUp();
        engine::Ref<engine::GameObject> pool = engine::GameObject::Create("pool");
        players[0]->LoadModel();
        ASSERT_TRUE(DeliverOne()) << c.what;
        engine::Ref<engine::GameObject> body = players[0]->CoreModel;
        ASSERT_TRUE(body) << c.what;
        if (c.cached) body->transform()->SetParent(pool->transform(), false);
        players[0]->OnShiedStateEnter();
        rt.Frames(1);
        EXPECT_FALSE(players[0]->CoreModel) << c.what;
        EXPECT_EQ(bool(body), c.cached) << c.what;
        EXPECT_EQ(RemotePlayerController::currentModelCount, 0) << c.what;
        engine::DestroyImmediate(pool);
    }
}

// A body torn down by the display limit takes its plates and head texts with it, while the
// player, still walking there, keeps its minimap icon until it leaves.
TEST_F(RemotePlayerLoaderTest, AHiddenBodyTakesItsPlatesButTheMinimapIconStaysTillItLeaves) {
    std::vector<std::string> removed;
    WorldObjectHooks::RemoveModelHeadEntries = [&](BaseController& b) { removed.push_back("plates " + b.FighterID); };
    WorldObjectHooks::RemoveHeadEntries = [&](BaseController& b) { removed.push_back("all " + b.FighterID); };
    players[0]->LoadModel();
    ASSERT_TRUE(DeliverOne());
    players[0]->OnShiedStateEnter();
    rt.Frames(1);
    ASSERT_FALSE(players[0]->CoreModel);
    EXPECT_EQ(removed, std::vector<std::string>{"plates p0"});
    removed.clear();
    players[0]->OnLeave();
    EXPECT_EQ(removed, std::vector<std::string>{"all p0"});
    WorldObjectHooks::RemoveModelHeadEntries = nullptr;
    WorldObjectHooks::RemoveHeadEntries = nullptr;
}

// A rider's raised name anchor goes back to the model cache with the body: leaving lowers it,
// so the next player given that body does not show its plate raised.
TEST_F(RemotePlayerLoaderTest, LeavingLowersARaisedName) {
    RemotePlayerController& rp = *players[0];
    rp.InitComponents();
    engine::Ref<engine::GameObject> body = engine::GameObject::Create("cachedbody");
    auto info = body->AddComponent<CacheModelInfo>();
    rp.cacheModelInfo = engine::Ref<CacheModelInfo>(info.get());
    info->nameTrans = engine::GameObject::Create("name", body->transform())->transform();
    info->defaultPos = engine::Vector3(0, 2, 0);
    rp.UpDownNameTrans(true);
    ASSERT_FLOAT_EQ(info->nameTrans->localPosition().y, 2.8f);
    rp.OnLeave();
    ASSERT_TRUE(info);
    EXPECT_FLOAT_EQ(info->nameTrans->localPosition().y, 2.2f) << "lowered before the body goes back";
    engine::DestroyImmediate(body);
}

// The player's partner follows the show switch through its shield state.
TEST_F(RemotePlayerLoaderTest, ThePartnerIsShownAndHiddenThroughItsShieldState) {
    RemotePlayerController& rp = *players[0];
    rp.InitComponents();
    rp.ControlRemotePartner(false);  // no partner: nothing
    engine::Ref<engine::GameObject> partnerObject = engine::GameObject::Create("partner");
    BaseController* partner = partnerObject->AddComponent<BaseController>().get();
    partner->InitComponents();
    rp.components->partner = partner;
    rp.ControlRemotePartner(false);
    EXPECT_TRUE(partner->IsSheildHide);
    rp.ControlRemotePartner(true);
    EXPECT_FALSE(partner->IsSheildHide);
    rp.components->partner = nullptr;
    engine::DestroyImmediate(partnerObject);
}

}  // namespace
