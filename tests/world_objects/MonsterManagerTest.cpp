// The monster manager on a small map with a virtual clock: hiding and reuse, the spawn point's
// dead monster, the kinds and looks of the monster tables, death fade and the called monster.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "hotfix/FillSlot.h"
#include "world/ai/monster/MonsterAI.h"

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_monster_skill.h"
#include "config/tables/T_base_mosterAIAction.h"
#include "config/tables/T_base_skill_warning.h"
#include "core/data/GameConst.h"
#include "core/game/GameManager.h"
#include "engine/io/Files.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/template/Template.h"
#include "features/boss/Pad_BossData.h"
#include "protocol/proto/combat.pb.h"
#include "world/combat/CombatHandlers.h"
#include "world/combat/SkillBuffHooks.h"
#include "world/combat/SkillMgr.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/objects/ObjectsLinks.h"
#include "world/effects/ShaderEfectManagerN.h"
#include "world/effects/SlowPlay.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityInstancePool.h"
#include "world/entity/EntityManager.h"
#include "world/ai/MonsterAIManager.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "protocol/proto/scene_records.pb.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/Health.h"
#include "world/entity/CharacterGene.h"
#include "world/objects/MonsterManager.h"
#include "world/player/Locomotor.h"
#include "world/player/PlayController.h"
#include "config/tables/T_base_modelshow.h"
#include "world_entity/EntityTestKit.h"

namespace {

using Com::Message::MonsterDataMsg;
using Tavik::Util::FrameTimerHeap;

// Spawn points: 1 an ordinary monster, 2 a buff monster, 3 a called monster, 4 a boss; in the
// open world (scene type 1): 5 and 7 bosses of the two field kinds, 6 an ordinary monster.
constexpr const char* kSceneMonsters =
    "SCENE_MONSTER_ID,MONSTER_ID,MONSTER_TYPE,SHOW_EXT,STYLE,SKILL_DATA,SCENE_TYPE\n"
    "1,1,1,12,7,,0\n"
    "2,1,14,10,7,,0\n"
    "3,1,17,\"5,300,301\",7,\"11,12\",0\n"
    "4,1,8,20,7,,0\n"
    "5,1,10,10,7,,1\n"
    "6,1,1,10,7,,1\n"
    "7,1,8,10,7,,1\n";

// Builds a server record for one monster. The spawn point goes into objectid and picks the
// SCENE_MONSTER_ID row, while the monster row is 1 throughout. The place (250, 500) is in map
// units, which are 25 to a world unit, so it is (10, 20) in the world. A deadTime of 0 means
// alive.
MonsterDataMsg Record(const std::string& id, int32_t spawnPoint, int32_t deadTime = 0) {
    MonsterDataMsg m;
    m.set_fighterid(id);
    m.set_objectid(spawnPoint);
    m.set_monsterid(1);
    m.set_posx(250);
    m.set_posy(500);
    m.set_hp(80);
    m.set_deadtime(deadTime);
    return m;
}

// Gives each test a fresh registry and monster manager on a virtual clock. Tests feed records to
// the manager, let Loaded finish the model by hand and then compare what the manager and
// PlayerManager hold, since both must agree on who exists.
class MonsterManagerTest : public ::testing::Test {
protected:
    // The tables are stored before the manager exists, because AddMonster looks up the spawn point
    // row and the monster row and ignores a record without them.
    void SetUp() override {
        entity_test::Store<T_base_scene_monster>("SceneMonsterContainer", kSceneMonsters);
        entity_test::Store<T_base_monster>("MonsterContainer", "MONSTER_ID,HP,MOVER,BODY_RADIUS\n1,100,4,90\n");
        registryObject->AddComponent<PlayerManager>();
        managerObject->AddComponent<MonsterManager>();
        manager = MonsterManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    // The manager goes before the registry, because its destruction takes its monsters out of
    // PlayerManager. The timer heap is shared by the whole process, so it is reset to keep a
    // pending timer from firing in the next test.
    void TearDown() override {
        engine::DestroyImmediate(managerObject);
        engine::DestroyImmediate(registryObject);
        FrameTimerHeap::Reset();
    }
    // The model has loaded (the fixture has no model assets).
    MonsterController* Loaded(const std::string& id) {
        MonsterController* mc = manager->GetMonsterBcByFighterID(id);
        // A monster whose model has already loaded is left alone, so Loaded may also be called on
        // a reused object. An id that the manager doesn't hold gives null.
        if (mc && !mc->IsInitial) mc->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("model", mc->transform()), "");
        return mc;
    }
    // Runs the time in frames of 0.1 s, rounded to the nearest frame: 46.5 s gives 465 frames. The
    // frame timers are then ticked once by hand, after all the frames.
    void Seconds(float s) {
        rt.Frames(int(s * 10 + 0.5f), 0.1f);
        FrameTimerHeap::Tick();
    }

