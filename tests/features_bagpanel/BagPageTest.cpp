// The bag page of the bag panel from its packaged template, with the tips layer: every bound
// path is there; the grid fills by type tab and locks the cells past the open count; a locked
// cell offers the cells up to it; the equipment column's empty slots name their slot; the tail
// slot follows the opening level and the tail level; the activation lists its cost and sends
// the activation; the panel's dots follow the tail's opening level; the sale half's kind
// buttons, quality toggles and row ticks reach its list and total.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_role_page/RolePageFixture.h"
#include "../ui_tips/TipsFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_bag_open.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_tail.h"
#include "core/data/GameConst.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/bag/BagLinks.h"
#include "features/bag/BagPacks.h"
#include "features/bag/BagPage.h"
#include "features/bag/ItemData.h"
#include "features/bag/Pad_Bag.h"
#include "features/bag/ToolOpenBox.h"
#include "features/bag/template_bag_sale_item.h"
#include "features/equip/EquipConst.h"
#include "features/partner/NewPartnerData.h"
#include "features/tail/Pad_TailData.h"
#include "features/tutorial/Pad_Tutorial.h"
#include "features/tutorial/TutorialHooks.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "platform/PlatformSdkManager.h"
#include "net/NetworkManager.h"
#include "session/GameServices.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/UIToolDialogTip.h"
#include "world/effects/audio/AudioLinks.h"
#include "world/effects/audio/AudioManager.h"
#include "hotfix/FillSlot.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "ui/CheckRedCommand.h"
#include "ui/GuiModelBag.h"
#include "ui/widgets/CheckCommandFactory.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

struct PopSpy final : hotfix::TypedReplacement<void, std::string, PopTipMsgType, TipType, int> {
    std::vector<std::string>* out = nullptr;
    void Invoke(void*, const std::string& m, const PopTipMsgType&, const TipType&, const int&) const override {
        out->push_back(m);
    }
};

constexpr const char* kItems =
    "ITEM_ID,LEVEL,TYPE,SUB_TYPE\n"
    "1001,1,1000,0\n"
    "1002,1,6000,100\n"
    "1003,1,6100,400\n"
    "1005,1,16000,0\n"
    "2001,1,16000,0\n"
    "2002,1,16000,0\n"
    "3001,1,6000,2600\n"
    "5001,1,6000,500\n"
    "5003,1,6000,500\n";

class BagPageTest : public rolepage::RolePageFixture {
protected:
    void SetUp() override {
        RolePageFixture::SetUp();
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k) + ":{0}"; });
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetActive(true);
        tips = tipsGo->GetComponent<UIToolTipManager>();
        rt.Frames(1);
        BagPacks::Renew();
        config_tables_test::Store<T_base_item>("ItemContainer", kItems);
        gameConst = std::make_unique<GameConst>();
        GameServices::GameConst = gameConst.get();
        General("bag_equip_tog_type", "6000,6100");
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            std::string c = m.GetDescriptor()->name();
            for (unsigned char b : m.SerializeAsString()) c += fmt::format(" {:02X}", b);
            sends.push_back(c);
        };
        popSlot = hotfix::ILHFieldDelegateName::Find(
            "__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate");
        ASSERT_NE(popSlot, nullptr);
        auto* spy = new PopSpy;
        spy->out = &pops;
        ASSERT_TRUE(popSlot->Publish(spy));
        bag = Bag();
        ASSERT_NE(bag, nullptr);
        page = bag->BagPage.get();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override {
        if (popSlot) popSlot->Clear();
        GameServices::GameConst = nullptr;
        gameConst.reset();
        BagPacks::Renew();
        if (tipsGo) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
        UIToolTipManager::SetInstance(nullptr);
        RolePageFixture::TearDown();
    }
    void General(const std::string& key, const std::string& value) {
        config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\n" + key + ",\"" + value + "\"\n");
        gameConst->InitialGeneralGameConst();
    }
    void Constant(int32_t value) {
        config_tables_test::Store<T_base_common_constant>("CommonConstantContainer",
                                                          "KEY,VALUE\n1819," + std::to_string(value) + "\n");
    }
    // A stack in the bag (its bag id, item, pieces).
    static void Stack(int32_t bagId, int32_t itemId, int32_t num, int32_t rank = 0) {
        BagItemPtr bi = BagItem::Create(BagItemType::Generic, itemId);
        bi->PlayerBackpackID = bagId;
        bi->Num = num;
        bi->RankIndex = rank;
        BagPacks::Instance().BagItemPackIndexs.Set(bagId, bi);
    }
    void Open(int32_t cells) {
        BagPacks::Instance().bagOpenCount(cells);
        bag->Init();
        bag->ShowPad(true, 0);
        rt.Frames(1);
    }
    Pad_TailData& Tail() { return *PadDataManager::Get<Pad_TailData>("TailData"); }
    std::string DialogText() const {
        return tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeSelf() && tips->ToolDialogTip->labTitle
                   ? tips->ToolDialogTip->labTitle->text()
                   : "<no dialog>";
    }
    static int32_t ItemOf(const engine::Ref<GuiBagItem>& cell) { return cell->bagItem() ? cell->bagItem()->ItemId : 0; }

    engine::Ref<engine::GameObject> tipsGo;
    engine::Ref<UIToolTipManager> tips;
    std::unique_ptr<GameConst> gameConst;
    std::vector<std::string> sends, pops;
    hotfix::Slot* popSlot = nullptr;
    Pad_Bag* bag = nullptr;
    BagPage* page = nullptr;
};

