// The bag panel from its packaged template with the role's pages: every bound path is there;
// the attribute tab shows the role card (guild, spouse, transfer title, red name); the add-point
// page spends and gives back points, cancels, saves what is pending and previews the derived
// gains; a plan is chosen by a tap (the press hovers it); the answer resets the page; closing
// at level 14 reports the record point.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "RolePageFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_add_att_point.h"
#include "config/tables/T_base_general.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/marry/MarryData.h"
#include "features/role/AddPoint.h"
#include "features/role/AddPointPlan.h"
#include "features/role/AddPointPlanControl.h"
#include "features/role/BagAddPointPage.h"
#include "features/role/BagAttPage.h"
#include "features/role/BagChangeJobPage.h"
#include "features/role/BagTitle.h"
#include "features/role/RoleHandlers.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/player_records.pb.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/SelfAdaptionList.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UIPopupList.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

using rolepage::RolePageFixture;

// Stores the property rows before the bag is loaded and ends the test in SetUp if loading fails,
// so test bodies may use bag without a check. The helpers read the widgets of the real template
// and turn a missing label, button or row into a failed comparison instead of a crash.
class RolePages : public RolePageFixture {
protected:
    void SetUp() override {
        RolePageFixture::SetUp();
        PageProperties();
        bag = Bag();
        ASSERT_NE(bag, nullptr);
    }
    // Opens the bag on a tab as the bag-page request does.
    void Open(int tab) {
        // The tab number is not the toggle index: 1 opens the attribute tab, whose toggle is
        // Toggles[0], while 2 and 3 open the job and title pages.
        bag->ShowPad(true, tab);
        bag->Init();
        rt.Frames(1);  // the toggles start
    }
    BagAddPointPage& AddPage() { return *bag->AddPointPage; }
    AddPoint& Widget(int32_t id) {
        for (auto& w : AddPage().AddPoints)
            if (w->Id == id) return *w;
        // Records a failure without leaving the function. A reference must still be returned, so
        // the first widget stands in for the missing one, and the list must not be empty.
        ADD_FAILURE() << "no widget of " << id;
        return *AddPage().AddPoints[0];
    }
    static std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    static bool Shown(const engine::Ref<UIButton>& b) { return b && b->gameObject()->activeSelf(); }
    // The i-th second-attribute row of the attribute page: its name, value and value colour.
    engine::Ref<engine::Transform> AttRow(int i) { return bag->AttPage->DetailedAttributesParent->GetChild(i); }
    static std::string RowText(engine::Ref<engine::Transform> row, int label) {
        // The argument true includes inactive labels, which keeps the indexes steady when one is
        // hidden: 0 is the name, 1 the value and, on the add-point page, 2 the previewed gain.
        auto labels = row->gameObject()->GetComponentsInChildren<UILabel>(true);
        return label < int(labels.size()) ? labels[label]->text() : "<none>";
    }

    Pad_Bag* bag = nullptr;
};

