// The artifact panel from its template on the bag fixture (real tips layer, recorded requests
// and pops, virtual clock): the bound paths, the modes an open chooses, both views, the roll's
// zones and requests, the strengthen choice with its doubled cost, the attempt purchases and
// the perfection pop-up's three seconds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "../features_bag/BagFixture.h"
#include "../ui_tips/TipsFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/tables/T_base_artifact.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config_tables/TableFixture.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/template/Template.h"
#include "features/artifact/PadShenQiEvents.h"
#include "features/artifact/Pad_ShenQiData.h"
#include "features/artifact/panel/Pad_ShenQi.h"
#include "features/bag/BagPacks.h"
#include "config/tables/T_base_shop.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

// Each add list runs red, orange, yellow, and DOUBLE_COST holds item,count pairs in the same
// order. On layer 1 an orange hit on hp gains 20 and doubling it costs two of item 1001. Several
// tests rest on these figures, among them the caps of layers 1 and 2 that add up to 900, 360 and
// 270.
constexpr const char* kArtifactRows =
    "STRENGTHEN_ID,STRENGTHEN_LEVEL,HP,ATK,DEF,HP_ADD,ATK_ADD,DEF_ADD,DOUBLE_VALUE,DOUBLE_COST\n"
    "1,1,300,120,90,\"30,20,10\",\"12,8,4\",\"9,6,3\",2,\"1001,1;1001,2;1001,3\"\n"
    "2,2,600,240,180,\"60,40,20\",\"24,16,8\",\"18,12,6\",2,\"1001,2;1001,3;1001,4\"\n"
    "3,3,900,360,270,\"90,60,30\",\"36,24,12\",\"27,18,9\",3,\"1001,3;1001,4;1001,5\"\n";

