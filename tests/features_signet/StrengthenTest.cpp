// The signet strengthen page and the signet attributes tip from the holy-suit panel's template:
// their bound paths, the level, cost, bar and last-level state of the selected slot, the two
// strengthen requests, the list order with signets at their last level after the others, the
// page following its slot when the order moves it, and the five blocks of the tip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../features_bag/BagFixture.h"
#include "common/FrameTimerHeap.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_strong_cost.h"
#include "config/tables/T_base_strong_pro.h"
#include "config/tables/T_base_suit.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/template/Template.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/TempProArr.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/holysuit/panel/SzStrengTempEqpItem.h"
#include "features/holysuit/panel/signet/AllProTip.h"
#include "features/holysuit/panel/signet/FuYinStrengthen.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"

namespace {

using config_tables_test::Store;

// Signets: 8001 weapon (slot 120, type 2), 8002 head (slot 121, type 3), 8004 shield (slot 123,
// type 2), 8005 leg guard (slot 124) of suit 40; 150001 the ShengYuan icon; 6001 a holy soul.
constexpr const char* kItems =
    "ITEM_ID,NAME,TYPE,SUB_TYPE,QUALITY,PRO,SUIT_ID\n"
    "8001,w,11000,11001,4,\"5,100|6,30\",0\n"
    "8002,h,11000,11002,5,\"5,100\",0\n"
    "8004,s,11000,11004,6,\"9,7|9,3;6,5\",0\n"
    "8005,l,11000,11005,6,,40\n"
    "150001,ShengYuan,1000,0,1,,0\n"
    "6001,soul,13000,0,4,\"7,10\",0\n";
// 5 and 6 plain, 3 a rate, 7 plain; 9 has no row.
constexpr const char* kProps =
    "TYPE,NAME,BATTLE_RATE,IS_RATE,ICON\n"
    "3,c,1,1,pro_3\n"
    "5,a,1,0,pro_5\n"
    "6,d,1,0,pro_6\n"
    "7,h,1,0,pro_7\n";

// Common ground of the page and tip fixtures. It builds the whole holy-suit panel once per test,
// and each derived SetUp then lifts the one part it needs out of it with Take. Wear, Slot and the
// data and forge pointers write the model directly, with no server message, so the part shows a
// change only after a call that makes it read the model again.
class SignetFixture : public bagtest::BagFixture {
protected:
    void SetUp() override {
        BagFixture::SetUp();
        // Pad data is reached through static calls and can outlive a test, so it is dropped here
        // and again in TearDown. The data and forge pointers fetched further down belong to this
        // test's round.
        PadDataManager::DisposAll();
        Tavik::Util::FrameTimerHeap::Reset();
        PadHost::PlayUISound = [this] { ++sounds; };
        Store<T_base_item>("ItemContainer", kItems);
        Store<T_base_fighter_property>("FighterPropertyContainer", kProps);
        Store<T_base_general>("generalContainer", "KEY,VALUE\nfuyinShengyuanIcon,150001\n");
        // Types 2 and 3 have ten levels each; level L costs 50 and needs 100 + L experience.
        std::string cost = "STRONG_ID,STRONG_LEVEL,COST_MONEY,STRONG_EXP,TYPE\n";
        // Writes twenty rows. The id is type * 100 + level, so the types cannot collide: type 2
        // gets 201 to 210 and type 3 gets 301 to 310. Level 10 of type 2 becomes
        // "210,10,50,110,2", the source of the 110 in the progress checks.
        for (int type : {2, 3})
            for (int lv = 1; lv <= 10; ++lv)
                cost += std::to_string(type * 100 + lv) + "," + std::to_string(lv) + ",50," +
                        std::to_string(100 + lv) + "," + std::to_string(type) + "\n";
        Store<T_base_strong_cost>("StrongCostContainer", cost);
        tpl = engine::Template::Load(tipstest::SourceDir() / "src/features/holysuit/panel/ui/Pad_ShengZhuang.json");
        ASSERT_TRUE(tpl);
        engine::LogCapture cap;
        panel = tpl->Instantiate();
        ASSERT_TRUE(panel);
        // An error logged while the template is instantiated fails the test even though a panel
        // came out. The capture ends with SetUp, so errors logged later by a test do not count
        // here.
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
        forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
        ASSERT_TRUE(data && forge);
    }
    void TearDown() override {
        // Take cuts its node loose from the panel, so destroying the panel no longer reaches the
        // page or the tip, and each must be destroyed by itself. A ref that was never filled is
        // skipped, which also covers a SetUp that stopped early.
        for (auto* go : {&strengthenGo, &tipGo, &panel})
            if (*go) engine::DestroyImmediate(engine::Ref<engine::Object>(*go));
        Tavik::Util::FrameTimerHeap::Reset();
        // The callback holds this fixture's this pointer and would dangle once the test object is
        // gone.
        PadHost::PlayUISound = nullptr;
        PadDataManager::DisposAll();
        BagFixture::TearDown();
    }
    // A node out of the (inactive) panel, active on its own so that it wakes.
    engine::Ref<engine::GameObject> Take(std::string_view path) {
        // The path is relative to the panel root. A wrong path records a failure and gives an
        // empty ref instead of stopping the test, so callers test the result before asking for a
        // component.
        auto tr = panel->transform()->Find(path);
        EXPECT_TRUE(tr) << path;
        if (!tr) return {};
        engine::Ref<engine::GameObject> go = tr->gameObject();
        // The node has to leave its parent before it is activated: under the inactive panel its
        // own active flag would not make it active in the hierarchy, and it would not wake.
        go->transform()->SetParent({}, false);
        go->SetActive(true);
        return go;
    }
    // The bag id is both the item's own id and its key among the worn signets, so signets worn
    // together need different ids. Which slot a signet fills follows from the item's row, not from
    // this id.
    void Wear(int32_t itemId, int32_t bagId) {
        BagItemPtr item = BagItem::Create(BagItemType::Equement, itemId);
        item->PlayerBackpackID = bagId;
        // The cast yields null if the created item is not an EquipmentItem, and the null would
        // then be stored under the bag id.
        Bag().SignetEquipmentPackIndexs.Set(bagId, std::dynamic_pointer_cast<EquipmentItem>(item));
    }
    // Stores the strengthen record of a slot, and a second call for the same slot replaces the
    // first. A slot never passed here has no record, a case some tests rely on.
    void Slot(int32_t pos, int32_t level, int32_t exp = 0) {
        Com::Message::playerPosInfoMsg r;
        r.set_pos(pos);
        r.set_stronglevel(level);
        r.set_strongexp(exp);
        forge->_equipPosData.Set(pos, r);
    }
    static std::string Text(const engine::Ref<UILabel>& lab) { return lab ? std::string(lab->text()) : "<none>"; }
    // Looks at the object's own flag and not at its parents: a node under a hidden parent still
    // counts as shown. A missing ref counts as hidden, so an EXPECT_FALSE on it also passes when
    // nothing is bound.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static bool Shown(const engine::Ref<UILabel>& lab) { return lab && lab->gameObject()->activeSelf(); }

