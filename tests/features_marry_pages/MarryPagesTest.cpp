// The matchmaker panel from its template: every bound path, the page each index opens, who may
// go on to the proposal, the proposal's checks, the answer page, the booking rows, the couple
// gift choice, the divorce kinds, the title rows and the shop and gift prices.
#include "MarryPagesFixture.h"

#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_marry_betrothal_gifts.h"
#include "config/tables/T_base_marry_schedule_time.h"
#include "engine/object/Transform.h"
#include "features/marry/pages/CanUMarryMePage.h"
#include "features/marry/pages/CupidPage.h"
#include "features/marry/pages/DivorcePage.h"
#include "features/marry/pages/MarryGift.h"
#include "features/marry/pages/MarryHelpPage.h"
#include "features/marry/pages/MarrySelectGift.h"
#include "features/marry/pages/MarryShopChild.h"
#include "features/marry/pages/MarryShopPage.h"
#include "features/marry/pages/MarryTitle.h"
#include "features/marry/pages/MarryprocedurePage.h"
#include "features/marry/pages/ProposeMarriagePage.h"
#include "features/marry/pages/SelectMarryModelPage.h"
#include "features/marry/pages/SelectedSuccessPage.h"
#include "features/marry/pages/WanaMarryPage.h"
#include "features/marry/pages/YesImMarriedPage.h"
#include "protocol/proto/player.pb.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPopupList.h"
#include "uikit/UISprite.h"

namespace {

using marrypagestest::MarryPagesFixture;
using marrypagestest::Member;

// Presses a widget through the click listener on its game object, the way a page's own binding
// receives it, so a button without a handler fails here. A fatal assertion returns from Tap alone;
// the calling test runs on.
template <class W>
void Tap(const engine::Ref<W>& w) {
    ASSERT_TRUE(w);
    engine::Ref<engine::GameObject> g = w->gameObject();
    auto l = UIEventListener::Get(g);
    ASSERT_TRUE(l->onClick);
    l->onClick(g);
}
// Overload resolution prefers this non-template function for a plain game object, which is what
// lists such as SelectGiftBtns hold.
void Tap(const engine::Ref<engine::GameObject>& g) {
    ASSERT_TRUE(g);
    auto l = UIEventListener::Get(g);
    ASSERT_TRUE(l->onClick);
    l->onClick(g);
}
std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }

// Gives this file its own suite name; the panel, the role, the recorded tips and the sent messages
// come from the base fixture.
class MarryPages : public MarryPagesFixture {};

