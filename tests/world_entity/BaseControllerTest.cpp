// The world-object base: local ids, skill casting by state, move speed, the height throttle,
// riding and its reports, state changes cancelling timer slots and the shared added tags, the
// automatic fishing sequence and the swim interval.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "EntityTestKit.h"
#include "common/FrameTimerHeap.h"
#include "common/TimerManager.h"
#include "config/DataBase.h"
#include "config/tables/T_base_strongeffect.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/ElfController.h"
#include "world/entity/controller/CommonStates.h"
#include "world/entity/controller/BuffState.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"

using namespace entity_test;

namespace {

// Exercises controllers of many object kinds through their public calls, with the surrounding game
// replaced by static hooks and a fake mount part. The fixture's Make builds a controller with its
// parts, the shared attribute record and a started state graph; a test then sets states, flags or
// table rows and checks return values, what the hooks recorded, or which entities the manager
// still holds. Time moves only when a test runs frames, steps the timers or ticks the frame timer
// heap. Hooks outlive a test unless cleared, and many capture its locals, so they are reset at its
// end or in TearDown.
class FakeMount : public IMountPart {
public:
    using IMountPart::IMountPart;
    BaseController* MountInstance() const override { return instance; }
    int MountStyle() const override { return style; }
    // Sets the controller's riding state itself, as well as its own instance and style. The count
    // in ons lets a test tell a repeated request that was dropped from one that mounted again.
    void GetOnMount(int s) override {
        style = s;
        instance = horse;
        controller->MountState = eMountState::Mount;
        ++ons;
    }
    // Clears only the part's own fields. The controller's riding state is not touched here, so the
    // NoMount seen in the tests does not come from this part.
    void GetDownMount() override {
        instance = nullptr;
        style = 0;
    }
    // Only counts; the HideMount state the tests check is set outside this part.
    void HideMount() override { ++hides; }
    void ShowMount() override { ++shows; }
    // Supplied by the test before mounting and not owned. It becomes the instance in GetOnMount,
    // so without it the part would report no mount at all.
    BaseController* horse = nullptr;
    BaseController* instance = nullptr;
    int style = 0, ons = 0, hides = 0, shows = 0;
};

class BaseControllerTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        WorldObjectHooks::SendMountOperation = [this](int s) { reports.push_back(s); };
        // Has to be installed before Make is called, since the riding tests cast the controller's
        // mount part to FakeMount.
        WorldObjectHooks::MakeMount = [](BaseController& bc) { return std::make_unique<FakeMount>(&bc); };
        // The timer manager is shared by the whole process; a timer left from an earlier test
        // could otherwise fire into this one.
        TimerManager::Main().ClearAll();
    }
    void TearDown() override {
        WorldObjectHooks::SendMountOperation = nullptr;
        WorldObjectHooks::MakeMount = nullptr;
        WorldObjectHooks::MainPlayerCollecting = nullptr;
        WorldObjectHooks::Consts = nullptr;
        TimerManager::Main().ClearAll();
        EntityFixture::TearDown();
    }
    // Builds a controller that is ready for state changes. The kind, object and transform are set
    // before the parts are created, and the graph starts only once the parts, the attributes and
    // the animator helper are in place. The returned pointer is borrowed from the game object.
    BaseController* Make(eObjectType type, const char* name = "obj") {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
        BaseController* bc = go->AddComponent<MovCharacterController>().get();
        bc->ObType = type;
        bc->MainObject = go;
        bc->CacheTrans = go->transform();
        bc->InitComponents();
        // Every controller in a test points at this one record, so a speed, name or sex set on
        // attr applies to all of them.
        bc->components->attr->mBaseAttrib = &attr;
        bc->IsInitial = true;
        // A stand-in animator helper lets the graph take changes.
        bc->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
        bc->sg->Start();
        return bc;
    }
    void Step(float seconds) {
        // Adding 0.5 rounds to the nearest frame count, so a quotient slightly below a whole
        // number does not lose a frame: 1.1 s becomes 55 frames.
        const int n = int(seconds / 0.02f + 0.5f);
        for (int i = 0; i < n; ++i) {
            rt.Frames(1, 0.02f);
            // Updated after each small frame rather than once at the end, so timers with different
            // delays come due in separate steps.
            TimerManager::Main().update();
        }
    }
    BaseAttrInfo attr;
    std::vector<int> reports;
};

TEST_F(BaseControllerTest, LocalIdsCountFromOneHundredMillionAndOne) {
    // The counter is static and moves with every controller made, so it is put back to a known
    // value. It is raised before use: 100000000 gives 100000001 first.
    BaseController::currentGUID = 100000000;
    EXPECT_EQ(Make(eObjectType::Monster)->GUID, 100000001u);
    EXPECT_EQ(Make(eObjectType::Npc)->GUID, 100000002u);
}