TEST_F(RolePages, EveryBoundPathOfTheTemplateIsThere) {
    ASSERT_EQ(bag->Toggles.size(), 4u);
    ASSERT_EQ(bag->ChildPanel.size(), 4u);
    // All four toggles must share group 1, which ties them together so that choosing one tab
    // releases the others.
    for (auto& t : bag->Toggles) EXPECT_TRUE(t && t->group == 1);
    for (auto& p : bag->ChildPanel) EXPECT_TRUE(p && p->GetComponent<PageBase>());
    EXPECT_EQ(bag->Toggles[0]->gameObject()->name(), "AttTog");
    EXPECT_EQ(bag->Toggles[1]->gameObject()->name(), "BagTog");
    EXPECT_EQ(bag->Toggles[2]->gameObject()->name(), "ChangeJobTog");
    EXPECT_EQ(bag->Toggles[3]->gameObject()->name(), "TitleTog");
    EXPECT_TRUE(bag->modelbag && bag->CloseButton && bag->AttPage && bag->AddPointPage && bag->ChangeJobPage &&
                bag->PlayerTitle);

    const BagAttPage& a = *bag->AttPage;
    // The list holds the addresses of the members, so the loop tests each bound reference itself.
    for (const auto* l : {&a.RoleNameLabel, &a.RoleLevelLabel, &a.RoleCID, &a.RoleTransfer, &a.RoleClan, &a.RoleCharm,
                          &a.RoleLove, &a.genderValue, &a.carrerValue, &a.RoleCombptLabel, &a.ExpNameLabel,
                          &a.ExpValueLabel, &a.HpNameLabel, &a.HpValueLabel, &a.ApNameLabel, &a.ApValueLabel,
                          &a.WanaBeStrongLab, &a.AttributeDes})
        EXPECT_TRUE(*l);
    EXPECT_TRUE(a.RoleTitlePopList && a.SaveTitleBtn && a.ExpSlider && a.HpSlider && a.ApSlider && a.BassValueParent &&
                a.DetailedAttributesParent && a.SelfAdaption && a.WanaBeStrong && a.AttributeTipsPanel);
    EXPECT_TRUE(a.SelfAdaption->Bg && a.SelfAdaption->ListParent && a.SelfAdaption->ValueParent);
    EXPECT_TRUE(a.WanaBeStrong->transform()->Find("Red"));
    ASSERT_EQ(a.UpLabel.size(), 8u);
    for (auto& l : a.UpLabel) EXPECT_TRUE(l);
    // Room for the red name and all 29 second attributes, two labels a row.
    ASSERT_GE(a.DetailedAttributesParent->childCount(), 30);
    EXPECT_GE(a.DetailedAttributesParent->GetChild(0)->gameObject()->GetComponentsInChildren<UILabel>(true).size(), 2u);

    // The title page and the job page of their own Parts, placed under the bag.
    const BagTitle& t = *bag->PlayerTitle;
    EXPECT_EQ(t.Owner.get(), static_cast<PadBase*>(bag));
    // The title page has to work on the bag's own model and not on a second one.
    EXPECT_EQ(t.modelbag, bag->modelbag);
    EXPECT_TRUE(t.TitleTipsObj && t.grid && t.GotParent && t.usedParent && t.attrParent && t.empty &&
                t.template_categroy && t.template_got && t.template_used);
    const BagChangeJobPage& j = *bag->ChangeJobPage;
    EXPECT_TRUE(j.title && j.left_job_icon && j.left_job_name && j.right_job_icon && j.right_job_name && j.attr_title &&
                j.attParent && j.canget_title && j.cangetParent && j.condtion_title && j.needlevel_title && j.needlevel &&
                j.needtask_title && j.needtask && j.noend && j.endobj && j.endChange && j.btn_changejob_text);
    // A gain line and its icon share an index, so the two lists must be equally long.
    EXPECT_EQ(j.Atts.size(), j.AttIcons.size());
    ASSERT_FALSE(j.itemList.empty());
    for (auto& cell : j.itemList) EXPECT_TRUE(cell && cell->IconSprite && cell->BgSprite);

    BagAddPointPage& p = AddPage();
    // The pages above are checked straight after loading, the add-point page only once Init has
    // run.
    bag->Init();
    EXPECT_TRUE(p.Plan && p.CurPanelNameLabel && p.PlanGameObject && p.SelfAdaption && p.ValueParent &&
                p.LeftPiontLabel && p.AutoAddTog && p.AutoAddBtn && p.AddPointPlan && p.PopButton && p.AttParent &&
                p.RestPointBtn && p.RecommedButton && p.SaveButton && p.CancelButton);
    EXPECT_GE(p.AutoAddTog->gameObject()->GetComponentsInChildren<UILabel>(true).size(), 3u);
    ASSERT_EQ(p.AddPoints.size(), 6u);
    for (auto& w : p.AddPoints) EXPECT_TRUE(w->AttName && w->AddValueLabel && w->Slider && w->AddButton && w->MinusButton);
    // The same room as on the attribute page, but with a third label in each row for the previewed
    // gain.
    ASSERT_GE(p.ValueParent->childCount(), 30);
    EXPECT_GE(p.ValueParent->GetChild(0)->gameObject()->GetComponentsInChildren<UILabel>(true).size(), 3u);
    const AddPointPlanControl& plans = *p.AddPointPlan;
    ASSERT_EQ(plans.Plans.size(), 3u);
    for (auto& plan : plans.Plans) EXPECT_TRUE(plan && plan->PlanName && plan->LockObj && plan->Selected);
    EXPECT_TRUE(plans.CurPlanLabel && plans.Bg && plans.BoxGameObject);
    EXPECT_EQ(plans.transform()->parent()->gameObject(), p.PlanGameObject) << "closing hides the plan list";
}

