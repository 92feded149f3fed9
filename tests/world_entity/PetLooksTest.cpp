// Pets in other players' looks: pet base ids mapped to styles of pets of order above 2, help
// pets in instances before the pets in use, and the follow pets removed when there are none.
#include <gtest/gtest.h>

#include "EntityTestKit.h"
#include "config/tables/T_base_pet_order.h"
#include "engine/object/GameObject.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/ElfController.h"
#include "world/entity/controller/EquipModelMgr.h"

using namespace entity_test;

namespace {

class CountingPets : public IPetsPart {
public:
    using IPetsPart::IPetsPart;
    bool CanSpanBaoBao() const override { return true; }
    bool HasInitialisedBaoBao() const override { return false; }
    void SpawnPet(BaseController*, eElfType, const ElfInfo&) override {}
    void SpawnPvpPet(BaseController*, eElfType, const ElfInfo& i) override { styles.push_back(i.Style); }
    void ForceRemovePets(bool, bool, bool) override {}
    void RemoveNpcFollower(int) override {}
    std::vector<int> styles;
};

class PetLooksTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        Store<T_base_pet_order>("PetOrderContainer", "PET_ID,PET_BASE_ID,EQUAL_ORDER,STYLE\n1,10,3,501\n2,20,2,502\n3,10,5,503\n");
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("p");
        bc = go->AddComponent<MovCharacterController>().get();
        bc->ObType = eObjectType::RemoteCharacter;
        bc->FighterID = "p1";
        bc->MainObject = go;
        bc->CacheTrans = go->transform();
        bc->InitComponents();
        auto p = std::make_unique<CountingPets>(bc);
        pets = p.get();
        bc->components->petMgr = std::move(p);
    }
    void TearDown() override {
        EquipModelMgr::CurPetHelpType = nullptr;
        EquipModelMgr::RemoteHelpPets = nullptr;
        EquipModelMgr::ChangeFollowPet = nullptr;
        EntityFixture::TearDown();
    }
    BaseController* bc = nullptr;
    CountingPets* pets = nullptr;
};

TEST_F(PetLooksTest, BaseIdsMapToTheFirstOrderRowAboveTwo) {
    // Base 10: its first row (order 3) gives style 501; base 20 is of order 2; base 30 is unknown.
    const auto mapped = EquipModelMgr::GetMonsterUsePets({{7, 10}, {8, 20}, {9, 30}});
    EXPECT_EQ(mapped, (std::vector<std::pair<int, int>>{{7, 501}}));
    EXPECT_TRUE(EquipModelMgr::GetMonsterUsePets({}).empty());
}

TEST_F(PetLooksTest, HelpPetsThenPetsInUseThenNone) {
    EquipModelMgr& look = *bc->components->equipModelMgr;
    std::vector<std::string> removed;
    EquipModelMgr::ChangeFollowPet = [&](const std::string& id, bool add, int) {
        if (!add) removed.push_back(id);
    };
    RemoteLookRecord r;
    r.UsePets = {{1, 600}};
    look.SetPet(r);  // no instance help: the pets in use, as styles
    EXPECT_EQ(pets->styles, std::vector<int>{600});
    EquipModelMgr::CurPetHelpType = [] { return 2; };
    EquipModelMgr::RemoteHelpPets = [](const std::string&, int type) {
        return std::vector<std::pair<int, int>>{{type, 10}};
    };
    look.SetPet(r);  // help pets of the instance, by base id
    EXPECT_EQ(pets->styles, (std::vector<int>{600, 501}));
    EquipModelMgr::CurPetHelpType = nullptr;
    look.SetPet(RemoteLookRecord{});
    EXPECT_EQ(removed, std::vector<std::string>{"p1"});
}

}  // namespace