TEST_F(BagPageTest, EveryBoundPathOfThePageIsThere) {
    ASSERT_EQ(page->Toggles.size(), 4u);
    const char* names[] = {"AllTog", "Equip", "Material", "Other"};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(page->Toggles[i]);
        EXPECT_EQ(page->Toggles[i]->gameObject()->name(), names[i]);
        EXPECT_EQ(page->Toggles[i]->group, BagPage::kTypeGroup);
        EXPECT_EQ(page->Toggles[i]->gameObject()->GetComponentsInChildren<UILabel>(true).size(), 2u);
    }
    EXPECT_TRUE(page->ComptTitle && page->LeftEquipPage && page->LeftStoreHousePage && page->LeftSalePage &&
                page->LeftBg && page->BagitemParent && page->QualObj && page->_wrapScript);
    EXPECT_TRUE(page->StorehouseBtn && page->OpenSaleBtn && page->LeftRefreshBtn && page->RightRefreshBtn &&
                page->OnKeyTakeOutBtn && page->SaleBtn && page->AutoPutButton && page->CloseQualPanel);
    EXPECT_TRUE(page->BagLeftCountLabel && page->LeftRefreshLabel && page->RightRefreshLabel && page->RoleCombptLabel);
    EXPECT_TRUE(page->LeftEquipParent && page->BottomEquipParent && page->RightEquipParent && page->TailActivePanel &&
                page->TailMask && page->TailActiveTitle && page->TailActiveDes && page->TailActiveBtnLab1 &&
                page->TailActiveBtnLab2 && page->TailActiveLeftBtn && page->TailActiveRightBtn && page->TailMaskBtn);
    ASSERT_EQ(page->TailActiveCost.size(), 4u);
    for (auto& c : page->TailActiveCost) EXPECT_TRUE(c && c->IconSprite && c->DownName && c->HaveNum);
    EXPECT_TRUE(bag->BagRed && bag->TailRed && bag->btn_close);
    // The warehouse half and the sale half with its row template.
    EXPECT_TRUE(page->LeftTitleLabel && page->LeftCountLabel && page->emptybg && page->StoreHouseList);
    EXPECT_TRUE(page->saleParent && page->saleprice && page->iconType && page->tipsbg && page->tips_text);
    ASSERT_TRUE(page->sale_Item);
    EXPECT_FALSE(page->sale_Item->gameObject()->activeSelf());
    EXPECT_TRUE(page->sale_Item->bagItem && page->sale_Item->bagItem->IconSprite && page->sale_Item->itemname &&
                page->sale_Item->icon && page->sale_Item->price && page->sale_Item->level && page->sale_Item->checkbox);
    bag->Init();
    EXPECT_EQ(page->_leftBagItems.size(), 40u);
    // Room for six visible rows of five and two to wrap; one cell per equipment slot.
    EXPECT_EQ(page->_gbisBagItems.size(), 40u);
    ASSERT_EQ(page->_equipBagitems.size(), 15u);
    for (auto& [slot, cell] : page->_equipBagitems) EXPECT_TRUE(cell && cell->BgSprite) << slot;
    // The right column numbers upward from its last cell.
    EXPECT_EQ(page->_equipBagitems[11]->transform()->parent(), page->RightEquipParent);
    EXPECT_EQ(page->_equipBagitems[11]->transform()->GetSiblingIndex(), 4);
}

