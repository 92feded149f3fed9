// The pages of the transformation panel, driven from the packaged template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TransformPagesFixture.h"
#include "config/tables/T_base_general.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/transform/panel/TransAttPanel.h"
#include "features/transform/panel/TransHasModelMasteryPanel.h"
#include "features/transform/panel/TransTalentListPanel.h"
#include "features/transform/panel/TransfromModelUI.h"
#include "features/transform/panel/TransfromRightControl.h"
#include "features/transform/panel/TransfromUnAcive.h"
#include "features/transform/panel/TransfromUpGrade.h"
#include "features/transform/panel/TransfromUpStar.h"
#include "features/transform/panel/tempTransformItem.h"
#include "features/transform/panel/tempTransformZDSkill.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/transform.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "../ui/FingerDrag.h"
#include "../ui/FingerTap.h"
#include "uikit/UICamera.h"
#include "uikit/UIRoot.h"
#include "uikit/UIScrollView.h"
#include "engine/io/Device.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"

namespace transformpages_test {
namespace {

using engine::Ref;
using Com::Message::C_BIANSHEN_ADVANCE;
using Com::Message::C_BIANSHEN_UPLEVEL;

// Drives the pages in two ways: Tap runs a button's handlers directly, while the finger tests go
// through the camera and so also check what lies on top.
class TransformPagesTest : public TransformPagesFixture {
protected:
    // Reads the object's own flag, not its parents', so a child of a hidden page can still count
    // as active. A missing reference counts as inactive.
    static bool Active(const Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    template <class W>
    static bool Active(const Ref<W>& w) {
        return w && w->gameObject()->activeSelf();
    }
    static std::string Text(const Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    // Calls the handlers without a hit test, so a covered or hidden button responds too. The
    // ASSERT leaves this helper, not the calling test.
    static void Tap(const Ref<UIButton>& b) {
        ASSERT_TRUE(b);
        EventDelegate::Execute(b->onClick);
    }
    // Opens the panel with transformation 1 owned at star; the list selects it first.
    Pad_Transform* OpenOwned(int32_t star) {
        // Set before opening, so the first selection already finds transformation 1 owned and
        // shows the star-up page in place of the activation page.
        Trans(1).SetStar(star);
        return Open();
    }
    // The proficiency pop-up of owned transformation 1 at a proficiency, opened where a finger
    // on the screen reaches it; null when it does not open.
    TransHasModelMasteryPanel* OpenMasteryForAFinger(int32_t proficiency) {
        Pad_Transform* pad = OpenOwned(0);
        if (!pad || !pad->HasModelMasteryPanel) return nullptr;
        // Device and input state are global; they are reset so that no earlier touch or screen
        // setting decides what the finger meets.
        engine::Device::Reset();
        UICamera::ResetInputState();
        // The finger tests need a root and a camera in the tree, which the tests that call
        // handlers directly do without.
        uiRoot->AddComponent<UIRoot>();
        ui->UIParent->gameObject()->AddComponent<UICamera>();
        // Set before the tap because the pop-up reads the proficiency when it opens.
        Trans(1).SetProficiency(proficiency);
        Tap(pad->ModelUiControl->OpenMasteryBtn);
        rt.Frames(2, 0.02f);
        return pad->HasModelMasteryPanel->gameObject()->activeSelf() ? pad->HasModelMasteryPanel.get() : nullptr;
    }
    std::vector<C_BIANSHEN_ADVANCE> Advances() const { return Sent<C_BIANSHEN_ADVANCE>(); }
    // Two kinds of request occur in these tests: type 1 names an item and a count, from a tap or a
    // hold, and type 2 carries 0 and 0, from the use-all button.
    static void ExpectAdvance(const C_BIANSHEN_ADVANCE& m, int32_t trans, int32_t item, int32_t num, int32_t type) {
        EXPECT_EQ(m.bianshenid(), trans);
        EXPECT_EQ(m.itemid(), item);
        EXPECT_EQ(m.itemnum(), num);
        EXPECT_EQ(m.type(), type);
    }
};

// The other tests follow these references without checking each one, so a renamed or missing node
// in the template shows up here by page.
TEST_F(TransformPagesTest, TemplateBindsEveryFieldOfThePages) {
    Pad_Transform* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->ModelUiControl && pad->RightContrl && pad->UnActivePage && pad->UpStarPage && pad->UpGradePage &&
                pad->AttPanel && pad->HasModelMasteryPanel);
    const TransfromModelUI& m = *pad->ModelUiControl;
    const TransfromRightControl& r = *pad->RightContrl;
    const TransfromUnAcive& ua = *pad->UnActivePage;
    const TransfromUpStar& us = *pad->UpStarPage;
    const TransfromUpGrade& ug = *pad->UpGradePage;
    const TransAttPanel& at = *pad->AttPanel;
    const TransHasModelMasteryPanel& hm = *pad->HasModelMasteryPanel;
    // Each entry joins a page's references into one flag, so a failure names the page and not the
    // single field.
    const std::pair<const char*, bool> fields[] = {
        {"model", m.Father && m.ModelBag && m.CombptLab && m.TransfromName && m.OpenAttBtn && m.OpenTalentBtn &&
                      m.OpenTalentLab && m.TaletRed && m.ZdSkillObjs && m.PropertySlider && m.SliderLab &&
                      m.OpenMasteryBtn && m.OpenMasteryTexture && m.EquipBtn && m.EquipLab && m.ShulianRed},
        {"list", r.Father && r.UpGrade && r.UpStar && r.UnAcive && r.ScrollView && r.Grid && r.Prefab},
        {"activation", ua.Father && ua.ActiveNeedLab && ua.Bagitem && ua.ItemName && ua.ItemCount &&
                           ua.ActiveFunTitle && ua.ActiveFunLab && ua.AciveBtn && ua.ActiveLab},
        {"star-up", us.Father && us.MaxLvlPic && us.MaxTexture && us.UpStarCost && us.FirstCostLab &&
                        us.FirstGuiBagItem && us.FirstItemName && us.FirsetItemNum && us.SecondCosrLab &&
                        us.SecondGuiBagItem && us.SecondItemName && us.SecondItemNum && us.AttTtile && us.AttName &&
                        us.CurAttVal && us.NextAttVal && us.AddSpGrid && us.UpBtn && us.UpLab && us.Red},
        {"advance", ug.Father && ug.CurGrade && ug.UpGradeCondition && ug.Slider && ug.SliderLab && ug.HelpTip &&
                        ug.Grid && ug.UpGradeTtile && ug.AddIconGrid && ug.AttName && ug.CurAttVal && ug.NextAttVal &&
                        ug.AddSpGrid && ug.UpBtn && ug.UpLab},
        {"attributes", at.Father && at.BgObj && at.Ttitle && at.Close && at.MaskBtn && at.CurAttTitle &&
                           at.AllAttTitle && at.CurAttName && at.CurAttValue && at.AllAttName && at.AllAttValue &&
                           at.HelpTip},
        {"proficiency", hm.Father && hm.Title && hm.Close && hm.MaskBtn && hm.Table && hm.ScrollView &&
                            hm.LeftLabel && hm.MasteryLab && hm.Slider && hm.SliderLab && hm.HelpTip && hm.SkillTex &&
                            hm.Model && hm.NotFull && hm.HaveFull && hm.HaveReceive && hm.NotReceive &&
                            hm.RewardGrid && hm.ReceiveBtnLab && hm.BigBg && hm.SmallBg && hm.Right},
    };
    for (const auto& [name, bound] : fields) EXPECT_TRUE(bound) << name;
    ASSERT_EQ(m.ZdSkills.size(), 4u);
    // Besides its own widgets, each skill cell must know the panel it belongs to.
    for (const auto& z : m.ZdSkills) EXPECT_TRUE(z && z->Parent.get() == pad && z->Icon && z->Up);
    ASSERT_EQ(hm.Desc.size(), 4u);
    for (const auto& d : hm.Desc) EXPECT_TRUE(d);
    // Collected at the pages' set-up: four experience cells, four icons, four arrows each.
    EXPECT_EQ(ug.ExpItems.size(), 4u);
    EXPECT_EQ(ug.AttIcons.size(), 4u);
    EXPECT_EQ(ug.AddArrow.size(), 4u);
    EXPECT_EQ(us.AddArrow.size(), 4u);
    // These cells are made from the list's prefab at run time, so their references and their link
    // back to the list are checked on the instances.
    for (const auto& cell : r._transfromItems)
        EXPECT_TRUE(cell && cell->Father.get() == &r && cell->Icon && cell->Name && cell->LockObj && cell->StarObj &&
                    cell->StarLevel && cell->EquipObj && cell->EqpLabel && cell->SelectObj && cell->Red);
    // Language step.
    EXPECT_EQ(Text(ua.ActiveLab), "Trans.ActiveBtnLab");
    EXPECT_EQ(Text(us.FirstCostLab), "[2E5B90]Trans.NotActiveTitle1");
    EXPECT_EQ(Text(ug.HelpTip), "[2E5B90]Trans.UpStepGetExp");
    EXPECT_EQ(Text(m.OpenTalentLab), "Trans.TalentIconName");
}

TEST_F(TransformPagesTest, CombatPowerIsWrittenAsDigitTokens) {
    // 1205 becomes four tokens with its inner zero kept, 0 still gives one token and not an empty
    // text, and the minus sign of -7 gets a token of its own.
    const std::pair<int32_t, const char*> cases[] = {
        {1205, "(sq1)(sq2)(sq0)(sq5)"}, {0, "(sq0)"}, {-7, "(sq-)(sq7)"}};
    for (const auto& [power, text] : cases) EXPECT_EQ(TransfromModelUI::GetCombpt(power), text) << power;
}

TEST_F(TransformPagesTest, ListShowsOneCellPerTransformationInTableOrderAndSelectsTheFirst) {
    Pad_Transform* pad = Open();
    ASSERT_NE(pad, nullptr);
    // A reference to the list's own vector, so the checks after the second selection see the
    // current cells.
    const auto& cells = pad->RightContrl->_transfromItems;
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->Data->TransformID(), 1);
    EXPECT_EQ(cells[1]->Data->TransformID(), 2);
    EXPECT_TRUE(Active(cells[0]->SelectObj));
    EXPECT_FALSE(Active(cells[1]->SelectObj));
    ASSERT_TRUE(pad->CurSelectItem);
    EXPECT_EQ(pad->CurSelectItem->TRANSFORM_ID, 1);
    // Not owned: the activation page, and the model view without equip, attributes or skills.
    const TransfromModelUI& m = *pad->ModelUiControl;
    EXPECT_TRUE(Active(pad->UnActivePage));
    EXPECT_FALSE(Active(pad->UpStarPage));
    EXPECT_FALSE(Active(m.EquipBtn));
    EXPECT_FALSE(Active(m.OpenAttBtn));
    EXPECT_FALSE(Active(m.ZdSkillObjs));
    // The proficiency button stays available for a transformation the role does not own, unlike
    // equip, attributes and skills.
    EXPECT_TRUE(Active(m.OpenMasteryBtn));
    EXPECT_EQ(Text(m.TransfromName), "TransName.1");
    // The text key comes from the row's ITEM_DESC, which differs between the two transformations
    // and so proves which row the page shows.
    EXPECT_EQ(Text(pad->UnActivePage->ActiveFunLab), "TransSource.wolf_src");

