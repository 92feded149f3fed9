// The item-use dialog on the tips layer: the counts it offers, the daily limit, the limited
// direct-use item, gift packets with a choice, key packets, the price question and sales.
#include <gtest/gtest.h>

#include "common/ExtensionMethods.h"
#include "engine/io/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "uikit/UILabel.h"
#include "features/bag/ToolUseItem.h"
#include "features_bagtips/BagTipsFixture.h"
#include "hotfix/FillSlot.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/bag.pb.h"
#include "ui/GUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "uikit/UIGrid.h"

namespace {

constexpr int32_t kPotion = 1001, kBloodPool = 9101, kDirectBloodPool = 9103, kDaily = 6001, kLimited = 112222,
                  kChoice = 4001, kKeyed = 4002, kKey = 4100, kPriced = 4003, kArmour = 6100, kCosted = 4005;

class UseDialog : public bagtips_test::BagTips {
protected:
    void SetUp() override {
        BagTips::SetUp();
        Items(kItemColumns,
              "1001,小还丹,1,0,2,2,1000,0,1,0,0,0,0,0,0,0,0,,0\n"
              "1002,大还丹,1,0,2,2,1000,0,2,0,0,0,0,0,0,0,0,,0\n"
              "9101,血池丹,1,0,2,2,1000,9000,1,300000,0,0,0,0,1,0,0,,0\n"
              "9103,大血池丹,1,0,2,2,1000,9000,1,300000,0,0,0,0,1,0,0,,1\n"
              "6001,每日礼,1,0,2,2,1000,0,1,0,0,5,1,13,1,0,0,,0\n"
              "112222,地宫令,1,0,2,2,1000,0,1,0,0,0,0,0,0,0,0,,1\n"
              "4001,自选礼包,1,0,2,2,4000,0,3,501,0,0,0,0,0,0,0,,0\n"
              "4004,小自选礼包,1,0,2,2,4000,0,3,504,0,0,0,0,0,0,0,,0\n"
              "4002,钥匙礼包,1,0,2,2,4000,4012,3,502,0,0,0,0,0,0,0,,0\n"
              "4100,钥匙,1,0,2,2,1000,0,2,0,0,0,0,0,0,0,0,,0\n"
              "4003,钻石礼包,1,0,2,2,4000,0,3,503,0,0,0,0,0,0,0,,0\n"
              "4005,秘银礼包,1,0,2,2,4000,0,3,505,0,0,0,0,0,0,0,,0\n"
              "6100,战甲,30,0,2,2,6000,0,5,0,0,0,0,0,0,0,0,,0\n");
        Packages("501,\"1,1002,5;1,1001,2;1,1002,1\",,3,0,0,\n"
                 "502,\"1,1001,1\",,1,0,0,\"4100,2\"\n"
                 "503,\"1,1001,1\",,1,0,20,\n"
                 "504,\"1,1002,5;1,1001,2\",,3,0,0,\n"
                 "505,\"1,1001,1\",,1,0,0,\"4100,3\"\n");
        dialog = &Tip<ToolUseItem>("ToolUseItems");
    }
    int32_t Count() const { return dialog->UseItemCount ? ExtensionMethods::ToInt(dialog->UseItemCount->text()) : -1; }
    void Open(const BagItemPtr& item, UseItemType type = UseItemType::None) { tips->ShowToolUseItem(item, type); }