    int sounds = 0;
    std::shared_ptr<const engine::Template> tpl;
    engine::Ref<engine::GameObject> panel, strengthenGo, tipGo;
    Pad_ShengZhuangData* data = nullptr;
    Pad_BuildEquipData* forge = nullptr;
};

// ---------------------------------------------------------------- strengthen page

class SignetStrengthen : public SignetFixture {
protected:
    void SetUp() override {
        SignetFixture::SetUp();
        // Slot 120: level 9 gives a rate 50 and value 120 of plain 5, a rate 40 of rate 3, 120 of plain 6.
        Store<T_base_strong_pro>("StrongProContainer",
                                 "POS,STRONG_LEVEL,PRO,EXTERN_POS\n"
                                 "120,9,\"5,30\",\"5,100\"\n"
                                 "120,10,\"5,50;3,40\",\"5,120;3,1;6,120\"\n");
        // Taking the page wakes it, so the strengthen tables are stored before this line.
        strengthenGo = Take("Pages/FuYin/Strengthen");
        page = strengthenGo ? strengthenGo->GetComponent<FuYinStrengthen>() : engine::Ref<FuYinStrengthen>{};
        ASSERT_TRUE(page);
    }
    // Gives the item ids in display order. The list has a fixed set of rows and the surplus ones
    // are switched off, so inactive rows are left out.
    std::vector<int32_t> Listed() const {
        std::vector<int32_t> ids;
        for (const auto& row : page->EquipBagItems())
            if (row->gameObject()->activeSelf() && row->Item()) ids.push_back(row->Item()->ItemId);
        return ids;
    }
    // Returns 0 when no row is selected or the selected row is empty; no item in the test table
    // has that id.
    int32_t Selected() const {
        SzStrengTempEqpItem* row = page->CurrnBagItem();
        return row && row->Item() ? row->Item()->ItemId : 0;
    }
    engine::Ref<FuYinStrengthen> page;
};

TEST_F(SignetStrengthen, TemplateBindsEveryPathThePageReads) {
    const FuYinStrengthen& p = *page;
    EXPECT_TRUE(p.EqpList && p.NowBagItem && p.NextBagItem && p.StarsLevel && p.NextLevel && p.NextLevelObj);
    EXPECT_TRUE(p.NeedItem && p.NeedGold && p.Progress && p.ProgressNum && p.StrengthenBtn && p.OnKeyStrengthenBtn);
    EXPECT_TRUE(p.MaxDesLab && p.HelpObj);
    ASSERT_EQ(p.desText.size(), 2u);
    for (const auto& d : p.desText) EXPECT_TRUE(d);
    EXPECT_EQ(Text(p.desText[1]), "FuYinStrengthen.destext_1:{0}");
    ASSERT_FALSE(p.PropertyList.empty());
    for (const Property& r : p.PropertyList) EXPECT_TRUE(r.Obj && r.ProNextName && r.ProNextNum);
    // The loop below dereferences each child, and later tests index the rows, so a wrong count
    // stops the test here.
    ASSERT_EQ(p.EqpList->childCount(), 11) << "one row per signet slot";
    for (int i = 0; i < p.EqpList->childCount(); ++i) {
        auto row = p.EqpList->GetChild(i)->gameObject()->GetComponent<SzStrengTempEqpItem>();
        ASSERT_TRUE(row) << i;
        EXPECT_TRUE(row->_GuiBagItem && row->Select && row->EqpName && row->Level && row->Des) << i;
        // Every row's cell takes a finger alike: its own collider opens the signet's tip, and a
        // drag on it scrolls the list.
        if (row->_GuiBagItem) {
            engine::Ref<engine::BoxCollider> cell = row->_GuiBagItem->gameObject()->GetComponent<engine::BoxCollider>();
            ASSERT_TRUE(cell) << i;
            EXPECT_EQ(cell->size.x, 90) << i;
        }
    }
}

TEST_F(SignetStrengthen, LevelNineOfTenShowsLevelTenAndTheLastLevelHidesTheCost) {
    Wear(8001, 1);
    data->ShengYuanNum = 80;
    Slot(120, 9, 30);
    // The signet is worn and the record set before the page opens, because opening fills the list
    // and selects its first signet. At level 9 the cost and experience come from the row of level
    // 10: 50 points against a balance of 80, and 30 of 110 experience.
    page->ShowPad(true);
    ASSERT_EQ(Selected(), 8001);
    EXPECT_EQ(Text(page->StarsLevel), "Lv.9");
    EXPECT_EQ(Text(page->NextLevel), "Lv.10");
    EXPECT_EQ(Text(page->NeedGold), "[68FF54]80/50");
    EXPECT_EQ(Text(page->ProgressNum), "30/110") << "the experience of row 10";
    EXPECT_FLOAT_EQ(page->Progress->value(), 30.0f / 110.0f);
    ASSERT_TRUE(page->NeedItem->bagItem());
    EXPECT_EQ(page->NeedItem->bagItem()->ItemId, 150001) << "the ShengYuan icon";
    EXPECT_TRUE(Shown(page->StrengthenBtn) && Shown(page->OnKeyStrengthenBtn) && Shown(page->NextLevelObj));
    EXPECT_FALSE(Shown(page->MaxDesLab));
    EXPECT_EQ(page->EquipBagItems()[0]->Level->text(), "+9");

    Slot(120, 10, 0);
    // Changing the record does not touch the page; this call makes it read the slot again. The
    // cost table ends at level 10, so there is no next row to show, and the message for the last
    // level replaces the cost, the bar and both buttons.
    page->SetCurrnItemPosData();
    EXPECT_EQ(Text(page->StarsLevel), "Lv.10");
    EXPECT_TRUE(Shown(page->MaxDesLab));
    EXPECT_FALSE(Shown(page->StrengthenBtn) || Shown(page->OnKeyStrengthenBtn) || Shown(page->NextLevelObj));
    EXPECT_FALSE(page->NeedItem->gameObject()->activeSelf() || page->Progress->gameObject()->activeSelf());
    EXPECT_EQ(Text(page->NeedGold), "");
    for (const Property& r : page->PropertyList) EXPECT_FALSE(Shown(r.ProNextNum) || Shown(r.ProNextName));
    EXPECT_EQ(page->EquipBagItems()[0]->Level->text(), "+10");
}

TEST_F(SignetStrengthen, NextLevelAttributesRunRateAndValueTogether) {
    Wear(8001, 1);
    Slot(120, 9);
    page->ShowPad(true);
    const auto& rows = page->PropertyList;
    ASSERT_EQ(rows.size(), 5u);
    // The slot is at level 9, so the texts come from the row of level 10. Rates are in
    // thousandths: 50 reads +5% and 40 reads +4%. Taking the row of level 9 by mistake would give
    // +3%+100 in the first line. Attribute 3 also has a value of 1 in that row, which must not
    // appear because the attribute is itself a rate.
    const char* expected[][2] = {{"buildequip.property_5:{0}", "+5%+120"},  // plain with a rate
                                 {"buildequip.property_3:{0}", "+4%"},      // a rate attribute: its rate
                                 {"buildequip.property_6:{0}", "+120"}};    // plain without a rate
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(Text(rows[i].ProNextName), expected[i][0]) << i;
        EXPECT_EQ(Text(rows[i].ProNextNum), expected[i][1]) << i;
    }
    // Three attributes keep one row more visible.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(Shown(rows[i].Obj), i < 4) << i;
}

