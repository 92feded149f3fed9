// The arena pet choice on its template: the stored arena pets fill the player's slots, eligible
// pets move into the first free slot and out again without doubles, the combat power follows,
// and the start button numbers the chosen pets 1, 2, 3 in the pet-play request of type 16.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PetPageFixture.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_pet_level.h"
#include "features/pet/BoxItem.h"
#include "features/pet/panel/ChoosePet.h"
#include "features/pet/panel/OwnPetInfo.h"
#include "features/pvp/PvpData.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/pet_home.pb.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

using config_tables_test::Store;
using engine::Ref;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// Keeps the list's order, so a comparison through it checks the sequence of the pairs as well as
// their content. The overload below does the same for a plain vector.
Pairs PairsOf(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list) {
    Pairs out;
    for (const auto& r : list) out.emplace_back(r.key(), r.value());
    return out;
}
Pairs PairsOf(const std::vector<Com::Message::IntIntMapMsg>& list) {
    Pairs out;
    for (const auto& r : list) out.emplace_back(r.key(), r.value());
    return out;
}
Com::Message::IntIntMapMsg Pair(int32_t k, int32_t v) {
    Com::Message::IntIntMapMsg m;
    m.set_key(k);
    m.set_value(v);
    return m;
}

// Opens the page on a role with four owned pets and one fixed opponent. A test calls Stored()
// first and Open() after it, because showing the page is what turns the stored pets into slots.
class ChoosePetPage : public petexptest::PetPageFixture {
protected:
    void SetUp() override {
        PetPageFixture::SetUp();
        root = Make("src/features/pet/panel/ui/ChoosePet.json");
        ASSERT_TRUE(root);
        root->SetActive(true);
        page = root->GetComponent<ChoosePet>();
        ASSERT_TRUE(page);
        // The fighter's own power. The page's label adds the chosen pets to it, so with none
        // chosen it reads 1000.
        role.combpt = 1000;
        // Pet n (kind 100 + n) at level 1 has attribute 1 at n x 10, worth 2 power a point.
        Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,NAME,BATTLE_RATE\n1,atk,2\n");
        Store<T_base_pet_level>("PetLevelContainer",
                                "LEVEL_ID,PET_BASE_ID,LEVEL,PRO\n1,101,1,\"1,10\"\n2,102,1,\"1,20\"\n"
                                "3,103,1,\"1,30\"\n4,104,1,\"1,40\"\n");
        // Level 1 matches the level rows above. Pet 3 is kind 103 with attribute 1 at 30, which
        // gives 30 x 2 = 60; pets 1, 2 and 4 give 20, 40 and 80.
        for (int32_t id : {1, 2, 3, 4}) Own(id, 100 + id)->Level = 1;
        // Both nested records have to exist before Stored() writes through them.
        PvpData& pvp = PvpData::Instance();
        pvp.PlayerAllPvpData.emplace();
        pvp.PlayerAllPvpData->PlayerArenaInfo.emplace();
        pvp.IsGuild = false;
        other.ArenaRankIdx = 7;
        other.Level = 33;
        other.CombatPower = 500;
        other.PetCombatPower = 50;
        other.ArenaPetList = {Pair(90, 201), Pair(91, 202)};
    }
    // PvpData is one instance shared by the tests, so what the page reads and what a start leaves
    // in it is cleared here, before the base fixture goes down.
    void TearDown() override {
        PvpData& pvp = PvpData::Instance();
        pvp.PlayerAllPvpData.reset();
        pvp.ChallengingPets.clear();
        pvp.ChallengingIdx = 0;
        PetPageFixture::TearDown();
    }
    void Stored(std::vector<Com::Message::IntIntMapMsg> pets) {
        PvpData::Instance().PlayerAllPvpData->PlayerArenaInfo->ArenaPetList = std::move(pets);
    }
    // The opponent is set before the page is shown, so that its side is filled by the same call.
    void Open() {
        page->Other = other;
        page->ShowPage(true);
    }
    Ref<OwnPetInfo> Entry(int32_t petId) {
        Ref<OwnPetInfo> e = page->GetOwnPet(petId);
        EXPECT_TRUE(e) << petId;
        return e;
    }
    // One id per slot in slot order, with 0 for an empty slot, so a gap in the middle stays
    // visible: {0, 1, 0} differs from {1, 0, 0}.
    std::vector<int32_t> SlotPets() const {
        std::vector<int32_t> ids;
        for (const Ref<BoxItem>& s : page->_selfPetItems) ids.push_back(s->PlayerPet ? s->PlayerPet->Id : 0);
        return ids;
    }
    // Asks the page's own power function, so the id must be an owned pet, 1 to 4 here.
    int32_t Power(int32_t id) { return ChoosePet::PetCombpt(*data->GetPetInfoById(id)); }