TEST_F(MarryPages, TemplateBindsEveryPathThePagesRead) {
    Pad_GetMarryPanel& p = *panel;
    // The pages are asserted fatally because everything below dereferences them; the widgets
    // inside are mostly only expected, so one run reports several missing bindings.
    ASSERT_TRUE(p.CupidPage && p.WanaMarryPage && p.MarryHelpPage && p.MarryProcedurePage && p.CanUMarryMePage &&
                p.ProposeMarriagePage && p.YesImMarriedPage && p.SelectMarryTmPage && p.SelectedSuccessPage &&
                p.DivorcePage && p.SelectPage && p.ShopPage && p.WhiteBg);
    const CupidPage& c = *p.CupidPage;
    EXPECT_TRUE(c.Father && c.Modelparent && c.CloseBtn && c.Speak && c.PrepareMarry && c.MarryShop && c.DivorceBtn &&
                c.PrepareMarryLab && c.MarryShopLab && c.DivorceLab);
    const WanaMarryPage& w = *p.WanaMarryPage;
    EXPECT_TRUE(w.Father && w.TitleLab && w.CloseBtn && w.ContentLab && w.WanaBtn && w.WanaBtnLab && w.HelpBtn && w.HelpLab);
    const MarryHelpPage& h = *p.MarryHelpPage;
    EXPECT_TRUE(h.Father && h.TitleLab && h.TemplateHelp && h.Grid && h.CloseBtn);
    const MarryprocedurePage& pr = *p.MarryProcedurePage;
    EXPECT_TRUE(pr.Father && pr.TitleLab && pr.CloseBtn && pr.BottomTip);
    EXPECT_EQ(pr.Btns.size(), 5u);
    EXPECT_EQ(pr.Labs.size(), 5u);
    const ProposeMarriagePage& pm = *p.ProposeMarriagePage;
    EXPECT_TRUE(pm.Father && pm.SelectGiftSp && pm.TitleLab && pm.CloseBtn && pm.MyName && pm.MyIcon && pm.SelectPopupList &&
                pm.OtherLab && pm.OtherIcon && pm.MiddleTip && pm.SureBtn && pm.SureBtnLab && pm.SelectBg && pm.BottomTip);
    // Fatal, because the loop below indexes three gifts.
    ASSERT_EQ(pm.SelectGift.size(), 3u);
    EXPECT_EQ(pm.SelectGiftBtns.size(), 3u);
    EXPECT_EQ(pm.SelectPos.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const MarryGift& g = *pm.SelectGift[size_t(i)];
        // A gift's Index has to match its place in the list: 0, 1 and 2.
        EXPECT_EQ(g.Index, i);
        EXPECT_TRUE(g.TemplateItem && g.PriceType && g.PriceLab && g.Price && g.GiftLab && g.Grid && g.AchiveLab &&
                    g.AchiveName && g.OwnerAchiveLab && g.OwnerAchiveSp && g.BottomLab);
        EXPECT_EQ(g.IconLabs.size(), 2u);
    }
    const CanUMarryMePage& cu = *p.CanUMarryMePage;
    EXPECT_TRUE(cu.Father && cu.ContentLab && cu.MiddleTitleLab && cu.TemplateItem && cu.Grid && cu.TimerLab &&
                cu.IdoButton && cu.IdoLab && cu.RefuseBtn && cu.RefuseLab);
    const YesImMarriedPage& y = *p.YesImMarriedPage;
    EXPECT_TRUE(y.Father && y.CongratulateLab && y.CloseBtn && y.MyHeadIcon && y.OhterHeadIcon && y.ContentLab &&
                y.AppointBtn && y.AppointLab && y.LatterBtnLab && y.LatterBtn);
    const SelectMarryModelPage& s = *p.SelectMarryTmPage;
    EXPECT_TRUE(s.Father && s.TitleLab && s.CloseBtn && s.MiddleTitleLab && s.SelectSp && s.RightTitle && s.RightTemplate &&
                s.RightSelectSp && s.RightGrid && s.AppointBtn && s.AppointBtnLab);
    EXPECT_EQ(s.ModelDesc.size(), 3u);
    EXPECT_EQ(s.ModelSelectPos.size(), 3u);
    const SelectedSuccessPage& ss = *p.SelectedSuccessPage;
    EXPECT_TRUE(ss.Father && ss.Title && ss.CloseBtn && ss.SelfIcon && ss.OtherIcon && ss.ContentLab && ss.InviteLab &&
                ss.GiftLab && ss.TemplateItem && ss.Grid && ss.InviteBtn && ss.InviteBtnLab);
    const DivorcePage& d = *p.DivorcePage;
    EXPECT_TRUE(d.Father && d.TitleLab && d.CloseBtn && d.SelectSp && d.DivorceBtn && d.DivorceBtnLab);
    ASSERT_EQ(d.LeftModelSelectBtns.size(), 3u);
    // The buttons' object names are their positions, "0" to "2", so renaming or reordering them in
    // the template breaks this.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.LeftModelSelectBtns[size_t(i)]->name(), std::to_string(i));
    EXPECT_EQ(d.ModelDesc.size(), 3u);

    // Each marker the pages move onto the chosen entry (a gift, a wedding kind, a time slot, a
    // divorce kind) draws from its atlas.
    const std::pair<const char*, engine::Ref<engine::GameObject>> markers[] = {
        {"gift frame", pm.SelectBg},
        {"wedding kind", s.SelectSp},
        {"wedding time slot", s.RightSelectSp},
        {"divorce kind", d.SelectSp},
    };
    // A marker can be bound and still draw nothing when its sprite name is not in its atlas, so
    // the sprite is tested as well as the reference. The sprite name is printed on failure.
    for (const auto& [what, marker] : markers) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(marker);
        engine::Ref<UISprite> frame = marker->GetComponent<UISprite>();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->isValid()) << "\"" << frame->spriteName() << "\"";
    }
    EXPECT_EQ(d.ModelSelectPos.size(), 3u);
    const MarrySelectGift& sg = *p.SelectPage;
    EXPECT_TRUE(sg.Father && sg.Title && sg.CloseBtn && sg.Desc && sg.LeftTm);
    EXPECT_EQ(sg.Items.size(), 3u);
    EXPECT_EQ(sg.SelectBtns.size(), 3u);
    EXPECT_EQ(sg.SelectBtnLabs.size(), 3u);
    const MarryShopPage& sh = *p.ShopPage;
    EXPECT_TRUE(sh.Father && sh.TitleLab && sh.CloseBtn && sh.ShopTemplate && sh.Grid);
    EXPECT_EQ(sh.OwnCionLabs.size(), 3u);
    // The shop row's bindings live on a component of the row template, not on the page itself.
    MarryShopChild* row = sh.ShopTemplate->GetComponent<MarryShopChild>().get();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->Item && row->ItemName && row->CionType && row->CostValue && row->ClickButton);
}

// The pages are opened one after another without closing in between, so each case also proves that
// the previous page was hidden.
TEST_F(MarryPages, EachIndexOpensItsPageAndClosingLeavesNone) {
    Pad_GetMarryPanel& p = *panel;
    // Indices 7 and -1 both lead to the entry page.
    const std::vector<std::pair<int, PageBase*>> cases = {
        {0, p.MarryHelpPage.get()},       {1, p.CanUMarryMePage.get()}, {2, p.YesImMarriedPage.get()},
        {3, p.SelectedSuccessPage.get()}, {4, p.SelectPage.get()},      {7, p.CupidPage.get()},
        {-1, p.CupidPage.get()},
    };
    // This holds every page of the panel, including those no index in the cases opens, so a page
    // left active by mistake is caught by name.
    const std::vector<PageBase*> all = {p.CupidPage.get(),        p.WanaMarryPage.get(),     p.MarryHelpPage.get(),
                                        p.MarryProcedurePage.get(), p.CanUMarryMePage.get(), p.ProposeMarriagePage.get(),
                                        p.YesImMarriedPage.get(), p.SelectMarryTmPage.get(), p.SelectedSuccessPage.get(),
                                        p.DivorcePage.get(),      p.SelectPage.get(),        p.ShopPage.get()};
    for (auto [index, expected] : cases) {
        SCOPED_TRACE(index);
        p.ShowPad(true, index);
        for (PageBase* page : all) EXPECT_EQ(page->gameObject()->activeSelf(), page == expected) << page->gameObject()->name();
    }
    // Read straight after the loop, whose last case is -1; another last case would change what
    // this line tests.
    EXPECT_EQ(p.CupidPage->_modelId, -1);
    // Index 0 opens the help page when showing, so passing it with false also proves that hiding
    // does not open it.
    p.ShowPad(false, 0);
    for (PageBase* page : all) EXPECT_FALSE(page->gameObject()->activeSelf()) << page->gameObject()->name();
}