    // Declared first, so it is built before the two game objects below and destroyed after them.
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> registryObject = engine::GameObject::Create("PlayerManager");
    engine::Ref<engine::GameObject> managerObject = engine::GameObject::Create("MonsterManager");
    MonsterManager* manager = nullptr;
};

// Each case adds a monster, hides it with LeaveHide, lets time pass and checks that the manager
// and the registry give the same answer. A hidden monster stays in both until it is dropped, which
// is why a new record with the same id can get the old object back.
TEST_F(MonsterManagerTest, MonstersOutOfViewAreKeptHiddenFor45Seconds) {
    struct Case {
        const char* what;
        int32_t spawnPoint;
        // The limit is tested with some slack because hidden monsters are dropped at a periodic
        // check: 46.5 s is past 45 s plus a check, and 1.5 s is enough for the buff monster's.
        float away;  // seconds out of view before the check
        bool comesBack;
        bool kept;
    } cases[] = {
        {"back within 45 s", 1, 10, true, true},
        {"hidden a little over 45 s", 1, 46.5f, false, false},
        {"hidden 30 s", 1, 30, false, true},
        {"a buff monster goes at the next check", 2, 1.5f, false, false},
    };
    for (const Case& c : cases) {
        manager->AddMonster(Record("m1", c.spawnPoint));
        MonsterController* first = Loaded("m1");
        ASSERT_NE(first, nullptr) << c.what;
        EXPECT_EQ(PlayerManager::Instance()->GetRecipient("m1"), first) << c.what;
        manager->LeaveHide("m1");
        EXPECT_TRUE(first->IsLeave()) << c.what;
        Seconds(c.away);
        if (c.comesBack) manager->AddMonster(Record("m1", c.spawnPoint));
        MonsterController* now = manager->GetMonsterBcByFighterID("m1");
        EXPECT_EQ(now != nullptr, c.kept) << c.what;
        EXPECT_EQ(PlayerManager::Instance()->GetRecipient("m1") != nullptr, c.kept) << c.what;
        if (c.comesBack) {
            EXPECT_EQ(now, first) << c.what << ": the same object is shown again";
            EXPECT_FALSE(now->IsLeave()) << c.what;
            EXPECT_FALSE(manager->monsterHideList.ContainsKey("m1")) << c.what;
        }
        // Empties the manager for the next case, which uses the same id, and shows that disposal
        // also clears the registry.
        manager->Dispose();
        EXPECT_EQ(manager->Count(), 0u);
        EXPECT_EQ(PlayerManager::Instance()->GetRecipient("m1"), nullptr) << c.what;
    }
}

// The boss bar is static state in Health, keyed by fighter id. The test sets it by hand and then
// removes the boss in two ways, by leaving view and by Dispose.
TEST_F(MonsterManagerTest, ABossLeavingViewOrRemovedTakesItsBossBarAlong) {
    std::vector<std::string> headsDropped;
    // Records the ids in order. The expected m1, b1, m1 shows that LeaveHide calls this hook while
    // Dispose doesn't: in the second pass the boss goes by Dispose and adds no entry.
    MonsterController::LeaveViewHeads = [&](MonsterController& mc) { headsDropped.push_back(mc.FighterID); };
    for (bool leaving : {true, false}) {
        manager->AddMonster(Record("b1", 4));
        MonsterController* boss = Loaded("b1");
        ASSERT_NE(boss, nullptr);
        ASSERT_EQ(boss->MonsterType, eMonsterType::Boss);
        manager->AddMonster(Record("m1", 1));
        Health::IsBossBloodShow = true;
        Health::CurrentBossBloodGuid = "b1";
        // The ordinary monster leaves first, while the bar belongs to b1, to show that the bar's
        // id is compared before it is cleared.
        manager->LeaveHide("m1");
        EXPECT_EQ(Health::CurrentBossBloodGuid, "b1") << "another monster leaves the bar alone";
        if (leaving)
            manager->LeaveHide("b1");
        else
            manager->Dispose();
        EXPECT_TRUE(Health::CurrentBossBloodGuid.empty()) << (leaving ? "leaving view" : "removal");
        EXPECT_FALSE(Health::IsBossBloodShow);
        manager->Dispose();
    }
    // Each leaving monster dropped its head texts, icon and speech plate.
    EXPECT_EQ(headsDropped, (std::vector<std::string>{"m1", "b1", "m1"}));
    MonsterController::LeaveViewHeads = nullptr;
}

// The ranking closes when two things hold: the monster is a boss, and its spawn point is the
// ranked one. Cases three and four each break one of them.
TEST_F(MonsterManagerTest, TheOpenDamageRankingOfABossClosesWhenItLeavesViewOrDies) {
    Pad_BossData& bosses = Pad_BossData::Instance();
    struct Case {
        const char* what;
        int32_t spawnPoint;
        int32_t rankedBoss;
        bool dies;  // else it leaves view
        bool closes;
    } cases[] = {
        {"the ranked boss leaves view", 4, 4, false, true},
        {"the ranked boss dies", 4, 4, true, true},
        {"another boss dies", 4, 9, true, false},
        {"an ordinary monster of the ranked spawn point dies", 1, 1, true, false},
    };
    for (const Case& c : cases) {
        manager->AddMonster(Record("b1", c.spawnPoint));
        MonsterController* mc = Loaded("b1");
        ASSERT_NE(mc, nullptr) << c.what;
        // CurBossID is matched with the spawn point id, not with the fighter id: boss "b1" from
        // spawn point 4 closes the ranking for 4 and leaves the one for 9 open.
        bosses.CurBossID = c.rankedBoss;
        bosses.OpenBossHurtRank = true;
        if (c.dies)
            mc->OnDeath(1, 0, "someone");
        else
            manager->LeaveHide("b1");
        EXPECT_EQ(bosses.OpenBossHurtRank, !c.closes) << c.what;
        manager->Dispose();
    }
    // Pad_BossData is a singleton that outlives the test, so its state is put back.
    bosses.OpenBossHurtRank = false;
    bosses.CurBossID = 0;
}

// A spawn point's dead object is taken over by the next record for that point instead of building
// a second one. The object is the same, but every key to it must change: FighterID, the manager's
// entry and the registry's entry.
TEST_F(MonsterManagerTest, TheSpawnPointsDeadMonsterIsReusedUnderTheNewId) {
    manager->AddMonster(Record("old", 1));
    MonsterController* dead = Loaded("old");
    manager->MonsterDie("old", "killer");
    EXPECT_TRUE(dead->IsDead);
    // A dead boss waiting for revival at another spawn point adds nothing.
    manager->AddMonster(Record("boss", 4, 120));
    EXPECT_EQ(manager->GetMonsterBcByFighterID("boss"), nullptr);

    // The old id's head texts go with it.
    std::vector<std::string> textsDropped;
    SkillBuffHooks::RemoveHeadTexts = [&](const std::string& id) { textsDropped.push_back(id); };
    // The death time 99 would hold back a new boss as above, but here a dead object of spawn point
    // 1 exists, and reusing it comes first.
    manager->AddMonster(Record("new", 1, 99));
    // Cleared right after the call under test, because the lambda writes to a local vector.
    SkillBuffHooks::RemoveHeadTexts = nullptr;
    EXPECT_EQ(textsDropped, std::vector<std::string>{"old"});
    EXPECT_EQ(manager->GetMonsterBcByFighterID("new"), dead) << "the dead object, whatever the record's death time";
    EXPECT_EQ(dead->FighterID, "new");
    EXPECT_FALSE(dead->IsDead);
    EXPECT_FALSE(manager->Contains("old"));
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("old"), nullptr);
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("new"), dead);
    // One entry, not two: the object was moved to the new id.
    EXPECT_EQ(manager->Count(), 1u);

    // Records without their table rows are ignored.
    MonsterDataMsg unknown = Record("x", 77);
    manager->AddMonster(unknown);
    EXPECT_FALSE(manager->Contains("x"));
}