// Tests change the live data record, the config tables and the role directly, then drive the panel
// through its click handlers and by running frames. The usual order is State, Open, then taps,
// since the mode is picked when the panel opens.
class ArtifactPanel : public bagtest::BagFixture {
protected:
    // The managers are dropped and the tables stored before the template is instantiated, so no
    // data from an earlier test reaches the panel. A failed ASSERT here makes gtest skip the test
    // body but still run TearDown.
    void SetUp() override {
        BagFixture::SetUp();
        PadDataManager::DisposAll();
        // Only the header row: nothing is on sale, so a test that wants the shop offer must store
        // a row itself.
        config_tables_test::Store<T_base_shop>("ShopContainer", "SHOP_ID,PAGE,ITEM_ID\n");
        // Unsealing: 5 a day, zone values 10/6/3; strengthening: 4 a day, zone values 7/5/2.
        Constants({{2387, 10}, {1803, 5}, {1804, 4}, {1805, 2000}, {1806, 1000}, {1807, 1500}, {1808, 10}, {1809, 6},
                   {1810, 3}, {1811, 7}, {1812, 5}, {1813, 2}});
        config_tables_test::Store<T_base_artifact>("ArtifactContainer", kArtifactRows);
        // Row 92 lists the price of an attempt by the number already bought: 20 for the first
        // purchase, 50 for the second.
        config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                                              "KEY,VALUE,DESC\n92,\"20,50\",\n");
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/artifact/panel/ui/Pad_ShenQi.json");
        ASSERT_TRUE(t);
        // The capture has to exist before Instantiate to collect what is logged while the panel is
        // built.
        engine::LogCapture cap;
        root = t->Instantiate();
        ASSERT_TRUE(root);
        pad = root->GetComponent<Pad_ShenQi>();
        ASSERT_TRUE(pad);
        // ADD_FAILURE does not stop the loop, so one run reports every error line rather than the
        // first alone.
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
    }
    void TearDown() override {
        // The check is needed because SetUp may have stopped before root was assigned. The panel
        // goes before the managers it works with are disposed.
        if (root) engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        // One test puts a shop row in, so the table goes back to empty for whatever runs next.
        config_tables_test::Store<T_base_shop>("ShopContainer", "SHOP_ID,PAGE,ITEM_ID\n");
        PadDataManager::DisposAll();
        BagFixture::TearDown();
    }
    static Pad_ShenQiData& Data() { return *Pad_ShenQiData::Current(); }
    // An artifact state: owned or not, at a perfection, with attempts left.
    static ShenQiInfo& State(bool owned, int32_t perfect, int32_t jfLeft = 5, int32_t layer = 1) {
        // This is the live record the panel reads, not a copy, so edits through the returned
        // reference count at once. The choice, the waiting roll, the strengthened values and the
        // use flag are left as they are; a test that depends on them sets them itself.
        ShenQiInfo& s = Data().GetShenQiData();
        s.shenQiID = owned ? 7 : 0;
        s.JFInfo.perfectNum = perfect;
        s.JFInfo.JC_UseNum = s.JFInfo.JC_times - jfLeft;
        // Works out the attributes from the perfection just set, so it must follow that line. In
        // the tests each point gives 2 hp, 1 attack and 1.5 escape: perfection 40 shows 80, 40 and
        // 60.
        s.JFInfo.SetAttribute();
        // Written after SetAttribute, so the count the test asked for stands whatever that call
        // worked out.
        s.JFInfo.JC_residue = jfLeft;
        s.JLInfo.layerNum = layer;
        s.JLInfo.JL_residue = 4;
        return s;
    }
    // Call State first, because the open chooses the mode from it. The closing Clear drops what
    // was recorded during the open, so later checks on requests and pops see the test's own
    // actions only.
    void Open() {
        pad->IsDone = true;
        pad->ShowPad(true);
        rt.Frames(1);
        Clear();
    }
    // A view can be hidden by moving it out of sight while it stays active, so activeSelf alone
    // would not tell. A null reference counts as not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && !UtilityTools::isMoveOutOrInActive(go); }
    // The value label is the first child of its caption. Nothing is checked on the way, so a
    // caption without that child fails here instead of giving an empty text.
    static std::string ValueOf(const engine::Ref<UILabel>& caption) {
        return caption->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>()->text();
    }
    // The message is allocated and released here; the handlers get it by reference during SendMsg
    // and do not own it.
    void Post(PadShenQiEvents id, int32_t v) {
        auto* m = MsgOneParam<int32_t>::Allocate(uint16_t(id), v);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<int32_t>::Release(m);
    }
    // Two taps in one frame stop the pointer at once; the next frame reads the bar where it is set.
    void RollAt(float bar) {
        pad->OnCickStart(pad->shenQiBtn);
        pad->OnCickStart(pad->shenQiBtn);
        // Must come after the taps and before the frame: the stop is evaluated in that frame, from
        // the value the slider has then.
        pad->slider->SetValue(bar);
        rt.Frames(1);
    }

    // The open dialog's text, "" without one.
    std::string Dialog() const {
        // A hidden dialog counts as none, so comparing with "" checks that nothing is on offer.
        const auto& d = tips->ToolDialogTip;
        return d && d->gameObject()->activeSelf() && d->labTitle ? d->labTitle->text() : std::string();
    }
    // Each tuple is bag id, item id, count: {501, 1001, 2} puts two of item 1001 under bag id 501.
    void Items(std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> stacks) {
        BagPacks::RecordList list;
        for (auto [bagId, itemId, num] : stacks) *list.Add() = Rec(bagId, itemId, num);
        Bag().SetComBagItem(list, false);
    }

    // Owned by the fixture and destroyed in TearDown; pad is a component on it and does not
    // outlive it.
    engine::Ref<engine::GameObject> root;
    engine::Ref<Pad_ShenQi> pad;
};