TEST_F(BaseControllerTest, CanCastSkillByState) {
    BaseController* bc = Make(eObjectType::MajorCharacter);
    const struct {
        ObjectState state;
        bool can;
    } cases[] = {
        {ObjectState::Idle, true},          {ObjectState::Run, true},       {ObjectState::Attack, true},
        {ObjectState::UnderAttack, false},  {ObjectState::Dizziness, false}, {ObjectState::Frozen, false},
        {ObjectState::Petrifaction, false}, {ObjectState::Fishing, false},  {ObjectState::Talk, true},
        {ObjectState::Paxing, false},       {ObjectState::Zhuangsi, false}, {ObjectState::Zhongdu, true},
        {ObjectState::SkillWarning, true},  {ObjectState::Youyong, false},  {ObjectState::Cloaking, true},
        {ObjectState::Sleep, true},         {ObjectState::Sit, true},       {ObjectState::Death, false},
    };
    // The controller is alive and carries no forbidding buff here, so each verdict comes from the
    // state alone, including the refusal in the Death state.
    for (const auto& c : cases) {
        bc->ObState = c.state;
        EXPECT_EQ(bc->CanCastSkill(), c.can) << int(c.state);
    }
    bc->ObState = ObjectState::Idle;
    bc->components->buffmgr->SkillForbid = true;
    EXPECT_FALSE(bc->CanCastSkill());
    // Each block is lifted before the next is tried, so every refusal has a single cause.
    bc->components->buffmgr->SkillForbid = false;
    bc->IsDead = true;
    EXPECT_FALSE(bc->CanCastSkill());
    bc->IsDead = false;
    // The main player collecting blocks whoever is asked.
    BaseController* monster = Make(eObjectType::Monster);
    // Shows that the monster may cast on its own, which leaves the hook as the only reason for the
    // refusal that follows.
    ASSERT_TRUE(monster->CanCastSkill());
    WorldObjectHooks::MainPlayerCollecting = [] { return true; };
    EXPECT_FALSE(monster->CanCastSkill());
    EXPECT_FALSE(bc->CanCastSkill());
}

TEST_F(BaseControllerTest, FinalMoveSpeed) {
    BaseController* bc = Make(eObjectType::MajorCharacter);
    // 25 units of MOVE_SPEED make one world unit per second, so 150 gives 6. Crawling brings that
    // down to 2, embracing to 3 and a move ban to 0.
    attr.MOVE_SPEED = 150;
    EXPECT_FLOAT_EQ(bc->GetFinalMoveSpeed(), 6);
    bc->ObState = ObjectState::Paxing;
    EXPECT_FLOAT_EQ(bc->GetFinalMoveSpeed(), 2);
    bc->ObState = ObjectState::Idle;
    bc->components->buffmgr->EmbraceForbid = true;
    EXPECT_FLOAT_EQ(bc->GetFinalMoveSpeed(), 3);
    bc->components->buffmgr->EmbraceForbid = false;
    bc->components->buffmgr->MoveForbid = true;
    EXPECT_FLOAT_EQ(bc->GetFinalMoveSpeed(), 0);
    bc->components->buffmgr->MoveForbid = false;
    // Riding: the mount's bonus, embracing does not count.
    bc->MountState = eMountState::Mount;
    // 6 plus the mount's 2 gives 8; the embrace flag set next would have lowered the result if it
    // counted while riding.
    bc->mountSpeed = 2;
    bc->components->buffmgr->EmbraceForbid = true;
    EXPECT_FLOAT_EQ(bc->GetFinalMoveSpeed(), 8);
    // An elf moves at three times its speed while the main player rides, ignoring its add.
    BaseController* elf = Make(eObjectType::Elf);
    // Written to the shared record. While bc rides the elf gets 6 × 3 = 18 without the added 1,
    // and once bc is down it gets 6 + 1 = 7.
    attr.addSpeed = 1;
    EXPECT_FLOAT_EQ(elf->GetFinalMoveSpeed(), 18);
    bc->MountState = eMountState::NoMount;
    EXPECT_FLOAT_EQ(elf->GetFinalMoveSpeed(), 7);
}

// An elf must not fall back to the base record: with an empty name or no elf record it stays
// nameless. The reverse holds too, as a partner given an elf record still shows the base name.
TEST_F(BaseControllerTest, AnElfIsNamedByItsElfRecordOthersByTheirBaseRecord) {
    attr.name = "base";
    ElfInfo named, unnamed;
    named.SetValue(1, 0, "", "小精灵");
    unnamed.SetValue(1, 0, "", "");
    struct Case {
        const char* what;
        eObjectType type;
        ElfInfo* elf;
        const char* want;
    } cases[] = {
        {"a named elf", eObjectType::Elf, &named, "小精灵"},
        {"an elf set without a name", eObjectType::Elf, &unnamed, ""},
        {"an elf without its record", eObjectType::Elf, nullptr, ""},
        {"a partner", eObjectType::Partner, &named, "base"},
        {"a monster", eObjectType::Monster, nullptr, "base"},
    };
    for (const Case& c : cases) {
        BaseController* bc = Make(c.type);
        // The controller gets the address of a local record, so the records must outlive its name
        // reads.
        bc->components->attr->SetElfInfo(c.elf);
        EXPECT_EQ(bc->Name(), c.want) << c.what;
        EXPECT_EQ(bc->Name_HeadDisplay(), c.want) << c.what;
    }
}