    Ref<engine::GameObject> root;
    Ref<ChoosePet> page;
    PlayerArena other;
};

TEST_F(ChoosePetPage, TemplateBindsBothSidesThreeSlotsEachAndTheEntryTemplate) {
    EXPECT_TRUE(page->TitleLab && page->SelfHeadIcon && page->OtherHeadIcon && page->SelfCombpt && page->OtherCombpt);
    EXPECT_TRUE(page->SelfLevelLab && page->OtherLevelLab && page->StarWarBtn && page->ClostBtn && page->GreyBtn);
    EXPECT_TRUE(page->OwnPetTemp && page->_ownGrid && page->_otherGrid);
    EXPECT_EQ(page->_selfPetItems.size(), 3u);
    EXPECT_EQ(page->_otherPetItems.size(), 3u);
    for (const auto* labs : {&page->SelfPosLabs, &page->OtherPosLabs, &page->SelfItemLevels}) {
        ASSERT_EQ(labs->size(), 3u);
        for (const Ref<UILabel>& l : *labs) EXPECT_TRUE(l);
    }
    Ref<OwnPetInfo> temp = page->OwnPetTemp->GetComponent<OwnPetInfo>();
    ASSERT_TRUE(temp);
    EXPECT_TRUE(temp->Item && temp->LevelLab && temp->CombptLab && temp->GreyCover && temp->Tick);
}

TEST_F(ChoosePetPage, StoredPetsFillTheSlotsAndUnownedOnesAreSkipped) {
    Stored({Pair(2, 102), Pair(77, 177)});  // 77 is no longer owned
    Open();
    EXPECT_EQ(SlotPets(), (std::vector<int32_t>{2, 0, 0}));
    // This sum holds the pets alone, here 40 for pet 2; the fighter's 1000 is not in it.
    EXPECT_EQ(page->_curChangeCombpt, Power(2));
    EXPECT_EQ(PairsOf(page->equipMsg), (Pairs{{2, 102}}));
    EXPECT_EQ(page->_selfPetItems[1]->Icon->spriteName(), "加号按钮");
    EXPECT_TRUE(Entry(2)->IsSelected());
    EXPECT_FALSE(Entry(1)->IsSelected());
    // The opponent: two of three slots shown, power of fighter and pets together.
    EXPECT_TRUE(page->_otherPetItems[1]->gameObject()->activeSelf());
    // The opponent's list has two pets, so the third slot stays hidden.
    EXPECT_FALSE(page->_otherPetItems[2]->gameObject()->activeSelf());
    EXPECT_EQ(page->OtherCombpt->text(), "Pvp.RankCombpt:550");
    EXPECT_EQ(page->OtherLevelLab->text(), "LV33");
}