// Checks how table text becomes a MonsterInfo, then how the loaded model uses it. SHOW_EXT holds
// the scale in tenths, optionally followed by the born and death effects: "5,300,301" gives 0.5,
// 300 and 301, and a plain "12" gives 1.2 with no effects. SKILL_DATA "11,12" gives two skills.
TEST_F(MonsterManagerTest, KindsAndLooksComeFromTheTables) {
    ShaderEfectManagerN::Create();
    struct Case {
        int32_t spawnPoint;
        eMonsterType kind;
        float scale;
        int32_t born, death;
        size_t skills;
        bool attackable;
    } cases[] = {
        {1, eMonsterType::Normal, 1.2f, 0, 0, 0, true},
        {2, eMonsterType::BuffMonster, 1.0f, 0, 0, 0, false},
        {3, eMonsterType::CallMonster, 0.5f, 300, 301, 2, true},
        {4, eMonsterType::Boss, 2.0f, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        const std::string id = "k" + std::to_string(c.spawnPoint);
        manager->AddMonster(Record(id, c.spawnPoint));
        const MonsterInfo* info = manager->Find(id);
        ASSERT_NE(info, nullptr) << c.spawnPoint;
        // The body's skin, as its model would bring it.
        MonsterController* loading = manager->GetMonsterBcByFighterID(id);
        ASSERT_TRUE(loading && loading->characterGene) << c.spawnPoint;
        // The skin has to be in place before Loaded runs, because loading writes the outline width
        // to it.
        loading->characterGene->baseSkinMesh =
            engine::GameObject::Create("skin", loading->transform())->AddComponent<engine::SkinnedMeshRenderer>();
        EXPECT_EQ(info->MT, c.kind) << c.spawnPoint;
        EXPECT_FLOAT_EQ(info->ShowScale, c.scale) << c.spawnPoint;
        EXPECT_EQ(info->BornEffct, c.born) << c.spawnPoint;
        EXPECT_EQ(info->DeathEffect, c.death) << c.spawnPoint;
        EXPECT_EQ(info->OwnedSkills.size(), c.skills) << c.spawnPoint;
        // The maximum comes from the monster table's HP column, the current value from the
        // server's record.
        EXPECT_EQ(info->Max_HP, 100);
        EXPECT_EQ(info->HP, 80);
        EXPECT_FLOAT_EQ(info->BornAngle, 90) << "the monster row's body radius";
        MonsterController* mc = Loaded(id);
        EXPECT_EQ(mc->MonsterType, c.kind);
        EXPECT_EQ(mc->CanSelectToAttack(), c.attackable) << c.spawnPoint;
        // Loaded models are scaled within [0.5, 1.5].
        EXPECT_FLOAT_EQ(mc->transform()->localScale().x, std::clamp(c.scale, 0.5f, 1.5f)) << c.spawnPoint;
        // And their outline keeps its width on the scaled model.
        engine::MaterialPropertyBlock block;
        mc->characterGene->baseSkinMesh->GetPropertyBlock(block);
        // The width is divided by the clamped scale, so the called monster at 0.5 gets twice the
        // initial width and the boss at 1.5 gets two thirds of it.
        EXPECT_FLOAT_EQ(block.GetFloat("_Outline"), mc->characterGene->initOutLineWidth / std::clamp(c.scale, 0.5f, 1.5f))
            << c.spawnPoint;
    }
    ShaderEfectManagerN::Destroy();
}

// A relayed monster walk follows the server's points, as another player's does.
TEST_F(MonsterManagerTest, ARelayedPathIsWalkedPointByPoint) {
    // The hook makes the movement component while the monster is being built. Once the monster has
    // its locomotor the hook can be cleared again.
    WorldObjectHooks::MakeLocomotor = [](BaseController& bc) { return std::make_unique<Locomotor>(&bc); };
    manager->AddMonster(Record("m1", 1));
    MonsterController* mc = Loaded("m1");
    WorldObjectHooks::MakeLocomotor = nullptr;
    auto* loco = dynamic_cast<Locomotor*>(mc->components->locomotor.get());
    ASSERT_NE(loco, nullptr);
    // A flat list of x, y pairs in map units: first (275, 500), then (300, 525).
    const int32_t path[] = {275, 500, 300, 525};
    ASSERT_TRUE(manager->SetPath("m1", path, 0));
    EXPECT_EQ(loco->PathType(), eAutoMovePathType::Path);
    // The end is the last pair in world units: 300 / 25 = 12 and 525 / 25 = 21. The record below
    // keeps the same point in map units.
    EXPECT_FLOAT_EQ(loco->ServerMoveEndPos().x, 12.0f);
    EXPECT_FLOAT_EQ(loco->ServerMoveEndPos().y, 21.0f);
    const MonsterInfo* info = manager->Find("m1");
    EXPECT_EQ(info->posX, 300);
    EXPECT_EQ(info->posY, 525);
}

// A field boss of the open world dying unfolds the main screen's function buttons; other deaths
// leave them as they are.
TEST_F(MonsterManagerTest, AnOpenWorldBossDeathUnfoldsTheMainScreensButtons) {
    // A listener that keeps the bool of each message it gets. The cast skips messages that carry
    // another kind of parameter.
    struct Unfolds : CorvEventFrame::KrellBase {
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            if (auto* v = dynamic_cast<MsgOneParam<bool>*>(&m)) shown.push_back(v->Data());
        }
        std::vector<bool> shown;
    } ui;
    static constexpr uint16_t kIds[] = {39194};
    // The listener is a local registered by address, so it must be unregistered before the test
    // returns.
    CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
    struct Case {
        int32_t spawnPoint;
        bool unfolds;
    };
    // Both the monster's kind and the scene type count: 4 is a boss outside the open world, 6 an
    // ordinary monster inside it, and neither unfolds anything. 5 and 7 meet both conditions with
    // monster types 10 and 8.
    for (const Case c : {Case{4, false}, Case{5, true}, Case{6, false}, Case{7, true}}) {
        ui.shown.clear();
        const std::string id = "d" + std::to_string(c.spawnPoint);
        manager->AddMonster(Record(id, c.spawnPoint));
        Loaded(id);
        manager->MonsterDie(id, "");
        EXPECT_EQ(ui.shown, c.unfolds ? std::vector<bool>{true} : std::vector<bool>{}) << c.spawnPoint;
    }
    CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
}

// Both waits are seen through timer ids on the controller, where 0 means that nothing is pending.
// The times are checked on either side of the limit, not exactly on it.
TEST_F(MonsterManagerTest, DeathFadesAfterFourSecondsAndACalledMonsterShowsAfter800ms) {
    manager->AddMonster(Record("m1", 1));
    MonsterController* mc = Loaded("m1");
    manager->MonsterDie("m1", "");
    EXPECT_NE(mc->FadeTimer, 0u);
    Seconds(3.5f);
    EXPECT_TRUE(mc->gameObject()->activeSelf()) << "the body lies a while";
    // Now 4.5 s after the death, past the 4 s limit; at 3.5 s the body was still there.
    Seconds(1.0f);
    EXPECT_EQ(mc->FadeTimer, 0u);
    EXPECT_FALSE(mc->gameObject()->activeSelf()) << "then it goes";

    manager->AddMonster(Record("c1", 3));
    MonsterController* called = Loaded("c1");
    EXPECT_NE(called->delayShowTimer, 0u) << "a called monster waits before it shows";
    Seconds(0.5f);
    // Restarting is what the next two checks measure. 1.0 s after loading, the timer is still
    // pending because only 0.5 s have passed since this call; 0.4 s later it is 0.9 s, past the
    // 800 ms.
    called->ShowHideCoreModel(true);  // a second request restarts the wait
    Seconds(0.5f);
    EXPECT_NE(called->delayShowTimer, 0u);
    Seconds(0.4f);
    EXPECT_EQ(called->delayShowTimer, 0u);

    // Destroying the manager takes every monster out of the registry.
    engine::DestroyImmediate(managerObject);
    // The manager is destroyed while c1 is still held, so the checks cover the destruction itself
    // and not Dispose. The heap has to be empty, so no callback can reach a destroyed monster.
    EXPECT_EQ(MonsterManager::Instance(), nullptr);
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("c1"), nullptr);
    EXPECT_EQ(FrameTimerHeap::Count(), 0) << "no timer outlives its monster";
}

