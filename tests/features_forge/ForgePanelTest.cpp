// The forging panel from its packaged template with the tips layer and a main role: every path
// the panel, its cells, the upgrade page, the chain panel and the partial pages read is bound;
// without worn pieces the cells show their slot pictures and answer with the no-equipment
// dialog; the recolour page marks slots 7 and 18; a page past the last is ignored; the worn
// sword fills slot 1 and the upgrade page; the upgrade buttons' shortage order, the gold colour
// at the exact cost, and the average upgrade with no next level; the chain rows.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_role_page/RolePageFixture.h"
#include "../ui_tips/TipsFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/RewardCell.h"
#include "config/tables/T_base_equipment_chain_pro.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_levelup_cost.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/equip/PadBuildEquipEvents.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/EquipChain.h"
#include "features/equip/forge/HuanCaiPanle.h"
#include "features/equip/forge/InlayPanle.h"
#include "engine/physics/BoxCollider.h"
#include "features/equip/forge/StrengthenPanle.h"
#include "features/equip/forge/LianHuaPanle.h"
#include "features/equip/forge/Pad_BuildEquip.h"
#include "features/equip/forge/TempEqpItem.h"
#include "features/equip/forge/UpgradePanle.h"
#include "features/equip/forge/chainItem.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "peers/gameserver/ForgeSession.h"
#include "protocol/proto/equip_refine.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

// Records each call of a patch slot (the slot's replacement runs instead of the body).
template <class... A>
struct CallSpy final : hotfix::TypedReplacement<void, A...> {
    // Points at the fixture's list and isn't owned. Invoke dereferences it unchecked, so Spy fills
    // it in before the spy is published.
    std::vector<std::string>* out = nullptr;
    // Text pushed for each call. It's set by the caller of Spy after publishing, so a call made
    // before that would be logged as a blank entry.
    std::string tag;
    void Invoke(void*, const A&...) const override { out->push_back(tag); }
};

// Logs a purchase tip as its item and the shop flag, for example "buy 1001 shop" or "buy 142110
// plain". The first flag and the callback are dropped, so the purchase's follow-up doesn't run
// from here.
struct BuyTipSpy final : hotfix::TypedReplacement<void, bool, int, bool, std::function<void()>> {
    std::vector<std::string>* out = nullptr;
    void Invoke(void*, const bool&, const int& item, const bool& shop, const std::function<void()>&) const override {
        out->push_back(fmt::format("buy {} {}", item, shop ? "shop" : "plain"));
    }
};

// Logs a pop-up message by its text alone; the message type, tip type and number are ignored, so a
// test can't tell two pops with the same text apart.
struct PopSpy final : hotfix::TypedReplacement<void, std::string, PopTipMsgType, TipType, int> {
    std::vector<std::string>* out = nullptr;
    void Invoke(void*, const std::string& m, const PopTipMsgType&, const TipType&, const int&) const override {
        out->push_back("pop " + m);
    }
};

// 1001 is the material the cost rows ask for, 1002 and 1005 are the pieces worn in slots 1 and 2,
// and 142110 is the item the buy tip offers when energy is short. Wear needs its item listed here,
// since it asserts that ItemConfig was found.
constexpr const char* kItems =
    "ITEM_ID,LEVEL,TYPE,SUB_TYPE\n"
    "1001,1,1000,0\n"
    "1002,1,6000,100\n"
    "1005,1,6000,200\n"
    "142110,1,1000,0\n";

// The row used is the one for the level being reached: a slot at level 2 pays row 3, which is 3000
// gold, 30 energy and three of item 1001. Row 3 is the last, so a slot at level 3 has no next
// level; adding a row 4 would break the test of the top level.
constexpr const char* kCosts =
    "LEVEL,COST_MONEY,COST_ENERGY,COST_ITEM\n"
    "1,1000,10,\"1001,1\"\n"
    "2,2000,20,\"1001,2\"\n"
    "3,3000,30,\"1001,3\"\n";

