// The holy-equipment panel from its packaged template, on small tables: its bound paths, the
// first selection three frames after opening, the enchant colour bands and rows, the upgrade,
// star and enchant pop-ups' checks and requests, and the breakdown window's cells (laid out
// without the hidden template) and rewards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_role_page/RolePageFixture.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_shengqi.h"
#include "config/tables/T_base_shengqi_fuling.h"
#include "config/tables/T_base_shengqi_star.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "features/holyequip/panel/HolyEquip.h"
#include "features/holyequip/panel/HolyEquip_Fenjie.h"
#include "features/holyequip/panel/HolyEquip_Fuling.h"
#include "features/holyequip/panel/HolyEquip_Star.h"
#include "features/holyequip/panel/HolyEquip_Upgrade.h"
#include "features/holyequip/panel/Pad_HolyEquip.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "net/NetworkManager.h"
#include "protocol/proto/holy_equip.pb.h"
#include "protocol/proto/item_records.pb.h"
#include "ui/PadDataManager.h"
#include "uikit/TweenScale.h"
#include "uikit/UIGrid.h"
#include "uikit/UISprite.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"

namespace {

using config_tables_test::Store;

// Pages 1 (pieces 2, 1) and 3 (piece 5). Piece 1: two enchant positions, breakthrough at 3000
// (star 5, 2x item 907), maximum 9000. Piece 2 activates through piece 1 at level 2.
constexpr const char* kFuling =
    "ID,PRO,COST_ITEM,TUPO_COST,MAX_VALUE,MODEL_ID,PAGE,ICON_NAME\n"
    "2,\"1,200\",\"906,1\",,10000,0,1,icon2\n"
    "1,\"1,1000;2,20\",\"906,1\",\"3000,5,907,2\",9000,0,1,icon1\n"
    "5,\"2,40\",,,10000,0,3,icon5\n";
// Piece 1 has three levels: 1 and 2 cost nothing, while 3 asks for star 3 and one of item 901.
// This gives the upgrade test a free step, a step stopped by the star and a step stopped by the
// material.
constexpr const char* kSteps =
    "ID,LEVEL,NEED_ID,NEED_LEVEL,NEED_STAR,COST_ITEM,PRO\n"
    "1,1,0,0,0,,\"1,50\"\n"
    "1,2,0,0,0,,\"1,100;2,20\"\n"
    "1,3,0,0,3,\"901,1\",\"1,150;2,30\"\n"
    "2,1,1,2,0,,\"1,10\"\n"
    "5,1,0,0,0,\"901,2\",\"2,5\"\n";
// Star 1 is the only row and has no cost, so a piece at star 0 can rise once for free, and at star
// 1 there is no next row to rise to.
constexpr const char* kStars = "ID,STAR,COST_ITEM,PRO\n1,1,,\"1,30\"\n";
// In a reward entry the second number is the item and the third its count for one broken piece, so
// one 950 gives 10 of item 960. Item 951 also names 962, but constant 90 below does not list it,
// so it gets no reward row.
constexpr const char* kItems =
    "ITEM_ID,NAME,ITEM_TIMES,EFFECT_VALUE2\n"
    "950,piece,99,\"0,960,10\"\n"
    "951,piece2,99,\"0,960,4;0,961,1;0,962\"\n";

// Common ground for the panel tests. They put pieces into the data object with State, open the
// real template with Open, drive the page and its pop-ups directly, and compare what was gathered
// in sent with strings made by Bytes.
class HolyEquipPanel : public rolepage::RolePageFixture {
protected:
    void SetUp() override {
        RolePageFixture::SetUp();
        // The tables are stored before InitFulingData runs and before a test opens the panel, so
        // both find these few rows.
        Store<T_base_shengqi_fuling>("ShengqiFulingContainer", kFuling);
        Store<T_base_shengqi>("ShengqiContainer", kSteps);
        Store<T_base_shengqi_star>("ShengqiStarContainer", kStars);
        Store<T_base_item>("ItemContainer", kItems);
        Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,NAME,BATTLE_RATE\n1,hp,0.5\n2,atk,5\n");
        // Key 90 fixes the breakdown window's reward rows and their order: 960 first, then 961.
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n90,\"960,961\"\n");
        // A request lands in sent as its full type name, a colon and its raw bytes. With the name
        // in the string, two request types that carry the same bytes still compare as different.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetTypeName() + ":" + m.SerializeAsString());
        };
        data = Pad_HolyEquipData::Instance();
        data->InitFulingData();
    }
    // Returns a pointer that does not own the panel, or null when the environment variable or the
    // prefab is missing, so a test must check it before use. State called before Open decides what
    // the tree is built from; State called later needs a refresh of the pop-up under test.
    Pad_HolyEquip* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        // The built template replaces the copy in the test package. Without overwrite_existing,
        // copy_file would report an error when the target already exists.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_HolyEquip.json",
                                   packageDir() / "UIPrefabs" / "Pad_HolyEquip.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // The capture starts before the load, so errors logged while the prefab is being bound are
        // caught as well as those from showing it.
        engine::LogCapture cap;
        engine::Ref<PadBase> p = ui->LoadPrefeb<PadBase>("Pad_HolyEquip");
        auto* pad = dynamic_cast<Pad_HolyEquip*>(p.get());
        EXPECT_NE(pad, nullptr);
        if (!pad) return nullptr;
        pad->IsDone = true;
        pad->ShowPad(true);
        // The first selection comes three frames after opening, so five frames leave the panel
        // settled with a piece selected.
        rt.Frames(5);
        // ADD_FAILURE does not stop the test, so every error line is reported and not just the
        // first.
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        return pad;
    }
    // The message is a member that is not cleared: a second call for the same piece sends the old
    // record and the new one after it. The tests count on the later record winning, so the order
    // of the calls matters.
    void State(int32_t id, int32_t level, int32_t star, std::vector<int32_t> fuling) {
        Com::Message::ShengqiInfo& info = *all.add_shengqilist();
        info.set_id(id);
        info.set_level(level);
        info.set_star(star);
        for (int32_t v : fuling) info.add_fuling(v);
        data->HandleShengqiGetInfo(all);
    }
    // Builds the expected string in the same form as the send hook. For example {0x08, 0x02} is
    // protobuf field 1 as a varint with value 2, that is, a request for piece 2.
    static std::string Bytes(const std::string& type, std::initializer_list<uint8_t> b) {
        return "Com.Message." + type + ":" + std::string(b.begin(), b.end());
    }
    static std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    // The attribute icons of a grid's shown rows that draw nothing (none when every one draws).
    static std::vector<std::string> BlankIcons(const engine::Ref<UIGrid>& grid) {
        std::vector<std::string> blank;
        int shown = 0;
        for (int i = 0; grid && i < grid->transform()->childCount(); ++i) {
            engine::Ref<engine::GameObject> row = grid->transform()->GetChild(i)->gameObject();
            // Rows that are switched off, such as a hidden template, are neither counted nor
            // checked.
            if (!row->activeSelf()) continue;
            ++shown;
            engine::Ref<engine::Transform> icon = row->transform()->Find("icon");
            engine::Ref<UISprite> sp = icon ? icon->gameObject()->GetComponent<UISprite>() : engine::Ref<UISprite>();
            // A sprite component alone is not enough: it must also resolve its sprite in an atlas,
            // or nothing would be drawn.
            if (!sp || !sp->GetAtlasSprite()) blank.push_back(sp ? sp->DumpDetails() : row->name() + ": no icon");
        }
        // An empty or unbound grid has no blank icon to report, so without this entry the check
        // would pass without having looked at a row.
        if (shown == 0) blank.push_back("no row shown");
        return blank;
    }

    Pad_HolyEquipData* data = nullptr;
    // Grows with each State call and is handed over whole each time.
    Com::Message::S_SHENGQI_GET_INFO all;
    std::vector<std::string> sent;
};

