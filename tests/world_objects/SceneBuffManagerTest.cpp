// Scene buffs: one object per fighter id, linked to its owner; removal and the map's disposal
// leave neither the registry nor the owner naming a destroyed object; the whirl's pull.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "hotfix/FillSlot.h"
#include "protocol/proto/scene_records.pb.h"
#include "world/combat/SkillMgr.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/Components.h"
#include "world/objects/SceneBuffManager.h"
#include "world/player/PlayController.h"

namespace {

// Fills in just the ids: every record gets object id 5, and position, kind and skill stay at their
// protobuf defaults. An empty owner gives a buff that names nobody as its owner.
Com::Message::SceneBuffDataMsg Buff(const std::string& id, const std::string& owner) {
    Com::Message::SceneBuffDataMsg m;
    m.set_fighterid(id);
    m.set_ownerid(owner);
    m.set_objectid(5);
    return m;
}

class SceneBuffManagerTest : public ::testing::Test {
protected:
    // Both managers are added as components first, since the tests and the last line here reach
    // them through `Instance()`. The owner gets its components and its registry entry before any
    // buff is added, so a record naming "owner" can be resolved and linked.
    void SetUp() override {
        registryObject->AddComponent<PlayerManager>();
        managerObject->AddComponent<SceneBuffManager>();
        owner = ownerObject->AddComponent<BaseController>();
        owner->FighterID = "owner";
        owner->InitComponents();
        PlayerManager::Instance()->AddRecipients("owner", owner.get());
    }
    // The buff manager goes first and the registry last, so the registry still exists while the
    // other two are destroyed. A reference that tests false is skipped.
    void TearDown() override {
        for (auto* go : {&managerObject, &ownerObject, &registryObject})
            if (*go) engine::DestroyImmediate(*go);
    }
    // Declared before the object references: members are initialised in order, so the runtime
    // exists before the first `Create` and outlasts all of these references.
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> registryObject = engine::GameObject::Create("PlayerManager");
    engine::Ref<engine::GameObject> managerObject = engine::GameObject::Create("SceneBuffManager");
    engine::Ref<engine::GameObject> ownerObject = engine::GameObject::Create("owner");
    engine::Ref<BaseController> owner;
};

// Both ways of letting go run over the same id, so the second pass also shows that "b1" can be
// added afresh after its removal.
TEST_F(SceneBuffManagerTest, RemovalAndDisposalLetGoOfTheObjectEverywhere) {
    struct Case {
        const char* what;
        bool dispose;
    } cases[] = {{"removal", false}, {"the map's disposal", true}};
    for (const Case& c : cases) {
        SceneBuffManager& m = *SceneBuffManager::Instance();
        m.AddSceneBuff(Buff("b1", "owner"));
        // A raw pointer, used for comparison and reads while the buff lives; after the removal
        // below it is not touched again.
        SceneBuffController* first = m.Find("b1");
        ASSERT_NE(first, nullptr);
        m.AddSceneBuff(Buff("b1", "owner"));
        EXPECT_EQ(m.Find("b1"), first) << "a second record keeps the first object";
        EXPECT_EQ(PlayerManager::Instance()->GetRecipient("b1"), first);
        EXPECT_EQ(owner->components->sceneBuff, first) << "the owner is linked to its scene buff";
        EXPECT_EQ(first->components->master, owner.get());
        EXPECT_NE(dynamic_cast<SkillMgr*>(first->components->skillmgr.get()), nullptr)
            << "its components are made with a skill manager";
        EXPECT_EQ(first->allianceType, AllianceType::OthersPartner);

        if (c.dispose)
            m.Dispose();
        else
            m.RemoveScenebuff("b1");
        EXPECT_EQ(m.Count(), 0u) << c.what;
        // The registry is checked apart from the manager's count because adding a buff enters it
        // in both places; clearing one alone would leave the other naming a destroyed object.
        EXPECT_EQ(PlayerManager::Instance()->GetRecipient("b1"), nullptr) << c.what;
        EXPECT_EQ(owner->components->sceneBuff, nullptr) << c.what;
        EXPECT_EQ(PlayerManager::Instance()->GetRecipient("owner"), owner.get()) << c.what << ": the owner stays";
    }
    // An id reused by another object in the registry is not taken away from it.
    SceneBuffManager::Instance()->AddSceneBuff(Buff("b2", ""));
    // Points the id "b2" at the owner while the manager still holds its own buff of that id.
    // Removal therefore has to compare the registered object, not just the id, before it drops the
    // entry.
    PlayerManager::Instance()->AddRecipients("b2", owner.get());
    SceneBuffManager::Instance()->RemoveScenebuff("b2");
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("b2"), owner.get());
}