// With no next transfer level (no rows here) the job page shows only the current level: the
// condition block with its headings and level line and the gain and reward headings go with
// the blocks the page hides.
TEST_F(RolePages, TheJobPageWithoutANextLevelHidesTheConditionAndTheHeadings) {
    Open(2);
    rt.Frames(1);
    const BagChangeJobPage& j = *bag->ChangeJobPage;
    // The page itself must be active first; otherwise the checks below would pass merely because
    // the whole page is off.
    ASSERT_TRUE(j.gameObject()->activeInHierarchy());
    EXPECT_TRUE(j.title->gameObject()->activeInHierarchy());
    // activeInHierarchy is read here because the headings disappear through the blocks above them,
    // and their own flags may still be on.
    for (const auto* l : {&j.attr_title, &j.canget_title, &j.condtion_title, &j.needlevel_title, &j.needlevel,
                          &j.needtask_title, &j.needtask})
        EXPECT_FALSE((*l)->gameObject()->activeInHierarchy()) << (*l)->gameObject()->name();
}

TEST_F(RolePages, AttTabShowsTheRoleCard) {
    role.combpt = 1200;
    role.RedNameValue = 100;
    // The role is filled before opening, since the page copies its values into the labels when it
    // is shown.
    Open(1);
    EXPECT_EQ(bag->_curTogEnum, Pad_Bag::BagTogEnum::ATT);
    EXPECT_TRUE(bag->AttPage->IsShow());
    EXPECT_TRUE(bag->Toggles[0]->value());
    EXPECT_EQ(bag->GetCallBackUrl(), "openui_bag_1");
    const BagAttPage& a = *bag->AttPage;
    EXPECT_EQ(Text(a.RoleNameLabel), "英雄");
    EXPECT_EQ(Text(a.RoleCID), "77");
    // No transfer level has been set yet, so the text comes from the plain career, 1.
    EXPECT_EQ(Text(a.RoleTransfer), "common.carrer1");
    EXPECT_EQ(Text(a.RoleClan), "common.wuClan");
    EXPECT_EQ(Text(a.RoleLove), "common.wu");
    // The combat value is written as one symbol per digit: 1200 becomes sq1, sq2, sq0, sq0.
    EXPECT_EQ(Text(a.RoleCombptLabel), "(sq1)(sq2)(sq0)(sq0)");
    EXPECT_EQ(Text(a.UpLabel[0]), "common.Lvl");
    EXPECT_EQ(Text(bag->Toggles[0]->transform()->Find("On/Label")->gameObject()->GetComponent<UILabel>()),
              "character.translate");
    // The red name first, in red from 100.
    EXPECT_EQ(AttRow(0)->gameObject()->name(), "254");
    EXPECT_EQ(RowText(AttRow(0), 0), "AttName.254");
    EXPECT_EQ(RowText(AttRow(0), 1), "100");
    EXPECT_EQ(AttRow(0)->gameObject()->GetComponentsInChildren<UILabel>(true)[1]->color(), engine::Color::red());

    // A guild, a spouse with a name, transfer level 2 of career 3, a red name of 99.
    role.clanName = "青云";
    role.ZzLevel = 2;
    role.ZzCAREER = 3;
    // One below the limit of 100, to pin the edge at which the value turns red.
    role.RedNameValue = 99;
    auto* marry = PadDataManager::Get<MarryData>("Pad_MarryData");
    ASSERT_NE(marry, nullptr);
    marry->MateBasePlayerMsg = std::make_shared<Com::Message::BasePlayerMsg>();
    marry->MateBasePlayerMsg->set_name("小花");
    // The bag is already open, so changes to the role and the spouse reach the labels only through
    // this refresh.
    bag->RefreshWhenLevelUp();
    EXPECT_EQ(Text(a.RoleClan), "青云");
    EXPECT_EQ(Text(a.RoleLove), "小花");
    // The key is built from career and then level: career 3 at level 2 gives zzCarrer_3_2.
    EXPECT_EQ(Text(a.RoleTransfer), "padTransfer.zzCarrer_3_2");
    const engine::Color value = AttRow(0)->gameObject()->GetComponentsInChildren<UILabel>(true)[1]->color();
    // The colour is made of bytes divided by 255, so it is compared with a small tolerance.
    EXPECT_NEAR(value.r, 46.0f / 255.0f, 1e-6);
    EXPECT_NEAR(value.b, 144.0f / 255.0f, 1e-6);
    // Only the first row is coloured.
    EXPECT_EQ(AttRow(1)->gameObject()->GetComponentsInChildren<UILabel>(true)[1]->color(), engine::Color::white());
    // A spouse record without a name reads as none.
    marry->MateBasePlayerMsg->set_name("");
    bag->RefreshWhenLevelUp();
    EXPECT_EQ(Text(a.RoleLove), "common.wu");

    // A tap on a row shows its description; a tap on the pop-up closes it.
    ASSERT_TRUE(UICamera::TapObject(AttRow(1)->gameObject()));
    EXPECT_TRUE(a.AttributeTipsPanel->activeSelf());
    EXPECT_EQ(Text(a.AttributeDes), "AttDes.1");
    ASSERT_TRUE(UICamera::TapObject(a.AttributeTipsPanel));
    EXPECT_FALSE(a.AttributeTipsPanel->activeSelf());
}