// Opens the real panel over a small set of tables and a role with plenty of gold and energy. Spied
// tips and sent requests go into one list, calls, in the order they happen, so a test can compare
// that list with exactly what a button should cause. Worn pieces and slot records are normally put
// in place before Open; a few tests change them afterwards to see the panel react.
class ForgePanelTest : public rolepage::RolePageFixture {
protected:
    // The tips layer has to exist before a test taps anything, because the no-equipment dialog is
    // read from the real layer; only the pop message, the buy tip and the gold tip are replaced by
    // spies.
    void SetUp() override {
        RolePageFixture::SetUp();
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
        // A fatal failure here ends SetUp and skips the test body, but gtest still runs TearDown,
        // which is why TearDown checks tipsGo before destroying it.
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetActive(true);
        tips = tipsGo->GetComponent<UIToolTipManager>();
        rt.Frames(1);
        // The bag is reached through a shared instance, so it's renewed here and again in
        // TearDown; otherwise pieces worn in one test would still be worn in the next.
        BagPacks::Renew();
        config_tables_test::Store<T_base_item>("ItemContainer", kItems);
        config_tables_test::Store<T_base_levelup_cost>("LevelUpCostContainer", kCosts);
        Properties({1, 2});
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Each request is logged as its message name followed by its serialized bytes in hex.
        // "C_BLACK_SMITH_LEVELUP 08 01 10 02" carries 1 in field 1 and 2 in field 2, while a
        // message with nothing set is logged as its bare name.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            std::string c = m.GetDescriptor()->name();
            for (unsigned char b : m.SerializeAsString()) c += fmt::format(" {:02X}", b);
            calls.push_back(c);
        };
        Spy<PopSpy>("__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate");
        Spy<BuyTipSpy>("__UIToolTipManager__ShowBuyAttrTipPad_Boolean_Int32_Boolean_Action_Void__Delegate");
        auto* gold = Spy<CallSpy<bool>>("__ToolBuyGold__Show_Boolean_Void__Delegate");
        // Spy returns null when the slot isn't found, after recording the failure, so the tag is
        // set only on a spy that exists.
        if (gold) gold->tag = "gold";
        // Both amounts cover every row of the cost table, so a test that wants a shortage has to
        // create it: by lowering the gold, setting the page's flags or holding too few items.
        role.gold = 100000;
        role.Energy = 1000;
        // Reward cells ask for owned counts through this service; pointing it at the bag makes the
        // stacks added by Stack show up in the cost cells.
        RewardCell::SetServices({.bagCount = [](int32_t id) -> int64_t { return BagPacks::Instance().GetItemCount(id); }});
    }
    // The replacements and the send hook refer to members of this fixture, so they're removed
    // before the fixture goes away. The base fixture is torn down last, after the tips layer that
    // was built on top of it.
    void TearDown() override {
        for (hotfix::Slot* s : slots) s->Clear();
        RewardCell::SetServices({});
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        BagPacks::Renew();
        if (tipsGo) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
        // The manager's instance is cleared after its object is destroyed, so the next test
        // doesn't find a pointer to the old layer.
        UIToolTipManager::SetInstance(nullptr);
        RolePageFixture::TearDown();
    }
    // Replaces the patch slot of the given name with a new spy that logs into calls, and remembers
    // the slot so TearDown can clear it. S must have an out member and fit the slot's signature.
    // An unknown name fails the test and returns null.
    template <class S>
    S* Spy(const char* name) {
        hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(name);
        EXPECT_NE(slot, nullptr) << name;
        if (!slot) return nullptr;
        auto* spy = new S;
        spy->out = &calls;
        EXPECT_TRUE(slot->Publish(spy));
        slots.push_back(slot);
        return spy;
    }
    // The sword 1002 worn (slot 1), and slot records of the given levels.
    static void Wear(int32_t itemId, int32_t bagId) {
        // The cast gives null if the item isn't equipment, and the assertion also requires its
        // table row. A failed ASSERT leaves only this helper, not the test that called it.
        auto eqp = std::dynamic_pointer_cast<EquipmentItem>(BagItem::Create(BagItemType::Equement, itemId));
        ASSERT_TRUE(eqp && eqp->ItemConfig) << itemId;
        eqp->PlayerBackpackID = bagId;
        // The key is the same bag id stored in the piece, so lookups by key and by the piece's own
        // id agree.
        BagPacks::Instance().EquipmentPackIndexs.Set(bagId, eqp);
    }
    // Puts a stack of a plain item in the bag. Opening the panel with three of item 1001 meets the
    // level 3 cost exactly, and with two leaves it one short.
    static void Stack(int32_t bagId, int32_t itemId, int32_t num) {
        BagItemPtr stack = BagItem::Create(BagItemType::Generic, itemId);
        stack->PlayerBackpackID = bagId;
        stack->Num = num;
        BagPacks::Instance().BagItemPackIndexs.Set(bagId, stack);
    }
    // Feeds the record in as the server's answer message rather than writing to the data object's
    // fields, so the test takes the same entry point as a reply. It can be called while the panel
    // is open to change a slot's level.
    static void Slot(int32_t pos, int32_t level) {
        Com::Message::S_GET_PLAYERPOS_INFO msg;
        auto* rec = msg.add_playerposinfomsglist();
        rec->set_pos(pos);
        rec->set_level(level);
        rec->set_posstate(1);
        PadDataManager::Get<Pad_BuildEquipData>("BuildEquip")->SetEquipPosData(msg);
    }
    // Pieces worn in slots 1 and 2 (their slot records at levels 2 and 1), the panel opened.
    Pad_BuildEquip* OpenWithSlotsOneAndTwoWorn() {
        // Pieces and records go in before Open, because by the time Open returns the panel has
        // already chosen its first suitable cell, here slot 1.
        Wear(1002, 401);
        Wear(1005, 402);
        Slot(1, 2);
        Slot(2, 1);
        return Open();
    }
    // Loads the panel from the packaged template, shows it and lets two frames pass. Returns null
    // after recording a failure if the build directory isn't set or the prefab isn't this panel,
    // so callers assert the result before using it.
    Pad_BuildEquip* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        // The built template is copied over the one in the test's package folder, so the test
        // reads the bindings of the packaged panel.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_BuildEquip.json",
                                   packageDir() / "UIPrefabs" / "Pad_BuildEquip.json",
                                   std::filesystem::copy_options::overwrite_existing);
        engine::LogCapture cap;
        engine::Ref<PadBase> p = ui->LoadPrefeb<PadBase>("Pad_BuildEquip");
        // An error logged while loading, such as one from a broken binding, fails the test even if
        // the panel object comes back. The check runs before ShowPad, so it covers the load alone.
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        auto* pad = dynamic_cast<Pad_BuildEquip*>(p.get());
        EXPECT_NE(pad, nullptr);
        if (!pad) return nullptr;
        pad->IsDone = true;
        pad->ShowPad(true);
        rt.Frames(2);
        // Whatever the panel requested or popped up while opening is dropped here, so a test's
        // expected list holds just what its own actions cause.
        calls.clear();
        return pad;
    }
    // Sends a one-number event and hands the message back at once, so the message mustn't be used
    // after this returns. A page change is visible as soon as Post returns; a slot selection takes
    // effect three frames later.
    static void Post(uint16_t id, int32_t value) {
        auto* m = MsgOneParam<int32_t>::Allocate(id, value);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<int32_t>::Release(m);
    }
    // Gives a null reference for a position without a cell. Callers that dereference the result
    // directly must pass one of the ten positions the panel has.
    static engine::Ref<TempEqpItem> Cell(Pad_BuildEquip& pad, int32_t pos) {
        const auto* c = pad._equipBagitems.Find(pos);
        return c ? *c : engine::Ref<TempEqpItem>();
    }
    // Checks each link down to the title label, so a missing or hidden dialog reads as a plain
    // marker text and a failed comparison shows it instead of crashing.
    std::string DialogText() const {
        return tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeSelf() && tips->ToolDialogTip->labTitle
                   ? tips->ToolDialogTip->labTitle->text()
                   : "<no dialog>";
    }

    engine::Ref<engine::GameObject> tipsGo;
    engine::Ref<UIToolTipManager> tips;
    // One ordered log shared by the three spies and the send hook; comparing it whole also catches
    // an extra call, not just a missing one.
    std::vector<std::string> calls;
    // The slots that Spy published to, kept so TearDown can clear each of them.
    std::vector<hotfix::Slot*> slots;
};

