// Followers through the pet part: babies only when the part allows one, arena babies in list
// order, the magic weapon, and NPC followers from their table row (named after their NPC).
#include <gtest/gtest.h>

#include "hotfix/FillSlot.h"
#include "hotfix/PlainRecord.h"
#include "world/entity/controller/RemoterPlayerBedInfo.h"

#include "EntityTestKit.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_npcfollow.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/ElfController.h"

using namespace entity_test;

namespace {

// One spawn request copied out of the arguments, so that a test can look at it after the call has
// returned. The pvp flag is not read from the record: it tells which of the two spawn methods was
// called.
struct Spawned {
    eElfType type;
    int style, id;
    std::vector<int32_t> skills;
    bool pvp;
};

// Stands in for the pet part and builds nothing: every spawn or removal is only noted, in call
// order. Clearing allowBaby makes it refuse babies through CanSpanBaoBao.
class FakePets : public IPetsPart {
public:
    using IPetsPart::IPetsPart;
    bool CanSpanBaoBao() const override { return allowBaby; }
    bool HasInitialisedBaoBao() const override { return false; }
    void SpawnPet(BaseController*, eElfType t, const ElfInfo& i) override {
        // The braces fill Spawned by position, so this order must follow its fields: type, style,
        // id, skills, pvp.
        spawned.push_back({t, i.Style, i.NpcFollowerID, i.ElfSkillIds, false});
    }
    void SpawnPvpPet(BaseController*, eElfType t, const ElfInfo& i) override {
        spawned.push_back({t, i.Style, i.NpcFollowerID, i.ElfSkillIds, true});
    }
    void ForceRemovePets(bool elf, bool baby, bool magic) override { removed.push_back({elf, baby, magic}); }
    void RemoveNpcFollower(int id) override { removedFollowers.push_back(id); }
    bool allowBaby = true;
    std::vector<Spawned> spawned;
    // Each entry keeps the argument order elf, baby, magic, so {false, true, false} is a removal
    // of babies alone.
    std::vector<std::array<bool, 3>> removed;
    std::vector<int> removedFollowers;
};

class FollowersTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("p");
        bc = go->AddComponent<MovCharacterController>().get();
        bc->ObType = eObjectType::RemoteCharacter;
        bc->MainObject = go;
        bc->CacheTrans = go->transform();
        bc->InitComponents();
        // The fake goes in after InitComponents, so it replaces whatever that call may have put in
        // petMgr.
        auto p = std::make_unique<FakePets>(bc);
        // The plain pointer is taken before the move, since p is empty afterwards. The components
        // own the fake from then on, and pets only borrows it.
        pets = p.get();
        bc->components->petMgr = std::move(p);
    }
    BaseController* bc = nullptr;
    FakePets* pets = nullptr;
};