// Run without any piece state, since only the bindings matter. A renamed node in the template
// leaves a null reference here before it breaks one of the behaviour tests.
TEST_F(HolyEquipPanel, TemplateBindsEveryPathTheCodeReads) {
    Pad_HolyEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    HolyEquip* page = pad->HolyEquip.get();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(pad->Bg && pad->TogLab.size() == 1 && pad->LeftReds.size() == 1);
    // One flag for all the references: a failure says that some path is unbound, not which one.
    const bool pageRefs = page->Parent && page->FightValue && page->Name && page->Model && page->ModelLock &&
                          page->InActiveDes && page->ActiveStarParent && page->tempBasePro && page->BaseProGrid &&
                          page->tempFulingPro && page->FulingProGrid && page->BtnParent && page->CostParent &&
                          page->ActiveCostItem && page->ActiveCostDes && page->Star && page->StarRed && page->Fuling &&
                          page->FulingRed && page->Fenjie && page->FenjieRed && page->Upgrade && page->UpgradeRed &&
                          page->TogSv && page->TogTable && page->tempBigTog && page->FightTitle && page->BaseProTitle &&
                          page->FulingProTitle && page->ActiveBtnLab && page->UpStarBtnLab && page->FulingBtnLab &&
                          page->FenjieBtnLab && page->UpgradeBtnLab;
    EXPECT_TRUE(pageRefs);
    EXPECT_EQ(page->ActiveStars().size(), 5u);
    // Expected texts are the text keys themselves, so these checks do not depend on a translation.
    EXPECT_EQ(Text(page->FenjieBtnLab), "HolyEquip.FenjieBtnLab");
    EXPECT_EQ(Text(pad->TogLab[0]), "HolyEquip.TogLab0");
    HolyEquip_Upgrade* up = page->Upgrade.get();
    HolyEquip_Fuling* fu = page->Fuling.get();
    HolyEquip_Fenjie* fj = page->Fenjie.get();
    EXPECT_TRUE(up->Parent && up->Title && up->CostItem && up->MaxObj && up->ProGrid && up->tempPro && up->Name &&
                up->StarLimit && up->FunBtnLab);
    EXPECT_TRUE(page->Star->ProGrid && page->Star->tempPro && page->Star->Star && page->Star->CostItem);
    EXPECT_TRUE(fu->FulingProGrid && fu->tempFulingPro && fu->FightValue && fu->StarLimit && fu->CostItem);
    EXPECT_TRUE(fj->Grid && fj->tempItem && fj->RewardGrid && fj->tempRewardItem && fj->Title && fj->FunBtnLab);
    // The four pop-ups have different types, so they are cast to the shared base to fit in one
    // list. Opening the panel must leave all of them hidden.
    for (auto* popup : {static_cast<engine::Behaviour*>(up), static_cast<engine::Behaviour*>(fu),
                        static_cast<engine::Behaviour*>(fj), static_cast<engine::Behaviour*>(page->Star.get())})
        EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// The state is set before opening because the tree's rows show it: piece 1 has level 2, star 1 and
// enchant values 1234 and 0, while piece 2 is not in the list and so counts as not active.
TEST_F(HolyEquipPanel, OpeningBuildsTheTreeAndSelectsTheFirstPieceThreeFramesLater) {
    State(1, 2, 1, {1234, 0});
    Pad_HolyEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    HolyEquip& page = *pad->HolyEquip;
    const auto& bigs = page.BigTogs();
    // There is an entry for each page in use, not for each page number: page 2 has no piece, so
    // index 1 is page 3. Within a page the pieces keep the table's order, 2 before 1.
    ASSERT_EQ(bigs.size(), 2u);
    EXPECT_EQ(Text(bigs[0]->Name), "HolyEquip.PageName1");
    EXPECT_EQ(Text(bigs[1]->Name), "HolyEquip.PageName3");
    ASSERT_EQ(bigs[0]->_togList.size(), 2u);
    // Page 1 lists piece 2 (not active) then piece 1 (level 2).
    const auto& inactive = *bigs[0]->_togList[0];
    const auto& active = *bigs[0]->_togList[1];
    EXPECT_EQ(inactive.EqpID, 2);
    EXPECT_TRUE(inactive.Lock->activeSelf());
    EXPECT_EQ(Text(inactive.Des), "HolyEquip.InActiveDes2");
    EXPECT_EQ(Text(inactive.Name), "");
    EXPECT_EQ(Text(active.Des), "Lv.2");
    EXPECT_EQ(Text(active.StarValue), "1");
    // The first piece of the first page is selected, its page unfolded, the other folded.
    EXPECT_EQ(page.CurEquipID(), 2);
    EXPECT_TRUE(inactive.Tog->value());
    // Folding is done by the vertical scale of the child node: 1 is unfolded, 0 folded.
    EXPECT_FLOAT_EQ(bigs[0]->ChildAnim->gameObject()->transformRef().localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(bigs[1]->ChildAnim->gameObject()->transformRef().localScale().y, 0.0f);
    // Piece 2 waits for piece 1 at level 2: met, green, no item slot.
    EXPECT_TRUE(page.CostLimit());
    EXPECT_TRUE(page.CostParent->activeSelf());
    EXPECT_FALSE(page.BtnParent->activeSelf());
    // rfind with position 0 tests for a prefix, here the green colour tag of a requirement that is
    // met.
    EXPECT_EQ(Text(page.ActiveCostDes).rfind("[198F4E]", 0), 0u);
    EXPECT_FALSE(page.ActiveCostItem->gameObject()->activeSelf());
    EXPECT_EQ(Text(page.InActiveDes), "HolyEquip.ActiveDes2");
    EXPECT_FALSE(page.ActiveStarParent->activeSelf());
    page.OnClickActiveBtn();
    // Activating a piece uses the same request as raising its level; only the piece's id is sent.
    EXPECT_EQ(sent, std::vector<std::string>{Bytes("C_SHENGQI_STRONG", {0x08, 0x02})});

    // Selecting piece 1: stars, buttons instead of the cost, its enchant rows.
    page.SelectSmallTog(1, 0);
    EXPECT_TRUE(page.BtnParent->activeSelf());
    EXPECT_EQ(BlankIcons(page.BaseProGrid), std::vector<std::string>{}) << "its attribute rows show their icons";
    // Piece 1 has one star, so the first sprite is lit and the second is the grey one.
    EXPECT_EQ(page.ActiveStars()[0]->spriteName(), "星星-大版");
    EXPECT_EQ(page.ActiveStars()[1]->spriteName(), "星灰化-大版");
}

TEST_F(HolyEquipPanel, EnchantBandsRowsAndFightDigits) {
    // Values are in ten-thousandths, and each band includes its upper edge: 3000, which is 30
    // percent, still has the first colour and 3001 the second. The pairs in the table sit on both
    // sides of every edge.
    struct Band {
        int32_t p;
        const char* prefix;
    } bands[] = {{1, "[3fb0ff]"},     {3000, "[3fb0ff]"},  {3001, "[d07eff]"},  {6000, "[d07eff]"},
                 {6001, "[ff9936]"},  {10000, "[ff9936]"}, {10001, "[ff4b4b]"}, {15000, "[ff4b4b]"},
                 {15001, "[ff7391]"}};
    for (const Band& b : bands) EXPECT_EQ(HolyEquip::GetColorByPercent(b.p), b.prefix) << b.p;
    // Each decimal digit becomes its own symbol tag, and zero still gives one digit instead of an
    // empty string.
    EXPECT_EQ(HolyEquip::FightText(0), "(sq0)");
    EXPECT_EQ(HolyEquip::FightText(1234), "(sq1)(sq2)(sq3)(sq4)");

    State(1, 2, 1, {1234, 0});
    Pad_HolyEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    HolyEquip_Fuling& fu = *pad->HolyEquip->Fuling;
    fu.Show(1);
    auto rows = fu.FulingProGrid->GetChildList();
    ASSERT_GE(rows.size(), 2u);
    // Looks through the direct children only. A child found by name must carry a label, because
    // the component is used without a check.
    auto label = [](const engine::Ref<engine::Transform>& row, const char* name) {
        for (int i = 0; i < row->childCount(); ++i)
            if (row->GetChild(i)->gameObject()->name() == name)
                return row->GetChild(i)->gameObject()->GetComponent<UILabel>()->text();
        return std::string("<none>");
    };
    // 1234 ten-thousandths are shown as 12.34 percent, and lie in the first colour band, hence the
    // prefix of the name below.
    EXPECT_EQ(label(rows[0], "percent"), "(12.34%)");
    EXPECT_EQ(label(rows[0], "name"), "[3fb0ff]AttName.1:");
    EXPECT_NE(label(rows[0], "value").find("1061"), std::string::npos) << label(rows[0], "value");
    // The second enchant value is 0, so the row stays visible but grey, with a notice in place of
    // the percentage.
    EXPECT_EQ(label(rows[1], "percent"), "HolyEquip.notactive");
    EXPECT_EQ(label(rows[1], "name").rfind("[5e5e5e]", 0), 0u);
}

// Goes through the reasons for refusing one after the other, changing the state of piece 1 under
// the open pop-up. Nothing may reach sent until the free step, so the comparison there with a list
// of one also proves the earlier clicks silent.
TEST_F(HolyEquipPanel, UpgradeAndStarChecksBeforeSending) {
    State(1, 2, 2, {});
    Pad_HolyEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    HolyEquip_Upgrade& up = *pad->HolyEquip->Upgrade;
    up.Show(1);
    EXPECT_TRUE(up.gameObject()->activeSelf());
    EXPECT_EQ(Text(up.Name), "Lv.2  HolyEquip.Name1");
    // Level 3 needs star 3: the requirement shows and nothing is sent, material or not.
    EXPECT_EQ(Text(up.StarLimit), "HolyEquip_Upgrade.UpgradeTip1");
    EXPECT_FALSE(up.MaxObj->activeSelf());
    EXPECT_NE(up.CostItem->HaveNum, nullptr);
    EXPECT_EQ(BlankIcons(up.ProGrid), std::vector<std::string>{}) << "the rows show their icons";
    up.OnClickFunBtn();
    EXPECT_TRUE(sent.empty());

    // At star 3 the material (none held) blocks it.
    State(1, 2, 3, {});
    // The pop-up was opened with the old state; UpdateData makes it read the piece again without
    // another Show.
    up.UpdateData();
    EXPECT_EQ(Text(up.StarLimit), "");
    up.OnClickFunBtn();
    EXPECT_TRUE(sent.empty());

    // Level 2 of a piece whose next step costs nothing: sent without a count check.
    State(1, 1, 0, {});
    up.UpdateData();
    up.OnClickFunBtn();
    EXPECT_EQ(sent, std::vector<std::string>{Bytes("C_SHENGQI_STRONG", {0x08, 0x01})});

    // Star: no star yet, a free first star: rows from star 1 at 0, sent.
    HolyEquip_Star& star = *pad->HolyEquip->Star;
    star.Show(1);
    EXPECT_EQ(Text(star.Star), "0");
    EXPECT_EQ(BlankIcons(star.ProGrid), std::vector<std::string>{}) << "the rows show their icons";
    star.OnClickFunBtn();
    // The upgrade request is still the first entry of sent, so only the last one is compared.
    EXPECT_EQ(sent.back(), Bytes("C_SHENGQI_STAR", {0x08, 0x01}));
    // At star 1 there is no next star: max marker, no cost, the button does nothing.
    State(1, 1, 1, {});
    star.UpdateData();
    EXPECT_TRUE(star.MaxObj->activeSelf());
    EXPECT_FALSE(star.CostItem->gameObject()->activeSelf());
    const size_t before = sent.size();
    star.OnClickFunBtn();
    EXPECT_EQ(sent.size(), before);

    // A level reply reaches the open pop-up through the panel; closing hides it and the tab
    // dot follows the feature's red dot.
    Com::Message::S_SHENGQI_STRONG reply;
    reply.set_id(1);
    reply.set_level(3);
    // The upgrade pop-up has been open since its Show, and UpdateData is not called here, so the
    // new level can only have come through the reply.
    data->HandleShengqiStrong(reply);
    EXPECT_EQ(Text(up.Name), "Lv.3  HolyEquip.Name1");
    up.OnClickClose();
    EXPECT_FALSE(up.gameObject()->activeSelf());
    // The dot is compared with the data object's flag and not with a fixed value, so the check
    // holds whichever way the flag stands.
    EXPECT_EQ(pad->LeftReds[0]->activeSelf(), data->HolyEquipRed);
    data->HandleShengqiStrong(reply);
    EXPECT_FALSE(up.gameObject()->activeSelf()) << "a closed pop-up stays closed";
}

// A fix of the star pop-up's attribute rows reaches those rows alone, not the upgrade pop-up's.
struct RowSpy final : hotfix::TypedReplacement<void, int32_t, int32_t, int32_t> {
    // Points at the test's own list, which must live as long as the spy is published. Invoke is
    // const, so it writes through this pointer and not into a member.
    std::vector<int32_t>* ids = nullptr;
    void Invoke(void*, const int32_t& id, const int32_t&, const int32_t&) const override { ids->push_back(id); }
};

TEST_F(HolyEquipPanel, TheStarRowsHaveAPatchSlotOfTheirOwn) {
    State(1, 1, 0, {});
    Pad_HolyEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find("__HolyEquip_Star_TempPro__SetInfo_Int32_Int32_Int32_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    std::vector<int32_t> ids;
    auto* spy = new RowSpy;
    spy->ids = &ids;
    // The slot is filled before either pop-up is shown, so the rows built by both Show calls below
    // would be seen if they went through it.
    ASSERT_TRUE(slot->Publish(spy));
    pad->HolyEquip->Upgrade->Show(1);
    EXPECT_TRUE(ids.empty()) << "the upgrade rows keep their own";
    pad->HolyEquip->Star->Show(1);
    // Star 1 of piece 1 has the single attribute entry 1,30, so exactly one row is filled.
    EXPECT_EQ(ids, std::vector<int32_t>{1}) << "the star row of attribute 1";
    // The slot is found by name and outlives this test; left filled, it would write into a list
    // that is gone.
    slot->Clear();
}

// The breakthrough entry 3000,5,907,2 applies when both enchant values stand at 3000: it asks for
// star 5 and two of item 907. The piece has star 4, so LimitStar returns the missing requirement,
// 5, and the click is refused.
TEST_F(HolyEquipPanel, EnchantBreakthroughStarLimitAndMaximum) {
    State(1, 2, 4, {3000, 3000});
    Pad_HolyEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    HolyEquip_Fuling& fu = *pad->HolyEquip->Fuling;
    EXPECT_EQ(Text(fu.FunBtnLab), "");
    fu.Show(1);
    EXPECT_EQ(Text(fu.FunBtnLab), "HolyEquip_Fuling.FunBtnLab2");
    EXPECT_EQ(fu.LimitStar(), 5);
    EXPECT_EQ(Text(fu.StarLimit), "HolyEquip_Upgrade.UpgradeTip1");
    fu.OnClickFunBtn();
    EXPECT_TRUE(sent.empty());

    // Unequal values: the ordinary cost, nothing held.
    State(1, 2, 5, {3000, 4000});
    fu.UpdateData();
    EXPECT_EQ(Text(fu.FunBtnLab), "HolyEquip_Fuling.FunBtnLab1");
    // LimitStar returns 0 when no star is asked for, which is how the ordinary enchant differs
    // from the breakthrough.
    EXPECT_EQ(fu.LimitStar(), 0);
    EXPECT_FALSE(fu.LimitCost());
    fu.OnClickFunBtn();
    EXPECT_TRUE(sent.empty());

    // At the maximum the window shows the marker and its button sends nothing.
    State(1, 2, 5, {9000, 9000});
    fu.UpdateData();
    EXPECT_TRUE(fu.AtMax());
    EXPECT_TRUE(fu.MaxObj->activeSelf());
    EXPECT_FALSE(fu.CostItem->gameObject()->activeSelf());
    fu.OnClickFunBtn();
    EXPECT_TRUE(sent.empty());
}

TEST_F(HolyEquipPanel, BreakdownCellsRewardsAndRequest) {
    // The window shows at least five lines and rounds a started line up: 27 pieces at 5 per line
    // need six lines, so 30 cells. A line length of zero or less counts as 1, so 3 pieces give 5
    // cells and 7 give 7.
    struct Case {
        int32_t items, perLine, cells;
    } cases[] = {{0, 5, 25}, {24, 5, 25}, {25, 5, 25}, {27, 5, 30}, {30, 5, 30}, {3, 0, 5}, {7, -2, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(HolyEquip_Fenjie::CellCount(c.items, c.perLine), c.cells) << c.items << " " << c.perLine;

    // Puts a stack straight into the holy-equipment bag of the data object, keyed by its backpack
    // id.
    auto put = [this](int32_t bagId, int32_t item, int32_t num) {
        Com::Message::PlayerBackpackMsg rec;
        rec.set_playerbackpackid(bagId);
        rec.set_itemid(item);
        rec.set_num(num);
        data->SetHolyEquipItem(rec);
    };
    // Stacks 70 and 72 hold the same item, so the request at the end can only tell them apart by
    // backpack id.
    put(70, 950, 3);
    put(71, 951, 1);
    put(72, 950, 1);
    Pad_HolyEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    HolyEquip_Fenjie& fj = *pad->HolyEquip->Fenjie;
    fj.Show();
    rt.Frames(1);
    ASSERT_EQ(fj.Cells().size(), 25u);
    // The reward rows follow constant-ext 90, built when the window first opens.
    ASSERT_EQ(fj.Rewards().size(), 2u);
    EXPECT_EQ(fj.Rewards()[1]->ItemId, 961);
    // The hidden templates take no place: five full lines of 90 from the grid's corner, the
    // reward rows from the left edge.
    auto at = [](const engine::Ref<engine::GameObject>& go) { return go->transform()->localPosition(); };
    EXPECT_EQ(at(fj.Cells()[0]->gameObject()), engine::Vector3(0, 0, 0));
    // Cell 24 is the fifth of the fifth line: 4 x 90 to the right and 4 x 90 down, where down is
    // negative.
    EXPECT_EQ(at(fj.Cells()[24]->gameObject()), engine::Vector3(360, -360, 0));
    EXPECT_EQ(at(fj.Rewards()[0]->Go), engine::Vector3(0, 0, 0));
    EXPECT_EQ(at(fj.Rewards()[1]->Go), engine::Vector3(120, 0, 0));
    auto box = [&](size_t i) { return fj.Cells()[i]->gameObject()->GetComponent<UIToggle>(); };
    // Three stacks fill cells 0 to 2; the padding cells after them cannot be ticked.
    EXPECT_TRUE(box(2)->enabled());
    EXPECT_FALSE(box(3)->enabled());
    EXPECT_EQ(Text(fj.Rewards()[0]->Des), "+0");
    // With nothing ticked the button must not send an empty list.
    fj.OnClickFunBtn();
    EXPECT_TRUE(sent.empty());

    box(0)->Set(true, true);
    box(1)->Set(true, true);
    EXPECT_EQ(Text(fj.Rewards()[0]->Des), "+34");  // 3 x 10 + 1 x 4
    EXPECT_EQ(Text(fj.Rewards()[1]->Des), "+1");
    box(0)->Set(false, true);
    EXPECT_EQ(Text(fj.Rewards()[0]->Des), "+4");
    box(2)->Set(true, true);
    fj.OnClickFunBtn();
    // The expected bytes come from the message itself, since the ids form a repeated field. It
    // carries the backpack ids of the ticked stacks, without 70, which was unticked.
    Com::Message::C_SHENGQI_FENJIE expect;
    expect.add_playerbackpackid(71);
    expect.add_playerbackpackid(72);
    EXPECT_EQ(sent, std::vector<std::string>{"Com.Message.C_SHENGQI_FENJIE:" + expect.SerializeAsString()});

    // A bag change clears every tick.
    fj.UpdateData();
    EXPECT_FALSE(box(1)->value());
    EXPECT_EQ(Text(fj.Rewards()[0]->Des), "+0");
    fj.Close();
    EXPECT_FALSE(fj.gameObject()->activeSelf());
    // No answer has taken the stacks away, so there is still something to break down and the dot
    // stays on.
    EXPECT_TRUE(pad->HolyEquip->FenjieRed->activeSelf());
}

}  // namespace