TEST_F(ForgePanelTest, EveryBoundPathOfThePanelIsThere) {
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    // These names are checked against both the toggles and the child pages, so one index selects
    // the same entry in both lists; reordering either one breaks the link between tab and page.
    const char* tabs[] = {"shengji", "qianghua", "xiangqian", "xilian", "huancai"};
    ASSERT_EQ(pad->Toggles.size(), 5u);
    ASSERT_EQ(pad->LeftReds.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(pad->Toggles[i]);
        EXPECT_EQ(pad->Toggles[i]->gameObject()->name(), tabs[i]);
        // The label is looked up by child position, so the third child of each toggle has to stay
        // the one that holds the text.
        EXPECT_TRUE(pad->Toggles[i]->transform()->GetChild(2)->gameObject()->GetComponent<UILabel>());
        EXPECT_TRUE(pad->LeftReds[i]);
        EXPECT_TRUE(pad->_redObjs.count(Pad_BuildEquip::ForgeEnum(i)));
    }
    EXPECT_TRUE(pad->LeftEquip && pad->BottomEquip && pad->RightEquip && pad->EffParent && pad->PlayerName &&
                pad->PlayerLv && pad->CheckReward && pad->PlayerMode && pad->LinkDes && pad->LinkNum &&
                pad->ButtonName && pad->CommonDesObj && pad->CommonDes && pad->RoleCombptLabel);
    ASSERT_EQ(pad->leftEqps.size(), 5u);
    ASSERT_EQ(pad->rightEqps.size(), 5u);
    // The ten cells are five on the left and five on the right; the bottom list is expected to
    // stay empty.
    EXPECT_TRUE(pad->bottomEqps.empty());
    for (const auto& cells : {pad->leftEqps, pad->rightEqps})
        for (const auto& c : cells) {
            ASSERT_TRUE(c);
            EXPECT_TRUE(c->ChildBagItem() && c->ChildBagItem()->IconSprite && c->ChildBagItem()->EquipLevel &&
                        c->ChildBagItem()->BgSprite && c->ChildBagItem()->SelectedSprite);
            EXPECT_TRUE(c->LianHuaInfoObj && c->StartSpr && c->MaskLab && c->NoOpenLab && c->AddIcon && c->MaskObj);
        }
    // The upgrade page.
    ASSERT_TRUE(pad->UpgradeClass);
    UpgradePanle& up = *pad->UpgradeClass;
    EXPECT_TRUE(up.AutoUpgrade && up.NowBagItem && up.NeedItemGrid && up.NeedGold && up.MaxDesLab && up.UpgradeBtn &&
                up.AutoUpgradeBtn && up.NeedGoldObj && up.MaxLevelTex);
    // The list sizes are asserted before the entries are used, since later checks read rows by
    // index and a short list would be read out of range.
    ASSERT_GE(up.PropertyList.size(), 3u);
    for (const Property& p : up.PropertyList)
        EXPECT_TRUE(p.Obj && p.ProIcon && p.ProName && p.ProNum && p.ProNextName && p.ProNextNum && p.Arrw);
    ASSERT_EQ(up.desText.size(), 3u);
    ASSERT_GE(up.NeedItemGrid->childCount(), 2);
    for (int i = 0; i < up.NeedItemGrid->childCount(); ++i)
        EXPECT_TRUE(up.NeedItemGrid->GetChild(i)->gameObject()->GetComponent<GuiBagItem>()) << i;
    // Every cost cell of the upgrade and strengthen pages takes a finger alike: a short item's
    // cell glows to invite the tap that opens its tip.
    ASSERT_TRUE(pad->StrengthenClass && pad->StrengthenClass->NeedItemGrid);
    for (const engine::Ref<engine::Transform>& grid : {up.NeedItemGrid, pad->StrengthenClass->NeedItemGrid}) {
        ASSERT_GE(grid->childCount(), 4);
        for (int i = 0; i < grid->childCount(); ++i) {
            engine::Ref<engine::BoxCollider> c = grid->GetChild(i)->gameObject()->GetComponent<engine::BoxCollider>();
            ASSERT_TRUE(c) << grid->parent()->name() << " cost cell " << i;
            EXPECT_EQ(c->size.x, 90) << i;
            EXPECT_EQ(c->size.y, 90) << i;
        }
    }
    // The chain panel and its row template.
    ASSERT_TRUE(pad->EquipChainClass);
    EquipChain& chain = *pad->EquipChainClass;
    // The chain panel needs its way back to the panel that opened it, so the link must point to
    // this very object.
    EXPECT_EQ(chain.Owner.get(), pad);
    EXPECT_TRUE(chain.bg && chain.ItemList && chain.TitelName && chain.TitelProIcon && chain.TitelProNum &&
                chain.Item && chain.PlayerMode());
    chainItem& row = *chain.Item;
    EXPECT_TRUE(row.equipChain && row.NameLevel && row.CurnStonLevel && row.ProName && row.Prodes && row.bg &&
                row.icon && row.icongray && row.dacheng && row.dachenggray && row.ButtonObj && row.TipsProObj);
    // The refine and recolour pages, and the strengthen and inlay page objects with the hole cells.
    ASSERT_TRUE(pad->LianHuaClass && pad->HuanCaiClass && pad->StrengthenClass && pad->InlayClass);
    EXPECT_TRUE(pad->LianHuaClass->NowBagItem && pad->LianHuaClass->FreeCountLab && pad->LianHuaClass->NeedBagItem);
    EXPECT_EQ(pad->LianHuaClass->PropertyList.size(), size_t(LianHuaPanle::kLineCount));
    EXPECT_TRUE(pad->HuanCaiClass->NowBagItem && pad->HuanCaiClass->InfoObj && pad->HuanCaiClass->BagItemsTs &&
                pad->HuanCaiClass->TempItem && pad->HuanCaiClass->NeedEquips.size() == 2);
    ASSERT_EQ(pad->ChildPanel.size(), 5u);
    // The strengthen and inlay pages sit on their page objects.
    EXPECT_EQ(pad->StrengthenClass->gameObject().get(), pad->ChildPanel[1].get());
    EXPECT_EQ(pad->InlayClass->gameObject().get(), pad->ChildPanel[2].get());
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(pad->ChildPanel[i]->name(), tabs[i]);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(pad->ChildPanel[2]->transform()->Find("Holes/" + std::to_string(i))) << i;
    // Opening asked for the slot records.
    EXPECT_EQ(pad->CurrentToggleIndex, 0);
}