// A married player goes on without a team, while an unmarried one has to lead a team of two. Every
// refusal leaves the entry page open under its tip.
TEST_F(MarryPages, WhoMayGoOnToTheProcedure) {
    struct Case {
        const char* name;
        bool married;
        std::vector<Member> team;
        std::string leader;
        // This one field drives all three checks: the tip's text, whether the procedure page
        // opened and whether the entry page stayed.
        std::string tip;  // empty: the procedure page opens
    };
    const std::vector<Case> cases = {
        {"married, alone", true, {}, "", ""},
        {"leader of two", false, {{kOwn, 1, "Me"}, {kMate, 2, "She"}}, "F5001", ""},
        {"member of two", false, {{kOwn, 1, "Me"}, {kMate, 2, "She"}}, "F2002", "Marry.IsNotLeader"},
        {"alone", false, {}, "", "Marry.NoTeam"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves a marriage record behind; without this reset the later cases would
        // count as married and pass the check.
        Marry().MyMarryInfo.reset();
        if (c.married) Married();
        // The leader is given as a fighter id: F5001 is the player's own and F2002 the mate's.
        Team(c.team, c.leader);
        // The last tip stays recorded until it is cleared, so an empty value afterwards means that
        // this case raised none.
        tips->lastPopTip.clear();
        panel->ShowPad(true, 9);
        Tap(panel->CupidPage->PrepareMarry);
        EXPECT_EQ(Tip(), c.tip);
        EXPECT_EQ(Shown(panel->MarryProcedurePage), c.tip.empty());
        EXPECT_EQ(Shown(panel->CupidPage), !c.tip.empty());
    }
}

// Walks the refusals that stand between the procedure page and the proposal: already married, no
// team, same sex, and a teammate who has a mate. The last case meets none of them and opens the
// proposal.
TEST_F(MarryPages, ProcedureChecksBeforeTheProposal) {
    struct Case {
        const char* name;
        bool married;
        std::vector<Member> team;
        // A name here makes the reply say the teammate already has a mate: "Someone" leads to
        // Marry.OtherIsMarry, and an empty name leaves her free.
        std::string mateNameInReply;  // the teammate's details reply
        std::string tip;
    };
    const std::vector<Case> cases = {
        {"married", true, {{kOwn, 1, "Me"}, {kMate, 2, "She"}}, "", "Marry.HasMate"},
        {"alone", false, {}, "", "Marry.NoTeam"},
        {"same sex", false, {{kOwn, 1, "Me"}, {kMate, 1, "He"}}, "", "Marry.IsSameSex"},
        {"teammate married", false, {{kOwn, 1, "Me"}, {kMate, 2, "She"}}, "Someone", "Marry.OtherIsMarry"},
        {"free to propose", false, {{kOwn, 1, "Me"}, {kMate, 2, "She"}}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is static, so entries of an earlier case must go; finding 5 in it below then
        // means that this case's page is waiting for a reply.
        NetSocket::Handler::SShowPlayerInfoHandler::BackActionList.clear();
        Marry().MyMarryInfo.reset();
        if (c.married) Married();
        Team(c.team, "F5001");
        tips->lastPopTip.clear();
        panel->ShowPad(true, 9);
        // Opened directly, because the entry page would already stop the case without a team.
        panel->OpenMarryProcedurePage();
        // The teammate's details come back through the reply's handler, as from the server.
        if (NetSocket::Handler::SShowPlayerInfoHandler::BackActionList.contains(5)) {
            Com::Message::S_SHOW_PLAYER_INFO reply;
            reply.set_showtype(5);
            reply.set_matename(c.mateNameInReply);
            NetSocket::Handler::SShowPlayerInfoHandler h;
            const std::string bytes = reply.SerializeAsString();
            // The reply is serialised and parsed again by the real handler, so the test covers the
            // decoding as well as the callback that action() runs.
            h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 8423);
            h.action();
        }
        Tap(panel->MarryProcedurePage->Btns[0]);
        EXPECT_EQ(Tip(), c.tip);
        EXPECT_EQ(Shown(panel->ProposeMarriagePage), c.tip.empty());
        // The flag that makes closing return to the procedure page is set only when the proposal
        // was really opened.
        EXPECT_EQ(panel->BackToMarryProcedurePage, c.tip.empty());
    }
    // Closing the proposal opened from the procedure returns to it.
    Tap(panel->ProposeMarriagePage->CloseBtn);
    // This works on the panel as the loop left it, so the passing case has to stay last.
    EXPECT_FALSE(Shown(panel->ProposeMarriagePage));
    EXPECT_TRUE(Shown(panel->MarryProcedurePage));
}

// One proposal page is pressed with three setups: a gift the player cannot pay, one the player can
// pay, and the same payable gift with too little intimacy.
TEST_F(MarryPages, ProposalTestsIntimacyAndOneCurrency) {
    // Gift 1 costs 500 bind diamonds, 5 diamonds and 5 gold; gift 2 costs 100 diamonds; gift 3
    // costs 52000 gold. Gift 1 has all three prices so that the test can show which one counts.
    config_tables_test::Store<T_base_marry_betrothal_gifts>(
        "MarryBetrothalGiftContainer",
        "BETROTHAL_GIFTS_ID,TYPE,SUB_TYPE,COST_BIND_DIAMOND,COST_DIAMOND,COST,REWARD_INFO,REWARD_TITLE_ID,SCHEDULE_ID\n"
        "1,1,1,500,5,5,,0,1\n2,2,1,0,100,0,,0,1\n3,3,1,0,0,52000,,0,1\n");
    role.bndyb = 100;  // short of the first gift's 500 bind diamonds
    // 1000 diamonds and 1000000 gold cover gift 1's other two prices, so a refusal can come only
    // from the bind diamonds.
    role.yb = 1000;
    role.gold = 1000000;
    Team({{kOwn, 1, "Me"}, {kMate, 2, "She"}}, "F5001");
    panel->ShowPad(true, 9);
    panel->OpenProposeMarriagePage();
    ProposeMarriagePage& pm = *panel->ProposeMarriagePage;
    EXPECT_EQ(Text(pm.OtherLab), "She");
    // Opening the page preselects the teammate of the other sex and gift 1, so the first press
    // below needs no choice.
    EXPECT_EQ(pm._mateId, kMate);
    EXPECT_EQ(pm._selectGiftType, 1);
    EXPECT_EQ(pm.SelectGiftSp->spriteName(), "戒指01");
    // Text returns the label's raw text, colour tag included, so the tag belongs to the expected
    // value.
    EXPECT_EQ(Text(pm.SelectGift[2]->Price), "[D06016]52000");
    EXPECT_EQ(pm.SelectGift[2]->PriceType->spriteName(), "新金币");
    // Bind diamonds are tested alone, though diamonds and gold would pay.
    Tap(pm.SureBtn);
    EXPECT_EQ(Tip(), "require.bnddiamond");
    // 100 bind diamonds are fewer than 500, so the tip appears and no request leaves.
    EXPECT_TRUE(Sent("C_MARRY_REQUEST").empty());
    // Gift 2 costs diamonds the player has: the proposal goes out with the mate's records asked.
    Tap(pm.SelectGiftBtns[1]);
    EXPECT_EQ(pm._selectGiftType, 2);
    Tap(pm.SureBtn);
    ASSERT_EQ(Sent("C_MARRY_REQUEST").size(), 1u);
    // The request is matched by the mate's id, 2002, within its recorded text.
    EXPECT_NE(Sent("C_MARRY_REQUEST")[0].find("2002"), std::string::npos);
    EXPECT_EQ(Sent("C_SELECT_BASE_PLAYER").size(), 1u);
    // Intimacy below constant 1722 stops it before anything is sent.
    sent.clear();
    // Stored only now, so that the successful proposal above ran without this limit. Gift 2 is
    // still chosen and still affordable, which leaves the intimacy test, with its limit of 100, as
    // the only thing that can stop this press.
    config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n1722,100,\n");
    Tap(pm.SureBtn);
    EXPECT_TRUE(Sent("C_MARRY_REQUEST").empty());
}

// Two teammates may share a name: the popup entry picked names the mate, never its text, and
// an entry picked at an earlier show counts again after the page preselects the first.
TEST_F(MarryPages, ThePopupEntryPickedNamesTheMateAmongNamesakes) {
    Team({{kOwn, 1, "Me"}, {3003, 2, "She"}, {3004, 2, "She"}}, "F5001");
    panel->ShowPad(true, 9);
    panel->OpenProposeMarriagePage();
    ProposeMarriagePage& pm = *panel->ProposeMarriagePage;
    // The first of the two namesakes, 3003, is preselected.
    ASSERT_EQ(pm._mateId, 3003);
    // Opens the popup and presses one of its rows. The list is looked up after each Show rather
    // than kept between picks. It has two rows because the player is not offered as a mate. The
    // assertions return from the lambda only.
    auto pick = [&](int row) {
        pm.SelectPopupList->Show();
        engine::Ref<engine::Transform> list = pm.SelectPopupList->transform()->Find("Drop-down List");
        ASSERT_TRUE(list);
        ASSERT_EQ(list->childCount(), 2);
        Tap(list->GetChild(row)->gameObject());
    };
    // Going to the second row, back to the first and to the second again shows that each pick
    // takes effect, not just the first one. The page ends on 3004, which the request must then
    // name.
    pick(1);
    EXPECT_EQ(pm._mateId, 3004);
    pick(0);
    EXPECT_EQ(pm._mateId, 3003);
    pick(1);
    Tap(pm.SureBtn);
    ASSERT_EQ(Sent("C_MARRY_REQUEST").size(), 1u);
    EXPECT_NE(Sent("C_MARRY_REQUEST")[0].find("3004"), std::string::npos) << Sent("C_MARRY_REQUEST")[0];
    // Shown again, the first is preselected; the second entry picked once more names the second.
    pm.ShowPage(false);
    panel->OpenProposeMarriagePage();
    // Reopening falls back to the first entry although 3004 was chosen before.
    EXPECT_EQ(pm._mateId, 3003);
    // The same row was the last one picked before the page was hidden, so this fails if the popup
    // ignores a row it believes is already selected.
    pick(1);
    EXPECT_EQ(pm._mateId, 3004);
}

// All three members have gender 1, so there is no candidate: the mate's label stays empty and
// pressing the button sends nothing.
TEST_F(MarryPages, ProposalWithNoMemberOfTheOtherSexDoesNothing) {
    Team({{kOwn, 1, "Me"}, {3003, 1, "He"}, {3004, 1, "Him"}}, "F5001");
    panel->ShowPad(true, 9);
    panel->OpenProposeMarriagePage();
    EXPECT_EQ(Text(panel->ProposeMarriagePage->OtherLab), "");
    Tap(panel->ProposeMarriagePage->SureBtn);
    EXPECT_TRUE(Sent("C_MARRY_REQUEST").empty());
}

TEST_F(MarryPages, AnswerPageCountsDownThenRefuses) {
    // The clock is set before the deadline is computed from it; moving it later would change the
    // time left.
    At(10, 0);
    Married();
    // The deadline is an absolute server time in seconds, here ten seconds ahead. Married() has to
    // run first, as it creates the record written to.
    Marry().MyMarryInfo->set_countdown(TimerManager::Main().GetServerSeconds() + 10);
    panel->ShowPad(true, 1);
    CanUMarryMePage& a = *panel->CanUMarryMePage;
    // The text keys show up untranslated in these tests, so labels and tips are compared with the
    // keys themselves.
    EXPECT_EQ(Text(a.ContentLab), "[CC6686]Marry.MarryMeLab");
    // Nine steps of one second leave one second on the countdown: no answer may have gone out and
    // the page must still be open.
    for (int i = 0; i < 9; ++i) rt.Frames(1, 1.0f);
    EXPECT_TRUE(Sent("C_MARRY_ACCEPT").empty());
    EXPECT_TRUE(Shown(panel->CanUMarryMePage));
    // The tenth second reaches the deadline, which sends a single refusal and closes the page.
    rt.Frames(1, 1.0f);
    ASSERT_EQ(Sent("C_MARRY_ACCEPT").size(), 1u);
    EXPECT_NE(Sent("C_MARRY_ACCEPT")[0].find("2"), std::string::npos);
    EXPECT_FALSE(Shown(panel->CanUMarryMePage));
}

// Covers the refusal that a hidden page sends after a delay: it must not follow an accepted
// proposal, but must follow a page hidden without an answer.
TEST_F(MarryPages, AcceptingSendsNoLateRefusal) {
    Married();
    panel->ShowPad(true, 1);
    Tap(panel->CanUMarryMePage->IdoButton);
    ASSERT_EQ(Sent("C_MARRY_ACCEPT").size(), 1u);
    // Type 1 accepts and type 2 refuses.
    EXPECT_EQ(Sent("C_MARRY_ACCEPT")[0], "C_MARRY_ACCEPT Type: 1");
    // Three seconds go past the 2 s delay, and the timer heap is then ticked by hand, so a refusal
    // still pending would show up in the count below.
    rt.Frames(3, 1.0f);
    Tavik::Util::FrameTimerHeap::Tick();
    EXPECT_EQ(Sent("C_MARRY_ACCEPT").size(), 1u);
    // Hidden without an answer, the page refuses 2 s later.
    sent.clear();
    panel->ShowPad(true, 1);
    // Hides the page directly, with neither button pressed, to take the unanswered path.
    panel->CanUMarryMePage->ShowPage(false);
    Tavik::Util::FrameTimerHeap::Tick();
    // 2.5 s is just past the delay, and the Tick after it lets the due timer run before the count
    // is read.
    rt.Frames(1, 2.5f);
    Tavik::Util::FrameTimerHeap::Tick();
    ASSERT_EQ(Sent("C_MARRY_ACCEPT").size(), 1u);
    EXPECT_EQ(Sent("C_MARRY_ACCEPT")[0], "C_MARRY_ACCEPT Type: 2");
}

// Follows one booking page through three states: no day list from the server, a list that contains
// the slot, and a slot whose time is over.
TEST_F(MarryPages, BookingRowsByServerTime) {
    // The minute column comes before the hour column: "0,0,20,30,20" is slot 0 from 20:00 to
    // 20:30, and "1,30,20,0,21" is slot 1 from 20:30 to 21:00.
    config_tables_test::Store<T_base_marry_schedule_time>("MarryScheduleTimeContainer",
                                                          "SCHEDULE_TIME_ID,START_MIN,START_HOUR,END_MIN,END_HOUR\n"
                                                          "0,0,20,30,20\n1,30,20,0,21\n");
    config_tables_test::Store<T_base_marry_betrothal_gifts>(
        "MarryBetrothalGiftContainer",
        "BETROTHAL_GIFTS_ID,TYPE,SUB_TYPE,COST_BIND_DIAMOND,COST_DIAMOND,COST,REWARD_INFO,REWARD_TITLE_ID,SCHEDULE_ID\n"
        "1,1,1,0,0,0,,0,1\n2,2,1,0,0,0,,0,1\n");
    // Marriage kind 2 preselects the second model, which is index 1 below.
    Married(2);
    // 20:15 lies inside slot 0. A slot that has begun can still be booked until its end.
    At(20, 15);
    panel->ShowPad(true, 9);
    panel->OpenSelectMarryTmPage();
    SelectMarryModelPage& s = *panel->SelectMarryTmPage;
    ASSERT_EQ(s._rightListLabs.size(), 2u);
    EXPECT_EQ(s._curModelIndex, 1);
    EXPECT_EQ(s._curRightIndex, 0);
    // Hours and minutes are printed without padding, so 20:00 reads "20:0".
    EXPECT_EQ(Text(s._rightListLabs[0]), "20:0-20:30   Marry.CanAppoint");
    EXPECT_EQ(s._rightListbgs[0]->spriteName(), "婚期-可预约");
    // No day list from the server: the row lies beyond it and nothing goes out.
    Tap(s.AppointBtn);
    EXPECT_EQ(Tip(), "Marry.CanNotAppoint");
    EXPECT_TRUE(Sent("C_DO_MARRY_SCHEDULE").empty());
    // One entry is enough to bring row 0 within the day list, and the same press then goes
    // through.
    auto slot = std::make_shared<Com::Message::MarryScheduleMsg>();
    slot->set_marryscheduleid(0);
    Marry().CurDayyScheduleInfo = {slot};
    tips->lastPopTip.clear();
    Tap(s.AppointBtn);
    EXPECT_EQ(Tip(), "");
    EXPECT_EQ(Sent("C_DO_MARRY_SCHEDULE").size(), 1u);
    // At 20:30 the first slot is over.
    sent.clear();
    At(20, 30);
    // The page is shown again so that the rows are built from the new time.
    s.ShowPage(true);
    // The end is exclusive: at exactly 20:30 slot 0 is over, while slot 1 can be booked.
    EXPECT_EQ(Text(s._rightListLabs[0]), "20:0-20:30   Marry.NotTimeCanAppoint");
    EXPECT_EQ(s._rightListbgs[0]->spriteName(), "婚期-已预约");
    EXPECT_EQ(Text(s._rightListLabs[1]), "20:30-21:0   Marry.CanAppoint");
    Tap(s.AppointBtn);
    EXPECT_EQ(Tip(), "Marry.CanNotAppoint");
    EXPECT_TRUE(Sent("C_DO_MARRY_SCHEDULE").empty());
}

// The slots are judged by the server's day at UTC+8, whatever zone the device is set to. The
// expected texts are therefore the same for all three zones.
TEST_F(MarryPages, BookingRowsFollowTheServersDayOnEveryDeviceZone) {
    config_tables_test::Store<T_base_marry_schedule_time>("MarryScheduleTimeContainer",
                                                          "SCHEDULE_TIME_ID,START_MIN,START_HOUR,END_MIN,END_HOUR\n"
                                                          "0,0,20,30,20\n1,30,20,0,21\n");
    config_tables_test::Store<T_base_marry_betrothal_gifts>(
        "MarryBetrothalGiftContainer",
        "BETROTHAL_GIFTS_ID,TYPE,SUB_TYPE,COST_BIND_DIAMOND,COST_DIAMOND,COST,REWARD_INFO,REWARD_TITLE_ID,SCHEDULE_ID\n"
        "2,2,1,0,0,0,,0,1\n");
    // Marriage kind 2 goes with the only gift row stored above.
    Married(2);
    panel->ShowPad(true, 9);
    panel->OpenSelectMarryTmPage();
    SelectMarryModelPage& s = *panel->SelectMarryTmPage;
    struct Case {
        int hour, minute;  // UTC+8, 2026-12-28
        // Taken here means that the slot's end has passed: neither at 06:00, the first at 20:30,
        // and both at 23:00.
        bool firstTaken, secondTaken;
    };
    // 06:00 at UTC+8 is still the 27th on a UTC or UTC-5 device; 23:00 is the 28th everywhere west.
    const Case cases[] = {{6, 0, false, false}, {20, 30, true, false}, {23, 0, true, true}};
    // Device time would give other answers. At UTC-5, 23:00 on the server is 10:00 of the same
    // day, when both slots would still look open, although they ended at 20:30 and 21:00.
    for (const int zone : {0, -5 * 3600, 8 * 3600}) {
        rt.clock().SetTimeZoneOffsetSeconds(zone);
        for (const Case& c : cases) {
            At(c.hour, c.minute);
            // The rows are rebuilt for every pair of zone and time; otherwise they would keep the
            // texts of the previous case.
            s.ShowPage(true);
            ASSERT_EQ(s._rightListLabs.size(), 2u);
            const std::string at = "zone " + std::to_string(zone) + " at " + std::to_string(c.hour);
            EXPECT_EQ(Text(s._rightListLabs[0]),
                      std::string("20:0-20:30   Marry.") + (c.firstTaken ? "NotTimeCanAppoint" : "CanAppoint"))
                << at;
            EXPECT_EQ(Text(s._rightListLabs[1]),
                      std::string("20:30-21:0   Marry.") + (c.secondTaken ? "NotTimeCanAppoint" : "CanAppoint"))
                << at;
        }
    }
}

// No schedule table is stored, so there is no row to choose, and the tip asks for a choice instead
// of saying that the slot is closed.
TEST_F(MarryPages, BookingWithoutRowsMustSelect) {
    Married();
    panel->ShowPad(true, 9);
    panel->OpenSelectMarryTmPage();
    Tap(panel->SelectMarryTmPage->AppointBtn);
    EXPECT_EQ(Tip(), "Marry.MustSelectTm");
}

TEST_F(MarryPages, GiftChoiceSendsEachIdOnce) {
    // The quoted field holds three rewards separated by semicolons, one for each of the page's
    // three buttons. The row has to be in place before the page is shown.
    config_tables_test::Store<T_base_common_reward>("CommonRewardContainer",
                                                    "REWARD_ID,REWARD_TYPE,REQUIREMENT,REQUIREMENT_STR,REWARD\n"
                                                    "1452,0,0,,\"1,100001,1;1,100002,2;1,100003,3\"\n");
    panel->ShowPad(true, 4);
    MarrySelectGift& g = *panel->SelectPage;
    std::vector<std::string> names;
    // A press takes its id from the button's object name. The names are sorted first because only
    // the set 2, 3, 4 matters here; 1 is what leaving the page sends.
    for (const auto& b : g.SelectBtns) names.push_back(b->name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"2", "3", "4"}));
    // Drops whatever opening the page recorded, so the counts below belong to the presses.
    sent.clear();
    tips->lastPopTip.clear();
    Tap(g.SelectBtns[0]);
    // The second press on the same button must not send the choice again.
    Tap(g.SelectBtns[0]);
    EXPECT_EQ(Sent("C_GET_MARRY_INSTANCE_SP_AWD").size(), 1u);
    EXPECT_EQ(Tip(), "Marry.WaitforOtherSelect");
    // The two gifts not chosen are hidden while the mate's choice is awaited.
    EXPECT_FALSE(g.SelectBtns[1]->activeSelf());
    EXPECT_FALSE(g.SelectBtns[2]->activeSelf());
    // Leaving the page answers "no choice" and brings the buttons back.
    sent.clear();
    panel->ShowPad(false, 0);
    // The page sends one last message as it closes, even though a gift was already chosen.
    ASSERT_EQ(Sent("C_GET_MARRY_INSTANCE_SP_AWD").size(), 1u);
    EXPECT_NE(Sent("C_GET_MARRY_INSTANCE_SP_AWD")[0].find("1"), std::string::npos);
    for (const auto& b : g.SelectBtns) EXPECT_TRUE(b->activeSelf());
}