    // Selecting the second cell shows its own cost.
    pad->RightContrl->SelectItem(cells[1]);
    // The panel's current row, the cells' marks and the activation page must change together; the
    // first cell has to lose its mark.
    EXPECT_EQ(pad->CurSelectItem->TRANSFORM_ID, 2);
    EXPECT_TRUE(Active(cells[1]->SelectObj));
    EXPECT_FALSE(Active(cells[0]->SelectObj));
    EXPECT_EQ(Text(pad->UnActivePage->ActiveFunLab), "TransSource.bear_src");
}

TEST_F(TransformPagesTest, ActivationSendsOnlyWhenTheCostIsHeld) {
    // One piece against a cost of two: the page shows 1/2 and the tap ends in a message without a
    // request.
    PutInBag(50001, 1);
    Pad_Transform* pad = Open();
    ASSERT_NE(pad, nullptr);
    TransfromUnAcive& page = *pad->UnActivePage;
    EXPECT_FALSE(page._canActive);
    EXPECT_NE(Text(page.ItemCount).find("1/2"), std::string::npos) << Text(page.ItemCount);
    Tap(page.AciveBtn);
    EXPECT_TRUE(Sent<C_BIANSHEN_UPLEVEL>().empty());
    EXPECT_EQ(tips->lastPopTip, "ItemNotEnough.base");

    PutInBag(50001, 1);
    // The page keeps its verdict in _canActive, so it is refreshed after the bag changes. The
    // second stack of one brings the total to two, which meets the cost exactly.
    pad->RefreshCurPadGoldAndItem();
    EXPECT_TRUE(page._canActive);
    Tap(page.AciveBtn);
    auto ups = Sent<C_BIANSHEN_UPLEVEL>();
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].bianshenid(), 1);
    // Checks the bytes as well as the field: tag 08 for field 1, then the id 1. The length is
    // given explicitly so the comparison covers exactly two bytes.
    EXPECT_EQ(ups[0].SerializeAsString(), std::string("\x08\x01", 2));
}

