// The item tip's equipment sections (the order of PRO's parts, the G title, the set tiers, the
// score marks), the slot's growth sums (upgrade kinds, strengthen ratios, gems), the buttons and
// their actions (cross-server refusals, put-on requests), the source page, and the quick-use
// tip's queue, cover items and close check, on the tips layer's real template.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_itemlink.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_stone_cuiqu.h"
#include "config/tables/T_base_suit.h"
#include "config_tables/TableFixture.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/TypeRegistry.h"
#include "features/equip/EquipConst.h"
#include "items/BagItem.h"
#include "items/ItemLinks.h"
#include "protocol/proto/equip.pb.h"
#include "protocol/proto/equip_slot_records.pb.h"
#include "protocol/proto/pet.pb.h"
#include "resources/downloads/LoadResPanelState.h"
#include "ui/PadHost.h"
#include "ui/links/TextLinks.h"
#include "ui/UIToolRightBottonTip.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/ToolItemDialogTip.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/UIToolTipBase.h"
#include "ui/tips/TipItemParts.h"
#include "ui/tips/TipServices.h"
#include "ui/tips/UIToolTipBase_lable.h"
#include "ui/tips/UIToolPopTip.h"
#include "ui/tips/UIToolTipPopMsg.h"
#include "ui_tips/TipsFixture.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

using config_tables_test::Store;

// The use dialog as the tip manager drives it: it keeps what it was asked to show.
class FakeUseTip : public engine::Behaviour, public UseItemTipCalls {
public:
    // Records calls with isShow true and drops hide calls, so the list's size is the number of
    // times a dialog was opened. A null item is kept as id 0.
    void Show(BagItemPtr bi, bool isShow, UseItemType useType) override {
        if (isShow) shown.push_back({bi ? bi->ItemId : 0, int(useType)});
    }
    std::vector<std::pair<int, int>> shown;
};

class EquipTip : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        // The process-wide services are copied before the lambdas below are installed, because
        // those lambdas capture this and must not outlive the fixture. TearDown puts the copies
        // back.
        savedServices_ = TipServices::Get();
        savedItemLinks_ = ItemLinks::Get();
        savedLinkfun_ = PadHost::Linkfun;
        LoadConfigManager::ResetTables();
        // Texts read as their keys (group/key for the ones whose group matters).
        common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) -> std::string {
            // These groups keep their name in the text, so a test can tell padGhua/GhuaPro from a
            // plain key and see which group was asked.
            if (group == "padGhua" || group == "suitEqpName" || group == "LinkDesc" || group == "buildequip")
                return std::string(group) + "/" + std::string(key);
            // This text must hold a placeholder, because the tip fills in the tier's piece count:
            // 2 gives "2pcs".
            if (group == "ShengZhuang") return "{0}pcs";
            return std::string(key);
        });
        TipsFixture::SetUp();
        tip = tips->ToolTipItem->gameObject()->GetComponent<UIToolTipBase>();
        ASSERT_TRUE(tip);
        // PRO is cut at "|" into parts, at ";" into entries and at "," into attribute and value.
        // 1004 therefore has the parts "1,10", "101,30;2,5" and "2,40;101,25". 1003 is one below
        // 1002's 1000, so that a thousandths ratio leaves a fraction to drop. The values are
        // quoted because they contain the column separator.
        Store<T_base_item>("ItemContainer",
                           "ITEM_ID,TYPE,SUB_TYPE,QUALITY,USE_TYPE,SELL_PRICE,SUIT_ID,PRO\n"
                           "1001,1000,0,1,2,5,0,\n"
                           "1002,6000,100,3,0,0,0,\"1,1000\"\n"
                           "1003,6000,100,3,0,0,0,\"1,999\"\n"
                           "1004,6000,100,3,0,0,7,\"1,10|101,30;2,5|2,40;101,25\"\n"
                           "1005,6000,100,3,0,0,0,\"1,10\"\n"
                           "1201,12000,0,2,0,0,0,\n"
                           "20001,1000,0,1,1,0,0,\n"
                           "11001,11000,11001,3,0,0,0,\"1,10|2,7\"\n");
        // IS_RATE decides how a value is summed and printed: 1 and 2 are plain, 101 is of kind 1
        // and 102 of kind 2. The upgrade and strengthen tests depend on having one attribute of
        // each kind.
        Store<T_base_fighter_property>("FighterPropertyContainer",
                                       "TYPE,NAME,BATTLE_RATE,IS_RATE\n1,hp,0.5,0\n2,atk,5,0\n101,crit,30,1\n102,dodge,30,2\n");
        // Each tier starts with its piece count, then the attribute and the value, so "4,2,20,0"
        // is +20 of attribute 2 at four pieces. The last tier, with 1 at its end, prints its 50 as
        // 5%.
        Store<T_base_suit>("SuitContainer", "SUIT_ID,SUIT_TYPE,PRO\n7,1,\"2,1,100,0;4,2,20,0;6,101,50,1\"\n");
        Store<T_base_stone_cuiqu>("StoneCuiQuContainer", "LEVEL,COST_ITEM,PRO\n1,,\n");
        TipServices& s = TipServices::Get();
        // Keeps only the message's type name. Several tests expect this list to stay empty, which
        // shows that the tip went through a dedicated sender instead of building a request itself.
        s.sendRequest = [this](const google::protobuf::Message& m) { sent.push_back(m.GetTypeName()); };
        // The suit flag wins over the sub type: a suit piece goes to 40, sub type 100 to slot 1
        // and 18 to slot 18. Everything else gets -1, which the put-on test uses as "no slot".
        s.equipSvrPos = [](int subType, bool suit) { return suit ? 40 : subType == 100 ? 1 : subType == 18 ? 18 : -1; };
        s.equipPutOn = [this](int bagId, int slot, int type) { putOns.push_back({bagId, slot, type}); };
        s.petPutFeed = [this](int type, int petId) { petPuts.emplace_back(type, petId); };
        s.equipPutDown = [this](int bagId) { putDowns.push_back(bagId); };
        // Each position gets a copy of the same slot record with its own number filled in, so a
        // test changes slot before Show and need not know which position the tip asks for.
        s.posInfo = [this](int pos, int, bool) {
            Com::Message::playerPosInfoMsg m = slot;
            m.set_pos(pos);
            return m;
        };
        // Worn state depends on the backpack id alone. With wornBagId at 0 no item with the
        // default id 50 counts as worn, so a test that wants the slot sections has to set it.
        ItemLinks::Get().isWorn = [this](int32_t bagId) { return bagId == wornBagId; };
        ItemLinks::Get().equipSvrPos = [](int32_t subType) { return subType == 100 ? 1 : -1; };
        PadHost::Linkfun = [this](const std::string& url, PadConst::OpenUiType) { links.push_back(url); };
    }
    // The services go back first, which drops the lambdas that capture this fixture before its
    // members are destroyed. The language and the tables are reset last, after the base fixture
    // has taken down its own part.
    void TearDown() override {
        TipServices::Get() = savedServices_;
        ItemLinks::Get() = savedItemLinks_;
        PadHost::Linkfun = savedLinkfun_;
        TipsFixture::TearDown();
        common::GameTexts::SetLanguage(nullptr);
        LoadConfigManager::ResetTables();
    }
    // The config row is looked up at the moment of the call, so a test that stores its own
    // ItemContainer must build its items afterwards.
    BagItemPtr Item(int id, PositionType place, int bagId = 50) {
        BagItemPtr item = std::make_shared<BagItem>();
        item->ItemId = id;
        item->ItemConfig = LoadConfigManager::GetItemBaseConfig(std::to_string(id));
        item->posType = place;
        item->PlayerBackpackID = bagId;
        return item;
    }
    // The centre list's rows as "left|middle", titles as "#middle".
    std::vector<std::string> Rows() const {
        // The widget found on a child decides how its row is written. A child with none of the
        // three widgets adds no row, so the indexes used by the tests count recognised rows, not
        // children.
        std::vector<std::string> out;
        auto list = tip->CenterPanelScrollView;
        for (int i = 0; i < list->childCount(); ++i) {
            auto go = list->GetChild(i)->gameObject();
            if (auto row = go->GetComponent<UIToolTipBase_lable>()) {
                // Titles and attribute rows share one widget. An active title background is what
                // tells them apart, and the title's text sits in the left label.
                const bool title = row->titlebg && row->titlebg->gameObject()->activeSelf();
                out.push_back(title ? "#" + row->left_lable->text() : row->left_lable->text() + "|" + row->center_lable->text());
            } else if (auto tier = go->GetComponent<TipItem_lableTemp>()) {
                out.push_back("tier " + tier->ProTitleName->text() + "|" + tier->ProLab->text() + "|" + tier->ProMid->text());
            } else if (auto head = go->GetComponent<TipItem_lableTemp2>()) {
                out.push_back("set " + head->TitleLab->text() + "|" + head->OtherInfoLab->text());
            }
        }
        return out;
    }
    // An unbound button counts as not shown, so an EXPECT_FALSE on it also holds when the
    // reference is null.
    static bool Shown(const engine::Ref<UIButton>& b) { return b && b->gameObject()->activeSelf(); }

    struct PutOn {
        int bagId, slot, type;
        // The defaulted comparison lets whole vectors of put-ons be compared, which checks their
        // order and number as well as their values.
        bool operator==(const PutOn&) const = default;
    };
    engine::Ref<UIToolTipBase> tip;
    // The state posInfo hands out for each position. Its level, strengthen level and gem string
    // are the inputs of the growth tests.
    Com::Message::playerPosInfoMsg slot;
    int wornBagId = 0;
    std::vector<std::string> sent, links;
    std::vector<PutOn> putOns;
    std::vector<std::pair<int, int>> petPuts;  // (type, pet id) through the pet sender
    std::vector<int> putDowns;