// An owned monster's controller kind is its role (a turret); whether it shows goes by its
// record's kind: an invisible one never shows, a called one waits before it does.
TEST_F(MonsterManagerTest, AnOwnedMonsterShowsByItsRecordsKind) {
    // Stores the usual rows again together with the added one, so that spawn point 3 is still
    // there for the second half. MONSTER_TYPE 16 in row 9 becomes the Invisible kind.
    entity_test::Store<T_base_scene_monster>("SceneMonsterContainer", std::string(kSceneMonsters) + "9,1,16,10,7,,0\n");
    MonsterDataMsg hidden = Record("h1", 9);
    // The owner is what turns the controller's MonsterType into Turret. The record's MT keeps the
    // table's kind, so code that decides about showing has to read MT.
    hidden.set_ownerid("someone");
    manager->AddMonster(hidden);
    MonsterController* h = Loaded("h1");
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->Moninfo()->MT, eMonsterType::Invisible);
    EXPECT_EQ(h->MonsterType, eMonsterType::Turret);
    // An explicit request to show is still refused for an invisible monster: the model exists but
    // stays inactive.
    h->ShowHideCoreModel(true);
    ASSERT_TRUE(h->CoreModel);
    EXPECT_FALSE(h->CoreModel->activeSelf());

    MonsterDataMsg summon = Record("s1", 3);
    summon.set_ownerid("someone");
    manager->AddMonster(summon);
    MonsterController* s = Loaded("s1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->MonsterType, eMonsterType::Turret);
    s->ShowHideCoreModel(true);
    EXPECT_NE(s->delayShowTimer, 0u) << "a called monster waits, owned or not";
}

// A shielded monster's health shows the shield its record holds: a hit that lowers the record's
// shield lowers what the refresh shows.
TEST_F(MonsterManagerTest, AShieldedMonstersRefreshReadsTheShieldFromItsRecord) {
    // Installs the links that let combat code write to a monster's record, among them RecordHp,
    // which the test calls below.
    InstallObjectsLinks();
    ASSERT_TRUE(CombatWorldLinks::RecordHp);
    manager->AddMonster(Record("f1", 1));
    MonsterController* mc = Loaded("f1");
    ASSERT_NE(mc, nullptr);
    MonsterInfo* info = manager->Find("f1");
    // The shield is written straight into the record that the manager holds, and AttributeChange
    // then copies it into the health component.
    info->Max_fhValue = 100;
    info->CurrentFhValue = 80;
    mc->components->attr->AttributeChange(info);
    EXPECT_EQ(mc->components->health->maxFh, 100);
    EXPECT_EQ(mc->components->health->currentFh, 80);
    // Changes the record to 70 HP and a shield of 30. The following AttributeChange gets the same
    // info pointer, so the 30 it shows can only have come from the record.
    CombatWorldLinks::RecordHp("f1", 70, 30);
    mc->components->attr->AttributeChange(info);
    EXPECT_EQ(mc->components->health->currentFh, 30);
}

// A head-effect buff the server removes leaves the monster's record and its plate is drawn again.
TEST_F(MonsterManagerTest, ARemovedHeadEffectBuffRedrawsTheMonstersPlate) {
    // The stored constant lists buff 1501, one of the two the monster carries; 12 is not listed
    // and has to stay.
    entity_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n97,\"1501\",\n");
    manager->AddMonster(Record("m1", 1));
    Loaded("m1");
    MonsterInfo* info = manager->Find("m1");
    info->BuffList = {1501, 12};
    std::vector<std::vector<int32_t>> plates;
    // Copies the buff list at the moment of the redraw. Expecting {12} there shows that the buff
    // leaves the record first; redrawing earlier would still show 1501.
    MonsterController::BuffHeads = [&](MonsterController&, const MonsterInfo& i) { plates.push_back(i.BuffList); };
    Com::Message::S_REMOVE_BUFF msg;
    msg.set_targetid("m1");
    msg.add_buffid(1501);
    const std::string bytes = msg.SerializeAsString();
    // Goes through the network handler, from bytes to buildMessage to action, so that decoding and
    // the way to the monster are covered too.
    NetSocket::Handler::SRemoveBuffHandler h;
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 3023);
    h.action();
    EXPECT_EQ(info->BuffList, std::vector<int32_t>{12});
    EXPECT_EQ(plates, (std::vector<std::vector<int32_t>>{{12}}));
    MonsterController::BuffHeads = nullptr;
}

// The AI component owns the count; the manager finds the monster by id and passes the report on.
TEST_F(MonsterManagerTest, AKillReportOfCountsSetsTheMonstersKillCountAndOtherTypesDoNot) {
    manager->AddMonster(Record("m1", 1));
    MonsterController* mc = Loaded("m1");
    auto* ai = dynamic_cast<MonsterAI*>(mc->components->MonsterAI.get());
    ASSERT_NE(ai, nullptr);
    struct Case {
        const char* id;
        int32_t type, value, count;
    };
    // The cases build on each other: the first sets 3, and the later ones must leave it at 3, be
    // it for another type or for an id the manager doesn't hold.
    for (const Case c : {Case{"m1", 0, 3, 3}, Case{"m1", 1, 2, 3}, Case{"m1", 7, 9, 3}, Case{"nobody", 0, 5, 3}}) {
        manager->HandleMonsterKillPlayerInfo(c.id, c.type, c.value);
        EXPECT_EQ(ai->MonsterKillPlayerNum, c.count) << c.id << " type " << c.type;
    }
}