TEST_F(BaseControllerTest, ABedShowsItsStateParticlesOnceAndItsCloseDestroysThem) {
    struct Asked {
        int state;
        std::string fighter;
        bool validate;
    };
    std::vector<Asked> asked;
    // Switches the hook to returning no ids, which stands for particles that failed to spawn.
    bool spawnNone = false;
    WorldObjectHooks::AddStateParticle = [&](int state, const std::string& fighter, bool validate) {
        asked.push_back({state, fighter, validate});
        if (spawnNone) return std::vector<int>{};
        auto fx = std::make_shared<EffectDate>();
        fx->EffectName = "bed_fx";
        fx->EffectType = eParticleEffectType::Other;
        // Returns the id of a real entity in the manager, so that closing the bed can be checked
        // by looking the entity up.
        return std::vector<int>{manager->SpawnEffect(fx)};
    };
    struct Bed {
        const char* what;
        std::function<void(BaseController&)> show, close;
    } beds[] = {
        {"offline bed", [](BaseController& b) { b.ShowBed(3); }, [](BaseController& b) { b.CloseBed(); }},
        {"hall bed", [](BaseController& b) { b.ShowBed_ShengDian(3); }, [](BaseController& b) { b.CloseBed_ShengDian(); }},
    };
    // Both kinds of bed go through the same checks, each with a controller of its own so that no
    // effect carries over.
    for (const Bed& bed : beds) {
        asked.clear();
        spawnNone = false;
        BaseController* bc = Make(eObjectType::RemoteCharacter, "sleeper");
        bc->FighterID = "f7";
        bed.show(*bc);
        bed.show(*bc);  // already on: nothing more
        ASSERT_EQ(asked.size(), 1u) << bed.what;
        // Bed 3 reaches the hook as state 2.
        EXPECT_EQ(asked[0].state, 2) << bed.what;
        EXPECT_EQ(asked[0].fighter, "f7") << bed.what;
        EXPECT_FALSE(asked[0].validate) << bed.what;
        ASSERT_EQ(bc->ownedEffectDict[eControllerEffectType::BedEffect].size(), 1u) << bed.what;
        // The id is copied now because closing removes the whole dictionary entry it is read from.
        const int guid = bc->ownedEffectDict[eControllerEffectType::BedEffect][0];
        ASSERT_NE(manager->GetEntity(eEntityType::ParticleEffect, guid), nullptr) << bed.what;
        bed.close(*bc);
        EXPECT_EQ(manager->GetEntity(eEntityType::ParticleEffect, guid), nullptr) << bed.what;
        EXPECT_FALSE(bc->ownedEffectDict.count(eControllerEffectType::BedEffect)) << bed.what;
        // A bed whose particles did not come keeps no effect: the next show asks again.
        spawnNone = true;
        bed.show(*bc);
        bed.show(*bc);
        // One request from the successful show plus two from the failed ones: without a stored
        // effect the second show is not taken for a repeat.
        EXPECT_EQ(asked.size(), 3u) << bed.what;
        EXPECT_FALSE(bc->ownedEffectDict.count(eControllerEffectType::BedEffect)) << bed.what;
        bed.close(*bc);
    }
    // The hook captures locals of this test by reference and must not survive it.
    WorldObjectHooks::AddStateParticle = nullptr;
}

// Covers the transform accessors and the flat look. Both forms of looking turn only around the
// vertical axis, so a target above or below never tilts the object.
TEST_F(BaseControllerTest, TransformReadsAndTheMapPointLook) {
    BaseController* bc = Make(eObjectType::Npc);
    bc->CacheTrans->SetLocalScale({2, 3, 4});
    bc->SetLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(bc->LocalEulerAngles().y, 90, 1e-3);
    EXPECT_NEAR(bc->Right().z, -1, 1e-4) << "turned a quarter right, its right axis points back";
    EXPECT_FLOAT_EQ(bc->TransfomLocalScale().y, 3);
    // The two components of a map point are its x and z: it looks along +z at its own height.
    bc->SetPosition({1, 5, 1});
    // From (1, 5, 1) to x = 1, z = 9 leaves the direction (0, 0, 8), which is +z.
    bc->LookAtTargePos(engine::Vector2{1, 9});
    EXPECT_NEAR(bc->Forward().z, 1, 1e-4);
    EXPECT_NEAR(bc->Forward().y, 0, 1e-4);
    // The offset is 5 in x and 0 in z, so it faces +x; the 95 units of height difference must not
    // pitch it upwards.
    bc->LookAtTargePos(engine::Vector3{6, 100, 1});
    EXPECT_NEAR(bc->Forward().x, 1, 1e-4) << "the 3D form ignores the point's height too";
    // Without a transform every read is a zero vector.
    BaseController* gone = Make(eObjectType::Npc, "gone");
    gone->CacheTrans.reset();
    EXPECT_EQ(gone->LocalEulerAngles().y + gone->Right().x + gone->TransfomLocalScale().x, 0);
    // These two calls have no result to compare; they must simply return without using the missing
    // transform.
    gone->SetLocalEulerAngles({0, 30, 0});
    gone->LookAtTargePos(engine::Vector2{1, 1});
}

