// The helper-pet tip on the tips layer's template: one tab per help row in toggle group 199, a
// tab index past the last selects none, the queue's open and locked slots, the recommended and
// the other pets, queue edits by clicks and the one send of the changed queues on close.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PetGrowFixture.h"
#include "common/ExtensionMethods.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "features/instance/CopyMapData.h"
#include "features/pet/PetNeighbourLinks.h"
#include "features/pet/TempFightPet.h"
#include "features/pet/ToolPetHelp.h"
#include "hotfix/FillSlot.h"
#include "features/pet/links/PetLinks.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

namespace {

class PetHelpTip : public petgrow::PetGrowFixture {
protected:
    void SetUp() override {
        PetGrowFixture::SetUp();
        InstallPetNeighbourLinks();
        InstallPetLinks();
        CopyMapData::Instance().EquipPetDic.Clear();
        help = tips->PetHelpTip.as<ToolPetHelp>().get();
        ASSERT_TRUE(help);
    }
    void TearDown() override {
        CopyMapData::Instance().EquipPetDic.Clear();
        PetGrowFixture::TearDown();
    }
    // Opens the tip on a tab and lets the new tabs start (their start state reaches the tip).
    void Open(int tab) {
        tips->ShowPetHelp(true, tab);
        engine::Runtime::RunFrames(1, 0.02f);
    }
    std::vector<int32_t> Queue(int32_t type) {
        const std::vector<int32_t>* q = CopyMapData::Instance().EquipPetDic.Find(type);
        return q ? *q : std::vector<int32_t>();
    }
    ToolPetHelp* help = nullptr;
};

TEST_F(PetHelpTip, TabsFollowTheHelpTableAndAnIndexPastTheLastSelectsNone) {
    Open(0);
    ASSERT_EQ(help->PetTog.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(help->PetTog[i]->group, ToolPetHelp::kToggleGroup);
        EXPECT_EQ(help->PetTog[i]->gameObject()->name(), i == 0 ? "11" : "12");
        EXPECT_EQ(help->PetTogLab[i]->text(), i == 0 ? "PetHelpInstance.1" : "PetHelpInstance.2");
    }
    EXPECT_EQ(help->Type, 11);
    EXPECT_EQ(help->OpenCnt, 2);
    Open(1);
    EXPECT_EQ(help->Type, 12);
    EXPECT_EQ(help->OpenCnt, 1);
    // Past the last tab: logged, and the tip stays on its type.
    Open(2);
    EXPECT_EQ(help->Type, 12);
    EXPECT_TRUE(help->PetTog[1]->value());
    EXPECT_FALSE(help->PetTog[0]->value());
    EXPECT_EQ(help->tog, 2);
}

// The tabs stand in a column beside the helper slots: no tab's collider lies on a slot's, so a
// finger on either takes that one.
TEST_F(PetHelpTip, TheTabColumnLiesClearOfTheHelperSlots) {
    Open(0);
    struct Box {
        float x0, y0, x1, y1;
    };
    const auto box = [](engine::GameObject& go) {
        engine::Ref<engine::BoxCollider> bc = go.GetComponent<engine::BoxCollider>();
        const engine::Vector3 p = go.transformRef().position(), s = go.transformRef().lossyScale();
        const engine::Vector3 size = bc ? engine::Vector3(bc->size) : engine::Vector3{};
        return Box{p.x - size.x * s.x / 2, p.y - size.y * s.y / 2, p.x + size.x * s.x / 2, p.y + size.y * s.y / 2};
    };
    ASSERT_EQ(help->PetTog.size(), 2u);
    ASSERT_TRUE(help->TopGrid);
    const engine::Transform& slots = help->TopGrid->gameObject()->transformRef();
    ASSERT_GE(slots.childCount(), 2);
    for (const auto& tab : help->PetTog) {
        const Box a = box(*tab->gameObject());
        EXPECT_GT(a.x1, a.x0) << "the tab takes no finger";
        for (int i = 0; i < slots.childCount(); ++i) {
            engine::GameObject& slot = *slots.GetChild(i)->gameObject();
            const Box b = box(slot);
            const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
            EXPECT_TRUE(apart) << "tab " << tab->gameObject()->name() << " lies on " << slot.name();
        }
    }
}

TEST_F(PetHelpTip, OpenSlotsFollowTheTypesCountAndTheRestAreLocked) {
    Own(7, 0, 305);
    CopyMapData::Instance().EquipPetDic.GetOrAdd(11) = {7};
    Open(0);
    ASSERT_EQ(help->Petitems.size(), 5u);
    // Slot 0 holds pet 7, slot 1 is open and empty, slots 2 to 4 are locked.
    EXPECT_EQ(help->PetQueue[0]->spriteName(), "pet_305");
    EXPECT_FALSE(help->PetAddSp[0]->activeSelf());
    EXPECT_TRUE(help->PetAddSp[1]->activeSelf());
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(help->PetQual[i]->spriteName(), ToolPetHelp::kLockedFrame) << i;
        EXPECT_FALSE(help->PetAddSp[i]->activeSelf()) << i;
    }
    // The helping mark follows the queues, the red dot the pet data's recommendation state.
    EXPECT_TRUE(help->PetTogTextures[0]->gameObject()->activeSelf());
    EXPECT_FALSE(help->PetTogTextures[1]->gameObject()->activeSelf());
    EXPECT_FALSE(help->PetTogRed[1]->activeSelf());
    Data().Red.Recs.GetOrAdd(12) = {306};
    help->RefreshRed();
    EXPECT_TRUE(help->PetTogRed[1]->activeSelf());
    EXPECT_FALSE(help->PetTogRed[0]->activeSelf());
}

