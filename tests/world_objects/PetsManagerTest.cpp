// A character's following figures: one figure per slot and style, another style replacing it,
// the magic weapon and NPC followers removed on their own, hiding that leaves NPC followers
// alone, the default pet skipping a shielded one, and the nopet maps.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/Components.h"
#include "world/objects/PetsManager.h"

namespace {

// Drives a PetsManager through a bare owner and checks which figure sits in which slot after each
// call. SetUp fills in the owner's type, object and transform before building the manager on it,
// so each test starts with a fresh pair. Figures arrive through the spawn calls or are stored by
// hand, and are read back through the slot getters, where comparing controller pointers tells a
// kept figure from a new one. A test that looks at models calls LoadAll after spawning.
class PetsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner = ownerObject->AddComponent<BaseController>().get();
        owner->ObType = eObjectType::RemoteCharacter;
        owner->MainObject = ownerObject;
        owner->CacheTrans = ownerObject->transform();
        pets = std::make_unique<PetsManager>(owner);
    }
    void TearDown() override {
        // The manager was built on a raw pointer to the owner, so it goes before the owner's
        // object does.
        pets.reset();
        engine::DestroyImmediate(ownerObject);
    }
    // The follower id doubles as the slot key: Info(5) is found in slot 0, Info(3, 7) in slot 7.
    static ElfInfo Info(int style, int followerId = 0) {
        ElfInfo i;
        i.Style = style;
        i.NpcFollowerID = followerId;
        return i;
    }
    // Hands each figure its model (the fixture has no model assets).
    void LoadAll() {
        auto load = [](PetsManager::Figure& f) {
            // A figure that is already initialised is skipped, so calling this again gives it no
            // second model.
            if (f.elf && !f.elf->IsInitial) f.elf->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("m", f.elf->transform()), "");
        };
        for (auto& [id, f] : pets->baobaoController) load(f);
        for (auto& [id, f] : pets->npcFollowerControllerdict) load(f);
        load(pets->magicController);
    }
    // Declared first because ownerObject's initialiser already creates an object, and members are
    // destroyed in reverse order, so the runtime outlasts them.
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> ownerObject = engine::GameObject::Create("owner");
    BaseController* owner = nullptr;
    std::unique_ptr<PetsManager> pets;
};

TEST_F(PetsManagerTest, OneFigurePerSlotAndStyleAnotherStyleReplacesIt) {
    pets->SpawnPet(owner, eElfType::BaoBao, Info(0));
    EXPECT_TRUE(pets->baobaoController.empty()) << "style 0 shows nothing";
    pets->SpawnPet(owner, eElfType::BaoBao, Info(5));
    // Kept for comparing identity; it is not dereferenced once another style has taken the slot.
    ElfController* first = pets->GetTargetPetController(eElfType::BaoBao, 0);
    ASSERT_NE(first, nullptr);
    pets->SpawnPet(owner, eElfType::BaoBao, Info(5));
    EXPECT_EQ(pets->GetTargetPetController(eElfType::BaoBao, 0), first) << "the same style again: nothing";
    pets->SpawnPet(owner, eElfType::BaoBao, Info(6));
    EXPECT_NE(pets->GetTargetPetController(eElfType::BaoBao, 0), first);
    EXPECT_EQ(pets->GetTargetPetId(eElfType::BaoBao, 0), 6);
    // The arena's list always makes its figures anew.
    ElfController* sixth = pets->GetTargetPetController(eElfType::BaoBao, 0);
    // Style 6 is already in slot 0, which SpawnPet would leave as it is; this call must replace it
    // all the same.
    pets->SpawnPvpPet(owner, eElfType::BaoBao, Info(6));
    EXPECT_NE(pets->GetTargetPetController(eElfType::BaoBao, 0), sixth);

    pets->SpawnPet(owner, eElfType::Magic, Info(9));
    pets->SpawnPet(owner, eElfType::NpcFollower, Info(3, 7));
    pets->SpawnPet(owner, eElfType::NpcFollower, Info(4, 8));
    pets->RemoveNpcFollower(7);
    EXPECT_EQ(pets->GetTargetPetController(eElfType::NpcFollower, 7), nullptr);
    EXPECT_NE(pets->GetTargetPetController(eElfType::NpcFollower, 8), nullptr);
    // With these flags the magic slot reports style 0, the value for an empty slot, while slot 0
    // of the baby pets still reports 6.
    pets->ForceRemovePets(false, false, true);
    EXPECT_EQ(pets->GetTargetPetId(eElfType::Magic, 0), 0);
    EXPECT_EQ(pets->GetTargetPetId(eElfType::BaoBao, 0), 6) << "removing the magic weapon leaves the baby pet";
    // No follower was spawned under -1; it stands for all of them, so the whole map ends up empty.
    pets->RemoveNpcFollower(-1);
    EXPECT_TRUE(pets->npcFollowerControllerdict.empty());
    pets->Clear();
    EXPECT_TRUE(pets->baobaoController.empty());
}