private:
    TipServices savedServices_;
    ItemLinks savedItemLinks_;
    decltype(PadHost::Linkfun) savedLinkfun_;
};

using Rowset = std::vector<std::string>;

TEST_F(EquipTip, ThePartsOfProGiveTheGTextFiveElementsAndBaseSectionsInThatOrder) {
    // Three parts without G records: G from part 1 (its key counts 2 entries), five elements
    // from part 2 (a rate of kind 1 in tenths), base from part 0.
    tip->Show(Item(1004, PositionType::Bag), true, false);
    const Rowset rows = Rows();
    // The first eight rows are the three attribute sections and the ninth is the set title. The
    // tier rows after it are left to the set test.
    const Rowset sections(rows.begin(), rows.begin() + 9);
    // The G value 30 of attribute 101 prints as 3% and the five-element value 25 as 2.5%, so these
    // sections keep the decimal. The title's "_2" is the number of entries in "101,30;2,5". The
    // set line has 0 owned pieces out of 6, the piece count of the highest tier.
    EXPECT_EQ(sections, (Rowset{"#padGhua/GhuaProPreName_2padGhua/GhuaPro", "[e74444]101|[e74444]+3%", "[e74444]2|[e74444]+5",
                                "#WuXingAtt", "2|+40", "101|+2.5%", "#BaseAtt", "1|+10", "set suitEqpName/suitId_7|[FFCC26][[68FF54]0[-]/6][-]"}));
    // A PRO without "|" is the base text alone.
    tip->Show(Item(1002, PositionType::Bag), true, false);
    EXPECT_EQ(Rows(), (Rowset{"#BaseAtt", "1|+1000"}));
}

TEST_F(EquipTip, APieceWithGRecordsShowsItsRecordsTitledByTheirCountAndNoGText) {
    BagItemPtr item = Item(1004, PositionType::Bag);
    // Three records, one more than the two G entries in PRO, so the number in the title shows
    // which source was counted.
    item->gHuaProMsg = {{1, 4}, {2, 5}, {101, 20}};
    tip->Show(item, true, false);
    const Rowset rows = Rows();
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(rows[0], "#padGhua/GhuaProPreName_3padGhua/GhuaPro");
    // The title is row 0 and the three records are rows 1 to 3, so row 4 is the start of the next
    // section.
    EXPECT_EQ(rows[4], "#BaseAtt") << "neither the G text nor the five elements of a piece with G records";
}