TEST_F(RolePages, PlusesAndMinusesSpendAndGiveBackPointsAndCancelRestores) {
    role.AttributePoint = 8;
    Open(1);
    AddPage().ShowPage(true);
    EXPECT_EQ(Text(AddPage().LeftPiontLabel), "character.Residualtranslate:8");
    AddPoint& str = Widget(62);
    EXPECT_TRUE(Shown(str.AddButton));
    // Nothing is pending yet, so there is nothing a minus could give back.
    EXPECT_FALSE(Shown(str.MinusButton));
    // Five presses take 8 points down to 3; the two minuses below return two, leaving 5 free and 3
    // pending.
    for (int i = 0; i < 5; ++i) UICamera::TapObject(str.AddButton->gameObject());
    EXPECT_EQ(AddPage().LeftPoint, 3);
    EXPECT_TRUE(Shown(AddPage().SaveButton));
    // Save and reset take turns: reset is hidden while presses are pending and comes back after a
    // cancel.
    EXPECT_FALSE(Shown(AddPage().RestPointBtn));
    UICamera::TapObject(str.MinusButton->gameObject());
    UICamera::TapObject(str.MinusButton->gameObject());
    EXPECT_EQ(AddPage().LeftPoint, 5);
    ASSERT_NE(AddPage()._clientAdd.Find(62), nullptr);
    EXPECT_EQ(*AddPage()._clientAdd.Find(62), 3);
    // The placed value and the pending presses are shown apart: 0 placed, 3 pending.
    EXPECT_EQ(Text(str.AddValueLabel), "0+3");
    EXPECT_EQ(Text(AddPage().LeftPiontLabel), "character.Residualtranslate:5");
    // A minus on an attribute without pending presses changes nothing.
    Widget(63).MinusPoint();
    EXPECT_EQ(AddPage().LeftPoint, 5);
    // The sword's strength 3 previews attack +3 (0.92 each) beside the attack row.
    engine::Ref<engine::Transform> attack = AddPage().ValueParent->Find("3");
    ASSERT_TRUE(attack);
    // 3 * 0.92 = 2.76 is shown rounded as +3.
    EXPECT_EQ(RowText(attack, 2), "+3");
    EXPECT_EQ(RowText(AddPage().ValueParent->Find("1"), 2), "") << "strength adds no life";

    UICamera::TapObject(AddPage().CancelButton->gameObject());
    // Cancel returns the three pending points, so 5 goes back to the 8 of the role.
    EXPECT_EQ(AddPage().LeftPoint, 8);
    EXPECT_EQ(AddPage()._clientAdd.size(), 0u);
    EXPECT_EQ(Text(str.AddValueLabel), "0");
    EXPECT_FALSE(Shown(str.MinusButton));
    EXPECT_TRUE(Shown(AddPage().RestPointBtn));
    // Presses and cancelling stay on the client; not one message has gone out.
    EXPECT_TRUE(points.empty());
}

