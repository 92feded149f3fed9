// Followers through the pet part: babies only when the part allows one, arena babies in list
// order, the magic weapon, and NPC followers from their table row (named after their NPC).
#include <gtest/gtest.h>

#include "EntityTestKit.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_npcfollow.h"
#include "engine/object/GameObject.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/ElfController.h"

using namespace entity_test;

namespace {

struct Spawned {
    eElfType type;
    int style, id;
    std::vector<int32_t> skills;
    bool pvp;
};

class FakePets : public IPetsPart {
public:
    using IPetsPart::IPetsPart;
    bool CanSpanBaoBao() const override { return allowBaby; }
    bool HasInitialisedBaoBao() const override { return false; }
    void SpawnPet(BaseController*, eElfType t, const ElfInfo& i) override {
        spawned.push_back({t, i.Style, i.NpcFollowerID, i.ElfSkillIds, false});
    }
    void SpawnPvpPet(BaseController*, eElfType t, const ElfInfo& i) override {
        spawned.push_back({t, i.Style, i.NpcFollowerID, i.ElfSkillIds, true});
    }
    void ForceRemovePets(bool elf, bool baby, bool magic) override { removed.push_back({elf, baby, magic}); }
    void RemoveNpcFollower(int id) override { removedFollowers.push_back(id); }
    bool allowBaby = true;
    std::vector<Spawned> spawned;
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
        auto p = std::make_unique<FakePets>(bc);
        pets = p.get();
        bc->components->petMgr = std::move(p);
    }
    BaseController* bc = nullptr;
    FakePets* pets = nullptr;
};

TEST_F(FollowersTest, BabiesMagicAndNpcFollowersGoThroughThePetPart) {
    Store<T_base_npcfollow>("NpcFollowerContainer", "ID,STYLE,SKILLS,NPCID\n7,300,11|12,5001\n");
    Store<T_base_npc>("NpcContainer", "NPC_ID,NAME\n5001,npc\n");
    pets->allowBaby = false;
    bc->SpawnBaobao(4);
    EXPECT_TRUE(pets->spawned.empty());
    pets->allowBaby = true;
    bc->SpawnBaobao(4);
    bc->SpawnBaobaoList({{21, 5}, {22, 6}});
    bc->AddMaigcWeapon(900);
    bc->AddNpcFollower(7);
    bc->AddNpcFollower(8);  // no row: nothing
    ASSERT_EQ(pets->spawned.size(), 5u);
    EXPECT_EQ(pets->spawned[0].type, eElfType::BaoBao);
    EXPECT_FALSE(pets->spawned[0].pvp);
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
    ASSERT_EQ(pets->removed.size(), 2u);
    EXPECT_EQ(pets->removed[0], (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(pets->removed[1], (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(pets->removedFollowers, std::vector<int>{7});
}

}  // namespace