TEST_F(ForgePanelTest, WithoutWornPiecesTheCellsShowTheirSlotPicturesAndTheNoEquipmentDialog) {
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_FALSE(pad->CurrnBagItem());
    // The ten equipment positions aren't consecutive: there's no position 3, for example. Each
    // empty cell names its picture after its position, so position 18 shows "pos_18".
    for (int32_t pos : {1, 2, 4, 5, 18, 11, 9, 14, 10, 7}) {
        engine::Ref<TempEqpItem> cell = Cell(*pad, pos);
        ASSERT_TRUE(cell) << pos;
        EXPECT_EQ(cell->ChildBagItem()->BgSprite->spriteName(), "pos_" + std::to_string(pos));
    }
    // Tapping an empty cell opens the dialog with the position at the end of its text key, and the
    // selection stays empty because nothing is worn.
    Cell(*pad, 4)->OnClickItem();
    EXPECT_EQ(DialogText(), "bagpage.noEquip_4");
    EXPECT_FALSE(pad->CurrnBagItem());
}

TEST_F(ForgePanelTest, TheRecolourPageMarksSlotsSevenAndEighteenAndAPagePastTheLastIsIgnored) {
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    Post(uint16_t(PadBuildEquipEvents::SetCurrentToggle), 4);
    ASSERT_EQ(pad->CurrentToggleIndex, 4);
    // Checked over every cell, so the mark must be on for 7 and 18 and off for the other eight.
    for (const auto& [pos, cell] : pad->_equipBagitems)
        EXPECT_EQ(cell->NoOpenLab->gameObject()->activeSelf(), pos == 7 || pos == 18) << pos;
    EXPECT_TRUE(pad->CommonDesObj->activeSelf());
    EXPECT_FALSE(pad->CheckReward->activeSelf());
    EXPECT_EQ(pad->CommonDes->text(), "buildequip.huancaides");

    // The pages run from 0 to 4, so 5 is the first index past the end. The index, the toggle and
    // the callback address must all stay on page 4, not just one of them.
    Post(uint16_t(PadBuildEquipEvents::SetCurrentToggle), 5);
    EXPECT_EQ(pad->CurrentToggleIndex, 4);
    EXPECT_TRUE(pad->Toggles[4]->value());
    EXPECT_EQ(pad->GetCallBackUrl(), "openui_buildequip_4");
}