// The kill count and the condition check are the monster's own operations: a fix of either sees
// every kill report of that monster, and without one the report still sets the count.
TEST_F(MonsterManagerTest, AFixOfTheMonstersKillCountOrConditionCheckSeesEachKillReport) {
    // Comes before AddMonster, so the links are in place when the monster is built.
    InstallObjectsLinks();
    manager->AddMonster(Record("m1", 1));
    MonsterController* mc = Loaded("m1");
    auto* ai = dynamic_cast<MonsterAI*>(mc->components->MonsterAI.get());
    ASSERT_NE(ai, nullptr);
    constexpr const char* kCount = "__MonsterController__UpdateMonsterKillPlayerNum_Int32_Void__Delegate";
    constexpr const char* kCheck =
        "__MonsterController__TriggerCheckMonsterAICondition_MonsterAIConditionParam_eMonsterAICheckParamType_Void__Delegate";
    std::vector<std::pair<void*, int32_t>> counts, checks;
    // A filled slot runs in place of the named method and gets the controller as its first
    // argument. The lambdas refer to local vectors, so both slots are cleared within the test.
    ASSERT_TRUE(hotfix::FillSlot<void(void*, int32_t)>(kCount, [&](void* self, int32_t n) { counts.emplace_back(self, n); }));
    ASSERT_TRUE(hotfix::FillSlot<void(void*, const MonsterAIConditionParam*, eMonsterAICheckParamType)>(
        kCheck, [&](void* self, const MonsterAIConditionParam* p, eMonsterAICheckParamType t) {
            EXPECT_NE(p, nullptr);
            checks.emplace_back(self, int32_t(t));
        }));
    // Type 0 goes through the count and then a KillNum check. Type 1 skips the count and asks for
    // a KillCarr check, hence one count and two checks below.
    manager->HandleMonsterKillPlayerInfo("m1", 0, 4);
    manager->HandleMonsterKillPlayerInfo("m1", 1, 2);
    hotfix::ClearSlot(kCount);
    hotfix::ClearSlot(kCheck);
    const std::vector<std::pair<void*, int32_t>> wantCounts{{mc, 4}};
    const std::vector<std::pair<void*, int32_t>> wantChecks{{mc, int32_t(eMonsterAICheckParamType::KillNum)},
                                                            {mc, int32_t(eMonsterAICheckParamType::KillCarr)}};
    EXPECT_EQ(counts, wantCounts);
    EXPECT_EQ(checks, wantChecks);
    EXPECT_EQ(ai->MonsterKillPlayerNum, 0) << "the replaced count operation set nothing";
    // With the slots cleared the method's own body runs again, and the same kind of report now
    // reaches the AI.
    manager->HandleMonsterKillPlayerInfo("m1", 0, 5);
    EXPECT_EQ(ai->MonsterKillPlayerNum, 5);
}

// The random condition is checked at most once a second, only once its time has come, never for
// a dead monster; the time and the kill count are the AI's, read and written by the monster.
TEST_F(MonsterManagerTest, TheRandomCheckRunsOnceASecondOnceItsTimeHasCome) {
    manager->AddMonster(Record("m1", 1));
    MonsterController* mc = Loaded("m1");
    auto* ai = dynamic_cast<MonsterAI*>(mc->components->MonsterAI.get());
    ASSERT_NE(ai, nullptr);
    // Written through the monster and read back from both sides, which shows that there is one
    // stored value and not a copy in each.
    mc->UpdateMonsterKillPlayerNum(3);
    EXPECT_EQ(mc->GetMonsterKillPlayerNum(), 3);
    EXPECT_EQ(ai->MonsterKillPlayerNum, 3);
    constexpr const char* kCheck =
        "__MonsterController__TriggerCheckMonsterAICondition_MonsterAIConditionParam_eMonsterAICheckParamType_Void__Delegate";
    std::vector<float> randomChecks;
    ASSERT_TRUE(hotfix::FillSlot<void(void*, const MonsterAIConditionParam*, eMonsterAICheckParamType)>(
        kCheck, [&](void* self, const MonsterAIConditionParam* p, eMonsterAICheckParamType t) {
            EXPECT_EQ(self, mc);
            EXPECT_NE(p, nullptr);
            // The slot sees checks of other kinds as well, so they are filtered out here.
            if (t == eMonsterAICheckParamType::RandomTime) randomChecks.push_back(engine::Time().time());
        }));
    const float start = engine::Time().time();
    // Starts the timer afresh, so that the first tick already looks and the times below can be
    // worked out.
    mc->updateAITimer = 0;
    mc->UpdateMonsterLastRandomTime(start + 2.5f);
    EXPECT_FLOAT_EQ(ai->NextRandomSuccessTime, start + 2.5f);
    EXPECT_FLOAT_EQ(mc->GetMonsterNextRandomTime(), start + 2.5f);
    // Ticks 0.3 s apart: the timer looks at 0.3, 1.5, 2.7 and 3.9 s; the last two are past 2.5 s.
    for (int i = 0; i < 13; ++i) {
        rt.Frames(1, 0.3f);
        mc->UpdateController();
    }
    ASSERT_EQ(randomChecks.size(), 2u);
    EXPECT_NEAR(randomChecks[0] - start, 2.7f, 0.05f);
    EXPECT_NEAR(randomChecks[1] - start, 3.9f, 0.05f);
    mc->IsDead = true;
    // Another 2.4 s is long enough for at least two more looks, so an unchanged count comes from
    // IsDead and not from the pace.
    for (int i = 0; i < 8; ++i) {
        rt.Frames(1, 0.3f);
        mc->UpdateController();
    }
    hotfix::ClearSlot(kCheck);
    EXPECT_EQ(randomChecks.size(), 2u) << "a dead monster checks nothing";
}

}  // namespace

namespace {

// Dead bosses waiting for their revival stand as graves (show types 1 and 3 only), and the
// revival takes the grave away.
class BossGraveTest : public MonsterManagerTest {
protected:
    // The base fixture stores its own scene monster rows, so these have to be stored after it.
    // Rows 5 and 6 are both bosses and differ only in their show type, 3 and 2. The hooks replace
    // the real graves with a map, so a test can see which ids have one.
    void SetUp() override {
        MonsterManagerTest::SetUp();
        entity_test::Store<T_base_scene_monster>("SceneMonsterContainer",
                                                 "SCENE_MONSTER_ID,MONSTER_ID,MONSTER_TYPE,BOSS_SHOW_TYPE\n"
                                                 "1,1,1,0\n5,1,8,3\n6,1,8,2\n");
        // Answers with the fixture's left whatever the boss and death time, so each test decides
        // whether a boss is still waiting.
        BossGraveLinks::GetBossReviveTime = [this](const T_base_scene_monster&, int64_t) { return left; };
        BossGraveLinks::AddBossGrave = [this](const std::string& id, const T_base_scene_monster& sm,
                                              const T_base_monster&, int64_t, engine::Vector3 pos) {
            graves[id] = sm.SCENE_MONSTER_ID;
            where = pos;
        };
        BossGraveLinks::RemoveBossGrave = [this](const std::string& id) { graves.erase(id); };
    }
    // The hooks capture this fixture, so they go before the base class takes the monsters down.
    void TearDown() override {
        BossGraveLinks::GetBossReviveTime = nullptr;
        BossGraveLinks::AddBossGrave = nullptr;
        BossGraveLinks::RemoveBossGrave = nullptr;
        MonsterManagerTest::TearDown();
    }
    // Seconds until revival as the hook reports them; 0 means that the time has come.
    int32_t left = 600;
    // Fighter id to spawn point id of each standing grave.
    std::map<std::string, int32_t> graves;
    engine::Vector3 where;
};

// The death time, the time left and the show type decide together. A death time with time left
// keeps the monster away, and a grave then appears if the show type allows one; show type 2
// therefore gives neither. With no time left the boss is built in spite of its death time.
TEST_F(BossGraveTest, ADeadBossWaitingForRevivalIsAGraveUntilItRevives) {
    struct Case {
        const char* what;
        int32_t spawnPoint, deadTime, left;
        bool monster, grave;
    } cases[] = {
        {"alive", 5, 0, 600, true, false},
        {"dead, waiting, show type 3", 5, 100, 600, false, true},
        {"dead, waiting, show type 2", 6, 100, 600, false, false},
        {"dead but its time has come", 5, 100, 0, true, false},
    };
    for (const Case& c : cases) {
        left = c.left;
        graves.clear();
        manager->AddMonster(Record("b", c.spawnPoint, c.deadTime));
        EXPECT_EQ(manager->GetMonsterBcByFighterID("b") != nullptr, c.monster) << c.what;
        EXPECT_EQ(graves.count("b") == 1, c.grave) << c.what;
        // Called in every case, also where no monster was built, so that the next one can use the
        // id "b" again.
        manager->DestroyMonster("b");
    }
    // Waiting as a grave at its place (map units / 25); the revival message brings the boss
    // back and the grave goes.
    left = 600;
    graves.clear();
    manager->AddMonster(Record("b", 5, 100));
    // 250 / 25 = 10 and 500 / 25 = 20. The record's y becomes the world's z.
    EXPECT_FLOAT_EQ(where.x, 10.0f);
    EXPECT_FLOAT_EQ(where.z, 20.0f);
    left = 0;
    manager->AddMonster(Record("b", 5, 0), true);
    EXPECT_NE(manager->GetMonsterBcByFighterID("b"), nullptr);
    EXPECT_EQ(graves.count("b"), 0u);
    // Killed in front of the player: a grave at once, the monster's object stays dead.
    Loaded("b");
    // Set before the death, because MonsterDie asks for the time left when it decides about the
    // grave.
    left = 600;
    manager->MonsterDie("b", "killer");
    EXPECT_EQ(graves.count("b"), 1u);
    EXPECT_TRUE(manager->GetMonsterBcByFighterID("b")->IsDead);
    // left is still 600 here: a record with death time 0 revives the boss without regard to the
    // time left.
    manager->AddMonster(Record("b", 5, 0), true);
    EXPECT_EQ(graves.count("b"), 0u);
    EXPECT_FALSE(manager->GetMonsterBcByFighterID("b")->IsDead);
    // The map change takes the graves down with the monsters.
    manager->AddMonster(Record("b2", 5, 100));
    ASSERT_EQ(graves.count("b2"), 1u);
    manager->Dispose();
    EXPECT_TRUE(graves.empty());
}

}  // namespace