// The page builds its texts while the panel is still hidden: both labels of each type tab and
// the warehouse and sale buttons take their "character" captions all the same.
TEST_F(BagPageTest, TypeTabsAndHalfButtonsTakeTheirCaptionsWhileHidden) {
    ASSERT_FALSE(page->gameObject()->activeInHierarchy());
    bag->Init();
    const char* keys[] = {"whole", "equipment", "Material", "Other"};
    ASSERT_EQ(page->Toggles.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const auto labels = page->Toggles[i]->gameObject()->GetComponentsInChildren<UILabel>(true);
        ASSERT_EQ(labels.size(), 2u);
        for (const auto& l : labels) EXPECT_EQ(l->text(), fmt::format("character.{}:{{0}}", keys[i])) << i;
    }
    auto caption = [](const auto& btn) {
        auto l = btn ? btn->gameObject()->template GetComponentInChildren<UILabel>(true) : engine::Ref<UILabel>();
        return l ? l->text() : std::string("<no label>");
    };
    EXPECT_EQ(caption(page->StorehouseBtn), "character.Storehouse:{0}");
    EXPECT_EQ(caption(page->OpenSaleBtn), "character.Sell:{0}");
    EXPECT_EQ(caption(page->OnKeyTakeOutBtn), "character.Takeoutall:{0}");
    // The sale half: its kind tabs, its empty list's line, and the quality tabs in their colours.
    const std::pair<engine::Ref<UILabel>, const char*> sale[] = {{page->toggle_equip, "bagpage.equip:{0}"},
                                                                 {page->toggle_diamond, "bagpage.gem:{0}"},
                                                                 {page->toggle_book, "bagpage.Secret:{0}"},
                                                                 {page->toggle_other, "bagpage.others:{0}"},
                                                                 {page->empty_text, "bagpage.empty:{0}"}};
    for (const auto& [label, text] : sale) {
        ASSERT_TRUE(label) << text;
        EXPECT_EQ(label->text(), text);
    }
    const char* quals[] = {"[68FF54]common.qual2_2:{0}", "[407FDC]common.qual2_3:{0}", "[D954FF]common.qual2_4:{0}",
                           "[FFCC26]common.qual2_5:{0}", "[E74444]common.qual2_6:{0}"};
    ASSERT_EQ(page->QualTogs.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(page->QualTogs[i]->gameObject()->GetComponentInChildren<UILabel>(true)->text(), quals[i]);
}

TEST_F(BagPageTest, TheGridFillsByTypeTabAndLocksThePastTheOpenCount) {
    // Three stacks of 99 potions count three.
    for (int32_t id : {301, 302, 303}) Stack(id, 1001, 99, 5);
    Open(20);
    EXPECT_EQ(page->BagLeftCountLabel->text(), "3/20");
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_EQ(ItemOf(page->_gbisBagItems[2]), 1001);
    EXPECT_EQ(ItemOf(page->_gbisBagItems[3]), 0);
    EXPECT_FALSE(page->_gbisBagItems[19]->IsLock);
    EXPECT_TRUE(page->_gbisBagItems[20]->IsLock);
    EXPECT_TRUE(page->_gbisBagItems[39]->IsLock);

    // The equipment tab keeps the two listed types, by rank then in the store's order.
    Stack(401, 1002, 1, 1);
    Stack(402, 1005, 1, 1);
    Stack(403, 1003, 1, 1);
    bag->RefreshItems();
    EXPECT_EQ(page->BagLeftCountLabel->text(), "6/20");
    EXPECT_EQ(ItemOf(page->_gbisBagItems[0]), 1002);
    page->Toggles[1]->Set(true, true);
    EXPECT_EQ(page->_curMaterialTog, BagPage::MaterialTogEnum::EQUIP_TYPE);
    ASSERT_EQ(page->baglist.size(), 2u);
    EXPECT_EQ(ItemOf(page->_gbisBagItems[0]), 1002);
    EXPECT_EQ(ItemOf(page->_gbisBagItems[1]), 1003);
    EXPECT_EQ(ItemOf(page->_gbisBagItems[2]), 0);
    // A missing list leaves its tab empty.
    page->Toggles[3]->Set(true, true);
    EXPECT_TRUE(page->baglist.empty());
    EXPECT_EQ(ItemOf(page->_gbisBagItems[0]), 0);

    // The tidy button asks the server (Location 1) and the grid waits for its answer.
    page->OnClickRightRefresh();
    EXPECT_EQ(sends, (std::vector<std::string>{"C_TIDY_BACKPACK 08 01"}));
}

TEST_F(BagPageTest, ALockedCellOffersEveryCellUpToItAtTheTablePrice) {
    Open(20);
    auto* box = dynamic_cast<ToolOpenBox*>(tips->ToolOpenBox.get());
    ASSERT_NE(box, nullptr);
    struct Case {
        const char* name;
        bool table;
        bool opens;
        int num, leftMax, price;
    };
    const Case cases[] = {
        {"22", true, true, 3, 280, 7},
        {"64", false, true, 45, 280, BagPage::kDefaultCellPrice},
        {"19", true, false, 0, 0, 0},  // already open
        {"x", true, false, 0, 0, 0},   // named by no number
    };
    GuiBagItem& cell = *page->_gbisBagItems[30];
    for (const Case& c : cases) {
        if (c.table)
            config_tables_test::Store<T_base_bag_open>("BagOpenContainer", "CELL_INDEX,TIME,DIAMOND\n1,1,7\n2,1,9\n");
        else
            LoadConfigManager::BagOpenContainer = nullptr;
        box->gameObject()->SetActive(false);
        box->_num = box->_maxNum = box->_eachPrice = 0;
        cell.gameObject()->SetName(c.name);
        engine::LogCapture log;
        page->OnClickUnLock(cell);
        EXPECT_EQ(box->gameObject()->activeSelf(), c.opens) << c.name;
        if (!c.opens) continue;
        EXPECT_EQ(box->_num, c.num) << c.name;
        EXPECT_EQ(box->_maxNum, c.leftMax) << c.name;
        EXPECT_EQ(box->_eachPrice, c.price) << c.name;
        EXPECT_TRUE(box->_bag && !box->useYb) << c.name;
    }
}

TEST_F(BagPageTest, EmptySlotsNameTheirSlotAndThePartnerSlotFollowsThePartner) {
    Constant(60);
    Open(20);
    // No partner: slot 8 shows the partner position's background and names it on a tap.
    GuiBagItem& partner = *page->_equipBagitems[BagPage::kPartnerSlot];
    EXPECT_EQ(partner.BgSprite->spriteName(), "pos_110");
    partner.OnClickItem();
    EXPECT_EQ(DialogText(), "bagpage.noEquip_110:{0}");
    tips->ToolDialogTip->OnClickSure();
    // Slot 12 stands for position 10.
    page->_equipBagitems[12]->OnClickItem();
    EXPECT_EQ(DialogText(), "bagpage.noEquip_10:{0}");
    // A partner out shows its item on the next show.
    PadDataManager::Get<NewPartnerData>("PartnerDataTemp")->UsePartnerId = 3001;
    bag->ShowPad(true, 0);
    EXPECT_EQ(ItemOf(page->_equipBagitems[BagPage::kPartnerSlot]), 3001);
}

// A piece put on shows in its slot with the strengthen mark the item tip's rule gives it (a
// script mending that rule reaches the column too), as the wearer's own.
TEST_F(BagPageTest, APiecePutOnTakesItsStrengthenMarkFromTheTipsRule) {
    Open(20);
    constexpr const char* kStrong = "__UIToolTipBase__SetEquipBagItemStrongLevel_GuiBagItem_BagItem_Boolean_Void__Delegate";
    struct Call {
        GuiBagItem* cell;
        BagItemPtr item;
        bool mine;
    };
    std::vector<Call> calls;
    ASSERT_TRUE((hotfix::FillSlot<void(void*, GuiBagItem*, const BagItemPtr&, bool)>(
        kStrong, [&](void*, GuiBagItem* cell, const BagItemPtr& item, bool mine) {
            calls.push_back({cell, item, mine});
            if (cell) cell->SetEquipStrongerLevel(9);
        })));
    BagItemPtr eqp = BagItem::Create(BagItemType::Generic, 1002);
    eqp->PlayerBackpackID = 700;
    const int32_t pos = EquipConst::GetEquipSvrPosBySubType(100);
    auto slot = page->_equipBagitems.find(EquipConst::GetEquipPosBySvrPos(pos));
    ASSERT_NE(slot, page->_equipBagitems.end());
    page->OnPutOnEquipment(eqp, pos);
    hotfix::ClearSlot(kStrong);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].cell, slot->second.get());
    EXPECT_EQ(calls[0].item, eqp);
    EXPECT_TRUE(calls[0].mine);
    EXPECT_EQ(ItemOf(slot->second), 1002);
}