// The refine page masks the slots not yet activated; another page shows the cells plain.
TEST_F(ForgePanelTest, TheRefineMasksGoWithTheRefinePage) {
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Counts the cells whose mask is visible; each one adds 1 or 0, and a missing cell or mask
    // counts as 0.
    const auto masked = [pad] {
        int n = 0;
        for (const auto& [pos, cell] : pad->_equipBagitems) n += cell && cell->MaskObj && cell->MaskObj->activeSelf();
        return n;
    };
    Post(uint16_t(PadBuildEquipEvents::SetCurrentToggle), 3);
    ASSERT_EQ(pad->CurrentToggleIndex, 3);
    // With no slot records loaded some cells must be masked; the exact number isn't fixed. Without
    // this check the later count of zero would prove nothing.
    EXPECT_GT(masked(), 0);
    Post(uint16_t(PadBuildEquipEvents::SetCurrentToggle), 0);
    ASSERT_EQ(pad->CurrentToggleIndex, 0);
    EXPECT_EQ(masked(), 0);
    // The stored mask state must be reset along with the visible mask, or a later redraw from that
    // state could bring the mask back.
    for (const auto& [pos, cell] : pad->_equipBagitems) {
        EXPECT_EQ(cell->MskState(), TempEqpItem::kNoMask) << pos;
        EXPECT_FALSE(cell->AddIcon && cell->AddIcon->activeSelf()) << pos;
    }
}

TEST_F(ForgePanelTest, TheWornSwordFillsSlotOneAndTheUpgradePageAndTheButtonAsksForItsUpgrade) {
    Wear(1002, 401);
    Stack(301, 1001, 3);
    Slot(1, 2);
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    engine::Ref<TempEqpItem> cell = Cell(*pad, 1);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->ChildBagItem()->bagItem()->ItemId, 1002);
    EXPECT_EQ(cell->ChildBagItem()->EquipLevel->text(), "2");
    EXPECT_EQ(pad->CurrnBagItem().get(), cell.get());
    UpgradePanle& up = *pad->UpgradeClass;
    // The page shows a plain copy of the worn piece: its item, not its place or its marks.
    ASSERT_TRUE(up.NowBagItem->bagItem());
    EXPECT_EQ(up.NowBagItem->bagItem()->ItemId, 1002);
    EXPECT_EQ(std::dynamic_pointer_cast<EquipmentItem>(up.NowBagItem->bagItem()), nullptr);
    // The page holds the level being reached: the record says 2, so it works with 3 and shows "2"
    // beside "3".
    EXPECT_EQ(up._lastLevel, 3);
    EXPECT_EQ(up.PropertyList[0].ProNum->text(), "2");
    EXPECT_EQ(up.PropertyList[0].ProNextNum->text(), "3");
    // The cost comes from row 3, and the role's 100000 gold covers it, hence the colour code for
    // enough.
    EXPECT_EQ(up.NeedGold->text(), "[198F4E]3000");
    // The level and score rows show their icons, drawn from the panel's own atlas.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(up.PropertyList[i].ProIcon->GetAtlasSprite()) << i << ": " << up.PropertyList[i].ProIcon->DumpDetails();

    pad->OnClickUpPosLevel();
    // Nothing is short: 100000 gold against 3000, 1000 energy against 30, and three of item 1001
    // against three. So the log holds the request and no tip.
    EXPECT_EQ(calls, std::vector<std::string>{"C_BLACK_SMITH_LEVELUP 08 01 10 02"});
}

TEST_F(ForgePanelTest, TheEnergyAndItemCostCellsShowTheirOwnedOfNeededCounts) {
    Wear(1002, 401);
    // One fewer than the three needed, so the item cell must turn to the shortage colour while the
    // energy cell keeps the other one.
    Stack(301, 1001, 2);
    Slot(1, 2);
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    UpgradePanle& up = *pad->UpgradeClass;
    ASSERT_TRUE(up.NeedItemGrid);
    ASSERT_GE(up.NeedItemGrid->childCount(), 2);
    struct Case {
        int cell;
        const char* count;
    };
    // Level 3 costs 30 energy (the role holds 1000) and 3 of item 1001 (2 held).
    for (const Case& c : {Case{0, "[198F4E]1000/30"}, Case{1, "[E74444]2/3"}}) {
        engine::Ref<GuiBagItem> cell = up.NeedItemGrid->GetChild(c.cell)->gameObject()->GetComponent<GuiBagItem>();
        ASSERT_TRUE(cell && cell->CountLabel) << c.cell;
        EXPECT_TRUE(cell->gameObject()->activeSelf()) << c.cell;
        EXPECT_EQ(cell->CountLabel->text(), c.count) << c.cell;
    }
}