TEST_F(EquipTip, TheSetTitleCountsOwnedPiecesAndEachTierIsGreenOnceReached) {
    // Three pieces lie between the first tier (2) and the second (4), so one tier is reached and
    // two are not. The answer also depends on the arguments: another set id, or the signet flag,
    // would give 0 and leave no tier green.
    TipServices::Get().suitOwnedCount = [](int suitId, bool signet) { return suitId == 7 && !signet ? 3 : 0; };
    tip->Show(Item(1004, PositionType::Bag), true, false);
    const Rowset rows = Rows();
    // The set section closes the list, so its title and three tiers are the last four rows however
    // many attribute rows come before them.
    const Rowset set(rows.end() - 4, rows.end());
    EXPECT_EQ(set, (Rowset{"set suitEqpName/suitId_7|[FFCC26][[68FF54]3[-]/6][-]",
                           "tier [68FF54]2pcs|[68FF54]buildequip/property_1|[68FF54]+100",
                           "tier [6D6D6D]4pcs|[FFEDBE]buildequip/property_2|[FFEDBE]+20",
                           "tier [6D6D6D]6pcs|[FFEDBE]buildequip/property_101|[FFEDBE]+5%"}));
}

TEST_F(EquipTip, TheScoreMarksAreSpriteTokensWithThePlusOnlyForGrowth) {
    // Each decimal digit becomes a token of its own. The score 1234 gives zl1 to zl4 after the
    // leading mark, and the growth 56 adds zl5 and zl6 after the plus.
    EXPECT_EQ(UIToolTipBase::EquipScoreMarks(1234, 56), "(zlw)(zl1)(zl2)(zl3)(zl4)(zl+)(zl5)(zl6)");
    EXPECT_EQ(UIToolTipBase::EquipScoreMarks(1234, 0), "(zlw)(zl1)(zl2)(zl3)(zl4)");
}

TEST_F(EquipTip, UpgradeAttributesAddByTheirPercentageKind) {
    struct Case {
        int attr, value;
        const char* row;
    };
    // Kind 2 counts in tenths (25 gives 2), kind 1 as it is, kind 0 into the plain sum.
    for (const Case& c : {Case{102, 25, "102|+2%"}, Case{101, 25, "101|+25%"}, Case{2, 25, "2|+25"}}) {
        // The hook answers for position 1 at level 3 alone, so a row appears only if the tip
        // passes on the position of sub type 100 and the level kept in slot.
        TipServices::Get().eqpUpLevelProData = [c](int pos, int level, TipServices::AttList& out) {
            if (pos == 1 && level == 3) out = {{c.attr, c.value}};
        };
        slot.set_level(3);
        wornBagId = 50;
        tip->Show(Item(1005, PositionType::Body), true, false);
        const Rowset rows = Rows();
        ASSERT_GE(rows.size(), 4u) << c.attr;
        // Rows 0 and 1 are the base title and its value, so the upgrade section starts at index 2.
        // The 25 tenths of kind 2 are cut to 2%, not rounded up to 3%.
        EXPECT_EQ(rows[2], "#RepeatAtt") << c.attr;
        EXPECT_EQ(rows[3], c.row);
    }
    // The same piece lying in the bag gets no slot sections.
    wornBagId = 0;
    tip->Show(Item(1005, PositionType::Bag), true, false);
    // The slot still has level 3 and the hook still answers for it, so the section is absent
    // because of where the piece is and not because there is no growth to show.
    EXPECT_EQ(Rows(), (Rowset{"#BaseAtt", "1|+10"}));
}

TEST_F(EquipTip, StrengthenRatiosTakeThousandthsOfTheBaseValueAndAddToTheUpgradeSum) {
    TipServices& s = TipServices::Get();
    // The upgrade gives 7 of attribute 1 at each position and level. This is the same attribute
    // the strengthen ratio works on, so both must end up in one row.
    s.eqpUpLevelProData = [](int, int, TipServices::AttList& out) { out = {{1, 7}}; };
    // The ratio list and the added-value list are filled and the list between them stays empty.
    // The ratio 150 is counted in thousandths of the piece's own base value.
    s.currnPosStrengthenPro = [](int, int level, TipServices::AttList& pro, TipServices::AttList&, TipServices::AttList& add) {
        pro = {{1, 150}};
        add = {{102, 10 * level}};  // the level shows in the added value: tenths of kind 2 give the level
    };
    slot.set_level(1);
    slot.set_stronglevel(5);
    wornBagId = 50;
    struct Case {
        int item;
        bool preview;
        const char* plain;
        const char* percent;
    };
    // A preview copy one strengthen level ahead reads the slot's next level: 6, not 5.
    for (const Case& c : {Case{1002, false, "1|+157", "102|+5%"}, Case{1003, false, "1|+156", "102|+5%"},
                          Case{1002, true, "1|+157", "102|+6%"}}) {
        BagItemPtr item = Item(c.item, PositionType::Body);
        // With this flag the hook is called with level 6, which gives 60 tenths and so 6%. Without
        // it, level 5 gives 50 tenths and 5%.
        item->IsNextLvEqp = c.preview;
        tip->Show(item, true, false);
        const Rowset rows = Rows();
        // Exactly five rows: the base title and value, the growth title, one percentage and one
        // plain sum. A sixth row would mean that the ratio's 150 and the upgrade's 7 were listed
        // separately.
        ASSERT_EQ(rows.size(), 5u) << c.item;
        EXPECT_EQ(rows[2], "#RepeatAtt");
        EXPECT_EQ(rows[3], c.percent) << "percentages first";
        EXPECT_EQ(rows[4], c.plain) << "150 of 1000 is 150, of 999 149, plus the upgrade's 7";
    }
}