    ToolUseItem* dialog = nullptr;
};

// Every panel's count label opens the number keypad on a finger's tap: each carries a collider
// over the label that the tap reaches (the sale road taps one through the touch screen).
TEST_F(UseDialog, EveryPanelsCountTakesAFingerForTheKeypad) {
    ASSERT_EQ(dialog->UseItemData.size(), 5u);
    for (const UseItemInfo& panel : dialog->UseItemData) {
        ASSERT_TRUE(panel.Master && panel.Input);
        SCOPED_TRACE(panel.Master->name());
        engine::Ref<engine::BoxCollider> collider = panel.Input->gameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(collider) << "a tap on the count reaches nothing";
        EXPECT_GE(collider->size.x, float(panel.Input->width()));
        EXPECT_GE(collider->size.y, float(panel.Input->height()));
    }
}

TEST_F(UseDialog, CountsFollowTheBloodPoolAndTheDailyUses) {
    BagPacks& s = Store();
    role.BloodPool = 29000000;
    Open(Put(s.BagItemPackIndexs, 301, kBloodPool, 10));
    EXPECT_EQ(dialog->useType, UseItemType::Default);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(dialog->GetMax(), 3);

    // Five a day, three used: two left of a stack of ten; a VIP below 13 sees the VIP line.
    google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg> used;
    auto* e = used.Add();
    e->set_key(kDaily);
    e->set_value(3);
    const BagItemPtr daily = Put(s.BagItemPackIndexs, 302, kDaily, 10);
    s.UpdateItemUseNum(used);
    role.viplvl = 2;
    Open(daily);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(dialog->vipLimitTips->text(), "ToopTip.LimitUseTips");
    dialog->OnClickAddUseItem();
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(tips->lastPopTip, "ToopTip.HasUseMax");
    dialog->OnOprationBtnClick();
    EXPECT_EQ(Uses(), (std::vector<std::pair<int32_t, int32_t>>{{302, 2}}));
    EXPECT_FALSE(Shown("ToolUseItems"));

    // A use type the dialog cannot show is shown as an ordinary use.
    Open(Put(s.BagItemPackIndexs, 303, kPotion, 4), UseItemType::LinkItem);
    EXPECT_EQ(dialog->useType, UseItemType::Default);
    EXPECT_EQ(Count(), 4);
}

// A use the bag asks about first (one more blood-pool item would overflow the pool) keeps its
// question open: the dialog's tips close before the use, not after it.
TEST_F(UseDialog, TheBloodPoolQuestionOfAUseStaysOpenAndItsConfirmationUsesOne) {
    BagPacks& s = Store();
    role.BloodPool = 29900000;
    struct Case {
        const char* what;
        int32_t item;
        const char* typed;  // a count typed into the dialog (none: the item is used at once)
    };
    for (const Case& c : {Case{"direct use", kDirectBloodPool, nullptr}, Case{"typed count", kBloodPool, "2"}}) {
        sent.clear();
        tips->SetToolTipsHide();
        s.BagItemPackIndexs.Clear();
        Open(Put(s.BagItemPackIndexs, 301, c.item, 3));
        if (c.typed) {
            ASSERT_EQ(dialog->useType, UseItemType::Default) << c.what;
            dialog->UseItemCount->SetText(c.typed);
            dialog->OnChangeInputNum();
            dialog->OnOprationBtnClick();
        } else {
            EXPECT_EQ(dialog->useType, UseItemType::AutoUse) << c.what;
        }
        EXPECT_TRUE(sent.empty()) << c.what;
        ASSERT_TRUE(DialogShown()) << c.what;
        EXPECT_EQ(DialogTitle(), "bloodpool.tip") << c.what;
        Confirm();
        EXPECT_EQ(Uses(), (std::vector<std::pair<int32_t, int32_t>>{{301, 1}})) << c.what;
    }
}

TEST_F(UseDialog, TheLimitedDirectUseItemCountsVipThirteenAsOneMore) {
    BagPacks& s = Store();
    role.DigongBossKillLimitNum = 3;
    for (int vip : {12, 13}) {
        sent.clear();
        role.viplvl = vip;
        Open(Put(s.BagItemPackIndexs, 301, kLimited, 2));
        EXPECT_EQ(dialog->useType, UseItemType::AutoUse);
        EXPECT_EQ(Uses().size(), vip == 13 ? 1u : 0u) << vip;
        if (vip == 12) EXPECT_EQ(tips->lastPopTip, "tooltip.digongtimesmax");
    }
}

TEST_F(UseDialog, AChoicePacketReusesItsCellsAndSendsTheChosenIndex) {
    BagPacks& s = Store();
    Open(Put(s.BagItemPackIndexs, 301, kChoice, 3));
    ASSERT_EQ(dialog->useType, UseItemType::SelectPacket);
    ASSERT_TRUE(Shown("ToolUseItems/SelectPanel"));
    auto grid = dialog->SelectPacketGrid->transform();
    ASSERT_EQ(grid->childCount(), 3);
    // Three packets: five per packet shows fifteen; one shows five again.
    EXPECT_EQ(dialog->TempSelectList[0]->bagItem()->Num, 5);
    dialog->OnClickAddUseItem();
    dialog->OnClickAddUseItem();
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(dialog->TempSelectList[0]->bagItem()->Num, 15);
    dialog->OnClickMinuseUseItem();
    dialog->OnClickMinuseUseItem();
    EXPECT_EQ(dialog->TempSelectList[0]->bagItem()->Num, 5);
    // Sending without a choice is refused.
    dialog->OnClickSendSelectPacket();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(tips->lastPopTip, "ToopTip.SelectPacketSprite");
    dialog->OnPacketItemSelect(*dialog->TempSelectList[2]);
    dialog->OnClickSendSelectPacket();
    const auto uses = SentOf<Com::Message::C_USE_BACKPACK_ITEM>();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].index(), 2);
    EXPECT_EQ(uses[0].num(), 1);
    EXPECT_EQ(uses[0].playerbackpackid(), 301);

    // A packet of two records shows two of the three cells.
    Open(Put(s.BagItemPackIndexs, 302, 4004, 1));
    EXPECT_EQ(grid->childCount(), 3);
    EXPECT_TRUE(grid->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(grid->GetChild(2)->gameObject()->activeSelf());
}