TEST_F(ForgePanelTest, TheOpenersFollowUpsPickThePageAndThenTheSlotThreeFramesLater) {
    Pad_BuildEquip* pad = OpenWithSlotsOneAndTwoWorn();
    ASSERT_NE(pad, nullptr);
    // The first suitable cell of the page is slot 1.
    ASSERT_EQ(pad->CurrnBagItem().get(), Cell(*pad, 1).get());
    Post(uint16_t(PadBuildEquipEvents::SetCurrentToggle), 1);
    EXPECT_EQ(pad->CurrentToggleIndex, 1);
    // The selection waits three frames: after two the old cell is still current, and on the third
    // it changes to slot 2. That leaves the page change posted before it time to settle.
    Post(uint16_t(PadBuildEquipEvents::SelectEquip), 2);
    rt.Frames(2);
    EXPECT_EQ(pad->CurrnBagItem().get(), Cell(*pad, 1).get());
    rt.Frames(1);
    EXPECT_EQ(pad->CurrnBagItem().get(), Cell(*pad, 2).get());
    // Both cells are checked, because the old one must lose its mark when the new one gains it.
    EXPECT_TRUE(Cell(*pad, 2)->ChildBagItem()->IsSelected);
    EXPECT_FALSE(Cell(*pad, 1)->ChildBagItem()->IsSelected);
    // A position that is not one of the ten selects nothing.
    Post(uint16_t(PadBuildEquipEvents::SelectEquip), 3);
    // Four frames is longer than the three-frame delay, so an unchanged selection means the
    // request was ignored and isn't merely still waiting.
    rt.Frames(4);
    EXPECT_EQ(pad->CurrnBagItem().get(), Cell(*pad, 2).get());
}

// The item view of a worn piece fills its cell: a finger on the slot lands on it, and that is
// the cell's tap, which selects the slot.
TEST_F(ForgePanelTest, ATapOnAWornPiecesItemViewSelectsItsSlot) {
    Pad_BuildEquip* pad = OpenWithSlotsOneAndTwoWorn();
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->CurrnBagItem().get(), Cell(*pad, 1).get());
    ASSERT_TRUE(UICamera::TapObject(Cell(*pad, 2)->ChildBagItem()->gameObject()));
    // A tap selects without the three-frame delay of the posted event, so one frame is enough.
    rt.Frames(1);
    EXPECT_EQ(pad->CurrnBagItem().get(), Cell(*pad, 2).get());
    EXPECT_TRUE(Cell(*pad, 2)->ChildBagItem()->IsSelected);
}

TEST_F(ForgePanelTest, GoldEqualToTheCostIsGreenOneLessIsRed) {
    Wear(1002, 401);
    Slot(1, 2);
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    UpgradePanle& up = *pad->UpgradeClass;
    struct Case {
        int64_t gold;
        bool can;
        const char* text;
    };
    for (const Case& c : {Case{3000, true, "[198F4E]3000"}, Case{2999, false, "[E74444]3000"}}) {
        role.gold = c.gold;
        // Recomputes the flag and the label from the role's current gold, so each case runs on the
        // open page. The comparison includes equality: 3000 against 3000 is enough, 2999 isn't.
        up.RefreshGoldAndItem();
        EXPECT_EQ(up.MoneyCan, c.can) << c.gold;
        EXPECT_EQ(up.NeedGold->text(), c.text) << c.gold;
    }
}

TEST_F(ForgePanelTest, TheOneStepUpgradeShowsOnlyTheFirstShortage) {
    Wear(1002, 401);
    Slot(1, 2);
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    UpgradePanle& up = *pad->UpgradeClass;
    struct Case {
        bool money, energy;
        // The item offered for purchase when the material is short; 0 stands for no offer, in
        // which case a plain message is shown instead.
        int32_t buy;
        int32_t heldOfTheItem;  // the cost asks for 3 of item 1001
        std::string expected;
    };
    // Each row clears one more obstacle than the row before, which fixes the order of the checks:
    // gold, energy, an item that can be bought, the count held, then the request. The first row
    // lacks gold and energy, yet only the gold tip may appear.
    const Case cases[] = {
        {false, false, 1001, 0, "gold"},
        {true, false, 1001, 0, "buy 142110 plain"},
        {true, true, 1001, 0, "buy 1001 shop"},
        {true, true, 0, 0, "pop ItemNotEnough.base"},
        {true, true, 0, 3, "C_BLACK_SMITH_LEVELUP 08 01 10 02"},
    };
    for (const Case& c : cases) {
        // The stacks are cleared for each case, so the three items of the last row can't come
        // from, or leak into, another case.
        BagPacks::Instance().BagItemPackIndexs.Clear();
        if (c.heldOfTheItem > 0) Stack(301, 1001, c.heldOfTheItem);
        // The needed count is set to three per entry: with none held the message appears, with
        // three held the request goes out.
        for (const BagItemPtr& need : up.needItem) need->Num = 3;
        // The page's results are overwritten directly, so each case tests the button's order of
        // checks rather than the calculation behind the flags.
        up.MoneyCan = c.money;
        up.EnerguCan = c.energy;
        up.BuyTpid = c.buy;
        calls.clear();
        sounds = 0;
        pad->OnClickUpPosLevel();
        EXPECT_EQ(calls, std::vector<std::string>{c.expected}) << c.expected;
        // Only the sent request plays the click.
        EXPECT_EQ(sounds, c.expected.starts_with("C_") ? 1 : 0) << c.expected;
    }
}