TEST_F(FollowersTest, BabiesMagicAndNpcFollowersGoThroughThePetPart) {
    // Row 7 gives style 300 and points by NPCID to row 5001 of the second table, which holds the
    // name. Both tables are needed for a full follower record.
    Store<T_base_npcfollow>("NpcFollowerContainer", "ID,STYLE,SKILLS,NPCID\n7,300,11|12,5001\n");
    Store<T_base_npc>("NpcContainer", "NPC_ID,NAME\n5001,npc\n");
    pets->allowBaby = false;
    bc->SpawnBaobao(4);
    // A refusal stops the request before it reaches SpawnPet, so the list stays empty rather than
    // holding a failed entry.
    EXPECT_TRUE(pets->spawned.empty());
    pets->allowBaby = true;
    bc->SpawnBaobao(4);
    // Each pair is follower id first, style second: {21, 5} becomes id 21 with style 5.
    bc->SpawnBaobaoList({{21, 5}, {22, 6}});
    bc->AddMaigcWeapon(900);
    bc->AddNpcFollower(7);
    bc->AddNpcFollower(8);  // no row: nothing
    // One allowed baby, two arena babies, one magic weapon and one NPC follower make five. The
    // refused baby and the missing row 8 add nothing. The ASSERT also guards the indexing below.
    ASSERT_EQ(pets->spawned.size(), 5u);
    EXPECT_EQ(pets->spawned[0].type, eElfType::BaoBao);
    EXPECT_FALSE(pets->spawned[0].pvp);
    // Arena babies arrive through SpawnPvpPet, unlike the single baby before them.
    EXPECT_TRUE(pets->spawned[1].pvp);
    EXPECT_EQ(pets->spawned[2].id, 22);
    EXPECT_EQ(pets->spawned[3].type, eElfType::Magic);
    EXPECT_EQ(pets->spawned[3].style, 900);
    EXPECT_EQ(pets->spawned[4].type, eElfType::NpcFollower);
    EXPECT_EQ(pets->spawned[4].style, 300);
    EXPECT_EQ(pets->spawned[4].id, 7);
    bc->RemoveBaobao();
    bc->RemoveMagic();
    bc->RemoveNpcFollower(7);
    // Only two entries for three removals: baby and magic weapon go through ForceRemovePets with
    // one flag each, while the NPC follower is removed by its id through its own method.
    ASSERT_EQ(pets->removed.size(), 2u);
    EXPECT_EQ(pets->removed[0], (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(pets->removed[1], (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(pets->removedFollowers, std::vector<int>{7});
}

// Every follower's record is filled through the record's own setter (a fix of it reaches each
// kind): the values of the baby, the arena babies, the magic weapon and the NPC follower.
TEST_F(FollowersTest, EachFollowersRecordIsFilledThroughItsSetter) {
    Store<T_base_npcfollow>("NpcFollowerContainer", "ID,STYLE,SKILLS,NPCID\n7,300,11|12,5001\n");
    constexpr const char* kSetValue = "__ElfInfo__SetValue_Int32_Int32_String_String_Void__Delegate";
    std::vector<std::pair<int, int>> filled;  // style, follower id
    // While the slot is filled, this lambda runs in place of the setter. It notes the values but
    // writes nothing into the record.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, int, int, std::string, std::string)>(
        kSetValue, [&](void*, int style, int id, std::string, std::string) { filled.emplace_back(style, id); })));
    bc->SpawnBaobao(4);
    bc->SpawnBaobaoList({{21, 5}, {22, 6}});
    bc->AddMaigcWeapon(900);
    bc->AddNpcFollower(7);
    // Cleared before the checks, because the lambda holds a reference to the local list and a
    // filled slot would also change the records of later tests.
    hotfix::ClearSlot(kSetValue);
    // The setter takes style before id, so the arena pair {21, 5} shows up here as {5, 21}. The
    // baby and the magic weapon have no follower id and pass 0.
    EXPECT_EQ(filled, (std::vector<std::pair<int, int>>{{4, 0}, {5, 21}, {6, 22}, {900, 0}, {300, 7}}));
    ASSERT_EQ(pets->spawned.size(), 5u);
    // The spawns still happen, but with style 0: a spawner that wrote the field directly, past the
    // setter, would show its real style here.
    for (const Spawned& s : pets->spawned) EXPECT_EQ(s.style, 0) << "the filled slot stood for the setter";
}

// Gives the event a member function to bind to; heard counts the events since it was last set to
// zero.
struct PetTalkListener {
    int heard = 0;
    void OnCheck() { ++heard; }
};

// A follower's arrival: the main player's pets and magic weapon are called by their item's name
// and carry a plate, another player's carry none; an NPC follower keeps its name and always has
// a plate; every arrival makes the pets talk, and leaving takes the plate away.
TEST_F(FollowersTest, AFollowersPlateNameAndThePetsTalkWhenItsModelArrives) {
    // Only item 300 has a name, and any other lookup gives an empty string. The number matches the
    // style put in every record below, which is the key the follower's item name is found by.
    common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) {
        return group == "ItemName" && key == "300" ? std::string("小熊") : std::string();
    });
    bool headDisplay = true;
    // Captured by reference, so the last part of the test can switch the layer off without setting
    // the hook again.
    WorldObjectHooks::HeadDisplayExists = [&] { return headDisplay; };
    std::vector<std::string> plates;
    WorldObjectHooks::ModelHeadEntries = [&](BaseController& b) {
        plates.push_back(b.Name());
        // The 3 is a marker: the removal hook reads it back, which shows that leaving works on the
        // same index that was given on arrival.
        b.mHeadInfoIndex = 3;
    };
    std::vector<int> leftPlates;
    WorldObjectHooks::RemoveHeadEntries = [&](BaseController& b) { leftPlates.push_back(b.mHeadInfoIndex); };
    PetTalkListener talk;
    GameEvents::AddGameEvent(eGameEventTypes::CheckPetSpeak, GameCallBack<>::Bind<&PetTalkListener::OnCheck>(&talk));
    engine::Ref<engine::GameObject> mainGo = engine::GameObject::Create("main");
    BaseController* mainMaster = mainGo->AddComponent<MovCharacterController>().get();
    mainMaster->ObType = eObjectType::MajorCharacter;
    mainMaster->MainObject = mainGo;
    mainMaster->CacheTrans = mainGo->transform();
    mainMaster->InitComponents();
    // The given name goes into the record before the spawn, and name is what must stand after the
    // model has arrived. Name and plate vary apart from each other: another player's baby is
    // renamed but gets no plate.
    struct Case {
        const char* what;
        eElfType type;
        BaseController* master;
        const char* given;
        const char* name;  // after arrival
        bool plate;
    } cases[] = {
        {"the main player's baby", eElfType::BaoBao, mainMaster, "旧名", "小熊", true},
        {"another player's baby", eElfType::BaoBao, bc, "旧名", "小熊", false},
        {"the main player's magic weapon", eElfType::Magic, mainMaster, "", "小熊", true},
        {"another player's NPC follower", eElfType::NpcFollower, bc, "向导", "向导", true},
    };
    for (const Case& c : cases) {
        plates.clear();
        leftPlates.clear();
        talk.heard = 0;
        ElfInfo info;
        info.SetValue(300, 0, "", c.given);
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("follower");
        engine::Ref<ElfController> elf = go->AddComponent<ElfController>();
        elf->SpawnElf(eObjectType::Elf, c.master, c.type, &info);
        engine::Ref<engine::GameObject> model = engine::GameObject::Create("model");
        engine::Ref<engine::GameObject> anchor = engine::GameObject::Create("name");
        anchor->transform()->SetParent(model->transform(), false);
        // The name anchor is set by hand because Init, which would look it up, is not called on
        // this model.
        model->AddComponent<CacheModelInfo>()->nameTrans = anchor->transform();
        // The load callback is called directly, so the arrival is complete when it returns and
        // nothing has to be waited for.
        elf->OnLoadAssetSuccess(true, 0, model, "");
        EXPECT_EQ(elf->Name(), c.name) << c.what;
        EXPECT_EQ(plates.size(), c.plate ? 1u : 0u) << c.what;
        // The plate hook noted the name at the moment it was called, so this also proves the
        // follower is renamed before its plate is made. The guard keeps the cases without a plate
        // from indexing an empty list.
        if (!plates.empty()) EXPECT_EQ(plates[0], c.name) << c.what;
        EXPECT_EQ(talk.heard, 1) << c.what;
        elf->OnLeave();
        ASSERT_EQ(leftPlates.size(), 1u) << c.what;
        // The removal hook runs on leaving even when no plate was made; the index is then -1.
        EXPECT_EQ(leftPlates[0], c.plate ? 3 : -1) << c.what;
    }
    // Without the head display layer nothing is named, shown or said, though the plate's hook is set.
    headDisplay = false;
    plates.clear();
    talk.heard = 0;
    ElfInfo info;
    info.SetValue(300, 0, "", "旧名");
    engine::Ref<ElfController> elf = engine::GameObject::Create("follower")->AddComponent<ElfController>();
    elf->SpawnElf(eObjectType::Elf, mainMaster, eElfType::BaoBao, &info);
    engine::Ref<engine::GameObject> model = engine::GameObject::Create("model");
    model->AddComponent<CacheModelInfo>()->nameTrans = engine::GameObject::Create("name")->transform();
    elf->OnLoadAssetSuccess(true, 0, model, "");
    // The name from the record stays: renaming depends on the head display layer just as the plate
    // and the talk do.
    EXPECT_EQ(elf->Name(), "旧名");
    EXPECT_TRUE(plates.empty());
    EXPECT_EQ(talk.heard, 0);
    // The hooks outlive this test but refer to its local variables, so they are emptied before
    // those go out of scope.
    WorldObjectHooks::ModelHeadEntries = nullptr;
    WorldObjectHooks::HeadDisplayExists = nullptr;
    // Removal needs a callback bound to the same method and the same object as the one that was
    // added.
    GameEvents::RemoveGameEvent(eGameEventTypes::CheckPetSpeak, GameCallBack<>::Bind<&PetTalkListener::OnCheck>(&talk));
    WorldObjectHooks::RemoveHeadEntries = nullptr;
    common::GameTexts::SetLanguage(nullptr);
}

}  // namespace

namespace {

// Scripts make a remote player's bed record by name, empty, and it travels with its fields.
TEST(RemoterPlayerBedInfoRecord, ScriptsMakeItEmptyAndItCarriesItsFields) {
    const hotfix::PlainRecordType* type = hotfix::PlainRecords::Find("RemoterPlayerBedInfo");
    ASSERT_NE(type, nullptr);
    const hotfix::RecordValue fresh = type->New();
    ASSERT_EQ(fresh.items.size(), 2u);
    // Items follow the order of the record's fields: the text first, then the number.
    EXPECT_EQ(fresh.items[0].text, "");
    EXPECT_EQ(fresh.items[1].number, 0);
    RemoterPlayerBedInfo bed{"p7", 200038};
    const hotfix::RecordValue v = type->ToValue(&bed);
    EXPECT_EQ(v.items[0].text, "p7");
    EXPECT_EQ(v.items[1].number, 200038);
}

}  // namespace