TEST_F(EquipTip, TwoGemEntriesGiveTwoSocketsFromThemAndTwoLockedOnes) {
    // Entries are separated by ";". The first holds gem 1201 and a 1 that comes back in the row as
    // CuiQu_1; the second is all zeros and stands for an open socket with nothing in it.
    slot.set_beset("1201,1,0;0,0,0");
    wornBagId = 50;
    tip->Show(Item(1005, PositionType::Body), true, false);
    const Rowset rows = Rows();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[2], "#InlayAtt");
    // Cuts off the leading colour tag, so the test does not depend on the gem's colour. If there
    // is no "]", find returns npos and adding 1 wraps to 0, so the whole text is compared.
    EXPECT_EQ(rows[3].substr(rows[3].find(']') + 1), "1201|[e74444]CuiQu_1") << rows[3];
    EXPECT_EQ(rows[4], "NotInlay|");
    EXPECT_EQ(rows[5], "NoHole|");
    EXPECT_EQ(rows[6], "NoHole|");
    // Reads the mark of a row by its child index. This matches the index in Rows because each
    // child in this list gave one row.
    auto mark = [this](int i) {
        return tip->CenterPanelScrollView->GetChild(i)->gameObject()->GetComponent<UIToolTipBase_lable>()->holeMark->spriteName();
    };
    EXPECT_EQ(mark(4), "");
    // The lock sprite tells a closed socket from one that is open but empty, whose sprite name is
    // empty.
    EXPECT_EQ(mark(5), "锁");
}

// The attribute sections find the piece's slot through the tip's own slot function, so a
// script that replaces it moves the sections to the slot it gives.
TEST_F(EquipTip, TheSectionsTakeTheSlotFromTheTipsSlotFunction) {
    struct Slot final : hotfix::TypedReplacement<int, BagItemPtr> {
        // A pointer, because Invoke is const but still has to add to the test's list.
        std::vector<int>* asked = nullptr;
        int Invoke(void*, const BagItemPtr& item) const override {
            asked->push_back(item ? item->ItemId : 0);
            return 1;
        }
    };
    // The hook is found by its exact registered name, which includes the class, the method and the
    // signature. Renaming any of them makes Find return null.
    hotfix::Slot* hook = hotfix::ILHFieldDelegateName::Find("__UIToolTipBase__GetEqpPosBySubType_BagItem_Int32__Delegate");
    ASSERT_NE(hook, nullptr);
    std::vector<int> asked;
    auto* replacement = new Slot;
    replacement->asked = &asked;
    ASSERT_TRUE(hook->Publish(replacement));
    // The panel is filled directly, without Show, so the recorded questions come from the sections
    // and not from the rest of the tip's opening.
    tip->SetCenterPanel(Item(1005, PositionType::Bag), true);
    // Cleared before the test ends, because the replacement points at the local list and would
    // write to a dead vector if a later tip still called it.
    hook->Clear();
    // Looks for the id among the recorded ones instead of comparing the whole list, so the number
    // of times the sections ask is left free.
    EXPECT_NE(std::find(asked.begin(), asked.end(), 1005), asked.end());
}

TEST_F(EquipTip, ButtonsFollowThePlaceAndTheColumnGrowsSixtyPerButton) {
    tip->Show(Item(1002, PositionType::Bag), true, true);
    EXPECT_TRUE(Shown(tip->ButtonPutOnEquipment));
    // One button serves both directions. Its label changes with the item's place, so the text has
    // to be checked as well as its visibility.
    EXPECT_EQ(tip->ButtonPutOnEquipment->transform()->Find("Label")->gameObject()->GetComponent<UILabel>()->text(), "PutOn");
    EXPECT_FALSE(Shown(tip->ButtonStrengthen));
    tip->Show(Item(1002, PositionType::Body), true, true);
    EXPECT_EQ(tip->ButtonPutOnEquipment->transform()->Find("Label")->gameObject()->GetComponent<UILabel>()->text(), "PutOff");
    EXPECT_TRUE(Shown(tip->ButtonStrengthen));
    EXPECT_EQ(tip->GetActiveBtnNum(), 2);
    // The background is 60 high per active button plus a fixed 17, so the put-off and strengthen
    // buttons give 137.
    EXPECT_EQ(tip->BtnBg->height(), 2 * 60 + 17);
    // A bag consumable: sale and use; a worn signet without compose id: neither split nor take-off.
    tip->Show(Item(1001, PositionType::Bag), true, true);
    EXPECT_TRUE(Shown(tip->ButtonSale));
    EXPECT_TRUE(Shown(tip->ButtonUse));
    tip->Show(Item(11001, PositionType::Body), true, true);
    EXPECT_FALSE(Shown(tip->ButtonChaiFen));
    EXPECT_FALSE(Shown(tip->ButtonPutOnEquipment));
}

TEST_F(EquipTip, InACrossServerBattleTheStateChangingActionsOnlyPopTheRefusal) {
    TipServices::Get().isInCrossServer = [] { return true; };
    using Action = void (UIToolTipBase::*)();
    // Called through member pointers so that each handler goes through the same checks. A new
    // handler that changes state on the server belongs in this list.
    const Action refused[] = {&UIToolTipBase::OnClickUse,          &UIToolTipBase::OnClickBuyTips,
                              &UIToolTipBase::OnClickPutOnEquipment, &UIToolTipBase::OnClickChuGui,
                              &UIToolTipBase::OnClickJiHuo,        &UIToolTipBase::OnClickChaiJie,
                              &UIToolTipBase::OnClickGhuaBtn,      &UIToolTipBase::OnClickBtnInner,
                              &UIToolTipBase::OnClickBtnComp,      &UIToolTipBase::OnClickStrengthenBtn,
                              &UIToolTipBase::OnClickPlayerShop,   &UIToolTipBase::OnClickDiscount,
                              &UIToolTipBase::OnClickGouMai,       &UIToolTipBase::OnClickShowOrigion};
    int n = 0;
    for (Action a : refused) {
        ++n;
        // Shown anew for each action, so that each handler starts with an open tip and an item,
        // whatever the one before it did.
        tip->Show(Item(1002, PositionType::Bag), true, true);
        // Cleared each time. Otherwise the refusal of the previous action would still be there and
        // a handler that shows nothing would pass.
        tips->lastPopTip.clear();
        (tip.get()->*a)();
        EXPECT_EQ(tips->lastPopTip, "text57") << "action " << n;
        EXPECT_TRUE(tip->gameObject()->activeSelf()) << "action " << n << " closed the tip";
    }
    // Checked once after the loop, since the three lists collect over all the actions: one
    // request, put-on or link from a single handler is enough to fail.
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(putOns.empty());
    EXPECT_TRUE(links.empty());
    // Selling still runs: the tip closes.
    tip->Show(Item(1001, PositionType::Bag), true, true);
    // The cross-server service still answers true here, so this shows that the sale handler does
    // not ask it.
    tip->OnClickSale();
    EXPECT_FALSE(tip->gameObject()->activeSelf());
}

