// The pet panel from its packaged template: the level-up and star tabs follow the pets above
// grade 3, the tab message switches tabs (an index past the last does nothing), the expedition
// tab clears its red state for the day, a model of the same style is not rebuilt, and the
// equip button puts the pet on and wears its item (or says why it cannot).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PetPanelFixture.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "features/pet/PadPetEvents.h"
#include "features/pet/panel/Pet_RightListControl.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "items/BagItem.h"
#include "protocol/proto/equip.pb.h"
#include "protocol/proto/pet.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "uikit/UIButton.h"
#include "uikit/UIToggle.h"

namespace {

using Tab = Pad_Pet::DevelopEnum;

bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// Counts the model viewer's spawns of a model-show row instead of spawning.
struct SpawnCounter final : hotfix::TypedReplacement<void, engine::Ref<engine::Transform>, const T_base_modelshow*> {
    std::vector<int>* styles = nullptr;
    void Invoke(void*, const engine::Ref<engine::Transform>&, const T_base_modelshow* const& row) const override {
        styles->push_back(row ? row->ID : 0);
    }
};

class PetPanel : public petpanel::PetPanelFixture {};

TEST_F(PetPanel, LevelAndStarTabsNeedAPetAboveGrade3) {
    struct Case {
        std::vector<int32_t> grades;
        bool shown;
    };
    const Case cases[] = {{{3, 2}, false}, {{3, 4}, true}, {{}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pets " << c.grades.size() << ", shown " << c.shown);
        data->PetInfos.clear();
        int32_t id = 1;
        for (int32_t g : c.grades) {
            Own(id, g >= 4 ? 2 : 1, g, 100 * id);
            ++id;
        }
        static Pad_Pet* pad = nullptr;
        if (!pad || !ui->UIParent->Find("Pad_Pet")) pad = Open();
        ASSERT_NE(pad, nullptr);
        pad->CheckThisRedPoint();
        EXPECT_TRUE(Active(pad->_childTog.at(Tab::FEED)));
        EXPECT_EQ(Active(pad->_childTog.at(Tab::UPLEVEL)), c.shown);
        EXPECT_EQ(Active(pad->_childTog.at(Tab::UPSTAR)), c.shown);
        EXPECT_TRUE(Active(pad->_childTog.at(Tab::LOFT)));
    }
}

TEST_F(PetPanel, TabMessageSwitchesAndIgnoresIndexesPastTheLast) {
    Own(1, 2, 4, 500);
    role.PetUseId = 1;
    Pad_Pet* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->TogEnum(), Tab::FEED);
    struct Step {
        int32_t index;
        Tab expected;
    };
    const Step steps[] = {{2, Tab::UPSTAR}, {5, Tab::UPSTAR}, {-1, Tab::UPSTAR}, {1, Tab::UPLEVEL}, {0, Tab::FEED}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.index);
        SendInt(uint16_t(PadPetEvents::SetToggle), s.index);
        EXPECT_EQ(pad->TogEnum(), s.expected);
        EXPECT_TRUE(pad->Toggles[size_t(s.expected)]->value());
    }
    // The list tabs select the first listed pet, the fighting one.
    ASSERT_TRUE(pad->SelectInfo);
    EXPECT_EQ(pad->SelectInfo->Id, 1);
}

TEST_F(PetPanel, ExpeditionTabClearsBothRedFlagsForTheDay) {
    Own(1, 2, 4, 500);
    Pad_Pet* pad = Open();
    ASSERT_NE(pad, nullptr);
    data->SetOnlyRed(true);
    data->LevelRed = true;
    pad->CheckThisRedPoint();
    ASSERT_TRUE(Active(pad->_redObjs.at(Tab::EXPEDITION)));
    SendInt(uint16_t(PadPetEvents::SetToggle), int32_t(Tab::EXPEDITION));
    EXPECT_EQ(pad->TogEnum(), Tab::EXPEDITION);
    EXPECT_FALSE(data->OnlyRed());
    EXPECT_FALSE(data->LevelRed);
    EXPECT_FALSE(Active(pad->_redObjs.at(Tab::EXPEDITION)));
    // Stored for the day: the flag reads as already seen.
    EXPECT_EQ(engine::Settings::GetInt(PetData::DailyRedKey(), -1), 1);
    // The side list is for the list tabs only.
    EXPECT_FALSE(pad->RightControl->gameObject()->activeSelf());
    pad->CheckThisRedPoint();
    EXPECT_FALSE(Active(pad->_redObjs.at(Tab::EXPEDITION)));
}

TEST_F(PetPanel, ModelOfTheSameStyleIsNotRebuilt) {
    Pad_Pet* pad = Open();
    ASSERT_NE(pad, nullptr);
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find("__GuiModelBag__SpawnNuiModel_Transform_T_base_modelshow_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    std::vector<int> styles;
    auto* counter = new SpawnCounter;
    counter->styles = &styles;
    ASSERT_TRUE(slot->Publish(counter));
    struct Step {
        int32_t petId;
        std::vector<int> spawned;  // all spawns so far
        int32_t lastId;
        bool viewerShown;
    };
    const Step steps[] = {
        {1, {501}, 501, true},        // style 501 built
        {2, {501}, 501, true},        // another row of style 501: kept
        {4, {501, 502}, 502, true},   // a new style
        {5, {501, 502}, 502, true},   // style without a model-show row: the viewer keeps its model
        {99, {501, 502}, 502, true},  // no order row: kept too
        {0, {501, 502}, 502, false},  // no pet: viewer hidden
        {4, {501, 502}, 502, true},   // the same style again after hiding: not rebuilt
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.petId);
        pad->SetPetModel(s.petId);
        EXPECT_EQ(styles, s.spawned);
        EXPECT_EQ(pad->_lastId, s.lastId);
        EXPECT_EQ(pad->ModelBag->gameObject()->activeSelf(), s.viewerShown);
    }
    slot->Clear();
}