// Without reward 1452 the buttons keep their template names, which name no id: a press sends nothing.
TEST_F(MarryPages, GiftChoiceWithoutItsRewardRowSendsNoId) {
    panel->ShowPad(true, 4);
    MarrySelectGift& g = *panel->SelectPage;
    ASSERT_FALSE(g.SelectBtns.empty());
    // "Btn0" is the template's own name and shows that nothing renamed the button.
    EXPECT_EQ(g.SelectBtns[0]->name(), "Btn0");
    sent.clear();
    Tap(g.SelectBtns[0]);
    EXPECT_TRUE(Sent("C_GET_MARRY_INSTANCE_SP_AWD").empty());
    // The waiting tip appears even though no id was sent.
    EXPECT_EQ(Tip(), "Marry.WaitforOtherSelect");
}

// Takes the three divorce kinds in turn on one panel, then repeats kind 0 with the mate online.
// The type sent is the kind's index plus one.
TEST_F(MarryPages, DivorceKinds) {
    Married(1, 0);  // the mate offline
    panel->ShowPad(true, 9);
    Tap(panel->CupidPage->DivorceBtn);
    DivorcePage& d = *panel->DivorcePage;
    ASSERT_TRUE(Shown(panel->DivorcePage));
    EXPECT_EQ(d._curModelIndex, 0);
    Tap(d.DivorceBtn);
    // Kind 0 needs the mate online; with her offline it only raises a tip, and the page stays open
    // for another choice.
    EXPECT_EQ(Tip(), "Marry.DivorceInfo2");
    EXPECT_TRUE(Sent("C_MARRY_DIVORCER").empty());
    EXPECT_TRUE(Shown(panel->DivorcePage));
    // Kind 1 waits for the dialog; nothing goes out before it.
    Tap(d.LeftModelSelectBtns[1]);
    Tap(d.DivorceBtn);
    EXPECT_TRUE(Sent("C_MARRY_DIVORCER").empty());
    // Kind 2 goes out at once with type 3 and closes the panel.
    Tap(d.LeftModelSelectBtns[2]);
    Tap(d.DivorceBtn);
    ASSERT_EQ(Sent("C_MARRY_DIVORCER").size(), 1u);
    // Index 2 gives type 3.
    EXPECT_EQ(Sent("C_MARRY_DIVORCER")[0], "C_MARRY_DIVORCER Type: 3");
    EXPECT_FALSE(Shown(panel->DivorcePage));
    // Reopened it starts on kind 0; with the mate online kind 0 sends type 1.
    Marry().MateBasePlayerMsg->set_online(1);
    // Without this the message of kind 2 would still be counted below.
    sent.clear();
    panel->ShowPad(true, 9);
    panel->OpenDivorcePage();
    // The selection made before closing, index 2, is not kept.
    EXPECT_EQ(d._curModelIndex, 0);
    Tap(d.DivorceBtn);
    ASSERT_EQ(Sent("C_MARRY_DIVORCER").size(), 1u);
    EXPECT_EQ(Sent("C_MARRY_DIVORCER")[0], "C_MARRY_DIVORCER Type: 1");
}