TEST_F(SignetStrengthen, BalanceDecidesBetweenMessageDialogAndRequest) {
    // One row per signet and balance, each run through both buttons. Each level costs 50 in the
    // test table, so 30 is too little, 50 is exactly enough and 0 is empty. One level needs the
    // full cost, while spending all points needs just a balance above zero: with 30 the first
    // button gives the message and the second still opens the dialog. The one-level request ends
    // in 18 01, which the all-points request lacks.
    struct Case {
        int32_t item, balance;
        const char* gold;
        bool effect;
        std::vector<std::string> oneLevel;  // calls after the one-level button
        bool dialog;                        // the all-points button asks first
        std::vector<std::string> confirmed; // calls after confirming it
    };
    const std::string short_ = "pop ItemNotEnough.base:ShengYuan";
    const Case cases[] = {
        {8001, 30, "[E74444]30/50", true, {short_}, true, {"send C_BLACKSMITH_STRONG 08 78 10 02"}},
        {8001, 50, "[68FF54]50/50", false, {"send C_BLACKSMITH_STRONG 08 78 10 02 18 01"}, true,
         {"send C_BLACKSMITH_STRONG 08 78 10 02"}},
        {8001, 0, "[E74444]0/50", true, {short_}, false, {short_}},
        // A head signet: slot 121 and strengthen type 3.
        {8002, 50, "[68FF54]50/50", false, {"send C_BLACKSMITH_STRONG 08 79 10 03 18 01"}, true,
         {"send C_BLACKSMITH_STRONG 08 79 10 03"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " with " + std::to_string(c.balance));
        // Each case starts with a single worn signet. No case stores a slot record, so the
        // requests are also checked for a slot that has none.
        Bag().SignetEquipmentPackIndexs.Clear();
        Wear(c.item, 1);
        data->ShengYuanNum = c.balance;
        page->ShowPad(true);
        EXPECT_EQ(Text(page->NeedGold), c.gold);
        EXPECT_EQ(page->NeedItem->ClickEffect && page->NeedItem->ClickEffect->activeSelf(), c.effect);
        // Drops whatever opening the page recorded, so the comparison below sees the calls of the
        // button press alone.
        ClearAll();
        page->OnClickOneLevelStrong();
        EXPECT_EQ(calls, c.oneLevel);
        ClearAll();
        page->OnClickStrong();
        EXPECT_EQ(tips->ToolDialogTip->gameObject()->activeSelf(), c.dialog);
        if (c.dialog) {
            EXPECT_TRUE(calls.empty()) << "nothing is sent before the confirmation";
            EXPECT_EQ(Text(tips->ToolDialogTip->labTitle), "FuYinStrengthen.AllShengYuan:{0}");
            tips->ToolDialogTip->OnClickSure();
        }
        // Serves both ways: after a dialog the calls come from the confirmation, and without one
        // they come from the button press itself.
        EXPECT_EQ(calls, c.confirmed);
    }
}

TEST_F(SignetStrengthen, NoSelectionSendsNothing) {
    page->ShowPad(true);
    ASSERT_EQ(page->CurrnBagItem(), nullptr);
    // The count is taken after the page opened, so a sound made by opening it does not matter; the
    // two presses must add none.
    const int before = sounds;
    page->OnClickOneLevelStrong();
    page->OnClickStrong();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(sounds, before);
    for (const auto& row : page->EquipBagItems()) EXPECT_FALSE(row->gameObject()->activeSelf());
}

TEST_F(SignetStrengthen, SignetsAtTheirLastLevelAreListedLast) {
    Wear(8001, 1);  // slot 120 at the last level
    Wear(8002, 2);  // slot 121 at 3
    Wear(8004, 3);  // slot 123 at the last level
    Wear(8005, 4);  // slot 124 without a record
    Slot(120, 10);
    Slot(121, 3);
    Slot(123, 10);
    page->ShowPad(true);
    // Two groups, each in slot order: slots 121 and 124 can still rise, 120 and 123 are at level
    // 10. Slot 124 has no record and counts as not finished, so 8005 stays in the first group.
    EXPECT_EQ(Listed(), (std::vector<int32_t>{8002, 8005, 8001, 8004}));
    EXPECT_EQ(Selected(), 8002) << "the first listed signet";
    // The argument is a slot number, not an item id or a row index, and 0 falls back to the first
    // row of the list.
    page->SelectEquip(123);
    EXPECT_EQ(Selected(), 8004);
    EXPECT_EQ(Text(page->StarsLevel), "Lv.10");
    page->SelectEquip(0);
    EXPECT_EQ(Selected(), 8002);
    // The selection has moved from 8002 to 8004 and back, so a highlight left on an earlier row
    // would make this count exceed one.
    int selected = 0;
    for (const auto& row : page->EquipBagItems())
        if (row->Item() && row->Select->spriteName() == "道具底条-选中") ++selected;
    EXPECT_EQ(selected, 1);
}

// Rows are reused for whatever signet the new order puts in them. Slot 120 starts in row 0 and
// ends in row 1, so a page that kept its old row would go on showing 8004. The selection has to be
// found again by slot after the list is rebuilt.
TEST_F(SignetStrengthen, ThePageFollowsItsSlotWhenReachingTheLastLevelMovesIt) {
    Wear(8001, 1);
    Wear(8004, 2);
    Slot(120, 9);
    Slot(123, 2);
    page->ShowPad(true);
    ASSERT_EQ(Listed(), (std::vector<int32_t>{8001, 8004}));
    ASSERT_EQ(Selected(), 8001);
    // The strengthen reply: slot 120 reaches level 10 and the list moves it to the end.
    Slot(120, 10);
    page->SetCurrnItemPosData();
    EXPECT_EQ(Listed(), (std::vector<int32_t>{8004, 8001}));
    EXPECT_EQ(Selected(), 8001);
    // Compares the row objects themselves: the current row must be the second one and not the
    // first row with other content. The sprite check further down makes sure the first row also
    // lost its highlight.
    EXPECT_EQ(page->EquipBagItems()[1].get(), page->CurrnBagItem());
    EXPECT_EQ(page->NowBagItem->bagItem()->ItemId, 8001);
    EXPECT_EQ(Text(page->StarsLevel), "Lv.10");
    EXPECT_TRUE(Shown(page->MaxDesLab));
    EXPECT_EQ(page->EquipBagItems()[0]->Select->spriteName(), "道具-底条未选中");
    EXPECT_EQ(page->EquipBagItems()[1]->Level->text(), "+10");
}

// ---------------------------------------------------------------- attributes tip

class SignetTip : public SignetFixture {
protected:
    void SetUp() override {
        SignetFixture::SetUp();
        // Slots 120 and 121 at level 1: a rate of 40000 each (their sum passes 16 bits), values
        // 120 of 5 and 7 of 6, and 4 of 9, which has no fighter-property row.
        Store<T_base_strong_pro>("StrongProContainer",
                                 "POS,STRONG_LEVEL,PRO,EXTERN_POS\n"
                                 "120,1,\"5,40000\",\"5,120;9,4;6,7\"\n"
                                 "121,1,\"5,40000\",\"5,120;9,4;6,7\"\n");
        Store<T_base_suit>("SuitContainer", "SUIT_ID,SUIT_TYPE,NAME,STARS,UNIT_ID,PRO,SHENG_HUN\n"
                                            "40,3,s,0,\"8005\",\"1,7,25,1;1,9,5,1\",0\n");
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n94,\"6001,5\"\n");
        tipGo = Take("Pages/FuYin/AllProTip");
        tip = tipGo ? tipGo->GetComponent<AllProTip>() : engine::Ref<AllProTip>{};
        ASSERT_TRUE(tip);
        // The paths the tip reads: its table, the block template and the closing background.
        ASSERT_TRUE(tip->ProListParent && tip->TempProItem && tip->CloseAllProBg);
        auto block = tip->TempProItem->GetComponent<TempProArr>();
        ASSERT_TRUE(block && block->Title && block->ProName && block->ProNum);
        // Taking the tip activated it. It is switched off again so that the tests see the opening
        // call itself turn it on.
        tipGo->SetActive(false);
    }
    // One block of the tip as plain text. The default comparison checks the shown flag and the
    // three texts at once, so a failed line covers the whole block.
    struct Block {
        bool shown;
        std::string title, names, values;
        bool operator==(const Block&) const = default;
    };
    Block At(size_t i) const {
        const TempProArr& b = *tip->ProList.at(i);
        // The texts of a hidden block are reported as empty, so leftovers from an earlier opening
        // do not enter a comparison.
        if (!b.gameObject()->activeSelf()) return {false, "", "", ""};
        return {true, Text(b.Title), Text(b.ProName), Text(b.ProNum)};
    }
    engine::Ref<AllProTip> tip;
};