TEST_F(TransformPagesTest, StarUpCountsTheSubstituteItemTowardsTheCost) {
    // The next star costs 5 of item 50002; 50009 stands in for it.
    struct Case {
        int32_t cost, substitute;
        // The two counts are added and compared with five: 3 + 2 is enough, 3 + 1 is not, and
        // either item alone can pay the whole cost.
        bool sends;
    } cases[] = {{3, 2, true}, {3, 1, false}, {5, 0, true}, {0, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cost << "+" << c.substitute);
        // Bag, requests and last message are cleared for each case, so a result cannot come from
        // the case before.
        BagPacks::Renew();
        // A count of zero adds no stack, so the item is truly absent from the bag.
        if (c.cost) PutInBag(50002, c.cost);
        if (c.substitute) PutInBag(50009, c.substitute);
        sent.clear();
        tips->lastPopTip.clear();
        // The panel is opened anew with the case's bag. The star is back at 0 in any case, since
        // no answer raises it.
        Pad_Transform* pad = OpenOwned(0);
        ASSERT_NE(pad, nullptr);
        TransfromUpStar& page = *pad->UpStarPage;
        ASSERT_TRUE(Active(pad->UpStarPage));
        // The page's own flag and the outcome of the tap must agree, so both are checked.
        EXPECT_EQ(page._canUp, c.sends);
        Tap(page.UpBtn);
        EXPECT_EQ(Sent<C_BIANSHEN_UPLEVEL>().size(), c.sends ? 1u : 0u);
        EXPECT_EQ(tips->lastPopTip, c.sends ? "" : "ItemNotEnough.base");
    }
}