TEST_F(BagPageTest, TheTailSlotFollowsTheOpeningLevelAndTheTailLevel) {
    Constant(60);
    // The model's equipment effect hides behind the activation panel only.
    constexpr const char* kParticles = "__GuiModelBag__ShowLoadEquipParticle_Boolean_Void__Delegate";
    std::vector<std::string> particles;
    ASSERT_TRUE(bag->modelbag);
    const void* model = bag->modelbag.get();
    ASSERT_TRUE(hotfix::FillSlot<void(void*, bool)>(kParticles, [&](void* at, bool show) {
        particles.push_back(std::string(at == model ? "bag model" : "other") + (show ? " show" : " hide"));
    }));
    config_tables_test::Store<T_base_tail>("TailContainer",
                                           "TAIL_LEVEL,MODEL_ID,ITEM_COST,TAIL_ITEMID\n"
                                           "1,4001,\"2001,50000;2002,1;bad\",5001\n"
                                           "3,4003,,5003\n");
    Stack(601, 2001, 12000);
    Open(20);
    GuiBagItem& tail = *page->_equipBagitems[BagPage::kTailSlot];
    struct Case {
        int level, tailLevel;
        const char* expect;  // "pop", "panel" or "link"
    };
    for (const Case c : {Case{50, 0, "pop"}, Case{60, 0, "panel"}, Case{60, 3, "link"}}) {
        role.level = c.level;
        Tail().tailLevel = c.tailLevel;
        page->TailActivePanel->SetActive(false);
        links.clear();
        pops.clear();
        tail.OnClickItem();
        EXPECT_EQ(page->TailActivePanel->activeSelf(), std::string(c.expect) == "panel") << c.level << "/" << c.tailLevel;
        EXPECT_EQ(!links.empty() && links.back().first == "openui_tail", std::string(c.expect) == "link")
            << c.level << "/" << c.tailLevel;
        EXPECT_EQ(pops, std::string(c.expect) == "pop" ? std::vector<std::string>{"textmsg.text37:60"}
                                                       : std::vector<std::string>{})
            << c.level << "/" << c.tailLevel;
        EXPECT_EQ(particles, std::string(c.expect) == "panel" ? std::vector<std::string>{"bag model hide"}
                                                              : std::vector<std::string>{})
            << c.level << "/" << c.tailLevel;
        particles.clear();
    }
    hotfix::ClearSlot(kParticles);
    // The cost: two whole entries shown, the broken one and the spare cell hidden; 12,000 of
    // 50,000 owned reads in red.
    EXPECT_TRUE(page->TailActiveCost[0]->gameObject()->activeSelf());
    EXPECT_TRUE(page->TailActiveCost[1]->gameObject()->activeSelf());
    EXPECT_FALSE(page->TailActiveCost[2]->gameObject()->activeSelf());
    EXPECT_FALSE(page->TailActiveCost[3]->gameObject()->activeSelf());
    EXPECT_EQ(page->TailActiveCost[0]->HaveNum->text(),
              "[E74444]" + UIUtility::GetSuitBagItemNum(12000) + "/" + UIUtility::GetSuitBagItemNum(50000));
    EXPECT_EQ(page->TailActiveCost[0]->HaveNum->text().rfind("[E74444]1.2", 0), 0u);
    EXPECT_EQ(page->TailActiveCost[1]->HaveNum->text(), "[E74444]0/1");
    // The paid activation asks first, then sends CostType 1 and closes the panel.
    page->OnClickActiveLeftBtn();
    EXPECT_TRUE(sends.empty());
    EXPECT_EQ(DialogText(), "tail.activetip:{0}");
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(sends, (std::vector<std::string>{"C_TAIL_UPGRADE 08 01"}));
    EXPECT_FALSE(page->TailActivePanel->activeSelf());
    // The tail slot shows the tail item of the level from the next show on.
    bag->ShowPad(false);
    bag->ShowPad(true, 0);
    EXPECT_EQ(tail.bagItem()->ItemId, 5003);
    Tail().tailLevel = 0;
    bag->ShowPad(false);
    bag->ShowPad(true, 0);
    EXPECT_EQ(tail.bagItem() ? tail.bagItem()->ItemId : 0, 0);
}