// No marriage record is set up, so the entry page answers with a tip and does not open the divorce
// page.
TEST_F(MarryPages, UnmarriedCannotDivorce) {
    panel->ShowPad(true, 9);
    Tap(panel->CupidPage->DivorceBtn);
    EXPECT_EQ(Tip(), "Marry.CanNotDivorce");
    EXPECT_FALSE(Shown(panel->DivorcePage));
}

TEST_F(MarryPages, EntryPagesCloseOrSwitch) {
    panel->ShowPad(true, 9);
    panel->OpenWanaMarryPage();
    Tap(panel->WanaMarryPage->HelpBtn);
    EXPECT_TRUE(Shown(panel->MarryHelpPage));
    EXPECT_FALSE(Shown(panel->WanaMarryPage));
    // The labels are numbered like their keys, so index 3 holds tip 3; at() throws if fewer labels
    // were made.
    EXPECT_EQ(Text(panel->MarryHelpPage->_helpLabs.at(3)), "Marry.HelpTip3");
    // The married page's booking is not open here and leaves the page as it is.
    Married();
    // Index 2 opens the married page, which needs the couple's records set just above.
    panel->ShowPad(true, 2);
    Tap(panel->YesImMarriedPage->AppointBtn);
    EXPECT_EQ(Tip(), "Marry.NotOpen");
    EXPECT_TRUE(Shown(panel->YesImMarriedPage));
    // Nothing is cleared in this test, so the count covers it from the start: the mate's record
    // was asked for once in all.
    EXPECT_EQ(Sent("C_SELECT_BASE_PLAYER").size(), 1u);
}