TEST_F(TransformPagesTest, StarUpPageListsTheAttributesNowAndNextAndStopsAtTheTopStar) {
    // Seven of the substitute cover the cost of five by themselves, so later the top star is what
    // stops the request, not a shortage.
    PutInBag(50009, 7);
    Pad_Transform* pad = OpenOwned(0);
    ASSERT_NE(pad, nullptr);
    TransfromUpStar& page = *pad->UpStarPage;
    EXPECT_EQ(Text(page.AttName), "[2E5B90]AttName.1\n[2E5B90]AttName.2\n");
    // The current values are the star 0 row (100 and 50), the next ones the star 1 row (150 and
    // 80), one line per attribute.
    EXPECT_EQ(Text(page.CurAttVal), "[407FDC]100\n[407FDC]50\n");
    EXPECT_EQ(Text(page.NextAttVal), "[198F4E]150\n[198F4E]80\n");
    // The page holds four arrows and shows as many as there are attributes, so index 1 is the last
    // one shown here.
    ASSERT_EQ(page.AddArrow.size(), 4u);
    EXPECT_TRUE(Active(page.AddArrow[1]));
    EXPECT_FALSE(Active(page.AddArrow[2]));
    EXPECT_TRUE(Active(page.UpStarCost));
    EXPECT_FALSE(Active(page.MaxLvlPic));
    // The substitute cell shows what the bag holds of it.
    ASSERT_TRUE(page.SecondGuiBagItem->HaveNum);
    EXPECT_EQ(Text(page.SecondGuiBagItem->HaveNum), "[E74444]7");

    // Star 2 is the last row of transformation 1. Setting it does not redraw the page, so
    // UpdateUpStar is called with the transformation's id.
    Trans(1).SetStar(2);
    page.UpdateUpStar(1);
    EXPECT_TRUE(Active(page.MaxLvlPic));
    EXPECT_FALSE(Active(page.UpStarCost));
    EXPECT_EQ(Text(page.CurAttVal), "[407FDC]200\n[407FDC]120\n");
    // Without a next row the next values are empty and the arrows disappear, while the current
    // values come from the top row.
    EXPECT_EQ(Text(page.NextAttVal), "");
    for (const auto& a : page.AddArrow) EXPECT_FALSE(Active(a));
    Tap(page.UpBtn);
    EXPECT_TRUE(Sent<C_BIANSHEN_UPLEVEL>().empty());
    // The message tells the top star apart from missing items, which would give
    // ItemNotEnough.base.
    EXPECT_EQ(tips->lastPopTip, "Trans.IsMax");
}

TEST_F(TransformPagesTest, ProficiencyPanelFillsTheBarAndShowsTheRewardState) {
    Pad_Transform* pad = OpenOwned(0);
    ASSERT_NE(pad, nullptr);
    TransHasModelMasteryPanel& p = *pad->HasModelMasteryPanel;
    // Changed after the panel opened but before the tap, since the pop-up reads the value on
    // opening.
    Trans(1).SetProficiency(30);
    Tap(pad->ModelUiControl->OpenMasteryBtn);
    ASSERT_TRUE(p.gameObject()->activeSelf());
    // 30 of the star 0 row's MAX_EXP of 100 gives 0.3.
    EXPECT_FLOAT_EQ(p.Slider->value(), 0.3f);
    EXPECT_EQ(Text(p.SliderLab), "30/100");
    EXPECT_TRUE(Active(p.NotFull));
    EXPECT_FALSE(Active(p.HaveFull));
    // The title's key uses the row's SPECIAL_NAME, whereas the model view's name uses the
    // transformation's id.
    EXPECT_EQ(Text(p.Title), "TransName.wolf");
    // TRANSFORM_DESC "d1|d2" is split at the bar into two descriptions; the other two of the four
    // labels stay hidden.
    EXPECT_TRUE(Active(p.Desc[1]));
    EXPECT_FALSE(Active(p.Desc[2]));
    EXPECT_EQ(Text(p.Desc[1]), "Trans.d2");
    // "2,x": the small background and the right block moved aside.
    EXPECT_TRUE(Active(p.SmallBg));
    EXPECT_FALSE(Active(p.BigBg));
    EXPECT_FLOAT_EQ(p.Right->localPosition().x, -241.0f);
    // Only one model is drawn: the model view's holder hides while the panel is open.
    EXPECT_FALSE(Active(pad->ModelUiControl->ModelBag));
    // Opening the pop-up leaves a mark in the settings under a key that begins with the role's
    // fighterId, so roles on one device do not share it.
    EXPECT_TRUE(engine::Settings::HasKey("f77__shulianRed"));

    Trans(1).SetProficiency(100);
    // The pop-up is open already, so it has to be redrawn by hand. At 100 of 100 the full block
    // replaces the other one, with the reward still to be received.
    p.UpdateSkillDetail();
    EXPECT_TRUE(Active(p.HaveFull));
    EXPECT_TRUE(Active(p.NotReceive));
    EXPECT_FALSE(Active(p.HaveReceive));
    // Looked up by its path under the full block, where it belongs to the part shown before the
    // reward is received.
    Ref<engine::Transform> receive = p.transform()->Find("HaveFull/NotReceive/ReceiveBtn");
    ASSERT_TRUE(receive);
    Tap(receive->gameObject()->GetComponent<UIButton>());
    auto awards = Sent<Com::Message::C_BIANSHEN_SHULIAN_GETAWD>();
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].bianshenid(), 1);
    // Stands for the server's answer: the tap sends the request, and the received state changes
    // when the data says so.
    Trans(1).SetProficiReceiveState(true);
    p.UpdateSkillDetail();
    EXPECT_TRUE(Active(p.HaveReceive));
    EXPECT_FALSE(Active(p.NotReceive));

    Tap(p.Close);
    EXPECT_FALSE(p.gameObject()->activeSelf());
    // Closing must bring back the model view's holder that opening hid, or the panel would be left
    // without a model.
    EXPECT_TRUE(Active(pad->ModelUiControl->ModelBag));
}