// A packet with a cost item shows the cost line; the next item without a packet row shows none,
// so its dialog neither reads the packet's cost nor opens the cost item's tip.
TEST_F(UseDialog, TheConsumeLineIsThePacketsOnly) {
    BagPacks& s = Store();
    Put(s.BagItemPackIndexs, 400, kKey, 7);
    Open(Put(s.BagItemPackIndexs, 301, kCosted, 2));
    ASSERT_TRUE(dialog->ConsumeItem);
    EXPECT_TRUE(dialog->ConsumeItem->gameObject()->activeSelf());
    EXPECT_NE(dialog->ConsumeItem->text().find("*6"), std::string::npos) << dialog->ConsumeItem->text();
    EXPECT_EQ(dialog->consumeItemID, kKey);

    tips->SetToolTipsHide();
    Open(Put(s.BagItemPackIndexs, 302, kPotion, 4));
    ASSERT_EQ(dialog->useType, UseItemType::Default);
    EXPECT_FALSE(dialog->ConsumeItem->gameObject()->activeSelf());
    dialog->UseItemCount->SetText("3");
    dialog->OnChangeInputNum();
    EXPECT_FALSE(dialog->ConsumeItem->gameObject()->activeSelf()) << "a count change refreshes no line";
}

TEST_F(UseDialog, KeyPacketsOpenOnlyWholePackets) {
    BagPacks& s = Store();
    struct Case {
        int32_t keys;
        int32_t openable;
    };
    for (const Case& c : {Case{5, 2}, Case{4, 2}, Case{1, 0}, Case{0, 0}}) {
        sent.clear();
        s.BagItemPackIndexs.Clear();
        if (c.keys) Put(s.BagItemPackIndexs, 400, kKey, c.keys);
        Open(Put(s.BagItemPackIndexs, 301, kKeyed, 10));
        ASSERT_EQ(dialog->useType, UseItemType::NeedKeyPacket);
        EXPECT_EQ(dialog->PacketKeyID, kKey);
        // The key cell takes a finger for its tip.
        ASSERT_TRUE(dialog->NeedKeyItem);
        engine::Ref<engine::BoxCollider> key = dialog->NeedKeyItem->gameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(key) << "a tap on the key reaches nothing";
        EXPECT_GE(key->size.x, 60.0f);
        EXPECT_EQ(Count(), c.openable) << c.keys;
        dialog->OnOprationBtnClick();
        if (c.openable == 0) {
            EXPECT_EQ(tips->lastPopTip, "ToopTip.NoPacketKey") << c.keys;
            EXPECT_TRUE(Uses().empty());
        } else {
            EXPECT_EQ(Uses(), (std::vector<std::pair<int32_t, int32_t>>{{301, c.openable}})) << c.keys;
        }
    }
    // No keys per packet opens none (never a division by zero).
    dialog->PacketKeyNeedNum = 0;
    Packages("502,\"1,1001,1\",,1,0,0,\"4100,0\"\n");
    s.BagItemPackIndexs.Clear();
    Put(s.BagItemPackIndexs, 400, kKey, 9);
    Open(Put(s.BagItemPackIndexs, 301, kKeyed, 10));
    EXPECT_EQ(Count(), 0);
}

TEST_F(UseDialog, ThePriceQuestionShowsTheDialogAgainWhenConfirmed) {
    BagPacks& s = Store();
    Open(Put(s.BagItemPackIndexs, 301, kPriced, 4));
    EXPECT_FALSE(Shown("ToolUseItems"));
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogTitle(), "tooltip.buyopen");
    Confirm();
    EXPECT_TRUE(Shown("ToolUseItems"));
    EXPECT_EQ(dialog->useType, UseItemType::RandomPacket);
    EXPECT_EQ(Count(), 4);
    EXPECT_TRUE(sent.empty());
}