TEST_F(EquipTip, PuttingOnSendsTheSlotOfThePlaceAndAPetFirstForSlotEighteen) {
    tip->Show(Item(1002, PositionType::Bag, 61), true, true);
    tip->OnClickPutOnEquipment();
    tip->Show(Item(1002, PositionType::SuitBag, 62), true, true);
    tip->OnClickPutOnEquipment();
    // The piece in the normal bag goes to slot 1 with type 0. The one in the suit bag has the same
    // sub type but goes to slot 40 with type 1, because its place sets the suit flag.
    EXPECT_EQ(putOns, (std::vector<PutOn>{{61, 1, 0}, {62, 40, 1}}));
    // A sub type without a slot sends nothing; slot 18 with a pet sends the pet first.
    putOns.clear();
    // Sub type 300 is unknown to equipSvrPos and gets -1, while 18 maps to slot 18, the slot where
    // a carried pet matters.
    Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE\n1006,6000,300\n1007,6000,18\n");
    tip->Show(Item(1006, PositionType::Bag), true, true);
    tip->OnClickPutOnEquipment();
    EXPECT_TRUE(putOns.empty());
    BagItemPtr withPet = Item(1007, PositionType::Bag, 63);
    withPet->PetId = 9;
    tip->Show(withPet, true, true);
    tip->OnClickPutOnEquipment();
    // The first number is the direction: 1 when the piece is put on, 2 when it is taken off.
    EXPECT_EQ(petPuts, (std::vector<std::pair<int, int>>{{1, 9}})) << "through the pet home's sender";
    EXPECT_TRUE(sent.empty()) << "the tip builds no pet request of its own";
    EXPECT_EQ(putOns, (std::vector<PutOn>{{63, 18, 0}}));
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    // A worn piece is taken off through the equipment home's sender, not a request of the tip's;
    // one that carries a pet sends the pet request of type 2 first.
    petPuts.clear();
    // The same handler takes the other branch because the item's place is Body. This piece carries
    // no pet, so the pet list must later hold the entry of the second piece alone.
    tip->Show(Item(1007, PositionType::Body, 64), true, true);
    tip->OnClickPutOnEquipment();
    BagItemPtr wornPet = Item(1007, PositionType::Body, 65);
    wornPet->PetId = 12;
    tip->Show(wornPet, true, true);
    tip->OnClickPutOnEquipment();
    // Both worn pieces reach the put-down sender, which needs the backpack id and no slot.
    EXPECT_EQ(putDowns, (std::vector<int>{64, 65}));
    EXPECT_EQ(petPuts, (std::vector<std::pair<int, int>>{{2, 12}}));
    EXPECT_TRUE(sent.empty());
}

// The break-down and signet split confirmations hand the item's backpack id to the forging
// home's senders; the tip builds no request of its own. Without the senders it logs and sends
// nothing.
TEST_F(EquipTip, BreakDownAndSplitConfirmationsGoToTheForgingSenders) {
    std::vector<std::pair<std::string, int>> calls;
    TipServices& s = TipServices::Get();
    s.huanCaiDecompose = [&calls](int bagId) { calls.emplace_back("break down", bagId); };
    s.fuYinChaiFen = [&calls](int bagId) { calls.emplace_back("split", bagId); };
    tip->Show(Item(1002, PositionType::Bag, 77), true, true);
    // The click only opens the confirmation; the sender runs from OnClickSure. Breaking down uses
    // the dialog that shows an item, and splitting uses the plain one.
    tip->OnClickChaiJie();
    ASSERT_TRUE(tips->ToolItemDialogTip && tips->ToolItemDialogTip->gameObject()->activeSelf());
    tips->ToolItemDialogTip->OnClickSure();
    tip->Show(Item(11001, PositionType::Bag, 78), true, true);
    tip->OnClickChaiFen();
    ASSERT_TRUE(tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeSelf());
    tips->ToolDialogTip->OnClickSure();
    // Compared as one list, so each confirmation must reach its own sender once, with its own
    // backpack id and in the order of the clicks.
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, int>>{{"break down", 77}, {"split", 78}}));
    EXPECT_TRUE(sent.empty());

    s.huanCaiDecompose = nullptr;
    s.fuYinChaiFen = nullptr;
    // The capture starts after the successful round, so the two messages can only come from the
    // clicks made without senders.
    engine::LogCapture log;
    tip->Show(Item(1002, PositionType::Bag, 77), true, true);
    tip->OnClickChaiJie();
    tips->ToolItemDialogTip->OnClickSure();
    tip->Show(Item(11001, PositionType::Bag, 78), true, true);
    tip->OnClickChaiFen();
    tips->ToolDialogTip->OnClickSure();
    EXPECT_TRUE(log.Contains("no break-down sender"));
    EXPECT_TRUE(log.Contains("no signet split sender"));
    EXPECT_TRUE(sent.empty());
}

// The panel requests the link openers post on the UI bus: the market, the glove panel, the G-hua panel.
class OpenRequests : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39029, 39042, 39054};
    // Registers for the three ids for as long as the object lives. The destructor removes it from
    // the bus, also when an ASSERT leaves the test early, so the bus keeps no pointer to a dead
    // object.
    OpenRequests() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~OpenRequests() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
    std::vector<uint16_t> ids;
};