TEST_F(PetPanel, EquipPutsThePetOnThenWearsItsItem) {
    static T_base_item petItem;
    petItem.ITEM_ID = 180101;
    petItem.SUB_TYPE = 1800;
    static T_base_item otherItem;
    otherItem.ITEM_ID = 100;
    otherItem.SUB_TYPE = 0;
    auto bagItem = [](int32_t bagId, int32_t petId, const T_base_item* row) {
        BagItemPtr item = std::make_shared<BagItem>();
        item->PlayerBackpackID = bagId;
        item->PetId = petId;
        item->ItemConfig = row;
        return item;
    };
    struct Case {
        const char* name;
        bool select;
        BagItemPtr item;
        bool putOn;  // C_PET_PUTON (1, pet) then C_EQUIPMENT_PUT_ON (bag id, 18, 0)
    };
    const Case cases[] = {
        {"its item in the bag", true, bagItem(301, 2, &petItem), true},
        {"another pet's item only", true, bagItem(302, 5, &petItem), false},
        {"an item without an equipment position", true, bagItem(303, 2, &otherItem), false},
        {"no pet selected", false, bagItem(304, 2, &petItem), false},
    };
    Own(1, 1, 4, 900);
    PlayerPetPtr pet = Own(2, 2, 4, 500);
    role.PetUseId = 1;
    Pad_Pet* pad = Open();
    ASSERT_NE(pad, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BagPacks::Renew();
        BagPacks::Instance().BagItemPackIndexs.Set(c.item->PlayerBackpackID, c.item);
        sent.clear();
        pad->SelectInfo = c.select ? pet : nullptr;
        tips->lastPopTip.clear();
        pad->OnClickEquip();
        const auto puts = Sent<Com::Message::C_PET_PUTON>();
        const auto wears = Sent<Com::Message::C_EQUIPMENT_PUT_ON>();
        if (c.putOn) {
            ASSERT_EQ(sent.size(), 2u);
            ASSERT_EQ(puts.size(), 1u);
            EXPECT_EQ(puts[0].type(), 1);
            EXPECT_EQ(puts[0].id(), 2);
            EXPECT_NE(dynamic_cast<Com::Message::C_PET_PUTON*>(sent[0].get()), nullptr);
            ASSERT_EQ(wears.size(), 1u);
            EXPECT_EQ(wears[0].playerbackpackid(), c.item->PlayerBackpackID);
            EXPECT_EQ(wears[0].pos(), 18);
            EXPECT_EQ(wears[0].type(), 0);
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(tips->lastPopTip, "Pet.CanNotEquipInHouse");
        }
    }
}

TEST_F(PetPanel, EquipButtonFollowsTheFightingPet) {
    PlayerPetPtr first = Own(1, 1, 4, 900);
    PlayerPetPtr second = Own(2, 2, 4, 500);
    role.PetUseId = 1;
    Pad_Pet* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->SelectInfo);
    EXPECT_EQ(pad->SelectInfo->Id, 1);
    EXPECT_FALSE(pad->EquipBtn->gameObject()->activeSelf());
    pad->SelectPet(second);
    EXPECT_TRUE(pad->EquipBtn->gameObject()->activeSelf());
    role.PetUseId = 2;
    Send(PadPetEvents::RefreshEquip);
    EXPECT_FALSE(pad->EquipBtn->gameObject()->activeSelf());
}

TEST_F(PetPanel, HelpEffectUntilTheHelpButtonOpensTheTip) {
    std::vector<std::string> spawned;
    std::vector<int> destroyed;
    PadHost::SpawnUIEffect = [&spawned](const std::string& name, engine::Ref<engine::Transform> parent, auto) {
        spawned.push_back(name);
        engine::GameObject::Create(name, parent);
        return 41;
    };
    PadHost::DestroyEffect = [&destroyed](int guid) { destroyed.push_back(guid); };
    Own(1, 2, 4, 500);
    Pad_Pet* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(spawned, (std::vector<std::string>{"ui_huan"}));
    EXPECT_EQ(pad->effectid, 41);
    // Shown again: the button already holds the effect.
    pad->ShowPad(true);
    EXPECT_EQ(spawned.size(), 1u);
    ASSERT_TRUE(tips->PetHelpTip);
    EXPECT_FALSE(tips->PetHelpTip->gameObject()->activeSelf());
    pad->OnClickHelpWar();
    EXPECT_TRUE(tips->PetHelpTip->gameObject()->activeSelf());
    EXPECT_FALSE(data->ShowUiEffect);
    EXPECT_EQ(destroyed, (std::vector<int>{41}));
    EXPECT_EQ(pad->effectid, 0);

    EXPECT_TRUE(pad->IsShow());
    // The obtained-pet display hides the model and its background, and shows them again.
    engine::Ref<engine::GameObject> viewer = pad->ModelBag->transform()->parent()->gameObject();
    for (bool show : {false, true}) {
        auto* m = MsgOneParam<bool>::Allocate(uint16_t(PadPetEvents::HideShowBg), show);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<bool>::Release(m);
        EXPECT_EQ(viewer->activeSelf(), show);
        EXPECT_EQ(pad->bg->activeSelf(), show);
    }
}

}  // namespace