TEST_F(RolePages, SaveSendsThePendingPointsAZeroIncludedAndTheAnswerResetsThePage) {
    role.AttributePoint = 4;
    Open(1);
    AddPage().ShowPage(true);
    Widget(62).AddPiont();
    Widget(62).AddPiont();
    // A press taken back leaves an entry with 0 in the pending map and does not remove it, which
    // is why attribute 63 still appears in the message.
    Widget(63).AddPiont();
    Widget(63).MinusPoint();
    UICamera::TapObject(AddPage().SaveButton->gameObject());
    ASSERT_EQ(points.size(), 1u);
    // The tests in this file see three values of funtp: 2 saves the pending points, 1 resets them
    // and 3 switches the plan.
    EXPECT_EQ(points[0].funtp(), 2);
    ASSERT_EQ(points[0].msglist_size(), 2);
    EXPECT_EQ(points[0].msglist(0).key(), 62);
    EXPECT_EQ(points[0].msglist(0).value(), 2);
    EXPECT_EQ(points[0].msglist(1).key(), 63);
    EXPECT_EQ(points[0].msglist(1).value(), 0) << "an attribute brought back to 0 is sent with 0";
    EXPECT_TRUE(Shown(AddPage().SaveButton)) << "save only sends";

    // The server's answer: strength 2 placed, plan 1.
    Com::Message::S_DO_ATTRIBUTE_POINT msg;
    msg.set_attributetype(1);
    auto* e = msg.add_attributepointconf();
    e->set_key(62);
    e->set_value(2);
    // The answer is serialised and goes through the handler's own parsing. The bytes are kept in a
    // named string because the span passed to buildMessage does not own them.
    const std::string bytes = msg.SerializeAsString();
    NetSocket::Handler::SDoAttributePointHandler h;
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 3056);
    h.action();
    EXPECT_EQ(role.AttributePointType, 1);
    // Of the role's 4 points the answer places 2 on attribute 62, so 2 remain. The pending presses
    // are dropped and not added on top.
    EXPECT_EQ(AddPage().LeftPoint, 2);
    EXPECT_EQ(AddPage()._clientAdd.size(), 0u);
    EXPECT_FALSE(Shown(AddPage().SaveButton));
    // Plans count from 0 but their texts from 1, so plan 1 reads Scheme2.
    EXPECT_EQ(Text(AddPage().AddPointPlan->CurPlanLabel), "character.Scheme2");

    UICamera::TapObject(AddPage().RestPointBtn->gameObject());
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].funtp(), 1);
    // A reset carries no list; the request type alone says what to do.
    EXPECT_EQ(points[1].msglist_size(), 0);
}