// A wrong path in the template leaves a null reference, which otherwise would show up only when
// some handler used it. The list sizes are checked as well, since looping over a short or empty
// list would pass.
TEST_F(ArtifactPanel, EveryBoundPathOfTheTemplateIsThere) {
    Pad_ShenQi& p = *pad;
    EXPECT_TRUE(p.guiModelBag && p.shenQiModelBag && p.npcModeBag && p.tog && p.Btn_Intensify && p.SQMainPanel &&
                p.titleName && p.mainDown && p.refinePanel && p.slider && p.shenQiBtn && p.RefineCloseBtn);
    EXPECT_TRUE(p.JF_hp && p.JF_attack && p.JF_escape && p.JF_residue && p.perfectNum && p.JL_hp && p.JL_attack &&
                p.JL_defense && p.JL_residue && p.JL_SliderHP && p.JL_SliderAtt && p.JL_SliderDef);
    EXPECT_TRUE(p.JL_Sprite && p.JF_Sprite && p.JF_SpriteTitle && p.JL_SpriteTitle && p.buyJFCntBtn && p.buyJLCntBtn &&
                p.JFPanel && p.IntensifyPanel && p.toolTips && p.RightCentreLab && p.LeftCentreLab && p.RightTopLab);
    EXPECT_TRUE(p.GetButtton && p.GetDoubleBtn && p.TipsItem && p.TipsItemNum && p.PerfectNum && p.PerfectNumSprite &&
                p.labelBtn && p.labelSelect);
    for (const auto* list : {&p.JCValue, &p.JLValue, &p.RandomValue, &p.tipsLabels, &p.labels})
        for (const auto& l : *list) EXPECT_TRUE(l);
    EXPECT_EQ(p.JCValue.size(), 3u);
    EXPECT_EQ(p.JLValue.size(), 3u);
    EXPECT_EQ(p.RandomValue.size(), 5u);
    EXPECT_EQ(p.tipsLabels.size(), 5u);
    // Every caption whose value the panel writes has its value label.
    for (const auto* c : {&p.JF_hp, &p.JF_attack, &p.JF_escape, &p.JF_residue, &p.perfectNum, &p.JL_hp, &p.JL_attack,
                          &p.JL_defense, &p.JL_residue})
        EXPECT_NO_THROW(ValueOf(*c));
    State(false, 0);
    Open();
    EXPECT_EQ(p.needCallBackUrl, "openui_shenqi");
    // The expected texts are the language key, a colon and the argument, or a bare {0} where none
    // was filled in. The tests thus check which key is used, not its wording.
    EXPECT_EQ(p.labels[8]->text(), "padShenQi.uilable_8:{0}");
    EXPECT_EQ(p.JF_residue->text(), "login_gift.uilable_2:{0}：");
    EXPECT_EQ(p.tipsLabels[1]->text(), "padShenQi.uiTips_0:{0}X1");
    EXPECT_FALSE(p.toolTips->activeSelf());
}