// A finger on the proficiency pop-up at full proficiency: one inside its body keeps it open, one
// on the receive button asks for the reward, one on the close button closes it. Each meets the
// control it aims at, not the pop-up's background button.
TEST_F(TransformPagesTest, AFingerOnTheProficiencyPopupsButtonsReachesThemOverItsBackground) {
    // Full proficiency is needed because the receive button belongs to the full state.
    TransHasModelMasteryPanel* popup = OpenMasteryForAFinger(100);
    ASSERT_NE(popup, nullptr);
    TransHasModelMasteryPanel& p = *popup;
    ASSERT_TRUE(Active(p.NotReceive));
    // Taps at an object's aim point and returns the path of what the camera finds there. The hit
    // is looked up before the tap, since the tap may close the pop-up and change the answer.
    auto fingerOn = [&](const Ref<engine::GameObject>& go) {
        const engine::Vector2 at = UICamera::AimPointOf(go);
        Ref<engine::GameObject> hit = UICamera::ObjectAt(at);
        EXPECT_TRUE(hit) << go->transform()->GetPath();
        UICamera::Tap(at);
        rt.Frames(2, 0.02f);
        return hit ? hit->transform()->GetPath() : std::string();
    };
    Ref<engine::Transform> body = p.transform()->Find("Bg");
    ASSERT_TRUE(body);
    // The body need not be what takes the finger; what counts is that the mask behind it does not,
    // since the mask closes the pop-up.
    EXPECT_NE(fingerOn(body->gameObject()), p.MaskBtn->transform()->GetPath());
    EXPECT_TRUE(p.gameObject()->activeSelf()) << "a finger inside the pop-up closed it";
    Ref<engine::Transform> receive = p.transform()->Find("HaveFull/NotReceive/ReceiveBtn");
    ASSERT_TRUE(receive);
    EXPECT_EQ(fingerOn(receive->gameObject()), receive->GetPath());
    auto awards = Sent<Com::Message::C_BIANSHEN_SHULIAN_GETAWD>();
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].bianshenid(), 1);
    EXPECT_TRUE(p.gameObject()->activeSelf());
    EXPECT_EQ(fingerOn(p.Close->gameObject()), p.Close->transform()->GetPath());
    EXPECT_FALSE(p.gameObject()->activeSelf());
    // Input state is global, so it is cleared for the tests that follow.
    UICamera::ResetInputState();
}

// A finger dragging a proficiency description moves the description list: each description
// carries the touch area the code fits to its text, and hands the drag on to the list.
TEST_F(TransformPagesTest, AFingerDragsTheProficiencyDescriptionsByTheirText) {
    TransHasModelMasteryPanel* popup = OpenMasteryForAFinger(30);
    ASSERT_NE(popup, nullptr);
    TransHasModelMasteryPanel& p = *popup;
    ASSERT_TRUE(p.ScrollView);
    int dragged = 0;
    for (const Ref<UILabel>& desc : p.Desc) {
        // Hidden descriptions cannot be touched; with "d1|d2" two of the four remain.
        if (!Active(desc)) continue;
        SCOPED_TRACE(desc->gameObject()->name());
        const uitest::FingerDrag d = uitest::DragUpOn(desc->gameObject(), *p.ScrollView->transform(), rt);
        // Two separate conditions: the finger must land on the text itself, and the drag that
        // starts there must still move the list.
        EXPECT_EQ(d.hit, desc->transform()->GetPath()) << "the description takes the finger on it";
        EXPECT_TRUE(d.moved) << "the list follows the finger on the text";
        ++dragged;
    }
    // Without this the test would pass when no description was shown and the loop skipped them
    // all.
    EXPECT_GE(dragged, 2) << "the shown descriptions";
    UICamera::ResetInputState();
}

// Tests of the advance page, where taps and holds on experience items turn into requests. The page
// carries a selected item and a count from one hold to the next, and the tests follow these two
// values.
class AdvancePageTest : public TransformPagesTest {
protected:
    TransfromUpGrade* OpenAdvance() {
        Pad_Transform* pad = OpenOwned(0);
        if (!pad) return nullptr;
        // Toggle 1 leads to the advance page. Selecting the same cell again applies the changed
        // toggle, and requests sent while opening are dropped so that a test counts its own.
        pad->CurrentToggleIndex = 1;
        pad->SelectItem(pad->_selectObj);
        EXPECT_TRUE(Active(pad->UpGradePage));
        sent.clear();
        return pad->UpGradePage.get();
    }
    // n repeats of a held cell.
    static void Hold(TransfromUpGrade& page, GuiBagItem& cell, int n) {
        // Calls the repeat handler directly, so no timing is involved. The flag stays set
        // afterwards, and a test that moves to another cell clears it itself.
        cell._pressState = true;
        for (int i = 0; i < n; ++i) page.OnPressExpItem(cell);
    }
};