TEST_F(RolePages, DerivedGainsFollowTheCareer) {
    // The career is read from the role on each call, so changing it between calls is enough and
    // the page need not be open.
    role.CAREER = 3;  // clown
    BagAddPointPage::AttMap add;
    add.Set(63, 2);
    const BagAddPointPage::AttMap clown = AddPage().GetSecondAddValueByBaseAdd(add);
    // The map has an entry for each of the ten derived properties, those without a gain included,
    // so the lookups below can be dereferenced.
    ASSERT_EQ(clown.size(), 10u);
    EXPECT_FLOAT_EQ(*clown.Find(3), 1.0f);
    EXPECT_FLOAT_EQ(*clown.Find(7), 2.0f);
    EXPECT_FLOAT_EQ(*clown.Find(111), 2 * 0.2f);
    // 2 * 0.2 = 0.4 rounds to 0 but still prints "+0"; an empty text is kept for a property that
    // gains nothing.
    EXPECT_EQ(BagAddPointPage::PreviewText(*clown.Find(111)), "+0");
    EXPECT_EQ(BagAddPointPage::PreviewText(*clown.Find(114)), "");
    role.CAREER = 1;
    BagAddPointPage::AttMap sword;
    sword.Set(62, 10);
    sword.Set(63, 5);
    const BagAddPointPage::AttMap s = AddPage().GetSecondAddValueByBaseAdd(sword);
    // 10 strength at 0.92 each is 9.2, shown as +9.
    EXPECT_EQ(BagAddPointPage::PreviewText(*s.Find(3)), "+9");
    EXPECT_EQ(BagAddPointPage::PreviewText(*s.Find(7)), "+5");
    EXPECT_EQ(BagAddPointPage::PreviewText(*s.Find(111)), "+2");
    role.CAREER = 4;  // a master's strength and agility add nothing
    for (const auto& [id, v] : AddPage().GetSecondAddValueByBaseAdd(sword)) EXPECT_EQ(BagAddPointPage::PreviewText(v), "");
}

TEST_F(RolePages, RecommendPressesThePlusesOfTheAllocation) {
    // Each row lists how POINT points are spread. Row 1 puts its single point on LD; row 2 puts
    // one on LD and one on TZ.
    scene_test::Store("AddAttPointContainer", T_base_add_att_point::Desc(),
                      {{{"ID", 1}, {"POINT", 1}, {"LD", 1}, {"CAREER", 1}},
                       {{"ID", 2}, {"POINT", 2}, {"LD", 1}, {"TZ", 1}, {"CAREER", 1}}});
    role.AttributePoint = 5;
    Open(1);
    AddPage().ShowPage(true);
    UICamera::TapObject(AddPage().RecommedButton->gameObject());
    // 5 points over two rows: twice row 2 and row 1.
    EXPECT_EQ(*AddPage()._clientAdd.Find(62), 3);
    // LD is attribute 62 and TZ is 61. Row 2 taken twice gives 2 and 2, row 1 adds one more LD: 3
    // + 2 uses up all 5 points.
    EXPECT_EQ(*AddPage()._clientAdd.Find(61), 2);
    EXPECT_EQ(AddPage().LeftPoint, 0);
    EXPECT_TRUE(points.empty()) << "pending until saved";
    // With no points the pluses are hidden and the recommendation presses nothing.
    role.AttributePoint = 0;
    AddPage().OnClickRecommod();
    // The five presses from before are gone as well: the recommendation starts afresh and does not
    // add to what is pending.
    EXPECT_EQ(AddPage()._clientAdd.size(), 0u);
    EXPECT_FALSE(Shown(Widget(62).AddButton));
}

TEST_F(RolePages, ATapOnAPlanHoversItAndSwitchesToIt) {
    Open(1);
    AddPage().ShowPage(true);
    // The plan list is closed at first, and a plan can be tapped only after this button has opened
    // it.
    UICamera::TapObject(AddPage().PopButton->gameObject());
    ASSERT_TRUE(AddPage().PlanGameObject->activeSelf());
    const AddPointPlanControl& plans = *AddPage().AddPointPlan;
    EXPECT_TRUE(plans.Plans[0]->IsSelect) << "the role's plan 0";
    EXPECT_EQ(Text(plans.Plans[2]->PlanName), "character.Scheme3");
    // One tap covers press and release: the press moves the hover from plan 0 to plan 2, the
    // release chooses it.
    ASSERT_TRUE(UICamera::TapObject(plans.Plans[2]->gameObject()));
    EXPECT_FALSE(plans.Plans[0]->IsSelect);
    EXPECT_TRUE(plans.Plans[2]->IsSelect) << "the hover ended on it with nothing else chosen";
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].funtp(), 3);
    // The request carries the index counted from 0, so the plan labelled Scheme3 is sent as 2.
    EXPECT_EQ(points[0].attributetype(), 2);
    // Choosing a plan closes the list at once, without waiting for an answer.
    EXPECT_FALSE(AddPage().PlanGameObject->activeSelf());
    // A tap beside the list closes it.
    UICamera::TapObject(AddPage().PopButton->gameObject());
    ASSERT_TRUE(UICamera::TapObject(plans.BoxGameObject));
    EXPECT_FALSE(AddPage().PlanGameObject->activeSelf());
}