TEST_F(MarryPages, GoAndMarryClosesThePanelBeforeTheWalk) {
    // The panel's state is recorded at the moment of the call, because checking it afterwards
    // could not tell which of the two came first.
    std::vector<std::pair<std::string, bool>> links;  // the link and whether the panel was still shown
    PadHost::Linkfun = [this, &links](const std::string& url, PadConst::OpenUiType) {
        links.emplace_back(url, panel->IsShow());
    };
    panel->ShowPad(true, 9);
    panel->OpenWanaMarryPage();
    Tap(panel->WanaMarryPage->WanaBtn);
    // Linkfun is static and its lambda captures a local list and this fixture. It is reset before
    // the first assertion, since an early return would leave it pointing at dead objects.
    PadHost::Linkfun = nullptr;
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].first, "MoveToNpc_200502");
    EXPECT_FALSE(links[0].second);
    EXPECT_FALSE(Shown(panel->WanaMarryPage));
}

// The page lets 30 seconds pass before it marks the choice as failed with EndState 3, but leaves a
// state of 4 alone.
TEST_F(MarryPages, GiftChoiceFailsAtTheThirtiethStepUnlessDoubled) {
    At(10, 0);
    for (int32_t endState : {0, 4}) {
        SCOPED_TRACE(endState);
        // Set before the page opens, so the whole countdown runs with this state.
        Marry().EndState = endState;
        panel->ShowPad(true, 4);
        MarrySelectGift& g = *panel->SelectPage;
        // One step short of the limit: the state must be untouched.
        for (int i = 0; i < 29; ++i) rt.Frames(1, 1.0f);
        EXPECT_EQ(Marry().EndState, endState);
        // rfind with position 0 tests whether the text starts with the colour tag; the time behind
        // it is not compared.
        EXPECT_EQ(Text(g.LeftTm).rfind("[A16868]", 0), 0u);
        rt.Frames(1, 1.0f);
        // The thirtieth step turns 0 into 3, while 4 remains 4.
        EXPECT_EQ(Marry().EndState, endState == 4 ? 4 : 3);
        // Only the colour tag is left once the time has run out.
        EXPECT_EQ(Text(g.LeftTm), "[A16868]");
        // Closed so that the second round starts its countdown afresh.
        panel->ShowPad(false, 0);
    }
}