TEST_F(AdvancePageTest, ShowsTheLevelsItemsAndAttributes) {
    PutInBag(60001, 3);
    TransfromUpGrade* page = OpenAdvance();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Text(page->CurGrade), "[2E5B90]Trans.UpStepCurStep[407FDC]0");
    // The end of the bar is the level's COST_NUM: 100 at level 0.
    EXPECT_EQ(Text(page->SliderLab), "0/100");
    ASSERT_EQ(page->ExpItems.size(), 4u);
    // Level 0 lists two items in ITEM_EXP, so two of the four cells are shown.
    EXPECT_TRUE(Active(page->ExpItems[1]));
    EXPECT_FALSE(Active(page->ExpItems[2]));
    EXPECT_EQ(page->ExpItems[0]->bagItem()->ItemId, 60001);
    // The bag's count is the cell's count text.
    EXPECT_EQ(Text(page->ExpItems[0]->CountLabel), "3");
    // A held item can be tapped; one the bag lacks has no tap action of the page.
    EXPECT_TRUE(page->ExpItems[0]->ActionOnClick);
    EXPECT_FALSE(page->ExpItems[1]->ActionOnClick);
    // This page takes attribute names from the fighter property table, unlike the star-up page
    // with its text keys.
    EXPECT_EQ(Text(page->AttName), "[2E5B90]hp\n");
    // The next value is the level 1 row's 20, not a difference of 10.
    EXPECT_EQ(Text(page->NextAttVal), "[198F4E]20\n");

    // A single tap sends at once with count 1 and does not wait for a batch of ten.
    page->OnClickExpItem(*page->ExpItems[0]);
    ASSERT_EQ(Advances().size(), 1u);
    ExpectAdvance(Advances()[0], 1, 60001, 1, 1);

    // The last level: no next values, every arrow hidden, one icon per attribute.
    Trans(1).SetAdvanceLvl(2);
    // The level is set in the data and the page redrawn by hand. Level 2 is the last row of group
    // 10 and has two attributes, 30 and 5.
    page->UpdateUpStep(1);
    EXPECT_EQ(Text(page->NextAttVal), "");
    for (const auto& a : page->AddArrow) EXPECT_FALSE(Active(a));
    EXPECT_TRUE(Active(page->AttIcons[1]));
    EXPECT_FALSE(Active(page->AttIcons[2]));
    EXPECT_EQ(Text(page->CurAttVal), "[407FDC]30\n[407FDC]5\n");
    // Each attribute's icon is a picture of the atlas its sprite draws from.
    for (size_t i = 0; i < 2; ++i) {
        // The sprite name is "pro_" followed by the attribute's type, here pro_1 and pro_2; the
        // name alone proves nothing unless the atlas holds such a picture.
        EXPECT_EQ(page->AttIcons[i]->spriteName(), "pro_" + std::to_string(i + 1));
        EXPECT_TRUE(page->AttIcons[i]->GetAtlasSprite()) << page->AttIcons[i]->DumpDetails();
    }
}

TEST_F(AdvancePageTest, HoldingSendsBatchesOfTenThenWhatIsLeft) {
    PutInBag(60001, 25);
    TransfromUpGrade* page = OpenAdvance();
    ASSERT_NE(page, nullptr);
    GuiBagItem& cell = *page->ExpItems[0];
    // Nine repeats are counted and nothing leaves; the tenth completes the batch and sends all ten
    // in one request.
    Hold(*page, cell, 9);
    EXPECT_TRUE(Advances().empty());
    Hold(*page, cell, 1);
    ASSERT_EQ(Advances().size(), 1u);
    ExpectAdvance(Advances()[0], 1, 60001, 10, 1);
    // The reply takes the ten; five left after another batch.
    BagPacks::Renew();
    PutInBag(60001, 5);
    // Five repeats count the five pieces held. The sixth finds no further piece to count, and
    // sends the five.
    Hold(*page, cell, 5);
    EXPECT_EQ(Advances().size(), 1u);
    Hold(*page, cell, 1);
    ASSERT_EQ(Advances().size(), 2u);
    ExpectAdvance(Advances()[1], 1, 60001, 5, 1);
    BagPacks::Renew();
    // With nothing in the bag and nothing counted, a repeat gives the message and sends no
    // request.
    Hold(*page, cell, 1);
    EXPECT_EQ(tips->lastPopTip, "Trans.noitemtips");
    EXPECT_EQ(Advances().size(), 2u);
}