TEST_F(RolePages, TabsRelayTheirMessagesAndClosingAtLevel14Reports) {
    Open(3);
    EXPECT_EQ(bag->_curTogEnum, Pad_Bag::BagTogEnum::TITLE);
    EXPECT_TRUE(bag->PlayerTitle->IsShow());
    EXPECT_FALSE(bag->AttPage->IsShow());
    // A tap on the attribute tab.
    ASSERT_TRUE(UICamera::TapObject(bag->Toggles[0]->gameObject()));
    EXPECT_EQ(bag->_curTogEnum, Pad_Bag::BagTogEnum::ATT);
    EXPECT_TRUE(bag->AttPage->IsShow());
    EXPECT_FALSE(bag->PlayerTitle->IsShow());
    EXPECT_GE(sounds, 1);
    // The tab request by message; an unknown tab opens the bag page.
    {
        // The message comes from a pool and is released right after sending. The tab has changed
        // by the next check, so the handler runs inside SendMsg.
        auto* m = MsgOneParam<int32_t>::Allocate(39939, 7);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<int32_t>::Release(m);
    }
    EXPECT_EQ(bag->_curTogEnum, Pad_Bag::BagTogEnum::BAG);
    EXPECT_TRUE(bag->ChildPanel[1]->activeSelf());

    // Closing at level 14 with the inland post on reports "Level14".
    scene_test::Store("generalContainer", T_base_general::Desc(), {{{"KEY", "OpenInlandPost"}, {"VALUE", "True"}}});
    engine::Ref<engine::GameObject> sdkGo = engine::GameObject::Create("Sdk");
    sdkGo->AddComponent<PlatformSdkManager>();
    std::vector<std::string> reports;
    // Takes the place of the record-point method and writes its three arguments into one string.
    // Invoke is const, so it stores through a pointer to the test's vector, which must be set
    // before the spy is published.
    struct Spy final : hotfix::TypedReplacement<void, std::string, std::string, std::string> {
        std::vector<std::string>* out;
        void Invoke(void*, const std::string& id, const std::string& k, const std::string& v) const override {
            out->push_back(id + " " + k + " " + v);
        }
    };
    // The slot is found by a name that joins class, method and parameter types; it has to match
    // exactly, so a null result ends the test here.
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(
        "__PlatformSdkManager__InlandGameRecordPoint_String_String_String_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    auto* spy = new Spy;
    spy->out = &reports;
    ASSERT_TRUE(slot->Publish(spy));
    role.playerid = 5001;
    // 13 and 14 stand on either side of the limit: the same steps report nothing at the first and
    // exactly one record at the second.
    role.level = 13;
    bag->ShowPad(true, 1);
    bag->Close();
    EXPECT_TRUE(reports.empty());
    role.level = 14;
    // The bag was closed above and has to be shown again, or there would be nothing to close.
    bag->ShowPad(true, 1);
    bag->Close();
    EXPECT_EQ(reports, (std::vector<std::string>{"5001 Level14 15"}));
    EXPECT_FALSE(bag->IsShow());
    // Hidden, the bag comes back on no page.
    EXPECT_EQ(bag->_curTogEnum, Pad_Bag::BagTogEnum::BAG);
    EXPECT_FALSE(bag->AttPage->IsShow());
    // The slot outlives this test, while the spy points at the local vector reports. Clearing it
    // keeps a later call from writing through a dead pointer.
    slot->Clear();
    engine::DestroyImmediate(engine::Ref<engine::Object>(sdkGo));
}

}  // namespace