// The link buttons hand their link-table row to the real dispatcher: the row's link reaches its
// panel's opener and the tip closes. A row the dispatcher cannot run leaves the tip open, opens
// nothing and is logged.
TEST_F(EquipTip, LinkButtonsOpenTheirRowsPanelAndARowThatCannotRunKeepsTheTipOpen) {
    // TearDown restores Linkfun but not this gate, so the test keeps a copy and puts it back
    // itself at the end.
    const auto savedGate = PadHost::CheckOpenCondition;
    InstallTextLinks();
    OpenRequests requests;
    Store<T_base_general>("generalContainer", "KEY,VALUE\ng_level_open,0\n");
    // 1101 names link row 365 itself. The other two have LINK 0, so their buttons must use rows
    // fixed in the tip: 904 for the G panel and 931 for the glove panel.
    Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE,LINK\n1101,1000,0,365\n1102,6000,100,0\n1103,13000,13100,0\n");
    using Action = void (UIToolTipBase::*)();
    struct Case {
        const char* button;
        Action action;
        int item;
        PositionType place;
        const char* link;
        uint16_t request;
    };
    const Case cases[] = {
        {"buy", &UIToolTipBase::OnClickGouMai, 1101, PositionType::Bag, "openui_market_1", 39029},
        {"player shop", &UIToolTipBase::OnClickPlayerShop, 1101, PositionType::Bag, "openui_market_1", 39029},
        {"G book", &UIToolTipBase::OnClickGhuaBtn, 1102, PositionType::Body, "openui_ghua", 39054},
        {"glove rune", &UIToolTipBase::OnClickPutOnEquipment, 1103, PositionType::Bag, "openui_glove", 39042},
    };
    // Rows as the link table ships them, then rows that lost their "url=" marks.
    for (const bool marked : {true, false}) {
        // Builds one table row: "365,n,[url=openui_market_1][/url]" when marked and
        // "365,n,openui_market_1" when not. The link's name is the same in both, so the marks
        // alone decide the outcome.
        auto row = [marked](int id, const std::string& link) {
            return std::to_string(id) + ",n," + (marked ? "[url=" + link + "][/url]" : link) + "\n";
        };
        Store<T_base_link>("LinkContainer", "LINL_ID,NAME,LINK\n" + row(365, "openui_market_1") + row(904, "openui_ghua") +
                                                row(931, "openui_glove"));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.button) + (marked ? " marked" : " unmarked"));
            tip->Show(Item(c.item, c.place), true, true);
            // The requests and the key are emptied and a fresh log capture is opened for each
            // case, so that what a case finds was caused by its own click.
            requests.ids.clear();
            LoadResPanelState::currentDownLoadKey.clear();
            engine::LogCapture log;
            (tip.get()->*c.action)();
            // The key holds the link with its marks removed. For an unmarked row it stays empty,
            // which shows that the opener was not reached at all.
            EXPECT_EQ(LoadResPanelState::currentDownLoadKey, marked ? c.link : "");
            EXPECT_EQ(requests.ids, marked ? std::vector<uint16_t>{c.request} : std::vector<uint16_t>{});
            EXPECT_EQ(tip->gameObject()->activeSelf(), !marked);
            EXPECT_EQ(log.ContainsAt(engine::LogLevel::Error, "holds no \"url=\""), !marked);
        }
    }
    // The glove rune is opened by the put-on button's handler, so this makes sure that the handler
    // follows the link and does not also send a put-on.
    EXPECT_TRUE(putOns.empty());
    PadHost::CheckOpenCondition = savedGate;
}

TEST_F(EquipTip, TheSourcePageShowsOneRowPerKnownLinkAndLink445TakesTheItemId) {
    // Item 1001 lists three links, but 0 has no row in the link table. Item 20001 has the single
    // link 445, whose text is completed with the item id.
    Store<T_base_itemlink>("ItemLinkContainer", "ID,LINK\n1001,\"12,0,37\"\n20001,445\n");
    Store<T_base_link>("LinkContainer",
                       "LINL_ID,NAME,LINK\n12,a,[url=openui_shop_1][/url]\n37,b,[url=openui_bag_0][/url]\n"
                       "445,c,[url=UseItem_1][/url]\n");
    // The template's three rows, filled through the bag's row widget.
    std::vector<std::string> filled;
    // Stands in for the bag's row widget and keeps the name and link it is given. It is called for
    // known links only, so the list is shorter than the number of link ids.
    TipServices::Get().setLinkInfo = [&filled](engine::Behaviour*, const std::string& name, const std::string& link) {
        filled.push_back(name + " " + link);
    };
    ASSERT_EQ(tip->LinkObjs.size(), 3u);
    tip->Show(Item(1001, PositionType::Bag), true, true);
    tip->OnClickShowOrigion();
    EXPECT_TRUE(tip->ItemSourcePage->activeSelf());
    EXPECT_EQ(filled, (std::vector<std::string>{"LinkDesc/12 [url=openui_shop_1][/url]", "LinkDesc/37 [url=openui_bag_0][/url]"}));
    // Rows are tied to positions in the item's list, not packed together, so the unknown link in
    // the middle leaves the second row hidden and 37 stays in the third.
    const bool expected[] = {true, false, true};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tip->LinkObjs[i]->gameObject()->activeSelf(), expected[i]) << i;
    tip->OnClickShowOrigion();
    EXPECT_FALSE(tip->ItemSourcePage->activeSelf()) << "a second call hides the page";
    filled.clear();
    tip->Show(Item(20001, PositionType::Bag), true, true);
    tip->OnClickShowOrigion();
    // The id goes inside the tag, before its closing bracket: UseItem_1 becomes UseItem_1_20001.
    EXPECT_EQ(filled, (std::vector<std::string>{"LinkDesc/445 [url=UseItem_1_20001][/url]"}));
}

// Every reference field of the quick-use tip and the source page's rows are bound by the template.
TEST_F(EquipTip, TheTemplateBindsTheQuickUseTipAndTheSourceRows) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find("UIToolRightBottonTip");
    ASSERT_NE(info, nullptr);
    auto quick = tips->ToolRightBottonTip;
    ASSERT_TRUE(quick);
    int refs = 0;
    // Goes through the fields the class itself declares, so inherited ones are not counted. A
    // newly declared reference is covered without naming it here.
    for (const engine::FieldInfo& f : info->ownFields()) {
        const engine::FieldValue v = f.get(*quick);
        ++refs;
        EXPECT_TRUE(engine::Ref<engine::Object>(v.object)) << "UIToolRightBottonTip." << f.name << " is not set";
    }
    // The fixed count keeps the loop from passing on an empty or shortened field list, and has to
    // be raised together with each new registered field.
    EXPECT_EQ(refs, 11);
    // A bound reference can still point at the wrong node, so the button's label is compared with
    // the node found by its path.
    EXPECT_EQ(Node("ToolRightBottonTip/UseButton/BtnName"), quick.as<UIToolRightBottonTip>()->BtnName->gameObject());
    ASSERT_EQ(tip->LinkObjs.size(), 3u);
    for (const auto& row : tip->LinkObjs) {
        ASSERT_TRUE(row);
        EXPECT_EQ(row->GetTypeName(), "ItemLinkObj");
        EXPECT_EQ(row->transform()->parent(), tip->ItemLinkGrid->transform());
    }
}