TEST_F(MarryPages, TitleProgressCapsEachRequirementAtHalf) {
    // Each pair of owned and needed amounts gives at most 0.5. Here 3 of 5 gives 0.3 and 800 of
    // 500 is capped at 0.5, together 0.8.
    EXPECT_FLOAT_EQ(MarryTitle::Progress(3, 5, 800, 500), 0.8f);
    // 7 of 5 is capped at 0.5 and 0 of 500 adds nothing, so one requirement alone cannot fill the
    // bar.
    EXPECT_FLOAT_EQ(MarryTitle::Progress(7, 5, 0, 500), 0.5f);
    EXPECT_FLOAT_EQ(MarryTitle::Progress(0, 5, 0, 500), 0.0f);
}

// The pages' heads and currency icons draw from the atlases their widgets look in: the couple on
// the married page, both sides of the proposal, each gift's and each shop row's currency.
TEST_F(MarryPages, HeadsAndCurrencyIconsDrawFromTheirWidgetsAtlases) {
    // Checks that the sprite's name is found in the atlas it uses. The label and the sprite's
    // details are printed on failure, as many sprites pass through here.
    const auto draws = [](const engine::Ref<UISprite>& s, const std::string& what) {
        ASSERT_TRUE(s) << what;
        EXPECT_TRUE(s->GetAtlasSprite()) << what << ": " << s->DumpDetails();
    };
    Married();
    // Gender and career are set before the page is shown, so that its head icons are chosen from
    // them.
    Marry().MateBasePlayerMsg->set_gender(0);
    Marry().MateBasePlayerMsg->set_career(3);
    panel->ShowPad(true, 2);
    draws(panel->YesImMarriedPage->MyHeadIcon, "own head");
    draws(panel->YesImMarriedPage->OhterHeadIcon, "mate's head");

    // Both records are dropped because the proposal half of the test needs an unmarried player.
    Marry().MyMarryInfo.reset();
    Marry().MateBasePlayerMsg.reset();
    // Each gift costs a single, different currency, so the three gifts between them show all three
    // icons.
    config_tables_test::Store<T_base_marry_betrothal_gifts>(
        "MarryBetrothalGiftContainer",
        "BETROTHAL_GIFTS_ID,TYPE,SUB_TYPE,COST_BIND_DIAMOND,COST_DIAMOND,COST,REWARD_INFO,REWARD_TITLE_ID,SCHEDULE_ID\n"
        "1,1,1,500,0,0,,0,1\n2,2,1,0,100,0,,0,1\n3,3,1,0,0,52000,,0,1\n");
    // Gender 0 counts as the other sex beside the player's 1, so she is preselected as the mate
    // below.
    Team({{kOwn, 1, "Me", 1}, {kMate, 0, "She", 4}}, "F5001");
    panel->ShowPad(true, 9);
    panel->OpenProposeMarriagePage();
    ProposeMarriagePage& pm = *panel->ProposeMarriagePage;
    ASSERT_EQ(pm._mateId, kMate);
    draws(pm.MyIcon, "own head");
    draws(pm.OtherIcon, "chosen mate's head");
    for (size_t i = 0; i < 3; ++i) draws(pm.SelectGift[i]->PriceType, "gift " + std::to_string(i) + " currency");

    MarryShopChild& row = *panel->ShopPage->ShopTemplate->GetComponent<MarryShopChild>();
    // One cost is set at a time, so each call has to switch the row to that currency's icon.
    const int costs[][3] = {{5, 0, 0}, {0, 5, 0}, {0, 0, 5}};
    for (const auto& c : costs) {
        row.SetPrice(c[0], c[1], c[2]);
        draws(row.CionType, "shop row currency " + row.CionType->spriteName());
    }
}