// A task link to a slot the player does not wear selects its empty cell: the upgrade and the
// strengthen then ask for nothing (no slot 0, nothing checked against the slot shown before).
TEST_F(ForgePanelTest, AnEmptySelectedSlotUpgradesAndStrengthensNothing) {
    Wear(1002, 401);
    Slot(1, 2);
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    Post(uint16_t(PadBuildEquipEvents::SelectEquip), 2);
    rt.Frames(3);
    ASSERT_EQ(pad->CurrnBagItem().get(), Cell(*pad, 2).get());
    const BagItemPtr shown = Cell(*pad, 2)->ChildBagItem()->bagItem();
    // An empty cell may hold no item at all or an item without a table row; both count as empty
    // here.
    ASSERT_TRUE(!shown || !shown->ItemConfig) << "slot 2 holds no piece";
    // The pages still hold slot 1's affordable costs.
    pad->UpgradeClass->MoneyCan = pad->UpgradeClass->EnerguCan = true;
    // With the flags true, no purchase offer and no needed items, every shortage check passes, so
    // the empty slot is the one thing left to stop the requests.
    pad->UpgradeClass->BuyTpid = 0;
    pad->UpgradeClass->needItem.clear();
    pad->StrengthenClass->MoneyCan = true;
    pad->StrengthenClass->BuyTpid = 0;
    pad->StrengthenClass->needItem.clear();
    sounds = 0;
    pad->OnClickUpPosLevel();
    pad->OnClickAutoUpPosLevel();
    pad->OnClickStrong();
    // The streamed text is evaluated only when the check fails, that is when calls has an entry,
    // so front isn't reached on an empty list.
    EXPECT_TRUE(calls.empty()) << calls.front();
    // One click sound for each of the three buttons: they respond to the tap even though nothing
    // is sent.
    EXPECT_EQ(sounds, 3);
    // Back on the worn slot the upgrade asks for it.
    Post(uint16_t(PadBuildEquipEvents::SelectEquip), 1);
    rt.Frames(3);
    // The flags are set again after the selection, so the outcome doesn't depend on what changing
    // slots did to the page's values.
    pad->UpgradeClass->MoneyCan = pad->UpgradeClass->EnerguCan = true;
    pad->UpgradeClass->BuyTpid = 0;
    pad->UpgradeClass->needItem.clear();
    pad->OnClickUpPosLevel();
    EXPECT_EQ(calls, std::vector<std::string>{"C_BLACK_SMITH_LEVELUP 08 01 10 02"});
}

TEST_F(ForgePanelTest, TheAverageUpgradeWithNoNextLevelSendsNothingAndOpensNoTip) {
    Wear(1002, 401);
    Slot(1, 3);
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    // The record stands at level 3 and the cost table ends there, so the check finds no level to
    // move to and the click ends without a request or a tip.
    EXPECT_FALSE(pad->CheckAvgUpLevel());
    pad->OnClickAvgUpLevel();
    EXPECT_TRUE(calls.empty()) << calls.front();
    // At the top level the page shows its max-level state.
    EXPECT_TRUE(pad->UpgradeClass->MaxLevelTex->activeSelf());
    EXPECT_FALSE(pad->UpgradeClass->UpgradeBtn->activeSelf());

    // With a next level within reach it asks for the average upgrade.
    Slot(1, 2);
    // The new record is picked up with the panel still open and without a frame in between, so the
    // button reads the slot's level at the moment of the click.
    pad->OnClickAvgUpLevel();
    EXPECT_EQ(calls, std::vector<std::string>{"C_BLACKSMITH_AVG_LEVELUP"});
}