// The activation panel's close button, bound in the template to the bag panel, closes it
// without a request: a player who does not pay is not kept in it.
TEST_F(BagPageTest, TheTailActivationPanelsCloseButtonClosesItWithoutARequest) {
    Constant(60);
    config_tables_test::Store<T_base_tail>("TailContainer", "TAIL_LEVEL,MODEL_ID,ITEM_COST,TAIL_ITEMID\n"
                                                            "1,4001,\"2001,50000\",5001\n");
    Open(20);
    role.level = 60;
    Tail().tailLevel = 0;
    page->_equipBagitems[BagPage::kTailSlot]->OnClickItem();
    ASSERT_TRUE(page->TailActivePanel->activeSelf());
    engine::Ref<engine::Transform> close = page->TailActivePanel->transformRef().Find("BtnClose");
    ASSERT_TRUE(close);
    auto button = close->gameObject()->GetComponent<UIButton>();
    ASSERT_TRUE(button);
    EventDelegate::Execute(button->onClick);
    EXPECT_FALSE(page->TailActivePanel->activeSelf());
    EXPECT_TRUE(sends.empty());
}

TEST_F(BagPageTest, ClosingAtLevel14ReportsOnlyWithTheExactTrue) {
    engine::Ref<engine::GameObject> sdkGo = engine::GameObject::Create("Sdk");
    sdkGo->AddComponent<PlatformSdkManager>();
    std::vector<std::string> reports;
    struct Spy final : hotfix::TypedReplacement<void, std::string, std::string, std::string> {
        std::vector<std::string>* out;
        void Invoke(void*, const std::string& id, const std::string& k, const std::string& v) const override {
            out->push_back(id + " " + k + " " + v);
        }
    };
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(
        "__PlatformSdkManager__InlandGameRecordPoint_String_String_String_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    auto* spy = new Spy;
    spy->out = &reports;
    ASSERT_TRUE(slot->Publish(spy));
    role.playerid = 5001;
    role.level = 14;
    for (const char* value : {"true", "True"}) {
        config_tables_test::Store<T_base_general>("generalContainer", std::string("KEY,VALUE\nOpenInlandPost,") + value + "\n");
        bag->ShowPad(true, 0);
        bag->Close();
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"5001 Level14 15"}));
    // Shown again without a tab, no page shows.
    bag->ShowPad(true);
    for (auto& page : bag->ChildPanel) EXPECT_FALSE(page->activeSelf()) << page->name();
    slot->Clear();
    engine::DestroyImmediate(engine::Ref<engine::Object>(sdkGo));
}