TEST_F(EquipTip, UseOpensTheDialogForAHeldItemAndSpentUsesOfferVipOrRefuse) {
    auto go = engine::GameObject::Create("FakeUse");
    engine::Ref<FakeUseTip> dialog = go->AddComponent<FakeUseTip>();
    // The manager's real dialog is kept and put back before the fake is destroyed, so the manager
    // is not left with a reference to a destroyed object.
    const engine::Ref<engine::Behaviour> saved = tips->ToolUseItems;
    tips->ToolUseItems = dialog;
    // ITEM_TIMES limits the uses and VIP_LEVEL_ADD is the level compared with the player's. 1001
    // has neither limit; 1008 allows 3 uses and has level 4.
    Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,USE_TYPE,ITEM_TIMES,VIP_LEVEL_ADD\n1001,1000,2,0,0\n1008,1000,1,3,4\n");
    int vip = 0, uses = 0;
    TipServices& s = TipServices::Get();
    s.vipLevel = [&vip] { return vip; };
    s.itemUseNum = [&uses](int) { return uses; };  // the frame reads the uses left from the bag
    // Only backpack id 50 is held. The returned item is empty, as the test needs no more than a
    // non-null answer.
    s.itemInBags = [](int bagId) { return bagId == 50 ? std::make_shared<BagItem>() : nullptr; };
    struct Case {
        int item, bagId, usesLeft, vip;
        size_t dialogs;
        const char* pop;
    };
    // 1001 opens the dialog with no uses left because it has no limit. From id 51 it is refused as
    // not held. 1008 with its uses spent is refused at VIP 4, its own level, and opens normally
    // with 2 uses left.
    for (const Case& c : {Case{1001, 50, 0, 0, 1, ""}, Case{1001, 51, 0, 0, 0, "itemnotinbag"},
                          Case{1008, 50, 0, 4, 0, "LimitVipUseCntMax"}, Case{1008, 50, 2, 0, 1, ""}}) {
        dialog->shown.clear();
        tips->lastPopTip.clear();
        vip = c.vip;
        uses = c.usesLeft;
        tip->Show(Item(c.item, PositionType::Bag, c.bagId), true, true);
        tip->OnClickUse();
        EXPECT_EQ(dialog->shown.size(), c.dialogs) << c.item << " in " << c.bagId;
        EXPECT_EQ(tips->lastPopTip, c.pop) << c.item << " in " << c.bagId;
        // The tip closes in each of these cases, after a refusal as well as after the dialog
        // opens.
        EXPECT_FALSE(tip->gameObject()->activeSelf());
    }
    // Spent uses below the item's VIP level: the confirmation offers the VIP shop, no dialog.
    dialog->shown.clear();
    // VIP 1 is below the item's 4, so a higher level could still help and the tip asks instead of
    // refusing.
    vip = 1;
    uses = 0;
    tip->Show(Item(1008, PositionType::Bag, 50), true, true);
    tip->OnClickUse();
    EXPECT_TRUE(dialog->shown.empty());
    ASSERT_TRUE(tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeSelf());
    tips->ToolUseItems = saved;
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

// ---- the quick-use tip ----

class QuickUseTip : public EquipTip {
protected:
    void SetUp() override {
        EquipTip::SetUp();
        // List 120 names the items that may push aside the one being shown, here 1002 and 7. List
        // 85 names those with the special skin, here 1003.
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n120,\"1002,7\"\n85,1003\n");
        quick = tips->ToolRightBottonTip->gameObject()->GetComponent<UIToolRightBottonTip>();
        ASSERT_TRUE(quick);
        quick->Awake();  // reads the cover list from the table stored above
        // Answers from the held list at the time of each call, so a test sells an item simply by
        // changing that list.
        TipServices::Get().bagHasItem = [this](int bagId) { return std::find(held.begin(), held.end(), bagId) != held.end(); };
    }
    // Passes the address of the parameter, so the manager's pointer is valid only while this call
    // runs.
    void Queue(std::vector<BagItemPtr> items) { tips->ShowRightBottonTip(&items, true); }
    // Returns 0 when the tip is closed or has no item. In this class the name hides the button
    // check of the base fixture.
    int Shown() const { return quick->gameObject()->activeSelf() && quick->GetCurItem() ? quick->GetCurItem()->ItemId : 0; }

    engine::Ref<UIToolRightBottonTip> quick;
    std::vector<int> held{71, 72, 73, 74};
};

TEST_F(QuickUseTip, QueuedItemsAppearOneAfterAnotherEachAfterTheLastCloses) {
    Queue({Item(1001, PositionType::Bag, 71), Item(1003, PositionType::Bag, 72), Item(1005, PositionType::Bag, 73)});
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        // Queueing alone shows nothing for an ordinary item: the next one is taken from the queue
        // in the following frame, so each step needs a frame before it looks.
        rt.Frames(1);
        seen.push_back(Shown());
        quick->CLoseThis();
    }
    // A fourth frame with the queue empty checks that the last close is final.
    rt.Frames(1);
    EXPECT_EQ(seen, (std::vector<int>{1001, 1003, 1005}));
    EXPECT_FALSE(quick->gameObject()->activeSelf());
    // The button texts by kind: batch use, put-on; the special skin of the ext list 85.
    Queue({Item(1003, PositionType::Bag, 72)});
    rt.Frames(1);
    EXPECT_EQ(quick->BtnName->text(), "PutOn");
    EXPECT_FALSE(quick->NameBg->gameObject()->activeSelf()) << "1003 has the special skin";
}

TEST_F(QuickUseTip, ACoverItemReplacesTheShownOneAtOnceAndTheReplacedOneDoesNotReturn) {
    Queue({Item(1001, PositionType::Bag, 71)});
    rt.Frames(1);
    ASSERT_EQ(Shown(), 1001);
    Queue({Item(1005, PositionType::Bag, 73), Item(1002, PositionType::Bag, 72)});
    // No frame runs between queueing and this check, so the cover item was shown by the call
    // itself. It was second in the list and still goes ahead of 1005, which waits its turn.
    EXPECT_EQ(Shown(), 1002) << "1002 is on the cover list 120";
    quick->CLoseThis();
    rt.Frames(1);
    EXPECT_EQ(Shown(), 1005);
    quick->CLoseThis();
    rt.Frames(1);
    EXPECT_EQ(Shown(), 0) << "the replaced 1001 is not shown again";
}

