// The gauntlet panel's talent and rune pages (with the suit and synthesis sub-pages) opened
// through the panel's opener from its packaged template, over small gauntlet tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../features_glove/GloveFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_quantao_forge.h"
#include "config/tables/T_base_quantao_hc.h"
#include "config/tables/T_base_quantao_skill.h"
#include "config/tables/T_base_quantaosuit.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/glove/panel/Glove_Rune.h"
#include "features/glove/panel/Glove_Rune_Suit.h"
#include "features/glove/panel/Glove_Rune_Wish.h"
#include "features/glove/panel/Glove_Talent.h"
#include "features/glove/panel/Pad_Glove.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/glove.pb.h"
#include "protocol/proto/skill.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

constexpr int32_t kExtCostItem = 5009;

class GlovePages : public glovetest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Texts: "group.key", with the placeholders the pages fill kept visible.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "leftpoint" || k == "Fight") text += " {0}";
            if (k == "skilllvl") text += " {1}";
            if (k == "condition") text += " {4}|{5}|{6}";
            if (k == "condition1") text += " {2}|{3}";
            return text;
        });
        // Gauntlet 1 has three talents, gauntlet 2 one.
        Store<T_base_quantao_skill>("GloveSkillContainer", "ID,QT_ID,BASESKILLID,ROW,COLUMN,LINE_LEN\n"
                                                           "1,1,100,1,1,134\n2,1,200,2,1,0\n3,1,300,2,2,0\n"
                                                           "4,2,400,1,1,0\n");
        // Talent 100: two levels; 200 needs 100 at level 2, 4 spent points and 100 wuxun;
        // 300 has one level; 400 none of gauntlet 1.
        Store<T_base_bd_skill>("BdSkillContainer",
                               "SKILL_ID,BASE_SKILL_ID,NEW_TYPE,MINI_TYPE,BEFORE_SKILL_ID,SKILL_LEVEL,COST_LILIAN,"
                               "CONTENT_PARAM,SKILL_RANDOM\n"
                               "101,100,5,1,0,1,0,10,0\n102,100,5,1,0,2,0,20,0\n"
                               "201,200,5,1,102,1,100,5,4\n301,300,5,1,0,1,0,3,0\n401,400,5,2,0,1,0,,0\n");
        // Runes 61-66 (effect 1), 67 (effect 2) and 68 (effect 0, not for synthesis).
        Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE,EFFECT_VALUE\n"
                                            "61,13000,13100,1\n62,13000,13100,1\n63,13000,13100,1\n"
                                            "64,13000,13100,1\n65,13000,13100,1\n66,13000,13100,1\n"
                                            "67,13000,13100,2\n68,13000,13100,0\n5009,1000,0,0\n");
        // Suit 1 needs 61-66 and has a second level; suit 2 needs 67 as well and no second level.
        Store<T_base_quantaosuit>("GloveSuitContainer",
                                  "SUIT_ID,LEVEL,COST_ITEM,PRO\n"
                                  "1,1,\"61,1;62,1;63,1;64,1;65,1;66,1\",\"1,10;2,20\"\n"
                                  "1,2,\"68,2\",\"1,15;2,20\"\n"
                                  "2,1,\"61,1;62,1;63,1;64,1;65,1;67,1\",\"2,5\"\n");
        // Sum 3: two results; sum 4: eight (more than a row of six).
        Store<T_base_quantao_hc>("GloveHCContainer", "ID,VALUE,TARGET_INFO\n1,3,\"61,1;62,1\"\n"
                                                     "2,4,\"61,1;62,1;63,1;64,1;65,1;66,1;67,1;68,1\"\n");
        Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                          "KEY,VALUE\n8,\"" + std::to_string(kExtCostItem) + ",2\"\n");
        glove->InitTalentData();
        glove->UpdateLevel("5,3,0");
        glove->UpdateTalent("3,1,0");
        glove->UpdateSuitLvl("1,1");
        glove->CurEquipID = 1;
        LoadTips();
    }

    // The tips layer of the game, for the pop tips and the dialog.
    void LoadTips() {
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        fullTips = t->Instantiate();
        fullTips->SetName("ToolTipsManager");
        fullTips->SetActive(true);
        tips = fullTips->GetComponent<UIToolTipManager>().get();
        ASSERT_NE(tips, nullptr);
        UIToolTipManager::SetInstance(tips);
        rt.Frames(1);
    }

    Pad_Glove* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Glove.json",
                                   packageDir() / "UIPrefabs" / "Pad_Glove.json",
                                   std::filesystem::copy_options::overwrite_existing);
        int done = 0;
        ui->RunOpener("ShowPad_Glove", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        EXPECT_EQ(done, 1);
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Glove");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Glove>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        for (const std::string& e : errors)
            if (e.find("Glove") != std::string::npos || e.find("glove") != std::string::npos) ADD_FAILURE() << e;
        return pad;
    }
    // Turns a left tab on as a tap does (0 upgrade, 1 forging, 2 talents, 3 runes).
    static void ChooseTab(Pad_Glove& pad, int index) {
        ASSERT_LT(size_t(index), pad.Toggles.size());
        pad.Toggles[size_t(index)]->Set(true);
    }
    // The page of a tab, its toggles started (a toggle tells its change from its first frame on).
    Glove_Talent& Talent(Pad_Glove& pad) {
        ChooseTab(pad, 2);
        rt.Frames(1);
        Glove_Talent* t = pad.Glove_Talent ? pad.Glove_Talent->GetComponent<Glove_Talent>().get() : nullptr;
        EXPECT_NE(t, nullptr);
        return *t;
    }
    Glove_Rune& Rune(Pad_Glove& pad) {
        ChooseTab(pad, 3);
        rt.Frames(1);
        Glove_Rune* r = pad.Glove_Rune ? pad.Glove_Rune->GetComponent<Glove_Rune>().get() : nullptr;
        EXPECT_NE(r, nullptr);
        return *r;
    }
    static void Post(uint16_t id) {
        CorvEventFrame::MsgBase msg{id};
        CorvEventFrame::UIBase::SendMsg(msg);
    }
    static void PostInt(uint16_t id, int32_t value) {
        MsgOneParam<int32_t> msg(id, value);
        CorvEventFrame::UIBase::SendMsg(msg);
    }
    static bool Active(const Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    template <class W>
    static bool Active(const Ref<W>& w) {
        return w && w->gameObject()->activeInHierarchy();
    }
    static std::string Text(const Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    template <class M>
    M LastSent(std::string_view type) const {
        M m;
        for (size_t i = sent.size(); i-- > 0;)
            if (sent[i] == type) {
                m.ParseFromString(sentBytes[i]);
                break;
            }
        return m;
    }
    void Confirm() {
        ASSERT_TRUE(tips->ToolDialogTip);
        tips->ToolDialogTip->OnClickSure();
    }
    void Stack(int32_t bagId, int32_t itemId, int32_t num) {
        AddCell(bagId, itemId);
        cells.At(bagId)->Num = num;
    }

    Ref<engine::GameObject> fullTips;
};

TEST_F(GlovePages, TemplateBindsEveryFieldOfTheTalentAndRunePages) {
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Glove_Talent& t = Talent(*pad);
    const bool talent[] = {bool(t.Parent),     bool(t.Tex),          bool(t.SkillParent), bool(t.tempSkill),
                           bool(t.LeftPoint),  bool(t.SkillPanel),   bool(t.SkillIcon),   bool(t.SkillName),
                           bool(t.SkillLvl),   bool(t.Condition),    bool(t.CurEffect),   bool(t.NextEffect),
                           bool(t.SkillMaxPic), bool(t.tipBtn),      bool(t.TipPanel),    bool(t.TipMask),
                           bool(t.ResetBtnLab), bool(t.CurEffectLab), bool(t.NextEffectLab), bool(t.PlusBtnLab),
                           bool(t.SkillTitleLab), bool(t.TipLab)};
    for (size_t i = 0; i < std::size(talent); ++i) EXPECT_TRUE(talent[i]) << "talent field " << i;
    EXPECT_EQ(t.Parent.get(), pad);
    // The cell template's four children are found by name.
    ASSERT_FALSE(t._skillList.empty());
    const auto& cell = *t._skillList[0];
    EXPECT_TRUE(cell.Name && cell.Icon && cell.Arrow && cell.Plus);

    Glove_Rune& r = Rune(*pad);
    const bool rune[] = {bool(r.Parent),       bool(r.Model),       bool(r.BagSv),         bool(r.BagGrid),
                         bool(r.tempBagitem),  bool(r.EquipPanel),  bool(r.EquipMask),     bool(r.RuneWish),
                         bool(r.RuneWishBtnLab), bool(r.RuneSuit),  bool(r.RuneSuitLab),   bool(r.RuneTipPanel),
                         bool(r.RuneTipMask),  bool(r.EquipDesLab), bool(r.RuneTip)};
    for (size_t i = 0; i < std::size(rune); ++i) EXPECT_TRUE(rune[i]) << "rune field " << i;
    EXPECT_EQ(r.Parent.get(), pad);
    // One tab, mask, caption and red dot per rune page; six slots in each slot row.
    for (const auto* list : {&r.Reds, &r.SuitMask}) {
        ASSERT_EQ(list->size(), size_t(Pad_GloveData::kPages));
        for (const auto& go : *list) EXPECT_TRUE(go);
    }
    ASSERT_EQ(r.SuitTog.size(), size_t(Pad_GloveData::kPages));
    ASSERT_EQ(r.SuitLab.size(), size_t(Pad_GloveData::kPages));
    for (size_t i = 0; i < r.SuitTog.size(); ++i) {
        ASSERT_TRUE(r.SuitTog[i] && r.SuitLab[i]);
        EXPECT_EQ(r.SuitTog[i]->group, Glove_Rune::kTabGroup);
        EXPECT_EQ(r.SuitTog[i]->gameObject()->name(), std::to_string(i + 1));
        EXPECT_EQ(r.SuitMask[i]->name(), std::to_string(i + 1));
    }
    ASSERT_EQ(r.CurRunes.size(), size_t(Pad_GloveData::kSlotsPerPage));
    ASSERT_EQ(r.EquipRunes.size(), size_t(Pad_GloveData::kSlotsPerPage));
    for (size_t i = 0; i < r.CurRunes.size(); ++i) {
        ASSERT_TRUE(r.CurRunes[i] && r.EquipRunes[i]);
        EXPECT_EQ(r.CurRunes[i]->gameObject()->name(), std::to_string(i + 1));
        EXPECT_EQ(r.EquipRunes[i]->gameObject()->name(), std::to_string(i + 1));
    }
    // The first thirty bag cells exist from the start.
    EXPECT_GE(r._runeList.size(), 30u);

    Glove_Rune_Suit& s = *r.RuneSuit;
    const bool suit[] = {bool(s.Parent),     bool(s.ChangeBtn),   bool(s.ChangeBtnLab), bool(s.tempSuit),
                         bool(s.SuitGrid),   bool(s.Name),        bool(s.Fight),        bool(s.ProSv),
                         bool(s.ProGrid),    bool(s.tempPro),     bool(s.CostPanel),    bool(s.CostGrid),
                         bool(s.tempBagItem), bool(s.DesLab),     bool(s.RuneProLab),   bool(s.UpgradeRuneLab),
                         bool(s.UpgradeLab), bool(s.UpgradeLabTipLab), bool(s.UpgradeSuitLab)};
    for (size_t i = 0; i < std::size(suit); ++i) EXPECT_TRUE(suit[i]) << "suit field " << i;
    EXPECT_EQ(s.Parent.get(), &r);
    // One rune cell and one mark per entry of a suit's need list.
    ASSERT_EQ(s.Runes.size(), 6u);
    ASSERT_EQ(s.HaveTip.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(s.Runes[i] && s.HaveTip[i]);

    Glove_Rune_Wish& w = *r.RuneWish;
    const bool wish[] = {bool(w.Parent), bool(w.UpGrid), bool(w.ExtCost),    bool(w.DownGrid),
                         bool(w.ExtCostLab), bool(w.ResLab), bool(w.ResTipsLab), bool(w.WishLab)};
    for (size_t i = 0; i < std::size(wish); ++i) EXPECT_TRUE(wish[i]) << "wish field " << i;
    EXPECT_EQ(w.Parent.get(), &r);
}

TEST_F(GlovePages, TalentCellsFollowTheTreeOfTheSelectedGauntlet) {
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Glove_Talent& t = Talent(*pad);
    EXPECT_EQ(Text(t.LeftPoint), "glove_talent.leftpoint 3");
    ASSERT_EQ(t._skillList.size(), 3u);
    struct Cell {
        int32_t base;
        float x, y;
        bool arrow;
    };
    // (COLUMN x 345 - 277, 177 - ROW x 134); only a positive line length shows the arrow.
    const Cell want[] = {{100, 68, 43, true}, {200, 68, -91, false}, {300, 413, -91, false}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& c = *t._skillList[i];
        EXPECT_EQ(c._base, want[i].base);
        EXPECT_FLOAT_EQ(c.Go->transform()->localPosition().x, want[i].x) << i;
        EXPECT_FLOAT_EQ(c.Go->transform()->localPosition().y, want[i].y) << i;
        EXPECT_EQ(Active(c.Arrow), want[i].arrow) << i;
    }
    EXPECT_EQ(t._skillList[0]->Arrow->height(), 134);
    EXPECT_EQ(Text(t._skillList[0]->Name), "skillname.100(0/2)");
    glove->_skillData[100] = 101;
    Post(uint16_t(PadGloveEvents::UpdateData));
    EXPECT_EQ(Text(t._skillList[0]->Name), "skillname.100(1/2)");
    // A cell's button opens the detail of its talent.
    ASSERT_TRUE(t._skillList[2]->Plus);
    EventDelegate::Execute(t._skillList[2]->Plus->onClick);
    EXPECT_TRUE(Active(t.SkillPanel));
    EXPECT_EQ(t._base, 300);

    // Gauntlet 2 shown after re-enabling: the surplus cells hide.
    pad->CurSelectGlove = 2;
    t.gameObject()->SetActive(false);
    t.gameObject()->SetActive(true);
    EXPECT_EQ(t._skillList.size(), 3u);
    EXPECT_TRUE(Active(t._skillList[0]->Go));
    EXPECT_EQ(t._skillList[0]->_base, 400);
    EXPECT_FALSE(Active(t._skillList[1]->Go));
    EXPECT_FALSE(Active(t._skillList[2]->Go));
    EXPECT_EQ(Text(t.LeftPoint), "glove_talent.leftpoint 1");
}

TEST_F(GlovePages, TalentDetailShowsConditionsAndTheRaiseSendsOnlyWhenMet) {
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Glove_Talent& t = Talent(*pad);
    const std::string red = "[E74444]", green = "[198F4E]";
    const std::string upgrade = "Com.Message.C_BD_SKILL_UPGRADE";

    // At its last level: the max mark, no next caption, no conditions; the raise still sends
    // the current row and the server decides.
    glove->_skillData[100] = 102;
    t.OpenSkillPanel(100);
    EXPECT_TRUE(Active(t.SkillMaxPic));
    EXPECT_FALSE(Active(t.NextEffectLab));
    EXPECT_EQ(Text(t.Condition), "");
    EXPECT_EQ(t.NotEnoughItem, "");
    EXPECT_EQ(Text(t.SkillLvl), "glove_talent.skilllvl 2/2");
    t.OnClickPlus();
    EXPECT_EQ(LastSent<Com::Message::C_BD_SKILL_UPGRADE>(upgrade).skillid(), 102);

    // One unlearnt level: "0/1", and the raise sends that row.
    t.OpenSkillPanel(300);
    EXPECT_EQ(Text(t.SkillLvl), "glove_talent.skilllvl 0/1");
    EXPECT_EQ(Text(t.CurEffectLab), "glove_talent.MaxEffectLab");
    EXPECT_EQ(Text(t.Condition), "glove_talent.condition1 " + green + "|" + green);
    t.OnClickPlus();
    EXPECT_EQ(LastSent<Com::Message::C_BD_SKILL_UPGRADE>(upgrade).skillid(), 301);

    // Prerequisite, points and wuxun all short: the condition colours all three, the raise
    // floats only the first and sends nothing.
    glove->_skillData[100] = 101;
    role.wuxun = 99;
    t.OpenSkillPanel(200);
    EXPECT_EQ(Text(t.Condition), "glove_talent.condition " + red + "|" + red + "|" + red);
    EXPECT_EQ(t.NotEnoughItem, "glove_talent.lvlcol");
    const size_t before = sent.size();
    t.OnClickPlus();
    EXPECT_EQ(sent.size(), before);
    EXPECT_EQ(tips->lastPopTip, "glove_talent.lvlcol");
    // Prerequisite met, then points (5 levels - 3 unspent = 2 spent of 4), then wuxun.
    glove->_skillData[100] = 102;
    t.UpdateData();  // the open detail is drawn again
    EXPECT_EQ(t.NotEnoughItem, "glove_talent.allincol");
    glove->UpdateLevel("7");
    t.UpdateData();
    EXPECT_EQ(t.NotEnoughItem, "glove_talent.wuxuncol");
    role.wuxun = 100;
    t.UpdateData();
    EXPECT_EQ(t.NotEnoughItem, "");
    EXPECT_EQ(Text(t.Condition), "glove_talent.condition " + green + "|" + green + "|" + green);
    t.OnClickPlus();
    EXPECT_EQ(LastSent<Com::Message::C_BD_SKILL_UPGRADE>(upgrade).skillid(), 201);

    // No unspent points: refused whatever the conditions say.
    glove->UpdateTalent("0");
    const size_t sentBefore = sent.size();
    t.OnClickPlus();
    EXPECT_EQ(sent.size(), sentBefore);
    EXPECT_EQ(tips->lastPopTip, "Trans.SkillCanNotUp");

    // The reset asks first; its type is the gauntlet index plus 50.
    t.OnClickResetBtn();
    EXPECT_EQ(sent.size(), sentBefore);
    Confirm();
    EXPECT_EQ(LastSent<Com::Message::C_BD_SKILL_RESET>("Com.Message.C_BD_SKILL_RESET").type(), 51);
}

TEST_F(GlovePages, TalentTabGivesItsBackLink) {
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Talent(*pad);
    EXPECT_EQ(pad->GetCallBackUrl(), "openui_glove_2");
}

TEST_F(GlovePages, RunePageMasksSlotsAndTabs) {
    glove->UpdateRuneData("61,62,63,64,65,66,0,0,0,67");
    Stack(501, 67, 1);
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Glove_Rune& r = Rune(*pad);
    // One page opened: every mask but the first.
    EXPECT_FALSE(Active(r.SuitMask[0]));
    EXPECT_TRUE(Active(r.SuitMask[1]));
    EXPECT_TRUE(Active(r.SuitMask[2]));
    EXPECT_EQ(r.CurRunes[0]->bagItem()->ItemId, 61);
    EXPECT_EQ(r.CurRunes[0]->bagItem()->posType, PositionType::Rune);
    EXPECT_EQ(r.EquipRunes[5]->bagItem()->ItemId, 66);
    EXPECT_EQ(Text(r.RuneSuitLab), "glove_rune.suit1");
    // Fewer than thirty bag runes: the rest of the first thirty show empty.
    EXPECT_EQ(r._runeList.size(), 30u);
    EXPECT_EQ(r._runeList[0]->bagItem()->ItemId, 67);
    EXPECT_EQ(r._runeList[1]->bagItem()->ItemId, 0);

    // The panel's tab message turns page 2 on; its slots follow.
    glove->UpdateRunePage("2");
    Post(uint16_t(PadGloveEvents::UpdateData));
    EXPECT_FALSE(Active(r.SuitMask[1]));
    PostInt(uint16_t(PadGloveEvents::SetRuneTog), 1);
    EXPECT_EQ(r.CurPage, 2);
    EXPECT_EQ(r.CurRunes[3]->bagItem()->ItemId, 67);
    EXPECT_EQ(Text(r.RuneSuitLab), "glove_rune.runeyu");

    // Put on from the item tip: the slot choice opens; slot 4 of page 2 is position 10.
    PostInt(uint16_t(PadGloveEvents::EquipRune), 501);
    EXPECT_TRUE(Active(r.EquipPanel));
    r.EquipRunes[3]->OnClickItem();
    const auto inlay = LastSent<Com::Message::C_QUANTAO_INLAY>("Com.Message.C_QUANTAO_INLAY");
    EXPECT_EQ(inlay.idx(), 1);
    EXPECT_EQ(inlay.backpackid(), 501);
    EXPECT_EQ(inlay.pos(), 10);
    EXPECT_FALSE(Active(r.EquipPanel));
    // Take off: the slot's tip remembers its position, the message sends it.
    r.CurRunes[3]->OnClickItem();
    EXPECT_EQ(r._curUnEquipPos, 10);
    Post(uint16_t(PadGloveEvents::UnEquipRune));
    EXPECT_EQ(LastSent<Com::Message::C_QUANTAO_UNINLAY>("Com.Message.C_QUANTAO_UNINLAY").pos(), 10);
    // An empty slot does nothing.
    r.CurRunes[0]->OnClickItem();
    EXPECT_EQ(r._curUnEquipPos, 10);

    // A locked page's mask asks before it opens a page of the shown gauntlet.
    UIEventListener::Get(r.SuitMask[2])->onClick(r.SuitMask[2]);
    EXPECT_EQ(SentCount("Com.Message.C_QUANTAO_OPEN_PAGE"), 0u);
    Confirm();
    EXPECT_EQ(LastSent<Com::Message::C_QUANTAO_OPEN_PAGE>("Com.Message.C_QUANTAO_OPEN_PAGE").idx(), 1);

    // Page tab dots follow the data's page flags.
    glove->PageRed[1] = {false, true, false};
    r.UpdateRed();
    EXPECT_FALSE(Active(r.Reds[0]));
    EXPECT_TRUE(Active(r.Reds[1]));
}

TEST_F(GlovePages, RunePageListsMoreBagRunesThanThirty) {
    for (int32_t i = 0; i < 32; ++i) Stack(600 + i, 61, 1);
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Glove_Rune& r = Rune(*pad);
    EXPECT_EQ(r._runeList.size(), 32u);
    EXPECT_EQ(r._runeList[31]->bagItem()->PlayerBackpackID, 631);
    EXPECT_EQ(r._runeList[31]->bagItem()->posType, PositionType::Bag);
}

TEST_F(GlovePages, RuneModelWearsTheWornGauntletNotTheSelectedOne) {
    Store<T_base_quantao_forge>("GloveForgeContainer", "ID,QT_ID,LEVEL,LEFT_MODEL,RIGHT_MODEL\n"
                                                       "1,1,0,700,800\n2,3,0,730,830\n");
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Glove_Rune& r = Rune(*pad);
    pad->CurSelectGlove = 3;
    r.gameObject()->SetActive(false);
    r.gameObject()->SetActive(true);
    EXPECT_EQ(r._equip.size(), 2u);
    EXPECT_EQ(r._equip.GetOr(700), 1);
    EXPECT_EQ(r._equip.GetOr(800), 1);
    EXPECT_FALSE(r._equip.ContainsKey(730));
}

TEST_F(GlovePages, SuitPageButtonsAndCostPanel) {
    // Page 1 full with suit 1; suit 2 also needs rune 67, which is nowhere yet.
    glove->UpdateRuneData("61,62,63,64,65,66");
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Glove_Rune& r = Rune(*pad);
    Glove_Rune_Suit& s = *r.RuneSuit;
    r.OnClickRuneSuit();
    rt.Frames(1);
    ASSERT_TRUE(Active(s.gameObject()));
    ASSERT_EQ(s._suitList.size(), 2u);
    EXPECT_EQ(s._curSuit, 1);
    EXPECT_TRUE(s._suitList[0]->Tog->value());
    EXPECT_TRUE(Active(s._suitList[0]->InUse));
    EXPECT_FALSE(Active(s._suitList[0]->CanUse));
    EXPECT_EQ(Text(s.ChangeBtnLab), "glove_rune.inuse");
    for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(Active(s.HaveTip[i])) << i;
    // Attributes at level 1 with the gain of level 2: 10 -> 15 shows the plus; 20 -> 20 hides it.
    ASSERT_GE(s._proList.size(), 2u);
    EXPECT_TRUE(Active(s._proList[0]->Plus));
    EXPECT_EQ(Text(s._proList[0]->Plus), "15");
    EXPECT_FALSE(Active(s._proList[1]->Plus));
    // In use: the change sends nothing; the cost panel lists level 2's cost.
    s.OnClickChangeBtn();
    EXPECT_EQ(SentCount("Com.Message.C_QUANTAO_SUIT_CHANGE"), 0u);
    s.OnClickOpenCostPanel();
    EXPECT_TRUE(Active(s.CostPanel));
    ASSERT_EQ(s._tempitems.size(), 1u);
    EXPECT_EQ(s._tempitems[0]->ItemId, 68);
    EXPECT_EQ(s._tempitems[0]->Num, 2);
    s.OnClickUpgradeBtn();
    const auto up = LastSent<Com::Message::C_QUANTAO_SUIT_UPGRADE>("Com.Message.C_QUANTAO_SUIT_UPGRADE");
    EXPECT_EQ(up.idx(), 1);
    EXPECT_EQ(up.page(), 1);
    EXPECT_FALSE(Active(s.CostPanel));

    // Suit 2 without rune 67 anywhere: greyed "notuse", no mark, nothing sent, no upgrade.
    s._suitList[1]->Tog->Set(true);
    EXPECT_EQ(s._curSuit, 2);
    EXPECT_EQ(Text(s.ChangeBtnLab), "glove_rune.notuse");
    EXPECT_FALSE(Active(s._suitList[1]->InUse) || Active(s._suitList[1]->CanUse));
    s.OnClickChangeBtn();
    EXPECT_EQ(SentCount("Com.Message.C_QUANTAO_SUIT_CHANGE"), 0u);
    s.OnClickOpenCostPanel();
    EXPECT_EQ(tips->lastPopTip, "glove_rune.cantupgrade");
    // With 67 in the bag it can be used: the change asks the server for page 1.
    Stack(700, 67, 1);
    s.UpdateData();
    EXPECT_EQ(Text(s.ChangeBtnLab), "glove_rune.canuse");
    EXPECT_TRUE(Active(s._suitList[1]->CanUse));
    s.OnClickChangeBtn();
    const auto change = LastSent<Com::Message::C_QUANTAO_SUIT_CHANGE>("Com.Message.C_QUANTAO_SUIT_CHANGE");
    EXPECT_EQ(change.idx(), 1);
    EXPECT_EQ(change.page(), 1);
    EXPECT_EQ(change.suitid(), 2);

    // Suit 1 at its last level: "maxlvl".
    glove->UpdateSuitLvl("2,1");
    s._suitList[0]->Tog->Set(true);
    s.OnClickOpenCostPanel();
    EXPECT_EQ(tips->lastPopTip, "glove_rune.maxlvl");
    // Hiding closes the cost panel and redraws the rune page's suit label.
    s.gameObject()->SetActive(false);
    EXPECT_FALSE(s.CostPanel->activeSelf());
}

TEST_F(GlovePages, SynthesisChoosesFromWorkingCopies) {
    Stack(801, 61, 3);
    Stack(802, 67, 2);
    Stack(803, 68, 1);
    Stack(804, 62, 3);
    counts[kExtCostItem] = 1;
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Glove_Rune& r = Rune(*pad);
    Glove_Rune_Wish& w = *r.RuneWish;
    r.OnClickRuneWish();
    ASSERT_TRUE(Active(w.gameObject()));
    ASSERT_EQ(w._showBagItems.size(), 4u);
    // The extra cost: owned 1 of 2, short.
    EXPECT_EQ(w.ExtCost->bagItem()->ItemId, kExtCostItem);
    EXPECT_EQ(Text(w.ExtCost->HaveNum), "[E74444]1/2");
    // A tap on the bag cell now showing the rune (bag cells choose while the page is shown).
    auto tapRune = [&r](int32_t itemId) {
        for (const auto& c : r._runeList)
            if (c->bagItem()->ItemId == itemId) {
                c->OnClickItem();
                return;
            }
        ADD_FAILURE() << "no bag cell shows " << itemId;
    };

    // A stack of three tapped three times leaves the list; the bag itself is untouched.
    for (int i = 0; i < 3; ++i) tapRune(61);
    EXPECT_EQ(w._showCostItems.size(), 3u);
    ASSERT_EQ(w._showBagItems.size(), 3u);
    EXPECT_EQ(w._showBagItems[0]->ItemId, 67);
    EXPECT_EQ(cells.At(801)->Num, 3);
    // Three effect points: the recipe's two results.
    ASSERT_EQ(w._showResItems.size(), 2u);
    EXPECT_EQ(w._showResItems[0]->ItemId, 61);
    // A chosen entry given back returns one unit; with two chosen no result shows.
    w._costitems[0]->OnClickItem();
    EXPECT_EQ(w._showCostItems.size(), 2u);
    EXPECT_TRUE(w._showResItems.empty());
    w.OnClickCompose();
    EXPECT_EQ(tips->lastPopTip, "glove_rune.min3");
    EXPECT_EQ(SentCount("Com.Message.C_QUANTAO_SYNTHETIZE"), 0u);
    // Effect value 0 is refused.
    tapRune(68);
    EXPECT_EQ(tips->lastPopTip, "glove_rune.cantcompose");
    EXPECT_EQ(w._showCostItems.size(), 2u);
    // 61, 61, 67: sum 4, eight results of which six are shown; the request repeats the stack id.
    tapRune(67);
    EXPECT_EQ(w._showResItems.size(), 8u);
    size_t shown = 0;
    for (const auto& c : w._resitems) shown += c->bagItem()->ItemId != 0;
    EXPECT_EQ(shown, 6u);
    w.OnClickCompose();
    const auto syn = LastSent<Com::Message::C_QUANTAO_SYNTHETIZE>("Com.Message.C_QUANTAO_SYNTHETIZE");
    EXPECT_EQ(std::vector<int32_t>(syn.backpackidlist().begin(), syn.backpackidlist().end()),
              (std::vector<int32_t>{801, 801, 802}));
    // Six chosen: a seventh is refused.
    for (int i = 0; i < 3; ++i) tapRune(62);
    ASSERT_EQ(w._showCostItems.size(), 6u);
    tapRune(67);
    EXPECT_EQ(tips->lastPopTip, "glove_rune.max6");
    EXPECT_EQ(w._showCostItems.size(), 6u);

    // A finished synthesis starts again from the bag.
    Post(uint16_t(PadGloveEvents::RuneComposeFinish));
    EXPECT_TRUE(w._showCostItems.empty());
    EXPECT_EQ(w._showBagItems.size(), 4u);
    // Hidden: the bag cells list the bag's own runes and open item tips again.
    r.OnClickRuneWish();
    EXPECT_FALSE(Active(w.gameObject()));
    EXPECT_FALSE(r._runeList[0]->ActionOnClick);
    EXPECT_EQ(r._runeList[0]->bagItem(), cells.At(801));
}

// A rune of the bag's own list (a data refresh of the rune page lists those while the
// synthesis is shown) chosen, given back and chosen again never lowers the bag's count.
TEST_F(GlovePages, SynthesisKeepsTheBagCountOfARuneGivenBackAndChosenAgain) {
    Stack(801, 61, 3);
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Glove_Rune& r = Rune(*pad);
    Glove_Rune_Wish& w = *r.RuneWish;
    r.OnClickRuneWish();
    ASSERT_TRUE(Active(w.gameObject()));
    r.UpdateUpSuit(-1);
    ASSERT_EQ(r._runeList[0]->bagItem(), cells.At(801));
    r._runeList[0]->OnClickItem();
    ASSERT_EQ(w._showCostItems.size(), 1u);
    w._costitems[0]->OnClickItem();
    ASSERT_TRUE(w._showCostItems.empty());
    ASSERT_EQ(w._showBagItems.size(), 2u);
    EXPECT_NE(w._showBagItems[1], cells.At(801)) << "the list keeps working copies only";
    // The given-back entry, chosen again twice: its units come from the list.
    for (int i = 0; i < 2; ++i) {
        ASSERT_GE(r._runeList.size(), w._showBagItems.size());
        r._runeList[w._showBagItems.size() - 1]->OnClickItem();
    }
    EXPECT_EQ(w._showCostItems.size(), 2u);
    EXPECT_EQ(cells.At(801)->Num, 3);
    EXPECT_EQ(glove->GetBagRunes().front()->Num, 3);
}

TEST_F(GlovePages, SynthesisWithoutItsExtraCostRowLeavesTheCellEmpty) {
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n9,\"1,1\"\n");
    Stack(801, 61, 3);
    Pad_Glove* pad = Open();
    ASSERT_NE(pad, nullptr);
    Glove_Rune& r = Rune(*pad);
    r.OnClickRuneWish();
    r._runeList[0]->OnClickItem();  // a second refresh
    EXPECT_EQ(r.RuneWish->ExtCost->bagItem()->ItemId, 0);
    size_t logged = 0;
    for (const std::string& e : errors) logged += e.find("common constant ext 8") != std::string::npos;
    EXPECT_EQ(logged, 1u);
}

}  // namespace