TEST_F(AdvancePageTest, HoldsLeftUnderABatchStayCountedUntilTheNextSend) {
    PutInBag(60001, 25);
    PutInBag(60002, 25);
    TransfromUpGrade* page = OpenAdvance();
    ASSERT_NE(page, nullptr);
    // Another item held: what was counted for the first goes out before the second counts.
    Hold(*page, *page->ExpItems[0], 4);
    // Hold leaves the flag set, so the first cell is let go before the second is held.
    page->ExpItems[0]->_pressState = false;
    // The change of item sends the four counted for 60001, then this repeat counts as the first
    // for 60002.
    Hold(*page, *page->ExpItems[1], 1);
    ASSERT_EQ(Advances().size(), 1u);
    ExpectAdvance(Advances()[0], 1, 60001, 4, 1);
    // Letting go, frames passing, another transformation shown, the page hidden: nothing is sent.
    page->ExpItems[1]->_pressState = false;
    rt.Frames(3);
    // Shows transformation 2 without touching the count, which matters for the id in the next
    // batch.
    page->UpdateUpStep(2);
    rt.Frames(1);
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);
    EXPECT_EQ(Advances().size(), 1u);
    // Selection and count have survived the release, the frames, the other transformation and the
    // hiding of the page.
    EXPECT_EQ(page->_selectItemId, 60002);
    EXPECT_EQ(page->_selectItemNum, 1);
    // The held count joins the next batch of the same item, sent for the transformation now shown.
    Hold(*page, *page->ExpItems[1], 9);
    ASSERT_EQ(Advances().size(), 2u);
    // One kept plus nine new repeats make ten. The request carries id 2 because the id is taken at
    // sending, not when the first piece was counted.
    ExpectAdvance(Advances()[1], 2, 60002, 10, 1);
    // Sending resets the count but not the selected item, which is why the next change of item
    // sends once more.
    EXPECT_EQ(page->_selectItemId, 60002);
    EXPECT_EQ(page->_selectItemNum, 0);
    // A batch just sent leaves the item selected with nothing counted: holding another item
    // still sends it, with count 0.
    Hold(*page, *page->ExpItems[0], 1);
    // The third request has count 0 for 60002; the new repeat then counts as 1 for 60001.
    ASSERT_EQ(Advances().size(), 3u);
    ExpectAdvance(Advances()[2], 2, 60002, 0, 1);
    EXPECT_EQ(page->_selectItemId, 60001);
    EXPECT_EQ(page->_selectItemNum, 1);
}

TEST_F(AdvancePageTest, AHoldOnAnItemTheBagLacksKeepsItSelected) {
    PutInBag(60001, 25);
    TransfromUpGrade* page = OpenAdvance();
    ASSERT_NE(page, nullptr);
    // Three pieces of 60001 are counted, too few for a batch, so they wait for the change of item.
    Hold(*page, *page->ExpItems[0], 3);
    // The second cell's item is not in the bag: the three counted go out, the empty item stays selected.
    Hold(*page, *page->ExpItems[1], 1);
    // The change first sends the waiting three, then finds no 60002 in the bag, gives the message
    // and leaves the count at 0.
    EXPECT_EQ(tips->lastPopTip, "Trans.noitemtips");
    ASSERT_EQ(Advances().size(), 1u);
    ExpectAdvance(Advances()[0], 1, 60001, 3, 1);
    EXPECT_EQ(page->_selectItemId, 60002);
    EXPECT_EQ(page->_selectItemNum, 0);
    // Holding the first again sends the empty selection with count 0 before counting anew.
    Hold(*page, *page->ExpItems[0], 1);
    // The selection is sent on a change of item even when its count is 0, so a request for an item
    // the bag lacks goes out here.
    ASSERT_EQ(Advances().size(), 2u);
    ExpectAdvance(Advances()[1], 1, 60002, 0, 1);
    EXPECT_EQ(page->_selectItemId, 60001);
    EXPECT_EQ(page->_selectItemNum, 1);
}

TEST_F(AdvancePageTest, UseAllNeedsOneOfTheLevelsItems) {
    TransfromUpGrade* page = OpenAdvance();
    ASSERT_NE(page, nullptr);
    // The button works without a selected item: with neither of the level's items in the bag it
    // gives a message and sends nothing.
    Tap(page->UpBtn);
    EXPECT_TRUE(Advances().empty());
    EXPECT_EQ(tips->lastPopTip, "common.NoEngoughItem");
    // One piece of either item is enough. The page is not refreshed in between, so the bag is read
    // at the tap.
    PutInBag(60002, 1);
    Tap(page->UpBtn);
    ASSERT_EQ(Advances().size(), 1u);
    // The request names no item and no count; type 2 marks it as use-all.
    ExpectAdvance(Advances()[0], 1, 0, 0, 2);
}