TEST_F(SignetTip, FiveBlocksOfWornSignetsSlotsSoulsAndSuits) {
    Wear(8001, 1);  // 5,100|6,30
    Wear(8002, 2);  // 5,100
    Wear(8004, 3);  // 9,7|9,3;6,5
    Wear(8005, 4);  // suit 40, no PRO
    Slot(120, 1);
    Slot(121, 1);
    // Slots 123 and 124 stay without a record and add nothing to the strengthen block. The two
    // souls give twice the 10 of attribute 7, the +20 in the fourth block.
    data->ShengHunNum[6001] = 2;
    engine::LogCapture cap;
    // Base values stand before the bar in PRO and superior ones behind it. Base: 5 gets 100 + 100
    // = 200 and 9 gets 7. Superior: 6 gets 30 + 5 = 35 and 9 gets 3. Strengthen: 5 gets 120 + 120
    // = 240 beside its rate, and 6 gets 7 + 7 = 14. Lines run by attribute id, not by the order in
    // PRO, where 9 comes before 6 on signet 8004.
    tip->OnClickOpenAllProTip();
    EXPECT_TRUE(tipGo->activeSelf());
    ASSERT_EQ(tip->ProList.size(), 5u) << "made from the block template";
    // Attribute 9 has no fighter-property row: its name line stays, its value line is empty.
    EXPECT_EQ(At(0), (Block{true, "SuitProTip.BaseJpPro:{0}", "AttName.6:{0}\nAttName.9:{0}", "+35\n"}));
    EXPECT_EQ(At(1), (Block{true, "SuitProTip.BasePro:{0}", "AttName.5:{0}\nAttName.9:{0}", "+200\n"}));
    // The whole rate sum 80000 (its low 16 bits would read 14464).
    EXPECT_EQ(At(2), (Block{true, "SuitProTip.StrengPro:{0}", "AttName.5:{0}\nAttName.6:{0}", "+8000% +240\n+14"}));
    EXPECT_EQ(At(3), (Block{true, "SuitProTip.ShengHunPro:{0}", "AttName.7:{0}", "+20"}));
    // Rates only: both texts begin with the empty line before the rates.
    EXPECT_EQ(At(4), (Block{true, "SuitProTip.SuitPro:{0}", "\nAttName.7:{0}", "\n+2.5%"}));
    // Attribute 9 appears in four of the five sources, and each must report it under its own block
    // name. The soul block is not in the list because soul 6001 gives attribute 7 alone.
    for (const char* block : {"superior base", "base", "strengthen", "suit rate"})
        EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, std::string("AllProTip ") + block + ": attribute 9"))
            << block;
    // Closes the tip through the click handler registered on the background, so the test also
    // covers that the handler was attached.
    UIEventListener::Get(tip->CloseAllProBg)->onClick(tip->CloseAllProBg);
    EXPECT_FALSE(tipGo->activeSelf());
}