// The level's source depends on the kind: the main player reads one hook, a remote player another
// that receives the controller, and a monster gets 0 without asking either.
TEST_F(BaseControllerTest, TheStrengthenChainLevelOfEachKind) {
    PlayerManagerHooks::MainStrengthenChainLevel = [] { return 4; };
    std::vector<std::string> asked;
    PlayerManagerHooks::RemoteStrengthenChainLevel = [&](const BaseController& bc) {
        asked.push_back(bc.FighterID);
        return 7;
    };
    BaseController* main = Make(eObjectType::MajorCharacter, "main");
    BaseController* other = Make(eObjectType::RemoteCharacter, "other");
    other->FighterID = "r1";
    BaseController* monster = Make(eObjectType::Monster, "monster");
    EXPECT_EQ(main->StrengthenChainLevel(), 4);
    EXPECT_EQ(other->StrengthenChainLevel(), 7);
    EXPECT_EQ(monster->StrengthenChainLevel(), 0);
    // Only the remote controller reached this hook, so neither the main player nor the monster was
    // looked up as a remote player.
    EXPECT_EQ(asked, std::vector<std::string>{"r1"});
    PlayerManagerHooks::RemoteStrengthenChainLevel = nullptr;
    // Without the hook a remote player counts as level 0 instead of failing.
    EXPECT_EQ(other->StrengthenChainLevel(), 0);
    PlayerManagerHooks::MainStrengthenChainLevel = nullptr;
}

// A particle strengthen look is played once per row; a row whose skill effect the game's
// database lacks leaves the particles already shown, a known one replaces them.
TEST_F(BaseControllerTest, AParticleStrengthenLookNeedsItsSkillEffect) {
    // Strengthen level 3 selects row 1 with skill effect 501, level 4 selects row 2 with 502.
    Store<T_base_strongeffect>("StrongeffectContainer",
                               "ID,STRONG_LEVEL,EFFECT_COLOUR,EFFECT_EQUAL,EFFECT_TYPE\n1,3,,501,1\n2,4,,502,1\n");
    DataBase db;
    // Only 501 is known at first, which makes 502 the missing effect until it is added further
    // down.
    db.skillEffIndexs[501].ID = 501;
    const DataBase* savedDb = LoadConfigManager::languageDatabase;
    // The global pointer now refers to a local database, so the saved one has to be restored
    // before this test ends.
    LoadConfigManager::languageDatabase = &db;
    std::vector<int> played;
    CharacterGene::PlaySkillEffect = [&](int id, engine::Ref<engine::Transform>, ICharacterGeneOwner*,
                                         std::function<void(int)> onSpawn, std::function<void(engine::Ref<engine::GameObject>)>) {
        played.push_back(id);
        auto fx = std::make_shared<EffectDate>();
        fx->EffectName = "strong_fx";
        fx->EffectType = eParticleEffectType::Other;
        // The gene learns the particle's id only through this callback; that id is what it keeps
        // and later destroys.
        onSpawn(manager->SpawnEffect(fx));
    };
    int level = 3;
    PlayerManagerHooks::RemoteStrengthenChainLevel = [&](const BaseController&) { return level; };
    BaseController* bc = Make(eObjectType::RemoteCharacter, "strong");
    ASSERT_TRUE(bc->characterGene);
    CharacterGene& gene = *bc->characterGene;
    gene.ControlModelFlow();
    gene.ControlModelFlow();
    ASSERT_EQ(played, std::vector<int>{501}) << "the same row twice plays once";
    ASSERT_EQ(gene.allStrongEffectPartc.AllParticle.size(), 1u);
    // Remembered so that the same particle can be looked up after each change of level.
    const int first = gene.allStrongEffectPartc.AllParticle[0];
    level = 4;  // skill effect 502 is unknown
    gene.ControlModelFlow();
    EXPECT_EQ(played.size(), 1u);
    // The stored row effect stays 501 on failure. That is why the later call at the same level is
    // not taken for a repeat and can still switch to 502.
    EXPECT_EQ(gene.allStrongEffectPartc.StrongId, 501);
    EXPECT_NE(manager->GetEntity(eEntityType::ParticleEffect, first), nullptr) << "the shown particles stay";
    db.skillEffIndexs[502].ID = 502;
    gene.ControlModelFlow();
    EXPECT_EQ(played, (std::vector<int>{501, 502}));
    EXPECT_EQ(gene.allStrongEffectPartc.StrongId, 502);
    EXPECT_EQ(manager->GetEntity(eEntityType::ParticleEffect, first), nullptr) << "replaced by the new row's";
    CharacterGene::PlaySkillEffect = nullptr;
    PlayerManagerHooks::RemoteStrengthenChainLevel = nullptr;
    LoadConfigManager::languageDatabase = savedDb;
}