// Every entry of the tip, listed or recommended, shows its quality frame from the atlas its
// template names, as the package ships it.
TEST_F(PetHelpTip, EveryEntrysQualityFrameIsDrawn) {
    Own(7, 0, 305);
    Own(8, 0, 306);
    Open(0);
    size_t frames = 0;
    std::vector<engine::Ref<TempFightPet>> entries = help->RecPets;
    entries.insert(entries.end(), help->petList.begin(), help->petList.end());
    for (const engine::Ref<TempFightPet>& entry : entries) {
        if (!entry || !entry->gameObject()->activeInHierarchy() || !entry->Qual) continue;
        if (entry->Qual->spriteName().empty()) continue;
        ++frames;
        EXPECT_TRUE(entry->Qual->GetAtlasSprite()) << entry->gameObject()->name() << " " << entry->Qual->DumpDetails();
    }
    EXPECT_GE(frames, 2u);
}

TEST_F(PetHelpTip, AMissingRecommendedSpeciesOpensItsItemAndItsPurchaseRefreshesTheTip) {
    Open(0);
    TempFightPet& placeholder = *help->RecPets[1];
    ASSERT_TRUE(placeholder.Config && placeholder.Config->fake);
    BagPacks::Instance()._buy_callback = nullptr;
    placeholder.OnClickThis();
    ASSERT_TRUE(placeholder._bagitem);
    EXPECT_EQ(placeholder._bagitem->ItemId, 18301);
    EXPECT_TRUE(Queue(11).empty()) << "a placeholder is never queued";
    ASSERT_TRUE(BagPacks::Instance()._buy_callback);
    // The bought item brings the pet: the purchase answer redraws the open tip with it.
    Own(11, 0, 301);
    auto answer = std::move(BagPacks::Instance()._buy_callback);
    answer(18301);
    EXPECT_EQ(help->RecPets[1]->Config->Id, 11);
    EXPECT_FALSE(help->RecPets[1]->Config->fake);
}

// However often the placeholder is tapped before buying, one purchase refreshes the tip once;
// after that purchase the next tap registers again.
TEST_F(PetHelpTip, OnePurchaseRefreshesTheTipOnceHoweverOftenThePlaceholderWasTapped) {
    Open(0);
    TempFightPet& placeholder = *help->RecPets[1];
    ASSERT_TRUE(placeholder.Config && placeholder.Config->fake);
    BagPacks& bag = BagPacks::Instance();
    int waiting = 0;
    bag._buy_callback = [&waiting](int32_t) { ++waiting; };  // another panel's answer already waits
    constexpr const char* kRefresh = "__ToolPetHelp__UpdatePet_Void__Delegate";
    int refreshes = 0;
    struct Emptied {
        ~Emptied() { hotfix::ClearSlot(kRefresh); }
    } emptied;
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kRefresh, [&refreshes](void*) { ++refreshes; }));
    for (int i = 0; i < 3; ++i) placeholder.OnClickThis();
    bag.OnShopBuyBackCall(18301, 1);
    EXPECT_EQ(refreshes, 1) << "one purchase, one refresh";
    EXPECT_EQ(waiting, 1) << "the answer that waited before still runs";
    EXPECT_FALSE(bag._buy_callback);
    placeholder.OnClickThis();
    placeholder.OnClickThis();
    bag.OnShopBuyBackCall(18301, 1);
    EXPECT_EQ(refreshes, 2) << "the next purchase after a tap refreshes again";
}