// Suit bonuses are listed as the suit first names their attributes, values before rates, neither
// sorted by attribute id.
TEST_F(SignetTip, SuitLinesComeInTheOrderTheSuitFirstNamesThem) {
    // Replaces the suit table stored by SetUp. A last number of 0 marks a value and 1 a rate.
    // Attribute 7 is named twice, so its 25 and 5 add up to +30 at the place of its first mention,
    // ahead of 5. The rates follow as 6 with 30, +3%, and 3 with 50, +5%; sorting by id would put
    // 3 first.
    Store<T_base_suit>("SuitContainer", "SUIT_ID,SUIT_TYPE,NAME,STARS,UNIT_ID,PRO,SHENG_HUN\n"
                                        "40,3,s,0,\"8005\",\"1,7,25,0;1,5,10,0;1,6,30,1;1,3,50,1;1,7,5,0\",0\n");
    Wear(8005, 1);
    tip->OnClickOpenAllProTip();
    EXPECT_EQ(At(4), (Block{true, "SuitProTip.SuitPro:{0}", "AttName.7:{0}\nAttName.5:{0}\nAttName.6:{0}\nAttName.3:{0}",
                            "+30\n+10\n+3%\n+5%"}));
}

TEST_F(SignetTip, WithoutWornSignetsOnlySoulsAndSuitsCanShow) {
    tip->OnClickOpenAllProTip();
    // With no signet worn even the base block stays hidden, although it may otherwise appear
    // without lines.
    for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(At(i).shown) << i;
    data->ShengHunNum[6001] = 1;
    // Opens the tip a second time without closing it. The blocks must be filled anew and not added
    // again, so the count stays at five and the soul block turns visible with 1 x 10.
    tip->OnClickOpenAllProTip();
    EXPECT_EQ(tip->ProList.size(), 5u) << "the blocks are made once";
    for (size_t i : {0u, 1u, 2u, 4u}) EXPECT_FALSE(At(i).shown) << i;
    EXPECT_EQ(At(3), (Block{true, "SuitProTip.ShengHunPro:{0}", "AttName.7:{0}", "+10"}));
}

TEST_F(SignetTip, BaseBlockShowsWithoutLinesAndSuperiorOnlyWithLines) {
    Wear(8005, 1);  // no PRO at all, no strengthen row
    tip->OnClickOpenAllProTip();
    EXPECT_FALSE(At(0).shown);
    // One worn signet is enough for the base block: it shows its title above empty texts. The
    // superior and strengthen blocks need at least one line, and 8005 brings none.
    EXPECT_EQ(At(1), (Block{true, "SuitProTip.BasePro:{0}", "", ""}));
    EXPECT_FALSE(At(2).shown);
}

}  // namespace