namespace {

// Monster casts with warnings: the show-warning list, the warning rows, the positions of the
// cast and the row's AI action. The circle shape is the demo package's own template.
class MonsterWarningTest : public MonsterManagerTest {
protected:
    // Builds what a warning needs from end to end: the entity manager that runs the effects, the
    // circle template, the list of skills that warn, the warning rows and the AI actions. The
    // skills differ so that each leaves out one part: 502 is not listed, 503 has no warning row,
    // 504 has base skill 617 and 505 carries an AI action.
    void SetUp() override {
        MonsterManagerTest::SetUp();
        entities = std::make_unique<EntityManager>();
        // The manager is reachable by two static pointers, and TearDown clears both before it is
        // freed.
        EntityManager::SetCurrent(entities.get());
        GameManager::Entity = entities.get();
        EntityAssetLoader::AddTemplate("particle", "yujing_yuan", CircleTemplate());
        entity_test::Store<T_base_general>("generalContainer", "KEY,VALUE\nshow_skill_warning,\"501,503,504,505\"\n");
        GameManager::GameConst = &consts;
        // Reads the list from the table stored just above, so the table has to come first.
        consts.InitialGeneralGameConst();
        entity_test::Store<T_base_monster_skill>("MonsterSkillContainer",
                                                 "SKILL_ID,BASE_SKILL_ID\n501,501\n502,502\n504,617\n505,505\n");
        // 75 map units across, 1.5 s; skill 505 also speaks (action 9).
        entity_test::Store<T_base_skill_warning>("SkillWariningContainer",
                                                 "WARNINGSKILLID,SHAPETYPE,AIID,EXISTTIME,SCALEPARAM1,SCALEPARAM2,SHOW_ROTATIO\n"
                                                 "501,0,0,1500,75,75,1\n502,0,0,1500,75,75,1\n"
                                                 "504,0,0,1500,75,75,1\n505,0,9,1500,75,75,1\n");
        entity_test::Store<T_base_mosterAIAction>("MosterAIActionContainer", "ID,type,PARAM1,PARAM2,PARAM3\n9,1,w,w,w\n");
        // Only the key that action 9 names has words; other lookups give an empty text.
        common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) {
            return group == "MonsterSpeak" && key == "w" ? std::string("小心！") : std::string();
        });
        MonsterAI::HeadSpeak = [this](BaseController& m, const std::string& words) { spoken.push_back(m.FighterID + " " + words); };
        // The registrar is set before Init is called on the new AI manager, and TearDown releases
        // that manager before clearing it.
        MonsterAIManager::Registrar = RegisterMonsterAI;
        AIServices::MonsterAIMgr = std::make_unique<MonsterAIManager>();
        AIServices::MonsterAIMgr->Init();
    }
    void TearDown() override {
        AIServices::MonsterAIMgr.reset();
        MonsterAIManager::Registrar = nullptr;
        MonsterAI::HeadSpeak = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        GameManager::GameConst = nullptr;
        GameManager::Entity = nullptr;
        EntityManager::SetCurrent(nullptr);
        entities.reset();
        EntityAssetLoader::ClearTemplates();
        EntityInstancePool::Clear();
        MonsterManagerTest::TearDown();
    }
    static std::shared_ptr<const engine::Template> CircleTemplate() {
        const char* src = std::getenv("CORV_SOURCE_DIR");
        // The path starts at CORV_SOURCE_DIR or, without it, at the working directory. A file that
        // can't be read is parsed as empty text.
        const auto text = engine::files::ReadAllText(std::filesystem::path(src ? src : ".") /
                                                     "assets/bundles/particle/yujing_yuan.prefab.corvpak/yujing_yuan.prefab.json");
        return engine::Template::Parse(text.value_or(""), "yujing_yuan");
    }
    // The shown warning areas: where they stand and how large they are.
    std::vector<std::pair<engine::Vector3, engine::Vector3>> Areas() const {
        std::vector<std::pair<engine::Vector3, engine::Vector3>> areas;
        // Inactive objects are left out, so an area that has ended doesn't count even if its
        // object is still around.
        for (const auto& g : engine::FindObjectsOfType<ScaleGameobject>())
            if (g && g->isActiveAndEnabled()) areas.emplace_back(g->transform()->position(), g->transform()->localScale());
        return areas;
    }
    // The entity manager isn't driven by the fixture's frames, so it is updated by hand after each
    // one. A frame is 0.02 s.
    void EffectFrames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.Frames(1, 0.02f);
            entities->Update();
        }
    }

    std::unique_ptr<EntityManager> entities;
    GameConst consts;
    std::vector<std::string> spoken;
};