// Perfection 99 and 100 are the two sides of the border between unsealing and strengthening for an
// owned artifact. Without the artifact the refine view comes up directly on its unseal page.
TEST_F(ArtifactPanel, TheOpenChoosesTheModeFromOwnershipAndPerfection) {
    struct Case {
        bool owned;
        int32_t perfect;
        int32_t mode;
        const char* caption;
        bool lower, refine, unsealPage;
        const char* bar;  // yellow, orange, red zone values
    } cases[] = {
        {true, 99, Pad_ShenQi::OwnedUnseal, "padShenQi.uilableBtn_1:{0}", false, false, false, "2 3 5"},
        {true, 100, Pad_ShenQi::Strengthen, "padShenQi.uilableBtn_0:{0}", true, false, false, "2 3 5"},
        {false, 40, Pad_ShenQi::NotOwned, "", false, true, true, "3 6 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perfect);
        State(c.owned, c.perfect);
        // Emptied first, so the "" expected in the last case shows that the open wrote no caption,
        // not that one was left over from the case before.
        pad->labelBtn->SetText("");
        Open();
        EXPECT_EQ(pad->Type, c.mode);
        EXPECT_EQ(pad->labelBtn->text(), c.caption);
        EXPECT_EQ(Shown(pad->SQMainPanel), !c.refine);
        // The lower part is checked only while the main view is up.
        if (!c.refine) EXPECT_EQ(Shown(pad->mainDown), c.lower);
        EXPECT_EQ(Shown(pad->refinePanel), c.refine);
        EXPECT_EQ(Shown(pad->JFPanel), c.unsealPage);
        EXPECT_FALSE(Shown(pad->IntensifyPanel));
        // The five labels follow the bar's zones: yellow and orange lie on both sides of red and
        // have two labels each, red has one. Indexes 0, 2 and 4 give one label per colour, and the
        // checks below hold each pair equal.
        EXPECT_EQ(pad->RandomValue[0]->text() + " " + pad->RandomValue[2]->text() + " " + pad->RandomValue[4]->text(),
                  c.bar);
        EXPECT_EQ(pad->RandomValue[0]->text(), pad->RandomValue[1]->text());
        EXPECT_EQ(pad->RandomValue[2]->text(), pad->RandomValue[3]->text());
        // Closed again so that the next case goes through a full open and chooses its mode anew.
        pad->ShowPad(false);
    }
}

TEST_F(ArtifactPanel, WithoutTheArtifactTheUnsealPageOpensAndClosingItClosesThePanel) {
    State(false, 40, 0);
    Open();
    EXPECT_EQ(pad->titleName->text(), "character.translate:{0}");
    EXPECT_EQ(ValueOf(pad->perfectNum), "40");
    EXPECT_EQ(ValueOf(pad->JF_hp), "80");
    EXPECT_EQ(ValueOf(pad->JF_attack), "40");
    EXPECT_EQ(ValueOf(pad->JF_escape), "60");
    // No attempt left: the left number in the warning colour, closed, then the free count.
    EXPECT_EQ(ValueOf(pad->JF_residue), "[E74444]0[-]" + std::string(UIConst::Font_C13) + "/5");
    // Without the artifact the npc model is shown in place of the artifact's.
    EXPECT_TRUE(pad->npcModeBag->gameObject()->activeSelf());
    EXPECT_FALSE(pad->shenQiModelBag->gameObject()->activeSelf());
    pad->OnClickRefineCloseBtn();
    EXPECT_FALSE(pad->IsShow());
}

// The main view adds the caps of finished layers to the current values. On layer 1 nothing is
// added: 30, 12, 9. On layer 3 hp is 300 + 600 + 30 = 930, attack 120 + 240 + 12 = 372 and defense
// 90 + 180 + 9 = 279. The strengthen page shows the same 30 against layer 3's own cap of 900.
TEST_F(ArtifactPanel, TheMainViewAddsTheCapsOfTheLayersBelowAndTheStrengthenPageShowsTheCurrentOnes) {
    ShenQiInfo& s = State(true, 100, 5, 1);
    s.JLInfo.JL_hpNum = 30;
    s.JLInfo.JL_attkNum = 12;
    s.JLInfo.JL_defense = 9;
    s.use = 1;
    Open();
    EXPECT_EQ(pad->JCValue[0]->text(), "200");
    EXPECT_EQ(pad->JCValue[2]->text(), "150");
    EXPECT_EQ(pad->JLValue[0]->text() + "," + pad->JLValue[1]->text() + "," + pad->JLValue[2]->text(), "30,12,9");
    EXPECT_TRUE(pad->tog->value());
    s.JLInfo.layerNum = 3;
    s.JLInfo.JL_residue = 3;
    s.use = 0;
    // Refreshes the open panel in place; the changed record is not picked up by reopening.
    pad->UpdateMainPanelData();
    EXPECT_EQ(pad->JLValue[0]->text() + "," + pad->JLValue[1]->text() + "," + pad->JLValue[2]->text(),
              "930,372,279");
    EXPECT_FALSE(pad->tog->value());
    // Setting the toggle from data must not run the click path, or each refresh would send a
    // request back to the server.
    EXPECT_TRUE(Sends().empty()) << "the toggle follows the server without a request";
    pad->OnClickRefine();
    EXPECT_TRUE(Shown(pad->IntensifyPanel));
    EXPECT_FALSE(Shown(pad->JFPanel));
    EXPECT_EQ(pad->titleName->text(), "padShenQi.uiJLTitle:{0}");
    EXPECT_EQ(ValueOf(pad->JL_hp), "30/900");
    EXPECT_EQ(ValueOf(pad->JL_defense), "9/270");
    EXPECT_EQ(ValueOf(pad->JL_residue), std::string(UIConst::Font_C13) + "3/4");
    EXPECT_FLOAT_EQ(pad->JL_SliderAtt->value(), float(12.0 / 360.0));
}

// The request is built from the stored state, not from the toggle's own value. Asking for 0 leaves
// the body empty, asking for 1 sends 08 01.
TEST_F(ArtifactPanel, TheToggleAsksForTheOppositeOfTheServersState) {
    for (int32_t use : {1, 0}) {
        State(true, 50).use = use;
        Clear();
        pad->OnClickToggle();
        EXPECT_EQ(Sends(), std::vector<std::string>{use == 1 ? "send C_PUT_ARTIFACT" : "send C_PUT_ARTIFACT 08 01"});
    }
}

// Red lies strictly between 0.45 and 0.54; both edges belong to orange. The nextafter values are
// the closest floats inside those edges and must already be red, so no gap or overlap can hide
// there. On the outside, 0.28 is still orange and 0.72 already yellow.
TEST_F(ArtifactPanel, BarValuesFallInExactlyOneZone) {
    using Z = Pad_ShenQi::Zone;
    const struct {
        float v;
        Z zone;
    } cases[] = {
        {0.28f, Z::Orange}, {0.45f, Z::Orange}, {0.54f, Z::Orange}, {0.72f, Z::Yellow}, {0.5f, Z::Red},
        {0.1f, Z::Yellow},  {0.0f, Z::Yellow},  {1.0f, Z::Yellow},  {0.46f, Z::Red},    {0.6f, Z::Orange},
        {std::nextafter(0.45f, 1.0f), Z::Red},  {std::nextafter(0.54f, 0.0f), Z::Red},
    };
    for (const auto& c : cases) EXPECT_EQ(Pad_ShenQi::ZoneOf(c.v), c.zone) << c.v;
}

// 1 is hp, 2 attack, 3 defense. The search starts after the last choice, wraps from 3 to 1 and
// skips what is at its cap. With last 2, hp 100 and defense 30 full, it passes 3 and 1 and comes
// back to 2. With all three full after a last choice of 3, the answer is 1, so callers get a valid
// index even then.
TEST_F(ArtifactPanel, TheNextStrengthenGoesToTheFirstAttributeBelowItsCapInRotation) {
    T_base_artifact row;
    row.HP = 100;
    row.ATK = 50;
    row.DEF = 30;
    const struct {
        int32_t last, hp, atk, def, next;
    } cases[] = {
        {0, 0, 0, 0, 1},     {1, 0, 0, 0, 2},    {2, 0, 0, 0, 3},     {3, 0, 0, 0, 1},
        {3, 100, 10, 0, 2},  {1, 0, 50, 0, 3},   {2, 0, 0, 30, 1},    {2, 100, 0, 30, 2},
        {3, 100, 50, 30, 1}, {1, 100, 50, 0, 3}, {0, 100, 50, 10, 3},
    };
    for (const auto& c : cases) {
        // A fresh record per case, so no value carries over from the one before.
        JLBaseInfo jl;
        jl.choice = c.last;
        jl.JL_hpNum = c.hp;
        jl.JL_attkNum = c.atk;
        jl.JL_defense = c.def;
        EXPECT_EQ(Pad_ShenQi::GetChoice(jl, row), c.next) << c.last << " " << c.hp << " " << c.atk << " " << c.def;
    }
}

TEST_F(ArtifactPanel, TwoTapsStopThePointerAndTheStopAsksForItsZonesUnsealValue) {
    // Mode 3 reads the unsealing record's values, mode 1 the strengthening record's.
    const struct {
        bool owned;
        float bar;
        const char* sent;
    } cases[] = {
        {false, 0.5f, "send C_DO_ARTIFACT 08 01 10 0A"}, {false, 0.3f, "send C_DO_ARTIFACT 08 01 10 06"},
        {false, 0.9f, "send C_DO_ARTIFACT 08 01 10 03"}, {true, 0.5f, "send C_DO_ARTIFACT 08 01 10 07"},
        {true, 0.2f, "send C_DO_ARTIFACT 08 01 10 02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar);
        State(c.owned, 30);
        Open();
        RollAt(c.bar);
        EXPECT_EQ(Sends(), std::vector<std::string>{c.sent});
        // The tap count is back at 0 after a stop, so the next tap starts a new roll.
        EXPECT_EQ(pad->index, 0);
        pad->ShowPad(false);
    }
}

TEST_F(ArtifactPanel, ThePointerRunsBetweenTheEndsOnlyWhileAttemptsAreLeft) {
    State(false, 30, 0);
    Open();
    pad->OnCickStart(pad->shenQiBtn);
    EXPECT_EQ(Pops(), std::vector<std::string>{"pop padShenQi.uitips_2:{0}"});
    // A refused tap must not be counted, or the next one would act as the second tap and stop a
    // pointer that never ran.
    EXPECT_EQ(pad->index, 0);
    EXPECT_FALSE(pad->isStart);
    // An attempt bought: the next tap starts the pointer, which turns at the top.
    Data().GetJFBaseInfo().JC_residue = 1;
    // Placed near the top and moving up. Ten frames of 0.02 would carry it to 1.1, so the pointer
    // has to turn within them.
    pad->slider->SetValue(0.9f);
    pad->isAdd = true;
    pad->OnCickStart(pad->shenQiBtn);
    EXPECT_TRUE(pad->isStart);
    EXPECT_EQ(pad->index, 1);
    rt.Frames(10, 0.01f);  // 0.02 of the bar a frame
    EXPECT_FALSE(pad->isAdd);
    EXPECT_LT(pad->slider->value(), 1.0f);
    EXPECT_TRUE(Sends().empty()) << "nothing is sent while it runs";
    // Closing the refine view drops the running roll without a request.
    pad->OnClickRefineCloseBtn();
    rt.Frames(2);
    EXPECT_TRUE(Sends().empty());
}

// The tap checks the perfection at that moment, not the mode chosen at the open. Without the
// artifact the open stays in unsealing even at 100; with it the panel has to open at 99 and be
// raised to 100 afterwards, or it would start in strengthening.
TEST_F(ArtifactPanel, FinishedUnsealingTipsAndCloses) {
    for (bool owned : {false, true}) {
        State(owned, 100);
        if (owned) Data().GetShenQiData().JFInfo.perfectNum = 99;  // opened in mode 1, finished meanwhile
        Open();
        Data().GetJFBaseInfo().perfectNum = 100;
        pad->OnCickStart(pad->shenQiBtn);
        EXPECT_EQ(Pops(), std::vector<std::string>{owned ? "pop padShenQi.uiJF_title_1:{0}" : "pop padShenQi.uiJF_title_0:{0}"});
        EXPECT_FALSE(pad->IsShow());
        EXPECT_TRUE(Sends().empty());
    }
}

// Layer 1's attack list is 12,8,4, so red gives 12, and DOUBLE_VALUE 2 makes 24 of it. The roll
// sends the gain as soon as it stops; the take is a second request with the gain (0C is 12) and
// the attribute (2, attack).
TEST_F(ArtifactPanel, AStrengthenRollOffersItsGainPlainOrDoubled) {
    ShenQiInfo& s = State(true, 100);
    s.JLInfo.choice = 1;  // the next goes to attack
    Open();
    pad->OnClickRefine();
    RollAt(0.5f);  // red: the first entry of the attack list, 12
    EXPECT_TRUE(pad->toolTips->activeSelf());
    // The model is hidden while the pop-up is open and has to return once the gain is taken, as
    // checked at the end.
    EXPECT_FALSE(pad->guiModelBag->gameObject()->activeSelf());
    EXPECT_EQ(pad->LeftCentreLab->text(), "padShenQi.uilable_1:{0}+12");
    EXPECT_EQ(pad->RightCentreLab->text(), "padShenQi.uilable_1:{0}+24");
    EXPECT_EQ(pad->RightTopLab->text(), "padShenQi.uilableBtn_0:{0}X2");
    EXPECT_EQ(Sends(), std::vector<std::string>{"send C_DO_ARTIFACT 08 04 10 0C"});
    EXPECT_EQ(pad->TipsItemNum->text(), "[E74444]X1") << "none of item 1001 in the bag";
    // Drops the roll's own request, so that the next check sees only the take.
    Clear();
    pad->OnClickGet();
    EXPECT_EQ(Sends(), std::vector<std::string>{"send C_DO_ARTIFACT 08 02 10 0C 18 02"});
    EXPECT_FALSE(pad->toolTips->activeSelf());
    EXPECT_TRUE(pad->guiModelBag->gameObject()->activeSelf());
}

// A nonzero random is a roll not yet taken. The tap offers it at once instead of starting the
// pointer, so a new roll cannot replace it. The value 20 is the second entry of the hp list
// 30,20,10, and the second cost pair asks for two of item 1001.
TEST_F(ArtifactPanel, AWaitingRollIsOfferedAgainWithoutThePointer) {
    ShenQiInfo& s = State(true, 100);
    s.JLInfo.random = 20;  // a gain of the hp list (orange), stored by the server
    Open();
    pad->OnClickRefine();
    pad->OnCickStart(pad->shenQiBtn);
    EXPECT_FALSE(pad->isStart);
    EXPECT_EQ(pad->index, 0);
    EXPECT_EQ(pad->LeftCentreLab->text(), "padShenQi.uilable_3:{0}+20");
    EXPECT_EQ(pad->RightCentreLab->text(), "padShenQi.uilable_3:{0}+40");
    EXPECT_EQ(Sends(), std::vector<std::string>{"send C_DO_ARTIFACT 08 04 10 14"});
    // The gain's position (orange) picks the cost: two of item 1001. Exactly two: doubled.
    EXPECT_EQ(pad->TipsItemNum->text(), "[E74444]X2");
    // Exactly the cost, to check that equal is enough; the request then carries a further field,
    // 20 01, which the plain take does not have.
    Items({{501, 1001, 2}});
    Clear();
    pad->OnClickGetDouble();
    EXPECT_EQ(Sends(), std::vector<std::string>{"send C_DO_ARTIFACT 08 02 10 14 18 01 20 01"});
}

// Runs through both answers to a shortage: a pop-up text while the shop does not sell the item, a
// buy dialog once it does. Neither sends a request or closes the choice, so the waiting gain is
// kept.
TEST_F(ArtifactPanel, ADoubledTakeShortOfItemsOffersTheShopOrTips) {
    ShenQiInfo& s = State(true, 100);
    s.JLInfo.random = 7;  // in no list: the cost of position 0, one item
    Open();
    pad->OnClickRefine();
    pad->OnCickStart(pad->shenQiBtn);
    Clear();
    pad->OnClickGetDouble();
    EXPECT_EQ(Pops().size(), 1u);
    EXPECT_EQ(Pops()[0].rfind("pop ItemNotEnough.base:", 0), 0u) << Pops()[0];
    EXPECT_TRUE(Sends().empty());
    EXPECT_TRUE(pad->toolTips->activeSelf()) << "the pop-up stays open";
    // Added while the pop-up is open; the next tap must find it, so the shop is looked up on each
    // attempt.
    config_tables_test::Store<T_base_shop>("ShopContainer", "SHOP_ID,PAGE,ITEM_ID\n3,0,1001\n");
    Clear();
    std::vector<int> offered;
    std::function<void()> bought;
    // The template types have to match the arguments of the event, as the listener takes the item
    // id and the callback from them. It writes to locals of this test.
    Watch<bool, int, bool, std::function<void()>>(
        "__UIToolTipManager__ShowBuyAttrTipPad_Boolean_Int32_Boolean_Action_Void__Delegate",
        [&](const bool&, const int& item, const bool&, const std::function<void()>& call) {
            offered.push_back(item);
            bought = call;
        });
    pad->OnClickGetDouble();
    EXPECT_TRUE(Pops().empty());
    EXPECT_TRUE(Sends().empty());
    EXPECT_EQ(Dialog().rfind("padShenQi.ItemNotEnough:", 0), 0u) << Dialog();
    tips->ToolDialogTip->OnClickSure();
    ASSERT_EQ(offered, std::vector<int>{1001});
    // The quick buy reports a purchase: once the item lands, the count turns from short to enough.
    ASSERT_TRUE(bought);
    // This only registers the bag's buy callback. The label stays in the warning colour because
    // the item has not arrived yet.
    bought();
    ASSERT_TRUE(Bag()._buy_callback);
    EXPECT_EQ(pad->TipsItemNum->text(), "[E74444]X1");
    // The item must be in the bag before the callback runs, since the callback counts the bag
    // again to recolour the label.
    Items({{501, 1001, 1}});
    Bag()._buy_callback(1001);
    EXPECT_EQ(pad->TipsItemNum->text(), std::string(UIConst::Font_C3) + "X1");
    EXPECT_TRUE(Sends().empty()) << "the player takes the doubled gain again after buying";
}

// Level 9 is refused even with nothing bought, and level 10 is refused after two purchases. The
// unseal and strengthen attempts keep separate counters but share the price list.
TEST_F(ArtifactPanel, BuyingAttemptsNeedsVipTenAndStopsAtTwo) {
    State(true, 50);
    Open();
    const struct {
        int32_t vip, bought;
        const char* pop;
    } refused[] = {{9, 0, "pop padShenQi.cantBuyCnt:{0}"}, {10, 2, "pop common.buymax:{0}"}};
    for (const auto& c : refused) {
        role.viplvl = c.vip;
        Data().BuyJFCnt = c.bought;
        Clear();
        pad->OnClickBuyJFCnt();
        EXPECT_EQ(Pops(), std::vector<std::string>{c.pop});
    }
    role.viplvl = 10;
    // One already bought picks the second entry of 20,50, hence 50 in the dialog. The request for
    // strengthening is 08 02, for unsealing 08 01.
    Data().BuyJFCnt = 1;
    Data().BuyJLCnt = 1;
    Clear();
    pad->OnClickBuyJLCnt();
    EXPECT_TRUE(Pops().empty());
    EXPECT_EQ(Dialog(), "padShenQi.buyCnt:50") << "the second price of row 92";
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(Sends(), std::vector<std::string>{"send C_BUY_ARTIFACT_NUM 08 02"});
    // A price list shorter than the purchases made offers "0"; the server decides.
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n92,20,\n");
    Clear();
    pad->OnClickBuyJFCnt();  // one bought already
    EXPECT_EQ(Dialog(), "padShenQi.buyCnt:0");
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(Sends(), std::vector<std::string>{"send C_BUY_ARTIFACT_NUM 08 01"});
}

// Level 12 gets past the VIP check, so the click reaches the price lookup. The log text is
// compared in full, so changing that message means changing it here too.
TEST_F(ArtifactPanel, AMissingPriceRowIsLoggedAndOffersNothing) {
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n93,1,\n");
    State(true, 50);
    Open();
    role.viplvl = 12;
    engine::LogCapture cap;
    pad->OnClickBuyJFCnt();
    bool logged = false;
    for (auto& l : cap.Lines()) logged |= l.message == "common_constant_ext表不包含92";
    EXPECT_TRUE(logged);
    EXPECT_EQ(Dialog(), "");
}

// A new message changes the number but does not cancel the timer of the one before. The first is
// sent at 0 s and the second at 2 s, yet the pop-up is gone at 3.1 s.
TEST_F(ArtifactPanel, ThePerfectionPopUpShowsEachGainForThreeSeconds) {
    State(false, 30);
    Open();
    Post(PadShenQiEvents::UpdatePerfect, 8);
    EXPECT_TRUE(Shown(pad->PerfectNum));
    EXPECT_EQ(pad->PerfectNumSprite->spriteName(), "8");
    Advance(20, 0.1f);  // 2 s
    Post(PadShenQiEvents::UpdatePerfect, 3);
    EXPECT_EQ(pad->PerfectNumSprite->spriteName(), "3");
    Advance(11, 0.1f);  // the first timer's deadline hides it
    EXPECT_FALSE(Shown(pad->PerfectNum));
    // Time is now 5.2 s and the second timer, due at 5 s, has run out. Without this wait it would
    // hide the third message early.
    Advance(21, 0.1f);  // past the second message's own deadline
    Post(PadShenQiEvents::UpdatePerfect, 6);
    // 2.8 s after the third message it must still be visible; 0.3 s later, at 3.1 s, it must be
    // gone.
    Advance(28, 0.1f);
    EXPECT_TRUE(Shown(pad->PerfectNum));
    Advance(3, 0.1f);
    EXPECT_FALSE(Shown(pad->PerfectNum));
}

}  // namespace