TEST_F(TransformPagesTest, ModelViewEquipLabelAndTalentOpeningLevel) {
    // Set before opening, so that the equip button shows the text for taking the transformation
    // off.
    data->CurEquipTransformID = 1;
    Pad_Transform* pad = OpenOwned(0);
    ASSERT_NE(pad, nullptr);
    TransfromModelUI& m = *pad->ModelUiControl;
    EXPECT_TRUE(Active(m.EquipBtn));
    EXPECT_EQ(Text(m.EquipLab), "Trans.PutDown");
    // Compared with the value the data object computes, so the check covers the label's formatting
    // and its source, not the formula.
    EXPECT_EQ(Text(m.CombptLab), TransfromModelUI::GetCombpt(data->GetFightValue(1)));
    Tap(m.EquipBtn);
    ASSERT_EQ(Sent<Com::Message::C_BIANSHEN_EQUIPMENT>().size(), 1u);
    // Of four active skills the view shows the first and the fourth.
    ASSERT_EQ(m.ZdSkills.size(), 4u);
    EXPECT_TRUE(Active(m.ZdSkillObjs));
    ASSERT_TRUE(Active(m.ZdSkills[0]) && Active(m.ZdSkills[1]));
    EXPECT_FALSE(Active(m.ZdSkills[2]));
    // The view has four cells but fills two: base skill 60 goes to the first and 63 to the second,
    // leaving out 61 and 62.
    EXPECT_EQ(m.ZdSkills[0]->Config->BASE_SKILL, 60);
    EXPECT_EQ(m.ZdSkills[1]->Config->BASE_SKILL, 63);

    // The opening level is a row of the general table that the fixture does not store, so it is
    // added here, after the panel has opened.
    config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\ncoin_icon,142101\ntransform_talent_open_level,40\n");
    // The boundary is inclusive: level 39 is refused with a message and level 40 opens the list.
    // The role is read at each tap, so no refresh is needed.
    role.level = 39;
    Tap(m.OpenTalentBtn);
    EXPECT_EQ(tips->lastPopTip, "Trans.NotOpen");
    EXPECT_FALSE(Active(pad->TaneltListPanel));
    role.level = 40;
    Tap(m.OpenTalentBtn);
    EXPECT_TRUE(Active(pad->TaneltListPanel));

    Tap(m.OpenAttBtn);
    // The current attributes add both sources: 100 from star 0 plus 10 from advance level 0 gives
    // 110, while attribute 2 has just the star's 50.
    ASSERT_TRUE(Active(pad->AttPanel));
    // Star 0 and advance level 0 together.
    EXPECT_EQ(Text(pad->AttPanel->CurAttValue), "[2E5B90]110\n[2E5B90]50\n");
    EXPECT_EQ(Text(pad->AttPanel->AllAttName), "[2E5B90]" + UIUtility::GetAttName(1) + "\n[2E5B90]" +
                                                    UIUtility::GetAttName(2) + "\n");
    Tap(pad->AttPanel->Close);
    EXPECT_FALSE(Active(pad->AttPanel));
}

// The attribute pop-up by finger: a tap on its texts lands on its body and keeps it open; its
// close button is reached and drawn over the shared dimming; a tap beside the body closes it.
TEST_F(TransformPagesTest, AFingerOnTheAttributePopupsBodyKeepsItAndItsCloseButtonIsOnTop) {
    Pad_Transform* pad = OpenOwned(0);
    ASSERT_TRUE(pad && pad->AttPanel && pad->SecondObj);
    // Prepares the screen and camera for taps by position; without it a finger would have nothing
    // to hit.
    uitest::ScreenForFingers(uiRoot, ui->UIParent->gameObject());
    TransAttPanel& p = *pad->AttPanel;
    auto fingerAt = [&](engine::Vector2 at) { return uitest::TapAt(at, rt); };
    // Opens the pop-up through its button's handlers and gives it a frame, so that the finger
    // which follows meets it in place. Used twice, because closing is tested in two ways.
    auto open = [&] {
        Tap(pad->ModelUiControl->OpenAttBtn);
        rt.Frames(1, 0.02f);
        return p.gameObject()->activeSelf();
    };
    ASSERT_TRUE(open());
    // The texts take no finger themselves, so a tap on one is expected to land on the background
    // sprite under it.
    const std::string body = p.transform()->GetPath() + "/Bg";
    for (const Ref<UILabel>& text : {p.Ttitle, p.CurAttName, p.AllAttValue, p.HelpTip}) {
        ASSERT_TRUE(text);
        EXPECT_EQ(fingerAt(UICamera::AimPointOf(text->gameObject())), body) << text->gameObject()->name();
        EXPECT_TRUE(p.gameObject()->activeSelf()) << "a tap on " << text->gameObject()->name() << " closed it";
    }
    Ref<UISprite> close = p.Close ? p.Close->gameObject()->GetComponent<UISprite>() : Ref<UISprite>();
    Ref<UISprite> dim = pad->SecondObj->GetComponent<UISprite>();
    ASSERT_TRUE(close && dim);
    // Being hit and being seen are separate matters: a button could take the finger and still be
    // painted over, so the depths are compared too.
    EXPECT_GT(close->depth(), dim->depth()) << "the close button is drawn under the dimming";
    EXPECT_EQ(fingerAt(UICamera::AimPointOf(p.Close->gameObject())), p.Close->transform()->GetPath());
    EXPECT_FALSE(p.gameObject()->activeSelf());
    // The dimming is shared by the panel's pop-ups, so it has to go when this one closes.
    EXPECT_FALSE(pad->SecondObj->activeSelf());

    ASSERT_TRUE(open());
    // A point near the screen's corner, beside the body, where the mask takes the tap and closes
    // the pop-up.
    EXPECT_EQ(fingerAt(engine::Vector2(20, 20)), p.MaskBtn->transform()->GetPath());
    EXPECT_FALSE(p.gameObject()->activeSelf());
    UICamera::ResetInputState();
}

}  // namespace
}  // namespace transformpages_test