// The factor falls linearly with distance, 0.95 - 0.056 * d: 0.922 at 0.5, 0.894 at 1 and 0.782 at
// 3. The cases at 0.1 and 3.2 give 0, so the ring's inner edge lies between 0.1 and 0.5 and its
// outer edge between 3.0 and 3.2. `PullFactor` takes the squared distance, hence the
// multiplication in the call: 3.0 is passed as 9.
TEST_F(SceneBuffManagerTest, TheWhirlPullsOnlyWithinItsRing) {
    struct Case {
        float distance;
        float factor;
    } cases[] = {{0.1f, 0}, {0.5f, 0.95f - 0.028f}, {1.0f, 0.894f}, {3.0f, 0.95f - 0.168f}, {3.2f, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(SceneBuffController::PullFactor(c.distance * c.distance), c.factor, 1e-5) << c.distance;
}

}  // namespace

namespace {

// Builds controllers by hand instead of through `AddSceneBuff`, so a test chooses kind, skill and
// owner freely and calls the load callbacks itself at the moment it wants.
class SceneBuffModels : public SceneBuffManagerTest {
protected:
    // A scene buff object of the kind and skill at map point (250, 500), its model not yet in.
    SceneBuffController* Make(const std::string& id, eSceneBuffType type, int32_t skill, const std::string& ownerId) {
        // Parented to the manager's object, which `TearDown` destroys; the tests do not destroy
        // these buffs themselves.
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(id, managerObject->transform());
        SceneBuffController* sb = go->AddComponent<SceneBuffController>().get();
        sb->FighterID = id;
        sb->CacheTrans = go->transform();
        sb->MainObject = go;
        sb->sceneBuffInfo.fighterId = id;
        sb->sceneBuffInfo.SceneBuffType = type;
        sb->sceneBuffInfo.SkillID = skill;
        sb->sceneBuffInfo.ownerID = ownerId;
        // Map units are 25 to a world unit and the map's Y becomes the world's z, so this point is
        // x = 10, z = 20 once a buff is placed.
        sb->sceneBuffInfo.PosX = 250;
        sb->sceneBuffInfo.PosY = 500;
        return sb;
    }
};

TEST_F(SceneBuffModels, AWhirlsSkillSwitchesItsModelFromBodyToEndEffect) {
    SceneBuffController* sb = Make("w1", eSceneBuffType::TatsSkill1, 1, "");
    engine::Ref<engine::GameObject> model = engine::GameObject::Create("model", sb->transform());
    engine::Ref<engine::GameObject> body = engine::GameObject::Create("body", model->transform());
    engine::Ref<engine::GameObject> end = engine::GameObject::Create("end", model->transform());
    // Kept inactive until both references are set, so that `SceneBuffConfig` already has its body
    // and end effect when the model is enabled.
    model->SetActive(false);
    SceneBuffConfig* config = model->AddComponent<SceneBuffConfig>().get();
    config->MainBody = body;
    config->DieEffect = end;
    model->SetActive(true);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_FALSE(end->activeSelf()) << "an enabled model shows its body only";
    sb->OnLoadAssetSuccess(true, 0, model, "");
    struct Case {
        eSceneBuffType type;
        bool ends;
    } cases[] = {{eSceneBuffType::EffectSkill, false}, {eSceneBuffType::TatsSkill1, true}};
    // The order matters: nothing resets the model between the cases. The effect area runs first
    // and must leave the body showing; the whirl then makes the switch.
    for (const Case& c : cases) {
        sb->sceneBuffInfo.SceneBuffType = c.type;
        sb->PlaySkill(1);
        EXPECT_EQ(body->activeSelf(), !c.ends) << int(c.type);
        EXPECT_EQ(end->activeSelf(), c.ends) << int(c.type);
    }
}

TEST_F(SceneBuffModels, AMarkerWithoutItsMonsterStaysAndThePlayersWhirlStandsAtThePlayersHeight) {
    // A monster's marker whose monster is not there stays where it was made.
    SceneBuffController* marker = Make("m1", eSceneBuffType::MonsterPos, 1, "nobody");
    engine::Ref<engine::GameObject> markerModel = engine::GameObject::Create("model", marker->transform());
    marker->OnLoadAssetSuccess(true, 0, markerModel, "");
    EXPECT_TRUE(marker->IsInitial);
    // Its record's point would have put it at x = 10, so 0 shows that the marker was not moved
    // there.
    EXPECT_FLOAT_EQ(marker->Position().x, 0);
    EXPECT_FLOAT_EQ(markerModel->transform()->localScale().x, 1);
    // The main player's own whirl: below its point at the main player's height (no ground here).
    engine::Ref<engine::GameObject> playerBody = engine::GameObject::Create("Player");
    PlayController* me = playerBody->AddComponent<PlayController>().get();
    me->MainObject = playerBody;
    me->CacheTrans = playerBody->transform();
    // Height 7 differs from the default 0, so the whirl's y can be told to come from the player,
    // while its x and z come from its own record.
    me->SetPosition({0, 7, 0});
    PlayController::SetInstance(me);
    SceneBuffController* whirl = Make("p1", eSceneBuffType::TatsSkill1, 3026, "");
    engine::Ref<engine::GameObject> whirlModel = engine::GameObject::Create("model", whirl->transform());
    whirl->OnLoadAssetSuccessPlayer(true, 0, whirlModel, "");
    EXPECT_TRUE(whirl->IsInitial);
    EXPECT_TRUE(whirlModel->activeSelf());
    EXPECT_FLOAT_EQ(whirl->Position().x, 10);
    EXPECT_FLOAT_EQ(whirl->Position().y, 7);
    EXPECT_FLOAT_EQ(whirl->Position().z, 20);
    // The instance is cleared before the player is destroyed, so the static does not go on naming
    // a dead object in later tests.
    PlayController::SetInstance(nullptr);
    engine::DestroyImmediate(playerBody);
}

// An effect area's per-frame work is the script's: each frame of a valid effect-area buff reaches
// its slot with the buff; a whirl does not.
TEST_F(SceneBuffModels, AnEffectAreasFrameWorkReachesItsScriptSlot) {
    constexpr const char* kSlot = "__SceneBuffController__UpdateSpeedBuff_Void__Delegate";
    std::vector<void*> calls;
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kSlot, [&](void* self) { calls.push_back(self); }));
    SceneBuffController* area = Make("e1", eSceneBuffType::EffectSkill, 1, "");
    SceneBuffController* whirl = Make("w1", eSceneBuffType::TatsSkill1, 1, "");
    // Both buffs get a model in the same way, so their kind is what separates them in the frames
    // below.
    area->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("model", area->transform()), "");
    whirl->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("model", whirl->transform()), "");
    ASSERT_TRUE(area->IsValid());
    // Three frames with two live buffs: one call a frame from the area makes 3, while a whirl that
    // also reached the slot would make it 6.
    rt.Frames(3);
    // Emptied before the checks, because the slot's function refers to the local `calls` and a
    // failed `ASSERT` leaves the test at once.
    hotfix::ClearSlot(kSlot);
    ASSERT_EQ(calls.size(), 3u);
    for (void* self : calls) EXPECT_EQ(self, static_cast<void*>(area));
}

}  // namespace