TEST_F(ForgePanelTest, AChainRowReadsItsAttributesAndCountsOnlyWhenReached) {
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    T_base_equipment_chain_pro row;
    row.TYPE = 3;
    row.LEVEL = 1;
    row.MIN_LEVEL = 0;
    row.PRO = "1,10;2,20";
    chainItem& item = *pad->EquipChainClass->Item;
    // The attribute text is split at semicolons into pairs of id and value. The joined names
    // "P1\nP2" are followed directly by the joined values "+10\n+20", which is why "+10" stands
    // right after "P2".
    item.SetData(3, &row, 1);
    // Two pairs: the names, then the values, each on its own line; the last pair's value counts.
    EXPECT_EQ(item.ProName->text(), "P1\nP2+10\n+20");
    EXPECT_EQ(item.PropertyNum(), 20);
    // A total gem level equal to the threshold reaches the row.
    EXPECT_TRUE(item.PropertyIsOpen());
    EXPECT_EQ(item.CurnStonLevel->text(), "buildequip.linkopen");
    row.MIN_LEVEL = 1;
    // The row is passed in again after its threshold changes so that the cell redraws. With a
    // total of 0 against 1 it isn't reached, and it shows its progress as "0/1".
    item.SetData(3, &row, 1);
    EXPECT_FALSE(item.PropertyIsOpen());
    EXPECT_EQ(item.CurnStonLevel->text(), "0/1");
    EXPECT_TRUE(item.icongray->gameObject()->activeSelf());
}

TEST_F(ForgePanelTest, TheChainPanelListsTheLevelsOfItsKindAndHidesTheRest) {
    // Page 0 lists the rows of TYPE 1 and page 2 those of TYPE 3, so the type is the page index
    // plus one. The three TYPE 1 rows have thresholds above 0 and the TYPE 3 row has 0, which
    // makes the first chain unreached and the other reached.
    config_tables_test::Store<T_base_equipment_chain_pro>("ChainContainer",
                                                          "TYPE,LEVEL,MIN_LEVEL,MAX_LEVEL,PRO\n"
                                                          "1,1,5,9,\"1,200\"\n"
                                                          "1,2,10,14,\"1,400\"\n"
                                                          "1,3,15,19,\"1,600\"\n"
                                                          "3,1,0,0,\"2,30\"\n");
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    EquipChain& chain = *pad->EquipChainClass;
    // Counts visible rows rather than children, because rows left over from a longer list stay in
    // the tree, hidden.
    auto shown = [&chain] {
        int n = 0;
        for (int i = 0; i < chain.ItemList->childCount(); ++i) n += chain.ItemList->GetChild(i)->gameObject()->activeSelf();
        return n;
    };
    // The upgrade chain: three levels, none reached (no worn piece), no model.
    chain.ShowPanel(0);
    EXPECT_TRUE(chain.gameObject()->activeSelf());
    EXPECT_EQ(shown(), 3);
    // Each row draws its background, chain picture (and its grey one) and reached mark.
    for (int i = 0; i < chain.ItemList->childCount(); ++i) {
        engine::Ref<chainItem> row = chain.ItemList->GetChild(i)->GetComponent<chainItem>();
        ASSERT_TRUE(row) << i;
        if (!row->gameObject()->activeSelf()) continue;
        for (const engine::Ref<UISprite>& sp : {row->bg, row->icon, row->icongray, row->dacheng})
            EXPECT_TRUE(sp && sp->GetAtlasSprite()) << i << ": " << (sp ? sp->DumpDetails() : "no sprite");
    }
    // None of the bonuses 200, 400 and 600 may count, since listing a level isn't the same as
    // reaching it.
    EXPECT_EQ(chain.AllProNum, 0);
    EXPECT_EQ(chain.TitelName->text(), "buildequip.chaintype_1");
    EXPECT_EQ(chain.bg->height(), EquipChain::kPlainBgHeight);
    EXPECT_FALSE(chain.PlayerMode()->gameObject()->activeSelf());
    // The gem chain after it: one level, reached at a total of 0, its bonus counted; the extra
    // rows hidden.
    chain.ShowPanel(2);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(chain.AllProNum, 30);
    // A kind the table lacks gives an empty list.
    chain.ShowPanel(6);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(chain.AllProNum, 0);
    chain.OnClickClose();
    EXPECT_FALSE(chain.gameObject()->activeSelf());
}

// Works on the test server's own gem text, without the panel or the fixture, so an error in the
// session's answers shows up here and not as a panel failure.
TEST(ForgeSessionGems, TheAnswersEditTheHoleTheyName) {
    using peers::ForgeSession;
    struct Case {
        std::string got, want;
    };
    // Holes are separated by semicolons and numbered from 0, each with three values. SetGem
    // replaces the whole entry, so "1001,2,0" set to 0 also loses its 2. UpGem raises the first
    // value by one and keeps the second, but leaves an empty hole alone. UpExtraction raises the
    // second value. A negative hole index changes nothing.
    const Case cases[] = {
        {ForgeSession::SetGem("0,0,0;0,0,0", 1, 1005), "0,0,0;1005,0,0"},
        {ForgeSession::SetGem("1001,2,0", 0, 0), "0,0,0"},
        {ForgeSession::SetGem("", 1, 1006), "0,0,0;1006,0,0"},
        {ForgeSession::UpGem("1005,1,0;0,0,0", 0), "1006,1,0;0,0,0"},
        {ForgeSession::UpGem("0,0,0", 0), "0,0,0"},
        {ForgeSession::UpExtraction("1005,1,0", 0), "1005,2,0"},
        {ForgeSession::SetGem("1005,0,0", -1, 7), "1005,0,0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