TEST_F(ChoosePetPage, ChoosingAndTakingOutKeepsOneRecordPerPetAndThePowerFollows) {
    Stored({});
    Open();
    EXPECT_EQ(page->SelfCombpt->text(), "Pvp.RankCombpt:1000");
    // Pins one power to a number. Were the tables not read and each power 0, the sums below would
    // still agree with each other.
    ASSERT_EQ(Power(3), 60);
    Entry(3)->OnClickSelect();
    Entry(1)->OnClickSelect();
    EXPECT_EQ(SlotPets(), (std::vector<int32_t>{3, 1, 0}));
    EXPECT_EQ(page->_curChangeCombpt, Power(3) + Power(1));
    // Out by its slot, then chosen again: it takes the first free slot, recorded once.
    page->OnClickRemoveSelectPet(page->_selfPetItems[0]);
    EXPECT_FALSE(Entry(3)->IsSelected());
    // Pet 1 stays in the second slot; taking out the pet before it does not move it up.
    EXPECT_EQ(SlotPets(), (std::vector<int32_t>{0, 1, 0}));
    Entry(3)->OnClickSelect();
    Entry(4)->OnClickSelect();
    // Pet 3 fills the gap at the front and pet 4 the last slot.
    EXPECT_EQ(SlotPets(), (std::vector<int32_t>{3, 1, 4}));
    Entry(2)->OnClickSelect();  // all three full: nothing changes
    EXPECT_FALSE(Entry(2)->IsSelected());
    // The records follow the order of choosing, not the slots: 3 was dropped and added again
    // behind 1, then 4 came. A pet recorded twice would show as an extra pair.
    EXPECT_EQ(PairsOf(page->equipMsg), (Pairs{{1, 101}, {3, 103}, {4, 104}}));
    Entry(1)->OnClickSelect();  // a chosen entry takes its pet out
    EXPECT_EQ(SlotPets(), (std::vector<int32_t>{3, 0, 4}));
    // Pets 3 and 4 give 60 + 80 = 140, so the label below reads 1140.
    EXPECT_EQ(page->_curChangeCombpt, Power(3) + Power(4));
    EXPECT_EQ(page->SelfCombpt->text(), "Pvp.RankCombpt:" + std::to_string(1000 + Power(3) + Power(4)));
    // Shown again, the choice starts over from the stored pets (none): no power is left over.
    page->ShowPage(false);
    Open();
    EXPECT_EQ(SlotPets(), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(page->_curChangeCombpt, 0);
    EXPECT_TRUE(page->equipMsg.empty());
    EXPECT_FALSE(Entry(3)->IsSelected());
}

TEST_F(ChoosePetPage, StartNumbersTheChosenPetsInPetPlayTypeSixteenAndEntersTheArena) {
    Stored({Pair(2, 102)});
    // The operator's record switch present but off: the start goes on all the same.
    Store<T_base_general>("generalContainer", "KEY,VALUE\nOpenInlandPost,False\n");
    role.level = 19;
    // The defence team is set apart from the attack choice, with a power that no sum of these pets
    // gives, so the request shows which source each field came from.
    PvpData::Instance().DefensePet.emplace();
    PvpData::Instance().DefensePet->PetCombatPower = 321;
    PvpData::Instance().DefensePet->ArenaPetList = {Pair(4, 104)};
    Open();
    Entry(4)->OnClickSelect();
    Entry(1)->OnClickSelect();
    // Drops what opening and choosing may have sent, so the counts below belong to the start
    // button alone.
    sent.clear();
    page->OnClickStarWar();

    const auto plays = Sent<Com::Message::C_PETPLAY>();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].optype(), 2);
    ASSERT_EQ(plays[0].type_size(), 1);
    EXPECT_EQ(plays[0].type(0), 16);
    ASSERT_EQ(plays[0].petplaylist_size(), 1);
    EXPECT_EQ(plays[0].petplaylist(0).type(), 16);
    // Here the value is the pet's place, counted from 1 in slot order: stored pet 2, then 4, then
    // 1.
    EXPECT_EQ(PairsOf(plays[0].petplaylist(0).id()), (Pairs{{2, 1}, {4, 2}, {1, 3}}));

    const auto pets = Sent<Com::Message::C_PLAYER_ARENA_PET>();
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0].type(), 2);
    // 40 + 80 + 20 = 140, the three chosen pets without the fighter.
    EXPECT_EQ(pets[0].petcombatpower(), Power(2) + Power(4) + Power(1));
    // The same pets in the same order as in the pet-play request, but paired with their kinds
    // instead of their places.
    EXPECT_EQ(PairsOf(pets[0].arenapetmap()), (Pairs{{2, 102}, {4, 104}, {1, 101}}));
    // Passed on as stored: pet 4 alone would come to 80, not 321.
    EXPECT_EQ(pets[0].petcombatpowerdef(), 321);
    EXPECT_EQ(PairsOf(pets[0].arenapetdefmap()), (Pairs{{4, 104}}));

    const auto enter = Sent<Com::Message::C_PLAYER_ENTER_ARENA>();
    ASSERT_EQ(enter.size(), 1u);
    // The opponent's rank index from SetUp, also kept in PvpData along with the chosen pets, where
    // it outlasts the closed page.
    EXPECT_EQ(enter[0].idx(), 7);
    EXPECT_EQ(enter[0].type(), 1);
    EXPECT_EQ(PvpData::Instance().ChallengingIdx, 7);
    EXPECT_EQ(PairsOf(PvpData::Instance().ChallengingPets), (Pairs{{2, 102}, {4, 104}, {1, 101}}));
    EXPECT_FALSE(page->gameObject()->activeSelf());
}

}  // namespace