TEST_F(QuickUseTip, ABetterPieceSoldWhileShownClosesWithinHalfASecond) {
    Queue({Item(1002, PositionType::Bag, 74)});
    rt.Frames(1);
    ASSERT_EQ(Shown(), 1002);
    // 10 frames of 0.02 are 0.2 seconds. The piece is still held, so this shows that the close
    // check leaves a valid one alone.
    rt.Frames(10, 0.02f);
    EXPECT_EQ(Shown(), 1002);
    held = {71};  // sold
    // 26 frames of 0.02 are 0.52 seconds, just over the half second, so the check runs at least
    // once after the sale whatever its phase.
    rt.Frames(26, 0.02f);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(QuickUseTip, WithoutTheInlandPostThePutOnStillRunsAndNoRecordGoesOut) {
    std::vector<std::string> records;
    TipServices& s = TipServices::Get();
    s.recordPoint = [&records](const std::string& k, const std::string& v) { records.push_back(k + "=" + v); };
    s.roleLevel = [] { return 14; };
    for (const char* post : {"False", "True"}) {
        // The post is off in the first round and on in the second, with the same item and click in
        // both, so the single record at the end belongs to the second.
        Store<T_base_general>("generalContainer", std::string("KEY,VALUE\nOpenInlandPost,") + post + "\n");
        Queue({Item(1002, PositionType::Bag, 74)});
        rt.Frames(1);
        quick->OnClickBtn();
        EXPECT_FALSE(quick->gameObject()->activeSelf()) << post;
    }
    EXPECT_EQ(putOns, (std::vector<PutOn>{{74, 1, 0}, {74, 1, 0}}));
    // The level from roleLevel becomes part of the record's key: 14 gives Level14.
    EXPECT_EQ(records, (std::vector<std::string>{"Level14=3"}));
}

TEST_F(QuickUseTip, AHolySoulItemRunsItsLinkRowWithoutTheLabelMarks) {
    Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE\n3001,1000,11100\n");
    // The link row's id equals the item's sub type, 11100, which is how the tip finds it: the item
    // row has no link column of its own.
    Store<T_base_link>("LinkContainer", "LINL_ID,NAME,LINK\n11100,a,[url=openui_holyequip_2][/url]\n");
    Queue({Item(3001, PositionType::Bag, 71)});
    rt.Frames(1);
    EXPECT_EQ(quick->BtnName->text(), "Use");
    quick->OnClickBtn();
    // Here the fixture's recorder still stands in for the link function, so the test sees the
    // exact text handed over, with the tag marks already removed.
    EXPECT_EQ(links, (std::vector<std::string>{"openui_holyequip_2"}));
}

TEST_F(QuickUseTip, TheButtonPutsOnTheBetterPieceAndClosesTheTip) {
    Queue({Item(1002, PositionType::Bag, 74)});
    rt.Frames(1);
    quick->OnClickBtn();
    // Sub type 100 from the normal bag gives slot 1 and type 0, the same values as the put-on
    // button of the full tip.
    EXPECT_EQ(putOns, (std::vector<PutOn>{{74, 1, 0}}));
    EXPECT_FALSE(quick->gameObject()->activeSelf());
    // An item the bag no longer holds sends nothing and closes.
    Queue({Item(1002, PositionType::Bag, 99)});
    rt.Frames(1);
    quick->OnClickBtn();
    // The count is still 1 from the first click: id 99 is not in held, so the second click adds no
    // put-on.
    EXPECT_EQ(putOns.size(), 1u);
    EXPECT_FALSE(quick->gameObject()->activeSelf());
}

// The worn piece of a client slot goes by the sub-type's display slot: the partner slot takes only
// its first sub-type, though the server slot of the second leads there too.
TEST(EquipTipSlots, TheWornPieceOfASlotGoesByTheSubTypesDisplaySlot) {
    // There is no fixture here, so the test keeps its own copy of the services and restores it
    // before the item is released.
    TipServices& s = TipServices::Get();
    const TipServices saved = s;
    T_base_item first, second;
    first.SUB_TYPE = int(EquipConst::EquipType::EQUIP_SUBTYPE_PET);
    second.SUB_TYPE = int(EquipConst::EquipType::EQUIP_SUBTYPE_NEW_PET);
    BagItemPtr a = BagItem::Create(BagItemType::Generic, 1);
    // The item points at a config on the stack, which must therefore live as long as the item is
    // used. Changing this pointer is how the same piece turns from one sub type into the other.
    a->ItemConfig = &second;
    s.wornEquipment = [a] { return std::vector<BagItemPtr>{a}; };
    // These three use the real slot rules of EquipConst instead of made-up numbers, because the
    // difference between display slot and server slot is what is being tested.
    s.equipPosBySubType = [](int sub) { return EquipConst::GetEquipPosBySubType(0, sub); };
    s.equipSvrPos = [](int sub, bool) { return EquipConst::GetEquipSvrPosBySubType(sub); };
    s.equipPosBySvrPos = [](int pos) { return EquipConst::GetEquipPosBySvrPos(pos); };
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("tip");
    engine::Ref<UIToolTipBase> tip = go->AddComponent<UIToolTipBase>();
    const int slot = int(EquipConst::EquipType::EQUIP_POS_NEW_PET);
    BagItemPtr found;
    EXPECT_FALSE(tip->CheckSamePosEquip(slot, found)) << "the second sub-type has no display slot";
    EXPECT_EQ(found, nullptr);
    // The service holds the same item object, so the next call sees the new sub type without being
    // set up again.
    a->ItemConfig = &first;
    EXPECT_TRUE(tip->CheckSamePosEquip(slot, found));
    EXPECT_EQ(found, a);
    // Restoring the services drops the lambda that holds a copy of the item, so this comes before
    // the item is released.
    s = saved;
    engine::DestroyImmediate(go);
    BagItemEntity::Release(a);
}

}  // namespace
