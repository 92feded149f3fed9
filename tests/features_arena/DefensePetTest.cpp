// The arena's defence team on its template: the stored team fills the slots, pets move in and
// out without doubles, closing unsaved drops the choice, and save sends the team with its power.
#include <gtest/gtest.h>

#include "../ui/RecordPointSpy.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_pet_exp/PetPageFixture.h"
#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_pet_level.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "features/arena/DefensePet.h"
#include "features/pet/BoxItem.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/panel/ChoosePet.h"
#include "features/pet/panel/OwnPetInfo.h"
#include "features/pvp/PvpData.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/arena.pb.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"

namespace {

using config_tables_test::Store;
using engine::Ref;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

template <class List>
Pairs PairsOf(const List& list) {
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

class DefencePage : public petexptest::PetPageFixture {
protected:
    void SetUp() override {
        PetPageFixture::SetUp();
        Ref<engine::GameObject> root = Make("src/features/arena/ui/DefensePet.json");
        ASSERT_TRUE(root);
        root->SetActive(true);
        page = root->GetComponent<DefensePet>();
        ASSERT_TRUE(page);
        page->SetParentCombpt = [this](int32_t total) { totals.push_back(total); };
        role.combpt = 1000;
        Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,NAME,BATTLE_RATE\n1,atk,2\n");
        Store<T_base_pet_level>("PetLevelContainer",
                                "LEVEL_ID,PET_BASE_ID,LEVEL,PRO\n1,101,1,\"1,10\"\n2,102,1,\"1,20\"\n"
                                "3,103,1,\"1,30\"\n4,104,1,\"1,40\"\n");
        for (int32_t id : {1, 2, 3, 4}) Own(id, 100 + id)->Level = 1;
        PvpData& pvp = PvpData::Instance();
        pvp.PlayerAllPvpData.emplace();
        pvp.PlayerAllPvpData->PlayerArenaInfo.emplace();
        pvp.PlayerAllPvpData->PlayerArenaInfo->PetCombatPower = 321;
        pvp.PlayerAllPvpData->PlayerArenaInfo->ArenaPetList = {Pair(3, 103)};
        pvp.DefensePet.emplace();
    }
    void TearDown() override {
        PvpData& pvp = PvpData::Instance();
        pvp.PlayerAllPvpData.reset();
        pvp.DefensePet.reset();
        PetPageFixture::TearDown();
    }
    std::vector<int32_t> SlotPets() const {
        std::vector<int32_t> ids;
        for (const Ref<BoxItem>& s : page->UsePetItems) ids.push_back(s->PlayerPet ? s->PlayerPet->Id : 0);
        return ids;
    }
    int32_t Power(int32_t id) { return ChoosePet::PetCombpt(*data->GetPetInfoById(id)); }

    Ref<DefensePet> page;
    std::vector<int32_t> totals;
};

TEST_F(DefencePage, OneStoredPetFillsSlotZeroAndTheRestShowThePlus) {
    EXPECT_TRUE(page->TitleLab && page->HeadIcon && page->LevelLab && page->Combpt && page->HideDefTeamTip);
    EXPECT_TRUE(page->HideTog && page->SaveBtn && page->OwnPetParent && page->BottonTip && page->CloseBtn && page->GreyBtn);
    ASSERT_EQ(page->UsePetItems.size(), 3u);
    ASSERT_TRUE(page->PetRowTemplate);
    EXPECT_EQ(page->TitleLab->text(), "Pvp.SelecPetTitle");
    PvpData::Instance().DefensePet->ArenaPetList = {Pair(2, 102), Pair(77, 177)};  // 77 is no longer owned
    page->ShowPage(true);
    EXPECT_EQ(SlotPets(), (std::vector<int32_t>{2, 0, 0}));
    EXPECT_EQ(page->UsePetItems[1]->Icon->spriteName(), "加号按钮");
    EXPECT_EQ(page->Combpt->text(), "Pvp.RankCombpt:" + std::to_string(1000 + Power(2)));
    ASSERT_EQ(page->_ownPetInfos.size(), 4u);
    EXPECT_TRUE(page->GetOwnPet(2)->IsSelected());
    EXPECT_TRUE(page->HideTog->value()) << "a stored hide of 0 shows the toggle on";
}

// A drag that starts on a row reaches the list's scroll view, so a long pet list scrolls from its rows.
TEST_F(DefencePage, EveryOwnPetRowPassesItsDragToTheScrollView) {
    page->ShowPage(true);
    rt.Frames(1, 0.02f);
    ASSERT_EQ(page->_ownPetInfos.size(), 4u);
    Ref<UIScrollView> scroll = page->OwnPetParent->gameObject()->GetComponentInParent<UIScrollView>();
    ASSERT_TRUE(scroll);
    for (const Ref<OwnPetInfo>& row : page->_ownPetInfos) {
        Ref<UIDragScrollView> drag = row->Item->gameObject()->GetComponent<UIDragScrollView>();
        ASSERT_TRUE(drag) << row->gameObject()->name();
        EXPECT_EQ(drag->scrollView, scroll);
    }
}

// Scripts refill the slots from their own list: the entries already listed stay, the power is the new slots'.
TEST_F(DefencePage, SetSelectItemFillsTheSlotsAndKeepsTheListedEntries) {
    PvpData::Instance().DefensePet->ArenaPetList = {Pair(2, 102)};
    page->ShowPage(true);
    ASSERT_EQ(PairsOf(page->equipMsg), (Pairs{{2, 102}}));
    const std::vector<DefensePet::PetPtr> pets{data->GetPetInfoById(3), data->GetPetInfoById(4)};
    page->SetSelectItem(&pets);
    EXPECT_EQ(SlotPets(), (std::vector<int32_t>{3, 4, 0}));
    EXPECT_EQ(PairsOf(page->equipMsg), (Pairs{{2, 102}, {3, 103}, {4, 104}}));
    EXPECT_EQ(page->_curChangeCombpt, Power(3) + Power(4));
    page->SetSelectItem(nullptr);  // no list: nothing changes
    EXPECT_EQ(SlotPets(), (std::vector<int32_t>{3, 4, 0}));
}

TEST_F(DefencePage, ClosingUnsavedDropsTheChoiceAndAReAddedPetGoesLast) {
    PvpData::Instance().DefensePet->ArenaPetList = {Pair(1, 101), Pair(2, 102)};
    page->ShowPage(true);
    EXPECT_EQ(page->GetOwnPet(1)->GetSelectItem(), page->UsePetItems[0]) << "the slot that holds the pet";
    EXPECT_FALSE(page->GetOwnPet(1)->GetNullBoxItem()) << "a placed pet looks for no free slot";
    EXPECT_EQ(page->GetOwnPet(3)->GetNullBoxItem(), page->UsePetItems[2]) << "the first slot without a pet";
    page->GetOwnPet(3)->OnClickSelect();
    EXPECT_EQ(SlotPets(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_FALSE(page->GetOwnPet(4)->GetNullBoxItem()) << "a full team has no free slot";
    page->GetOwnPet(4)->OnClickSelect();
    EXPECT_EQ(SlotPets(), (std::vector<int32_t>{1, 2, 3})) << "a full team takes no fourth pet";
    page->OnClickClose();
    page->ShowPage(true);
    EXPECT_EQ(SlotPets(), (std::vector<int32_t>{1, 2, 0})) << "the stored team again";
    EXPECT_EQ(page->_curChangeCombpt, Power(1) + Power(2));

    // Out by its slot, then back in: its entry moves to the end of the sent list.
    page->UsePetItems[0]->OnClickAciton(page->UsePetItems[0]);
    EXPECT_FALSE(page->GetOwnPet(1)->IsSelected()) << "unmarked, so it can be chosen again at once";
    page->GetOwnPet(1)->OnClickSelect();
    EXPECT_EQ(SlotPets(), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(PairsOf(page->equipMsg), (Pairs{{2, 102}, {1, 101}}));
    page->HideTog->Set(false, true);
    page->OnClickSaveBtn();
    auto req = Sent<Com::Message::C_PLAYER_ARENA_PET>();
    ASSERT_EQ(req.size(), 1u);
    EXPECT_EQ(req[0].type(), 2);
    EXPECT_EQ(req[0].petcombatpower(), 321) << "the attack pets unchanged";
    EXPECT_EQ(PairsOf(req[0].arenapetmap()), (Pairs{{3, 103}}));
    EXPECT_EQ(req[0].petcombatpowerdef(), Power(1) + Power(2));
    EXPECT_EQ(PairsOf(req[0].arenapetdefmap()), (Pairs{{2, 102}, {1, 101}}));
    EXPECT_EQ(req[0].arenapethide(), 0) << "whatever the toggle shows";
    EXPECT_EQ(totals, (std::vector<int32_t>{1000 + Power(1) + Power(2)}));
    EXPECT_FALSE(page->gameObject()->activeSelf());
}

// The page loads nothing: its first check raises the loading mark and takes it down again, later
// checks run at once; a failure inside the check is logged and passed on.
TEST_F(DefencePage, TheFirstResourceCheckRaisesTheLoadingMarkAndAFailureIsLoggedAndPassedOn) {
    std::vector<bool> marks;
    auto listener = GameCallBack<bool>([&marks](bool v) { marks.push_back(v); });
    GameEvents::AddGameEvent(eGameEventTypes::ShowChildLoadResouseLogo, listener);
    page->IsDone = false;
    int ran = 0;
    page->LoadResource([&] {
        EXPECT_TRUE(page->IsDone) << "the page is marked done before the action runs";
        ++ran;
    });
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(marks, (std::vector<bool>{true, false}));
    page->LoadResource([&ran] { ++ran; });
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(marks.size(), 2u) << "a loaded page raises no mark";
    GameEvents::RemoveGameEvent(eGameEventTypes::ShowChildLoadResouseLogo, listener);

    engine::LogCapture cap;
    EXPECT_THROW(page->LoadResource([] { throw std::runtime_error("broken row"); }), std::runtime_error);
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "broken row"));
}

// A row shows its pet's level as a bare number; every click plays the click sound, and at level
// 19 with the inland switch on it reports its record point, whether or not the pet moved.
TEST_F(DefencePage, ARowClickPlaysTheClickSoundAndReportsItsPointAtLevel19) {
    testsupport::RecordPointSpy spy;
    ASSERT_TRUE(spy.Ready());
    std::vector<std::string>& reports = spy.reports;
    Ref<engine::GameObject> audioGo = engine::GameObject::Create("GameManager");
    Ref<Audio::AudioManager> audio = audioGo->AddComponent<Audio::AudioManager>();
    ASSERT_EQ(Audio::AudioManager::Instance(), audio.get());
    role.playerid = 5001;
    PvpData::Instance().DefensePet->ArenaPetList = {Pair(1, 101), Pair(2, 102), Pair(3, 103)};
    data->GetPetInfoById(4)->Level = 27;
    page->ShowPage(true);
    EXPECT_EQ(page->GetOwnPet(4)->LevelLab->text(), "27");
    const struct {
        int level;
        const char* post;
        std::vector<std::string> want;
    } cases[] = {
        {19, "True", {"5001 Level19 6"}},
        {20, "True", {}},
        {19, "False", {}},
    };
    for (const auto& c : cases) {
        Store<T_base_general>("generalContainer", std::string("KEY,VALUE\nOpenInlandPost,") + c.post + "\n");
        role.level = uint32_t(c.level);
        reports.clear();
        audio->aManager_Sound->_lastPlaySoundName.clear();
        page->GetOwnPet(4)->OnClickSelect();  // the team is full: the pet stays out
        EXPECT_EQ(SlotPets(), (std::vector<int32_t>{1, 2, 3}));
        EXPECT_EQ(reports, c.want) << c.level << " " << c.post;
        EXPECT_EQ(audio->aManager_Sound->_lastPlaySoundName, "chuangjuebutton") << c.level << " " << c.post;
    }
    // A row given no slot actions moves nothing, yet sounds and reports like any other.
    Store<T_base_general>("generalContainer", "KEY,VALUE\nOpenInlandPost,True\n");
    role.level = 19;
    reports.clear();
    audio->aManager_Sound->_lastPlaySoundName.clear();
    OwnPetInfo& bare = *page->GetOwnPet(4);
    bare.SetAction(nullptr, nullptr, nullptr);
    bare.OnClickSelect();
    EXPECT_FALSE(bare.IsSelected());
    EXPECT_EQ(reports, (std::vector<std::string>{"5001 Level19 6"}));
    EXPECT_EQ(audio->aManager_Sound->_lastPlaySoundName, "chuangjuebutton");
    engine::DestroyImmediate(Ref<engine::Object>(audioGo));
}

// A marked row whose pet no slot holds keeps its mark: only freeing a slot clears it.
TEST_F(DefencePage, AMarkedRowWithoutItsSlotKeepsItsMark) {
    PvpData::Instance().DefensePet->ArenaPetList = {Pair(1, 101)};
    page->ShowPage(true);
    ASSERT_TRUE(page->GetOwnPet(1)->IsSelected());
    page->RemoveSelectPet(page->UsePetItems[0]);  // the slot empties, the row is left marked
    ASSERT_EQ(SlotPets(), (std::vector<int32_t>{0, 0, 0}));
    page->GetOwnPet(1)->OnClickSelect();
    EXPECT_TRUE(page->GetOwnPet(1)->IsSelected());
    EXPECT_EQ(SlotPets(), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_TRUE(page->equipMsg.empty());
}

}  // namespace