// Builds a cast by m1. The points are the target positions and x, y the place of the cast itself,
// all in map units.
Com::Message::S_SYNC_RELEASE_SKILL Cast(int32_t skill, std::vector<std::pair<int32_t, int32_t>> points,
                                        int32_t x = 0, int32_t y = 0) {
    Com::Message::S_SYNC_RELEASE_SKILL m;
    m.set_attackid("m1");
    m.set_skillid(skill);
    m.set_posx(x);
    m.set_posy(y);
    for (auto [px, py] : points) {
        auto* p = m.add_position();
        p->set_posx(px);
        p->set_posy(py);
    }
    return m;
}

// Positions are divided by 25, so (500, 250) warns at (20, 10). Skill 504 ignores its two
// positions and warns once at the cast point: 125 / 25 = 5 and 375 / 25 = 15.
TEST_F(MonsterWarningTest, ACastOfAListedSkillShowsItsAreasAtItsPositions) {
    struct Case {
        const char* what;
        Com::Message::S_SYNC_RELEASE_SKILL cast;
        std::vector<engine::Vector2> areas;  // world x, z
        bool speaks;
    } cases[] = {
        {"one area per position", Cast(501, {{500, 250}, {750, 250}}), {{20, 10}, {30, 10}}, false},
        {"not on the show-warning list", Cast(502, {{500, 250}}), {}, false},
        {"listed without a warning row", Cast(503, {{500, 250}}), {}, false},
        {"base skill 617 warns at the cast point", Cast(504, {{500, 250}, {750, 250}}, 125, 375), {{5, 15}}, false},
        {"a cast without positions is dropped, AI action and all", Cast(505, {}), {}, false},
        {"the row's AI action speaks", Cast(505, {{500, 250}}), {{20, 10}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->AddMonster(Record("m1", 1));
        // The model has to be loaded before the cast, since a monster that is still loading shows
        // no warning.
        MonsterController* mc = Loaded("m1");
        ASSERT_NE(mc, nullptr);
        spoken.clear();
        manager->HandleSynReleaseSkill(c.cast);
        EffectFrames(3);
        const auto areas = Areas();
        // Must be an ASSERT, because the loop below uses the index for both lists.
        ASSERT_EQ(areas.size(), c.areas.size());
        for (size_t i = 0; i < areas.size(); ++i) {
            EXPECT_FLOAT_EQ(areas[i].first.x, c.areas[i].x) << i;
            EXPECT_FLOAT_EQ(areas[i].first.z, c.areas[i].y) << i;
            // 75 map units / 25 = 3 world units.
            EXPECT_FLOAT_EQ(areas[i].second.x, 3.0f) << "75 map units";
        }
        EXPECT_EQ(spoken, c.speaks ? std::vector<std::string>{"m1 小心！"} : std::vector<std::string>{});
        // The areas live the row's 1.5 s.
        EffectFrames(80);
        EXPECT_TRUE(Areas().empty());
        manager->Dispose();
    }
}

// Goes through the conditions one at a time: a monster still loading, a loaded one, an id that
// isn't held and a warning sent ahead of the cast.
TEST_F(MonsterWarningTest, OnlyAHeldValidMonsterCastsAndAnAnnouncedWarningNeedsNoList) {
    manager->AddMonster(Record("m1", 1));
    manager->HandleSynReleaseSkill(Cast(501, {{500, 250}}));
    EffectFrames(3);
    EXPECT_TRUE(Areas().empty()) << "the model has not loaded: not valid";
    Loaded("m1");
    // The server's cast message reaches the monster manager.
    {
        // The same cast as before, now as bytes through the network handler; the loaded model is
        // what makes the difference.
        const std::string bytes = Cast(501, {{500, 250}}).SerializeAsString();
        NetSocket::Handler::SSyncReleaseSkill h;
        h.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 0);
        h.action();
    }
    EffectFrames(3);
    EXPECT_EQ(Areas().size(), 1u);
    // Lets the area expire, so the counts that follow start from zero.
    EffectFrames(80);
    Com::Message::S_SYNC_RELEASE_SKILL other = Cast(501, {{500, 250}});
    other.set_attackid("nobody");
    manager->HandleSynReleaseSkill(other);
    EffectFrames(3);
    EXPECT_TRUE(Areas().empty());
    // Announced before the cast: skill 502 is not on the list, its row is enough.
    Com::Message::S_SYN_PRE_RELEASE_SKILL pre;
    pre.set_fighterid("m1");
    // Skill 502 showed nothing when it was cast in the test above. Here it shows one area, because
    // HandleMonsterSkillWarning doesn't ask the list.
    pre.set_skillid(502);
    auto* p = pre.add_position();
    p->set_posx(500);
    p->set_posy(250);
    manager->HandleMonsterSkillWarning(pre);
    EffectFrames(3);
    EXPECT_EQ(Areas().size(), 1u);
}

}  // namespace

namespace {

// The model-show row of the monster's model says whether it has a funny idle; a monster built
// while the main player's timeline holds it turns to the main player.
TEST_F(MonsterManagerTest, TheModelRowGivesTheFunnyIdleAndATimelineHoldTurnsTheMonsterToThePlayer) {
    // Puts a main player into the scene and builds one monster per case, so that the two features
    // can be read off the finished object.
    engine::Ref<engine::GameObject> playerBody = engine::GameObject::Create("Player");
    PlayController* me = playerBody->AddComponent<PlayController>().get();
    me->MainObject = playerBody;
    me->CacheTrans = playerBody->transform();
    me->SetPosition({10, 0, 40});  // straight ahead (+z) of the monster at (10, 20)
    PlayController::SetInstance(me);
    struct Case {
        // The scene monster row's STYLE is 7, so the model-show row with ID 7 applies and the one
        // with ID 8 does not.
        const char* rows;  // model-show rows
        bool held;
        bool funny;
        float yaw;  // the born angle is the row's body radius, 90
    } cases[] = {
        {"ID,FUNNYIDLE\n7,1\n", true, true, 0},
        {"ID,FUNNYIDLE\n7,0\n", false, false, 90},
        {"ID,FUNNYIDLE\n8,1\n", false, false, 90},  // no row of its own model
    };
    int n = 0;
    for (const Case& c : cases) {
        entity_test::Store<T_base_modelshow>("ModelShowContainer", c.rows);
        // Set before AddMonster, because the hold is looked at while the monster is being built.
        me->SetShieldTimeLineMove(c.held);
        // A new id for each case, since the earlier monsters are still held and a known id would
        // return the old object.
        const std::string id = "f" + std::to_string(++n);
        manager->AddMonster(Record(id, 1));
        MonsterController* mc = Loaded(id);
        ASSERT_NE(mc, nullptr) << c.rows;
        EXPECT_EQ(mc->HasFunnyIdle(), c.funny) << c.rows;
        float yaw = mc->transform()->localEulerAngles().y;
        // A yaw just below 360 becomes a small negative number, so it still counts as close to 0.
        if (yaw > 180) yaw -= 360;
        EXPECT_NEAR(yaw, c.yaw, 0.5f) << c.rows;
    }
    // The instance is a plain pointer to a component of playerBody, so it is cleared before the
    // body goes.
    PlayController::SetInstance(nullptr);
    engine::DestroyImmediate(playerBody);
}

// A free-gather monster reported again shows its name and the buffs of the new record over
// its head, and comes back on the minimap.
TEST_F(MonsterManagerTest, AFreeGatherMonsterReportedAgainShowsTheNewRecordsBuffs) {
    // MONSTER_TYPE 21 is what the controller reports in is_collect.
    entity_test::Store<T_base_scene_monster>(
        "SceneMonsterContainer", "SCENE_MONSTER_ID,MONSTER_ID,MONSTER_TYPE,SHOW_EXT,STYLE,SKILL_DATA,SCENE_TYPE\n8,1,21,10,7,,0\n");
    std::vector<std::string> heads;
    std::vector<std::vector<int32_t>> buffs;
    WorldObjectHooks::ModelHeadEntries = [&](BaseController& bc) { heads.push_back(bc.FighterID); };
    MonsterController::BuffHeads = [&](MonsterController&, const MonsterInfo& info) { buffs.push_back(info.BuffList); };
    MonsterDataMsg first = Record("g1", 8);
    first.add_buffidlist(5);
    manager->AddMonster(first);
    MonsterController* mc = Loaded("g1");
    ASSERT_TRUE(mc && mc->is_collect == 21);
    // Only heads is cleared. buffs has to be empty without that: its single expected entry shows
    // that the first report with buff 5 made no BuffHeads call.
    heads.clear();
    MonsterDataMsg again = Record("g1", 8);
    again.add_buffidlist(6);
    again.add_buffidlist(7);
    // The id is already held, so this goes the way of a repeated report: the record takes over the
    // new list, {6, 7}, and the heads are drawn from it.
    manager->AddMonster(again);
    EXPECT_EQ(heads, std::vector<std::string>{"g1"}) << "its minimap icon again";
    EXPECT_EQ(buffs, (std::vector<std::vector<int32_t>>{{6, 7}}));
    WorldObjectHooks::ModelHeadEntries = nullptr;
    MonsterController::BuffHeads = nullptr;
}

}  // namespace