TEST_F(PetHelpTip, ClicksEditTheQueueAndCloseSendsTheChangedTypesOnce) {
    Own(7, 0, 305);  // recommended for type 11
    Own(8, 0, 204);
    Own(9, 0, 204);
    CopyMapData::Instance().EquipPetDic.GetOrAdd(12) = {9};
    Open(0);
    // Pet 9 helps in type 12, so type 11 does not offer it; the others list pet 8 only.
    ASSERT_EQ(help->_oherPetInfos.size(), 1u);
    EXPECT_EQ(help->_oherPetInfos[0]->Id, 8);
    // The recommended species: pet 7 owned, species 301 shown greyed as a placeholder.
    EXPECT_EQ(help->RecPets[0]->Config->Id, 7);
    EXPECT_TRUE(help->RecPets[1]->Config->fake);
    EXPECT_EQ(help->RecPets[1]->FightValue->text(), "bagtitle.gotoget");
    EXPECT_TRUE(ExtensionMethods::IsGray(engine::Ref<UIWidget>(help->RecPets[1]->Icon)));
    EXPECT_FALSE(help->RecPetObjects[2]->activeSelf());

    TempFightPet& other = *help->petList[0];
    other.OnClickThis();  // in
    EXPECT_EQ(Queue(11), std::vector<int32_t>{8});
    EXPECT_TRUE(other.Mask->activeSelf());
    other.OnClickThis();  // out again: the type still counts as changed
    EXPECT_TRUE(Queue(11).empty());
    EXPECT_FALSE(other.Mask->activeSelf());
    help->RecPets[0]->OnClickThis();
    other.OnClickThis();
    // A third pet finds the two open slots full and is ignored.
    Own(10, 0, 204);
    help->UpdatePet();
    help->petList[1]->OnClickThis();
    EXPECT_EQ(Queue(11), (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(help->ChangeTypes, std::vector<int32_t>{11});

    help->OnClickClose();
    EXPECT_FALSE(help->gameObject()->activeSelf());
    EXPECT_EQ(sent, std::vector<std::string>{
                        "C_PETPLAY OpType: 2 Type: 11 PetPlayList { Type: 11 ID { Key: 7 Value: 1 } ID { Key: 8 Value: 2 } }"});
    // Opened again and closed without a change: nothing goes out.
    sent.clear();
    Open(0);
    help->OnClickClose();
    EXPECT_TRUE(sent.empty());
}

}  // namespace

namespace {

TEST_F(PetHelpTip, TheSendCarriesTheListedQueuesInMapOrderAndTheArenaQueueGoesToTheArenaFirst) {
    Own(7, 0, 305);
    Own(8, 0, 204);
    Own(9, 0, 204);
    CopyMapData& copy = CopyMapData::Instance();
    copy.EquipPetDic.GetOrAdd(16) = {7, 9};
    copy.EquipPetDic.GetOrAdd(12) = {8};
    copy.EquipPetDic.GetOrAdd(11) = {};
    copy.SendShowPet({11, 16, 99});
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].rfind("C_PLAYER_ARENA_PET Type: 2", 0), 0u) << sent[0];
    EXPECT_NE(sent[0].find("ArenaPetMap { Key: 7 Value: 305 } ArenaPetMap { Key: 9 Value: 204 }"), std::string::npos)
        << sent[0];
    EXPECT_EQ(sent[1],
              "C_PETPLAY OpType: 2 Type: 16 Type: 11 PetPlayList { Type: 16 ID { Key: 7 Value: 1 } ID { Key: 9 Value: 2 } } "
              "PetPlayList { Type: 11 }");
    // No listed type with a queue: the request still goes out, with no type and no list.
    sent.clear();
    copy.SendShowPet({99});
    EXPECT_EQ(sent, std::vector<std::string>{"C_PETPLAY OpType: 2"});
}

}  // namespace