// Shown again over the open bag after the price question, the dialog hides the bag model's
// equipment effect as every show of it does; closed, the effect shows again.
TEST_F(UseDialog, TheDialogShownAgainAfterThePriceQuestionHidesTheBagModelsEffect) {
    constexpr const char* kParticles = "__GuiModelBag__ShowLoadEquipParticle_Boolean_Void__Delegate";
    auto root = engine::GameObject::Create("UIRoot");
    auto gui = root->AddComponent<GUIManager>();
    auto bagGo = engine::GameObject::Create("Pad_Bag");
    gui->pad_Bag = bagGo->AddComponent<PadBase>();
    auto modelGo = engine::GameObject::Create("BagModel");
    modelGo->AddComponent<GuiModelBag>();
    std::vector<std::string> told;
    ASSERT_TRUE(hotfix::FillSlot<void(void*, bool)>(kParticles, [&](void* at, bool show) {
        told.push_back(std::string(at ? "a model" : "no model") + (show ? " show" : " hide"));
    }));
    BagPacks& s = Store();
    Open(Put(s.BagItemPackIndexs, 301, kPriced, 4));
    ASSERT_TRUE(DialogShown());
    told.clear();
    Confirm();
    EXPECT_TRUE(Shown("ToolUseItems"));
    EXPECT_EQ(told, std::vector<std::string>{"a model hide"});
    told.clear();
    dialog->Show(nullptr, false, UseItemType::None);
    EXPECT_EQ(told, std::vector<std::string>{"a model show"});
    hotfix::ClearSlot(kParticles);
    for (auto* go : {&modelGo, &bagGo, &root}) engine::DestroyImmediate(engine::Ref<engine::Object>(*go));
}

TEST_F(UseDialog, ValuableItemsMatchWholeEntriesOfTheNoWarningList) {
    BagItemPtr armour = BagItem::Create(BagItemType::Generic, kArmour);
    armour->ItemId = kArmour;
    armour->ItemConfig = LoadConfigManager::GetItemBaseConfig("6100");
    struct Case {
        const char* list;
        bool valuable;
    };
    for (const Case& c : {Case{"", true}, Case{"61000,9", true}, Case{"5,6100", false}, Case{"161001", true}}) {
        config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                                              std::string("KEY,VALUE,DESC\n77,\"") + c.list + "\",\n");
        EXPECT_EQ(ToolUseItem::IsValuable(*armour), c.valuable) << c.list;
    }
    // The sale half of the dialog asks the two-button question for a valuable item.
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n77,1,\n");
    BagPacks& s = Store();
    Open(Put(s.BagItemPackIndexs, 301, kArmour, 1), UseItemType::Sale);
    dialog->OnOprationBtnClick();
    EXPECT_EQ(DialogTitle(), "bagpage.tips_0");

    // Its first button follows link row 561 by id (not a text no keyword matches) and sells nothing.
    auto saved = PadHost::Linkfun;
    std::vector<std::string> texts;
    std::vector<std::pair<int, PadConst::OpenUiType>> ids;
    PadHost::Linkfun.Set(
        [&texts](const std::string& link, PadLinkHook::Action, PadConst::OpenUiType) {
            texts.push_back(link);
            return true;
        },
        [&ids](int id, PadLinkHook::Action, PadConst::OpenUiType type) {
            ids.emplace_back(id, type);
            return true;
        });
    Confirm();
    PadHost::Linkfun = saved;
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(ids, (std::vector<std::pair<int, PadConst::OpenUiType>>{{561, PadConst::OpenUiType::OPENTYPE_DEFAULT}}));
    EXPECT_TRUE(SentOf<Com::Message::C_SELL_BACKPACK_ITEM>().empty());
}

}  // namespace

namespace {

// The title line names the item; off a phone it also gives the item's id.
TEST_F(UseDialog, TheTitleLineGivesTheItemIdOffAPhone) {
    BagPacks& s = Store();
    const BagItemPtr potion = Put(s.BagItemPackIndexs, 301, kPotion, 4);
    for (const bool mobile : {true, false}) {
        engine::Device::Facts().isMobile = mobile;
        Open(potion);
        ASSERT_TRUE(dialog->TitleNameLabel);
        const std::string title = dialog->TitleNameLabel->text();
        EXPECT_EQ(title.find("id:"), mobile ? std::string::npos : title.size() - 7) << title;
        if (!mobile) EXPECT_EQ(title.substr(title.size() - 7), "id:1001");
    }
    engine::Device::Facts().isMobile = true;
}

// A card item opens the card panel as the main screen's card entry does: from the head menu.
TEST_F(UseDialog, ACardItemOpensTheCardPanelAsTheMainScreensEntry) {
    Items(kItemColumns, "22001,卡牌·青龙,1,0,2,2,22000,22000,3,0,0,0,0,0,0,0,0,,0\n");
    auto saved = PadHost::Linkfun;
    std::vector<std::pair<std::string, PadConst::OpenUiType>> texts;
    PadHost::Linkfun.Set(
        [&texts](const std::string& link, PadLinkHook::Action, PadConst::OpenUiType type) {
            texts.emplace_back(link, type);
            return true;
        },
        [](int, PadLinkHook::Action, PadConst::OpenUiType) { return true; });
    Open(Put(Store().BagItemPackIndexs, 305, 22001, 1));
    PadHost::Linkfun = saved;
    EXPECT_EQ(texts, (std::vector<std::pair<std::string, PadConst::OpenUiType>>{
                         {"openui_card", PadConst::OpenUiType::OPENTYPE_HEADMENU}}));
}

}  // namespace