namespace {

// The main player's own monsters: a treasure-dig monster carries the main player's name in
// brackets, a dart car is known by its cart text, and a ringed monster leaving view stops being
// the skill target; a display model keeps the place its holder gave it.
TEST_F(MonsterManagerTest, OwnMonstersNamesAndTheSkillTargetOnLeavingView) {
    // Adds a dart car, MONSTER_TYPE 40, to the usual rows.
    entity_test::Store<T_base_scene_monster>(
        "SceneMonsterContainer", std::string(kSceneMonsters) + "8,1,40,10,7,,0\n");
    // The "{0}" is filled with the owner's name, so the cart of 老王 is called 老王的镖车.
    common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) {
        return group == "guildbiaoche" && key == "textdes4" ? std::string("{0}的镖车") : std::string();
    });
    engine::Ref<engine::GameObject> meObject = engine::GameObject::Create("me");
    BaseController* me = meObject->AddComponent<BaseController>().get();
    me->InitComponents();
    BaseAttrInfo myRecord;
    myRecord.name = "阿星";
    // The component keeps a pointer to this local record, so it is set back to null before the
    // player's object is destroyed.
    me->components->attr->mBaseAttrib = &myRecord;
    me->FighterID = "me";
    BaseController::MainCharacter = me;

    MonsterDataMsg dig = Record("w1", 1);
    // The dig's owner is compared with the main player's id: "me" gives the bracketed name,
    // "someone" makes the monster neutral.
    dig.set_wabaofighterid("me");
    MonsterDataMsg other = Record("w2", 1);
    other.set_wabaofighterid("someone");
    manager->AddMonster(dig);
    manager->AddMonster(other);
    MonsterController* mine = Loaded("w1");
    MonsterController* theirs = Loaded("w2");
    ASSERT_TRUE(mine && theirs);
    EXPECT_EQ(mine->Moninfo()->name, "[阿星]");
    EXPECT_EQ(theirs->AllianceType(), AllianceType::Neutrality);

    MonsterDataMsg cart = Record("c1", 8);
    cart.set_ownerid("someone");
    cart.set_ownername("老王");
    manager->AddMonster(cart);
    MonsterController* car = manager->GetMonsterBcByFighterID("c1");
    ASSERT_NE(car, nullptr);
    engine::Ref<engine::GameObject> body = engine::GameObject::Create("model", car->transform());
    // The cart gets a model with a name anchor, so it is loaded by hand here and not through
    // Loaded, whose model is a bare object.
    auto anchor = body->AddComponent<CacheModelInfo>();
    anchor->nameTrans = engine::GameObject::Create("name", body->transform())->transform();
    car->OnLoadAssetSuccess(true, 0, body, "");
    EXPECT_EQ(car->MonsterType, eMonsterType::Dartcar);
    EXPECT_EQ(car->Moninfo()->name, "老王的镖车");

    // Only the ringed monster's leaving clears the skill target.
    SkillMgr* skills = SkillMgr::Of(me);
    ASSERT_NE(skills, nullptr);
    // Says that w1 is the ringed monster. The hook refers to a local variable and is cleared
    // before the test ends.
    PlayerManagerHooks::SelectRootGuid = [&] { return mine->GUID; };
    skills->set_skillmgrtarget(mine);
    // w2 leaves first, while the target is w1, so a target cleared on just any leaving would show.
    manager->LeaveHide("w2");
    EXPECT_EQ(skills->skillmgrtarget(), mine) << "another monster left";
    manager->LeaveHide("w1");
    EXPECT_EQ(skills->skillmgrtarget(), nullptr) << "the ringed target left view";

    // A display model stays where its holder stands (its record's place is the origin).
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("holder");
    holder->transform()->SetPosition({2, 0, 0});
    MonsterController* show = holder->AddComponent<MonsterController>().get();
    MonsterInfo display;
    display.fighterId = "show";
    display.ownerid = "someone";
    display.MT = eMonsterType::Dartcar;
    // Built directly on the holder and not through the manager. The record has no position, so
    // placing the object by it would move it from x = 2 to 0.
    show->SpawnSpecial(display);
    EXPECT_FLOAT_EQ(holder->transform()->position().x, 2.0f);
    EXPECT_TRUE(show->ownerid.empty()) << "a display model copies no owner";
    EXPECT_EQ(show->AllianceType(), AllianceType::FriendMonster) << "owned, whoever owns it";

    // The statics are cleared first, then the monsters go, and the player's object goes last,
    // after its record pointer has been removed.
    PlayerManagerHooks::SelectRootGuid = nullptr;
    BaseController::MainCharacter = nullptr;
    common::GameTexts::SetLanguage(nullptr);
    manager->Dispose();
    engine::DestroyImmediate(holder);
    me->components->attr->mBaseAttrib = nullptr;
    engine::DestroyImmediate(meObject);
}

}  // namespace