// Stands in for the main screen's red-dot handler.
struct MainScreen : CorvEventFrame::KrellBase {
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        auto& m = dynamic_cast<MsgTwoParam<AppType, std::function<bool()>>&>(msg);
        answers.emplace_back(m.Data(), m.DataTwo()());
    }
    std::vector<std::pair<AppType, bool>> answers;
};

TEST_F(BagPageTest, ThePanelDotsWaitForTheTailsOpeningLevelThenShowOnce) {
    struct Case {
        int constant, level;
        bool first, dots, firstAfter;
    };
    const Case cases[] = {
        {60, 59, true, false, true},   // below the opening level: hidden, the flag kept
        {60, 60, true, true, false},   // first check at the level: shown once, flag cleared
        {60, 60, false, false, false}, // then the tail's own check (nothing to do)
        {-1, 1, false, false, false},  // always open: the tail's check at any level
        {-1, 1, true, true, false},
    };
    for (const Case& c : cases) {
        Constant(c.constant);
        role.level = c.level;
        Tail().FirstCheckRed = c.first;
        bag->CheckRed();
        EXPECT_EQ(bag->BagRed->activeSelf(), c.dots) << c.constant << "/" << c.level;
        EXPECT_EQ(bag->TailRed->activeSelf(), c.dots) << c.constant << "/" << c.level;
        EXPECT_EQ(Tail().FirstCheckRed, c.firstAfter) << c.constant << "/" << c.level;
    }
    // The bag entry on the main screen asks the tail's common rule.
    MainScreen screen;
    static constexpr uint16_t kIds[] = {39205};
    CorvEventFrame::UIBase::RegistSelf(&screen, kIds);
    std::unique_ptr<CheckRedCommand> cmd = CheckCommandFactory::CreateCommand(AppType::Bag);
    EXPECT_TRUE(cmd->CheckCondition(AppType::Bag));
    EXPECT_FALSE(cmd->CheckCondition(AppType::Compose));
    cmd->Excute();
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kIds);
    ASSERT_EQ(screen.answers.size(), 1u);
    EXPECT_EQ(screen.answers[0], std::make_pair(AppType::Bag, false));
}

TEST_F(BagPageTest, AGuideStepNamingABagItemPointsAtTheCellHoldingIt) {
    InstallBagLinks();
    ASSERT_TRUE(TutorialHooks::Get().bagItemName);
    EXPECT_EQ(TutorialHooks::Get().bagItemName(1003), "");  // the panel holds no such item yet
    Stack(301, 1001, 5);
    Stack(302, 1003, 1, 1);
    Open(20);
    engine::Ref<GuiBagItem> cell;
    for (const auto& c : page->_gbisBagItems)
        if (!cell && ItemOf(c) == 1003) cell = c;
    ASSERT_TRUE(cell);
    ASSERT_NE(cell, page->_gbisBagItems[0]);  // not simply the first cell
    EXPECT_EQ(TutorialHooks::Get().bagItemName(1003), cell->gameObject()->name());
    EXPECT_EQ(TutorialHooks::Get().bagItemName(9999), "");

    // The step's path is the grid's path below the panel, completed by the cell's name.
    std::string gridPath;
    for (engine::Transform* t = page->BagitemParent.get(); t && t != bag->transform().get(); t = t->parent().get())
        gridPath = t->gameObject()->name() + "/" + gridPath;
    auto guideTemplate = engine::Template::Load(tipstest::SourceDir() / "src/features/tutorial/ui/Pad_Tutorial.json");
    ASSERT_TRUE(guideTemplate);
    engine::Ref<engine::GameObject> guideGo = guideTemplate->Instantiate();
    guideGo->SetActive(true);
    rt.Frames(1);
    auto guide = guideGo->GetComponent<Pad_Tutorial>();
    ASSERT_TRUE(guide && guide->SelectParent);
    GuildData step;
    step.GuildPanel = "Pad_Bag";
    step.objPath = gridPath;
    step.ItemId = "1003:1003";  // career 1, either sex
    guide->StartCoroutine(guide->GetArrowPos(step));
    for (int i = 0; i < 30 && !guide->SelectObj; ++i) rt.Frames(1, 0.1f);
    ASSERT_TRUE(guide->SelectObj);
    EXPECT_EQ(guide->SelectObj->name(), cell->gameObject()->name());
    EXPECT_EQ(guide->TargetTrs, cell->transform());
    engine::DestroyImmediate(engine::Ref<engine::Object>(guideGo));
}

}  // namespace