// The height is put on the ground by a raycast, which is throttled while moving and done just once
// after the object comes to rest.
TEST_F(BaseControllerTest, HeightIsSnappedAtMostOncePerGapAndOnceMoreInIdle) {
    BaseController* bc = Make(eObjectType::Monster);
    int snaps = 0;
    // Returns the point unchanged, so the hook only counts how often the ground is asked for.
    WorldObjectHooks::RaycastPos = [&](engine::Vector3 p) {
        ++snaps;
        return p;
    };
    bc->ObState = ObjectState::Run;
    for (int i = 0; i < 150; ++i) {  // 3 s of running
        bc->UpdateHeight(1, 0);
        rt.Frames(1, 0.02f);
    }
    // 150 calls over 3 s with a gap of 1 give three raycasts instead of 150.
    EXPECT_EQ(snaps, 3);
    bc->ObState = ObjectState::Idle;
    for (int i = 0; i < 150; ++i) {
        bc->UpdateHeight(1, 0);
        rt.Frames(1, 0.02f);
    }
    // Another 3 s in Idle add a single one, so standing still does not keep casting.
    EXPECT_EQ(snaps, 4);
    WorldObjectHooks::RaycastPos = nullptr;
}

// Follows one rider through mounting, hiding, showing, changing and dismounting. A report of 1
// means up on the mount and 0 means off it, and the flag passed to the hide, show and dismount
// calls decides whether a report is sent.
TEST_F(BaseControllerTest, RidingTransitionsAndTheirReports) {
    // The fifth column is the action id the rider takes over: 7 for mount 600, 8 for mount 601.
    Rows("600,horse,,,7,0\n601,horse2,,,8,0\n");
    BaseController* bc = Make(eObjectType::MajorCharacter);
    BaseController* horse = Make(eObjectType::Mount, "horse");
    auto* mount = static_cast<FakeMount*>(bc->components->mount.get());
    mount->horse = horse;
    bc->GetOnMount(600);
    EXPECT_EQ(bc->MountState, eMountState::Mount);
    EXPECT_EQ(bc->MountActionID, 7);
    EXPECT_EQ(reports, std::vector<int>{1});
    bc->GetOnMount(600);  // the same style: nothing
    // Still one call to the part, so the second request ended before reaching it.
    EXPECT_EQ(mount->ons, 1);
    // Hidden with the flag false, so the state changes while the reports stay at the single 1.
    bc->HideMount(false);
    EXPECT_EQ(bc->MountState, eMountState::HideMount);
    EXPECT_EQ(reports, std::vector<int>{1});
    bc->ObState = ObjectState::Attack;
    bc->ShowMount(true);  // refused while attacking
    EXPECT_EQ(bc->MountState, eMountState::HideMount);
    bc->ObState = ObjectState::Idle;
    bc->ShowMount(true);
    EXPECT_EQ(bc->MountState, eMountState::Mount);
    EXPECT_EQ(reports, (std::vector<int>{1, 1}));
    bc->HideMount(true);
    EXPECT_EQ(reports, (std::vector<int>{1, 1, 0}));
    // Shown again silently, so the change of mount below starts from a mounted rider and the list
    // still ends in 0.
    bc->ShowMount(false);
    bc->GetOnMount(601);  // another style: down without a report, up with one
    EXPECT_EQ(reports, (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(bc->MountActionID, 8);
    EXPECT_TRUE(bc->GetDownMount(true));
    EXPECT_EQ(bc->MountState, eMountState::NoMount);
    // Getting down when not riding returns false and sends nothing, so the list gains one 0 from
    // two calls.
    EXPECT_FALSE(bc->GetDownMount(true));
    EXPECT_EQ(reports, (std::vector<int>{1, 1, 0, 1, 0}));
    // Style 0 is no mount, so the rider stays on foot.
    bc->GetOnMount(0);
    EXPECT_EQ(bc->MountState, eMountState::NoMount);
}

// Entering the shield state deactivates the model and puts the mount away; leaving it must bring
// both back, so a rider ends up mounted as before.
TEST_F(BaseControllerTest, ShieldStateHidesModelAndPutsTheMountAway) {
    BaseController* bc = Make(eObjectType::RemoteCharacter);
    BaseController* horse = Make(eObjectType::Mount, "horse");
    auto* mount = static_cast<FakeMount*>(bc->components->mount.get());
    mount->horse = horse;
    bc->CoreModel = engine::GameObject::Create("model", bc->CacheTrans);
    bc->GetOnMount(600);
    ASSERT_EQ(bc->MountState, eMountState::Mount);
    // The controller must be riding here, otherwise the mount checks below would say nothing about
    // hiding.
    bc->OnShiedStateEnter();
    EXPECT_TRUE(bc->IsShield());
    EXPECT_FALSE(bc->CoreModel->activeSelf());
    EXPECT_EQ(bc->MountState, eMountState::HideMount);
    bc->OnShieldStateExit();
    EXPECT_TRUE(bc->CoreModel->activeSelf());
    EXPECT_EQ(bc->MountState, eMountState::Mount);
    // A name without a head entry keeps its flag.
    bc->SetCanShowName(false);
    EXPECT_TRUE(bc->CanShowName());
    EXPECT_TRUE(reports.empty());  // a remote player reports nothing
}

// Head entries by (index, group), group -1 the player entries: what the kinds write there.
struct FakeHeadEntries {
    struct Flags {
        bool canNameShow = true, isShield = false;
    };
    std::map<std::pair<int, int>, Flags> entries;
    std::vector<std::pair<int, int>> asked;
    // Creates the entry on first use. The reference stays good while others are added, because map
    // nodes do not move, but ends when the map is cleared.
    Flags& At(int index, int group) { return entries[std::make_pair(index, group)]; }
    void Install() {
        // Hands out pointers into the map, so what a controller writes lands directly in the flags
        // a test holds. An unknown key is still recorded in asked but gets an empty answer.
        WorldObjectHooks::HeadEntry = [this](int index, int group) {
            asked.emplace_back(index, group);
            auto it = entries.find(std::make_pair(index, group));
            if (it == entries.end()) return WorldObjectHooks::HeadEntryFlags{};
            return WorldObjectHooks::HeadEntryFlags{&it->second.canNameShow, &it->second.isShield};
        };
    }
    // The hook captures this object, so it is removed together with it, however the test ends.
    ~FakeHeadEntries() { WorldObjectHooks::HeadEntry = nullptr; }
};

// Players and other named kinds are hidden in different ways: a player's plate has its shield flag
// set, while the others lose their permission to show the name.
TEST_F(BaseControllerTest, NamesAndShieldReachTheHeadEntryOfEachKind) {
    FakeHeadEntries heads;
    heads.Install();
    // A cloaked remote player's plate stops showing; shield and photograph mode hide it.
    BaseController* rp = Make(eObjectType::RemoteCharacter, "rp");
    // The index has to match the key of the prepared entry, here (2, -1), or the controller's
    // writes would find no flags.
    rp->mHeadInfoIndex = 2;
    FakeHeadEntries::Flags& plate = heads.At(2, -1);
    rp->SetCloakingSkill(true);
    EXPECT_FALSE(plate.canNameShow);
    EXPECT_FALSE(rp->CanShowName());
    rp->SetCloakingSkill(false);
    EXPECT_TRUE(plate.canNameShow);
    rp->OnShiedStateEnter();
    EXPECT_TRUE(plate.isShield);
    rp->OnShieldStateExit();
    EXPECT_FALSE(plate.isShield);
    rp->HideSlefAndMount(false);  // hidden in the photograph mode
    EXPECT_TRUE(plate.isShield);
    rp->HideSlefAndMount(true);
    EXPECT_FALSE(plate.isShield);
    // The other named kinds use their general group's entry: npc 4, item 3, normal 0.
    const struct {
        eObjectType type;
        int group;
    } kinds[] = {{eObjectType::Npc, 4}, {eObjectType::DropItem, 3}, {eObjectType::Elf, 0},
                 {eObjectType::Partner, 0}, {eObjectType::Summon, 0}};
    for (const auto& k : kinds) {
        BaseController* bc = Make(k.type, "named");
        bc->mHeadInfoIndex = 5;
        FakeHeadEntries::Flags& entry = heads.At(5, k.group);
        bc->SetCanShowName(false);
        EXPECT_FALSE(entry.canNameShow) << int(k.type);
        // Allowed again first, so the false checked after the shield call can only come from the
        // shield.
        bc->SetCanShowName(true);
        bc->OnShiedStateEnter();
        EXPECT_FALSE(entry.canNameShow) << int(k.type);
        EXPECT_FALSE(entry.isShield) << "only players are shielded";
        bc->OnShieldStateExit();
        EXPECT_TRUE(entry.canNameShow) << int(k.type);
        // Ends the life of the entry reference taken above; the next kind creates its own.
        heads.entries.clear();
    }
    // A kind without an entry of either sort asks for none.
    heads.asked.clear();
    // The lookups of the earlier kinds were cleared, so whatever is in asked afterwards would come
    // from the chair.
    BaseController* chair = Make(eObjectType::Chair, "chair");
    chair->mHeadInfoIndex = 1;
    chair->SetCanShowName(false);
    chair->OnShiedStateEnter();
    EXPECT_TRUE(heads.asked.empty());
}

// Raising and lowering place the name relative to its default height of 2, not to where it stands:
// raised is 2 + 0.8 and lowered is 2 + 0.2. A lowering that follows no raise must leave the
// model's own 2.5 alone.
TEST_F(BaseControllerTest, ANameNeverRaisedStaysWhereItIsWhenLowered) {
    BaseController* bc = Make(eObjectType::RemoteCharacter);
    auto info = bc->gameObject()->AddComponent<CacheModelInfo>();
    bc->cacheModelInfo = engine::Ref<CacheModelInfo>(info.get());
    info->nameTrans = engine::GameObject::Create("name", bc->CacheTrans)->transform();
    info->defaultPos = engine::Vector3(0, 2, 0);
    info->nameTrans->SetLocalPosition(engine::Vector3(0, 2.5f, 0));  // where the model put it
    bc->UpDownNameTrans(false);
    EXPECT_FLOAT_EQ(info->nameTrans->localPosition().y, 2.5f);
    bc->UpDownNameTrans(true);
    EXPECT_FLOAT_EQ(info->nameTrans->localPosition().y, 2.8f);
    bc->UpDownNameTrans(false);
    EXPECT_FLOAT_EQ(info->nameTrans->localPosition().y, 2.2f);
    bc->UpDownNameTrans(true);
    bc->UpDownNameTrans(true);  // a second raise lowers it
    EXPECT_FLOAT_EQ(info->nameTrans->localPosition().y, 2.2f);
}

// States are shared objects, so a tag added through one controller is seen by the others in that
// state and vanishes for all of them when one leaves. Timer slots belong to each graph and are
// emptied on a change.
TEST_F(BaseControllerTest, StateChangesCancelTimerSlotsAndAddedTagsAreTheStates) {
    BaseController* a = Make(eObjectType::Monster, "a");
    BaseController* b = Make(eObjectType::Monster, "b");
    ASSERT_TRUE(a->sg->GoToState("attack", EmptyCommonStateParams::Allocate()));
    ASSERT_TRUE(b->sg->GoToState("attack", EmptyCommonStateParams::Allocate()));
    a->sg->AddTag("canattackmove");
    EXPECT_TRUE(a->sg->ContainsTag("canattackmove"));
    EXPECT_TRUE(b->sg->ContainsTag("canattackmove")) << "both stand in the one shared state";
    a->sg->RemoveTag("attack");  // fixed tags stay
    EXPECT_TRUE(a->sg->ContainsTag("attack"));
    int fired = 0;
    // Due after 5 ticks. The slot holds the timer's id and 0 marks it as empty, so a real timer
    // must have a nonzero id.
    a->sg->sg->dmgframtimers[0] = Tavik::Util::FrameTimerHeap::AddTimer(5, 0, [&] { ++fired; });
    ASSERT_NE(a->sg->sg->dmgframtimers[0], 0u);
    ASSERT_TRUE(a->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
    // The slot is emptied by the change itself, before any tick has run.
    EXPECT_EQ(a->sg->sg->dmgframtimers[0], 0u);
    EXPECT_EQ(a->ObState, ObjectState::Idle);
    EXPECT_FALSE(b->sg->ContainsTag("canattackmove")) << "a's leaving cleared it for b";
    // Ten ticks go well past the delay of 5, so a timer that was only forgotten and not cancelled
    // would have fired.
    for (int i = 0; i < 10; ++i) Tavik::Util::FrameTimerHeap::Tick();
    EXPECT_EQ(fired, 0);
    // Re-entering does not bring the added tag back.
    ASSERT_TRUE(a->sg->GoToState("attack", EmptyCommonStateParams::Allocate()));
    EXPECT_FALSE(a->sg->ContainsTag("canattackmove"));
    // A refused change gives its record back.
    a->IsDead = true;
    // Read before Allocate takes a record, so an equal count afterwards proves that the refused
    // change returned it to the pool.
    const size_t free = StateParamPool<EmptyCommonStateParams>::FreeCount();
    EXPECT_FALSE(a->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
    EXPECT_EQ(StateParamPool<EmptyCommonStateParams>::FreeCount(), free);
}

// The four numbers are milliseconds counted from the start, not from the previous step: 1000
// casts, 2000 pulls, 3000 succeeds and 4000 catches the fish and returns to idle.
TEST_F(BaseControllerTest, AutomaticFishingSequenceAndItsCancel) {
    BaseController* bc = Make(eObjectType::MajorCharacter);
    int catches = 0;
    WorldObjectHooks::FishCatchIn = [&] { ++catches; };
    bc->DoFishWithArg("1000,2000");
    EXPECT_EQ(bc->CurFishStep(), eFishStep::None);  // fewer than four parts start nothing
    bc->DoFishWithArg("1000,2000,3000,4000");
    EXPECT_EQ(bc->CurFishStep(), eFishStep::Sit);
    // The extra 0.1 s puts every check just behind its delay: 1.1, 2.1, 3.1 and 4.1 s after the
    // start.
    Step(1.1f);
    EXPECT_EQ(bc->CurFishStep(), eFishStep::PaoGan);
    Step(1.0f);
    EXPECT_EQ(bc->CurFishStep(), eFishStep::Lagan);
    Step(1.0f);
    EXPECT_EQ(bc->CurFishStep(), eFishStep::Success);
    Step(1.0f);
    EXPECT_EQ(catches, 1);
    EXPECT_EQ(bc->CurFishStep(), eFishStep::None);
    EXPECT_EQ(bc->ObState, ObjectState::Idle);
    bc->StopAutFish();
    bc->DoFishWithArg("1000,2000,3000,4000");
    Step(2.5f);
    // Stopped at 2.5 s, between the second and third delay. Another 2 s would have passed both
    // remaining ones, yet the step stays at Lagan and no catch is added, so the stop cancels the
    // timers without resetting the step.
    bc->StopAutFish();
    Step(2.0f);
    EXPECT_EQ(bc->CurFishStep(), eFishStep::Lagan);
    EXPECT_EQ(catches, 1);
    // Blanks around the parts keep their delays.
    bc->StopFishing();
    // The blanks must not spoil the numbers: a part read as 0 would fire its step immediately.
    bc->DoFishWithArg("1000, 2000 ,3000 , 4000");
    Step(0.5f);
    EXPECT_EQ(bc->CurFishStep(), eFishStep::Sit) << "no step fired at once";
    Step(1.0f);
    EXPECT_EQ(bc->CurFishStep(), eFishStep::PaoGan);
    // Brings the total to 0.5 + 1.0 + 2.6 = 4.1 s, just past the last delay, so the second catch
    // is in.
    Step(2.6f);
    EXPECT_EQ(catches, 2);
    bc->StopAutFish();
    WorldObjectHooks::FishCatchIn = nullptr;
}

// Entering the water asks the make-up hook to end a transformation, and only while one is active.
TEST_F(BaseControllerTest, SwimmingEndsATransformationThroughTheMakeUpPart) {
    WorldObjectHooks::Consts = [] {
        WorldObjectConsts c;
        c.SwimSpacTme = 1;
        return c;
    };
    int stops = 0;
    StateHooks::StopMakeUp = [&](BaseController& who) {
        ++stops;
        // The hook resets the shape itself, which is what makes the second entry into the water
        // find nothing to end.
        who.BodyShape = eBodyShape::Normal;
    };
    BaseController* bc = Make(eObjectType::RemoteCharacter);
    bc->BodyShape = eBodyShape::MakeUp;
    bc->SetIsInSwimmingArea(true);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(bc->BodyShape, eBodyShape::Normal);
    // 60 frames are 1.2 s, past the swim interval of 1, so the next change is accepted. The same
    // wait is needed again before re-entering.
    rt.Frames(60, 0.02f);
    bc->SetIsInSwimmingArea(false);
    rt.Frames(60, 0.02f);
    bc->SetIsInSwimmingArea(true);  // not transformed now: nothing to end
    EXPECT_EQ(stops, 1);
    StateHooks::StopMakeUp = nullptr;
}

// Guards against flicker at the water's edge: after a change, further ones are dropped until the
// interval has passed, and the swim buff is added or removed only with an accepted change.
TEST_F(BaseControllerTest, SwimmingChangesAtMostOncePerInterval) {
    WorldObjectHooks::Consts = [] {
        WorldObjectConsts c;
        c.SwimSpacTme = 1;
        c.SwimManBuffID = 71;
        return c;
    };
    std::vector<int> added, removed;
    WorldObjectHooks::AddSkillBuff = [&](BaseController&, int id) { added.push_back(id); };
    WorldObjectHooks::RemoveSkillBuff = [&](BaseController&, int id) { removed.push_back(id); };
    BaseController* bc = Make(eObjectType::RemoteCharacter);
    bc->SetIsInSwimmingArea(true);
    bc->SetIsInSwimmingArea(true);
    // Dropped and not queued: the controller still counts as swimming, and leaving has to be
    // requested again after the wait.
    bc->SetIsInSwimmingArea(false);  // inside the interval: dropped
    EXPECT_TRUE(bc->IsInSwimmingArea());
    EXPECT_EQ(added, std::vector<int>{71});
    rt.Frames(60, 0.02f);
    bc->SetIsInSwimmingArea(false);
    EXPECT_FALSE(bc->IsInSwimmingArea());
    EXPECT_EQ(removed, std::vector<int>{71});
    // Changed on the shared record between leaving and entering, so the buff chosen on the next
    // entry sees it. With 2 no buff is added and the list keeps its single 71.
    attr.sex = 2;  // neither buff
    rt.Frames(60, 0.02f);
    bc->SetIsInSwimmingArea(true);
    EXPECT_EQ(added.size(), 1u);
    WorldObjectHooks::AddSkillBuff = nullptr;
    WorldObjectHooks::RemoveSkillBuff = nullptr;
}

// A fresh attribute record and the values read from it: speed in world units, the job line of
// a career, the cross-server player id.
TEST(BaseAttrInfoRecord, AFreshRecordAndItsReadValues) {
    BaseAttrInfo fresh;
    EXPECT_EQ(fresh.Max_HP, 100);
    EXPECT_EQ(fresh.Max_MP, 100);
    EXPECT_EQ(fresh.baseAttackSpeed, 90);
    EXPECT_EQ(fresh.attackSpeed, 90);
    EXPECT_EQ(fresh.BloodCd, 20);
    ASSERT_TRUE(fresh.attrs);
    // The array exists at full size from the start, so a type below the maximum can be indexed
    // without a check for missing storage.
    EXPECT_EQ(fresh.attrs->size(), size_t(BaseAttrInfo::kMaxAttributeTypeNum));
    EXPECT_TRUE(std::all_of(fresh.attrs->begin(), fresh.attrs->end(), [](int32_t v) { return v == 0; }));

    fresh.MOVE_SPEED = 100;
    // 100 divided by 25 is 4, the same scale that turns 150 into 6 in the move speed test.
    EXPECT_FLOAT_EQ(fresh.speed(), 4.0f);
    // Nonzero careers repeat in threes: 4 falls on the line of 1 and 6 on the line of 3, while 0
    // stays 0.
    for (const auto& [career, line] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{3, 3}, std::pair{4, 1}, std::pair{6, 3}}) {
        fresh.CAREER = career;
        EXPECT_EQ(fresh.jobClassifyID(), line) << "career " << career;
    }
    fresh.playerid = 7;
    // With no offset hook set the id is passed through unchanged.
    EXPECT_EQ(fresh.splayerid(), 7);
    BaseAttrInfo::ServerIdOffset = [] { return int64_t(3) * BaseAttrInfo::kCrossNum; };
    // The offset is added to the player id: three times the cross number, 300000, plus 7.
    EXPECT_EQ(fresh.splayerid(), 300007);
    BaseAttrInfo::ServerIdOffset = nullptr;
}

}  // namespace