// Works on the shop's row template directly, without opening the shop page.
TEST_F(MarryPages, ShopRowShowsTheLastCostAndShortNumbers) {
    engine::Ref<engine::GameObject> rowGo = panel->ShopPage->ShopTemplate;
    MarryShopChild& row = *rowGo->GetComponent<MarryShopChild>();
    // A marker text, so that a call which leaves the label alone can be told from one that writes
    // to it.
    row.CostValue->SetText("tpl");
    // With no cost above zero the row keeps the text it had.
    row.SetPrice(0, 0, 0);
    EXPECT_EQ(Text(row.CostValue), "tpl");
    // With two costs given, the later one wins: 100 is passed over for 20, in the amount and in
    // the icon.
    row.SetPrice(100, 0, 20);
    EXPECT_EQ(Text(row.CostValue), "20");
    EXPECT_EQ(row.CionType->spriteName(), "新钻石（小）");
    // 123456 is 12.3456 times ten thousand and is shown with one decimal before the unit's text
    // key, while 9999 is printed in full.
    EXPECT_EQ(UIUtility::GetSuitBagItemNum(123456), "12.3common.wan");
    EXPECT_EQ(UIUtility::GetSuitBagItemNum(9999), "9999");
    // A row that never got a shop row does nothing when pressed.
    row.OnClickBuy();
}

}  // namespace