// Storing a figure by hand: a baby pet's slot takes none, a figure lands under its follower
// id, a single slot is emptied by none, a type without a slot keeps nothing.
TEST_F(PetsManagerTest, AStoredFigureLandsInItsSlotAndABabySlotTakesNone) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("elf");
    engine::Ref<ElfController> elf = go->AddComponent<ElfController>();
    pets->SetTargetPetController({}, eElfType::BaoBao, 3);
    EXPECT_TRUE(pets->baobaoController.empty()) << "an empty figure made a baby slot";
    pets->SetTargetPetController(elf, eElfType::BaoBao, 3);
    EXPECT_EQ(pets->GetTargetPetController(eElfType::BaoBao, 3), elf.get());
    EXPECT_EQ(pets->GetTargetPetController(eElfType::BaoBao, 4), nullptr);
    pets->SetTargetPetController(elf, eElfType::NpcFollower, 8);
    EXPECT_EQ(pets->GetTargetPetController(eElfType::NpcFollower, 8), elf.get());
    pets->SetTargetPetController(elf, eElfType::Magic, 0);
    // Asserted first, so that the null expected below can come only from storing the empty figure.
    ASSERT_EQ(pets->GetTargetPetController(eElfType::Magic, 0), elf.get());
    pets->SetTargetPetController({}, eElfType::Magic, 0);
    EXPECT_EQ(pets->GetTargetPetController(eElfType::Magic, 0), nullptr);
    pets->SetTargetPetController(elf, static_cast<eElfType>(99), 0);
    EXPECT_EQ(pets->GetTargetPetController(static_cast<eElfType>(99), 0), nullptr);
    // Slots 3 and 8 still hold the same figure. They are emptied before its object is destroyed,
    // so the manager's teardown finds nothing left in them.
    pets->baobaoController.clear();
    pets->npcFollowerControllerdict.clear();
    engine::DestroyImmediate(go);
}

// A figure stored by hand over a spawned one reports its own style: the same style is not made
// twice, and the style the slot held before is made anew.
TEST_F(PetsManagerTest, AStoredFigureReportsItsOwnStyle) {
    pets->SpawnPet(owner, eElfType::BaoBao, Info(5));
    ASSERT_EQ(pets->GetTargetPetId(eElfType::BaoBao, 0), 5);
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("elf");
    engine::Ref<ElfController> elf = go->AddComponent<ElfController>();
    // A named variable because SpawnElf takes the info by pointer and Info returns a temporary.
    ElfInfo eight = Info(8);
    elf->SpawnElf(eObjectType::Elf, owner, eElfType::BaoBao, &eight);
    pets->SetTargetPetController(elf, eElfType::BaoBao, 0);
    EXPECT_EQ(pets->GetTargetPetId(eElfType::BaoBao, 0), 8);
    // The comparison goes by the stored figure's style, 8, not by the 5 last spawned here, so 8
    // changes nothing and the 5 below makes a new figure.
    pets->SpawnPet(owner, eElfType::BaoBao, Info(8));
    EXPECT_EQ(pets->GetTargetPetController(eElfType::BaoBao, 0), elf.get()) << "style 8 is there already";
    pets->SpawnPet(owner, eElfType::BaoBao, Info(5));
    EXPECT_NE(pets->GetTargetPetController(eElfType::BaoBao, 0), elf.get()) << "style 5 left with the stored figure";
    EXPECT_EQ(pets->GetTargetPetId(eElfType::BaoBao, 0), 5);
    pets->Clear();
    // Storing handed the figure to the slot, so it may already be gone with the replacement; it is
    // destroyed here only if the handle still holds.
    if (go) engine::DestroyImmediate(go);
}

TEST_F(PetsManagerTest, HidingLeavesNpcFollowersAndTheDefaultPetSkipsAShieldedOne) {
    // Two baby pets in separate slots, so there is a second one to fall back on when the first is
    // shielded.
    pets->SpawnPet(owner, eElfType::BaoBao, Info(5, 1));
    pets->SpawnPet(owner, eElfType::BaoBao, Info(6, 2));
    pets->SpawnPet(owner, eElfType::NpcFollower, Info(3, 7));
    // The checks below read CoreModel, so the models must be in place before anything is hidden.
    LoadAll();
    pets->HidePets(false);
    EXPECT_FALSE(pets->GetTargetPetController(eElfType::BaoBao, 1)->CoreModel->activeSelf());
    EXPECT_TRUE(pets->GetTargetPetController(eElfType::NpcFollower, 7)->CoreModel->activeSelf());
    pets->ShowNPCFollowers(false);
    EXPECT_FALSE(pets->GetTargetPetController(eElfType::NpcFollower, 7)->CoreModel->activeSelf());
    // Slot 1 is still the default although HidePets switched its model off; it takes the shield
    // flag to move the choice to slot 2.
    EXPECT_EQ(pets->GetDefaultPet(), pets->GetTargetPetController(eElfType::BaoBao, 1));
    pets->GetTargetPetController(eElfType::BaoBao, 1)->IsSheildHide = true;
    EXPECT_EQ(pets->GetDefaultPet(), pets->GetTargetPetController(eElfType::BaoBao, 2));
    EXPECT_TRUE(pets->HasInitialisedBaoBao());
}

}  // namespace