namespace {

// The sale half as its template ships: the four kind buttons, the quality panel's five toggles
// and the rows' ticks each reach the page, so every kind lists and the total follows the ticks.
TEST_F(BagPageTest, TheSaleHalfListsEveryKindAndItsTotalFollowsTheTicks) {
    config_tables_test::Store<T_base_item>("ItemContainer",
                                           "ITEM_ID,LEVEL,TYPE,SUB_TYPE,QUALITY,ENERGY,SELL_PRICE\n"
                                           "7001,20,6000,100,3,10,0\n"
                                           "7002,20,6000,100,5,40,0\n"
                                           "7101,1,12000,0,2,5,0\n"
                                           "7201,1,14000,0,4,7,0\n"
                                           "7301,1,1000,0,2,99,3\n");
    Stack(301, 7001, 1);
    Stack(302, 7002, 1);
    Stack(303, 7101, 4);
    Stack(304, 7201, 1);
    Stack(305, 7301, 2);
    Open(20);
    ASSERT_EQ(page->QualTogs.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(page->QualTogs[i]) << i;
        EXPECT_EQ(page->QualTogs[i]->gameObject()->name(), "Qual" + std::to_string(i + 2));
        EXPECT_EQ(page->QualTogs[i]->transform()->parent(), page->QualObj->transform());
    }
    ASSERT_TRUE(UICamera::TapObject(page->OpenSaleBtn->gameObject()));
    rt.Frames(1);
    ASSERT_TRUE(page->IsSaleShown());
    EXPECT_TRUE(page->emptybg && page->emptybg->transform()->parent() == page->LeftSalePage->transform());

    // The shown rows as (item, ticked), and the total.
    using Rows = std::vector<std::pair<int32_t, bool>>;
    auto rows = [this] {
        Rows out;
        for (const auto& row : page->saleItems)
            if (row && row->gameObject()->activeSelf() && row->Item())
                out.emplace_back(row->Item()->ItemId, row->isSelected());
        std::sort(out.begin(), out.end());
        return out;
    };
    auto total = [this] { return page->saleprice->text(); };
    // A tap as the player makes it: a frame runs after it, so controls it shows have started.
    auto tap = [this](const engine::Ref<engine::GameObject>& go) {
        const bool hit = UICamera::TapObject(go);
        rt.Frames(1);
        return hit;
    };
    // Equipment first, nothing ticked while no quality toggle is on.
    EXPECT_EQ(rows(), (Rows{{7001, false}, {7002, false}}));
    EXPECT_EQ(total(), "0");

    // The quality panel's toggle of quality 3 ticks the rows up to it.
    ASSERT_TRUE(tap(page->AutoPutButton->gameObject()));
    ASSERT_TRUE(page->QualObj->activeInHierarchy());
    ASSERT_TRUE(tap(page->QualTogs[1]->gameObject()));
    EXPECT_EQ(rows(), (Rows{{7001, true}, {7002, false}}));
    EXPECT_EQ(total(), "10");
    ASSERT_TRUE(tap(page->CloseQualPanel->gameObject()));
    EXPECT_FALSE(page->QualObj->activeSelf());

    // A tap on a row's tick reaches the total.
    engine::Ref<template_bag_sale_item> armour;
    for (const auto& row : page->saleItems)
        if (row && row->Item() && row->Item()->ItemId == 7002) armour = row;
    ASSERT_TRUE(armour && armour->checkbox);
    ASSERT_TRUE(tap(armour->checkbox->gameObject()));
    EXPECT_EQ(total(), "50");
    EXPECT_EQ(page->AutoPutButton->gameObject()->GetComponentInChildren<UILabel>()->text(), "bagpage.cancle:{0}");
    ASSERT_TRUE(tap(armour->checkbox->gameObject()));
    EXPECT_EQ(total(), "10");

    // Each kind button lists its kind, ticked by the same toggle (quality 3 and below).
    struct Case {
        const char* button;
        Rows listed;
        const char* total;
    };
    const Case cases[] = {
        {"Toggle_blue_diamond", {{7101, true}}, "20"},
        {"Toggle_blue_book", {{7201, false}}, "0"},
        {"Toggle_blue_other", {{7301, true}}, "6"},  // SELL_PRICE, not ENERGY
        {"Toggle_blue_equip", {{7001, true}, {7002, false}}, "10"},
    };
    for (const Case& c : cases) {
        engine::Ref<engine::Transform> button =
            page->LeftSalePage->transform()->Find(std::string("SaleTypes/") + c.button);
        ASSERT_TRUE(button) << c.button;
        ASSERT_TRUE(tap(button->gameObject())) << c.button;
        EXPECT_EQ(rows(), c.listed) << c.button;
        EXPECT_EQ(total(), c.total) << c.button;
    }
}

// The sale list as the player sees it: rows laid out by level, then by quality, both
// ascending, whatever order the bag holds the items in; a refill keeps that order.
TEST_F(BagPageTest, TheSaleListLaysItsRowsOutByLevelThenQuality) {
    config_tables_test::Store<T_base_item>("ItemContainer",
                                           "ITEM_ID,LEVEL,TYPE,SUB_TYPE,QUALITY,ENERGY,SELL_PRICE\n"
                                           "7001,30,6000,100,2,10,0\n"
                                           "7002,10,6000,100,5,10,0\n"
                                           "7003,10,6000,100,3,10,0\n"
                                           "7004,20,750,100,2,10,0\n"
                                           "7101,1,12000,0,2,5,0\n");
    Stack(301, 7001, 1);
    Stack(302, 7002, 1);
    Stack(303, 7003, 1);
    Stack(304, 7004, 1);
    Stack(305, 7101, 1);
    Open(20);
    ASSERT_TRUE(page->saleParent);
    ASSERT_TRUE(UICamera::TapObject(page->OpenSaleBtn->gameObject()));
    rt.Frames(1);
    ASSERT_TRUE(page->IsSaleShown());
    // The shown rows' items in reading order of their places (top to bottom, left to right).
    auto shown = [this] {
        std::vector<std::pair<engine::Vector3, int32_t>> at;
        for (const auto& row : page->saleItems)
            if (row && row->gameObject()->activeSelf() && row->Item())
                at.emplace_back(row->transform()->localPosition(), row->Item()->ItemId);
        std::sort(at.begin(), at.end(), [](const auto& a, const auto& b) {
            return a.first.y != b.first.y ? a.first.y > b.first.y : a.first.x < b.first.x;
        });
        std::vector<int32_t> ids;
        for (const auto& [pos, id] : at) ids.push_back(id);
        return ids;
    };
    // The rows stand in distinct places, so the order is the layout's, not a tie.
    const std::vector<int32_t> sorted{7003, 7002, 7004, 7001};
    EXPECT_EQ(shown(), sorted);
    ASSERT_GT(page->saleItems.size(), 1u);
    EXPECT_NE(page->saleItems[0]->transform()->localPosition(), page->saleItems[1]->transform()->localPosition());

    // Another kind refills the rows; back on equipment the order is laid out again.
    for (const char* button : {"Toggle_blue_diamond", "Toggle_blue_equip"}) {
        engine::Ref<engine::Transform> b = page->LeftSalePage->transform()->Find(std::string("SaleTypes/") + button);
        ASSERT_TRUE(b) << button;
        ASSERT_TRUE(UICamera::TapObject(b->gameObject())) << button;
        rt.Frames(1);
    }
    EXPECT_EQ(shown(), sorted);
}

// The warehouse lookup of the panel answers from the bag page's warehouse, and with no page
// gives none instead of failing.
TEST_F(BagPageTest, TheWarehouseLookupAnswersThroughTheBagPage) {
    Open(20);
    BagItemPtr stored = BagItem::Create(BagItemType::Generic, 1001);
    stored->PlayerBackpackID = 4401;
    ItemData::Instance().AddToWareHouse(stored);
    EXPECT_EQ(bag->GetItemInfoFromWareHouse(4401), stored);
    EXPECT_EQ(bag->GetItemInfoFromWareHouse(4402), nullptr);
    engine::Ref<BagPage> kept = bag->BagPage;
    bag->BagPage = {};
    EXPECT_EQ(bag->GetItemInfoFromWareHouse(4401), nullptr);
    bag->BagPage = kept;
    ItemData::Instance().RemoveWareHouse(stored);
}

// With the tail open, tapping the tail slot is the main screen's tail action: its own click
// sound, not the common one, and the tail panel's link.
TEST_F(BagPageTest, TheOpenTailsSlotPlaysTheMainScreensClickSound) {
    Constant(-1);
    InstallAudioLinks();
    auto audioGo = engine::GameObject::Create("GameManager");
    engine::Ref<Audio::AudioManager> audio = audioGo->AddComponent<Audio::AudioManager>();
    Open(20);
    ASSERT_EQ(Audio::AudioManager::Instance(), audio.get());
    Tail().tailLevel = 2;
    audio->aManager_Sound->_lastPlaySoundName.clear();
    links.clear();
    page->_equipBagitems[BagPage::kTailSlot]->OnClickItem();
    EXPECT_EQ(audio->aManager_Sound->_lastPlaySoundName, "onbuttonclick");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].first, "openui_tail");
    EXPECT_EQ(links[0].second, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    engine::DestroyImmediate(engine::Ref<engine::Object>(audioGo));
    PadHost::PlayUISound = {};
}

}  // namespace
