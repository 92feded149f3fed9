// The home tab's child views over the panel's template: the application list, the log, the
// upgrade view, and the contribution ranking the welfare pages embed.
#include <cmath>

#include "PagesFixture.h"
#include "config/tables/T_base_guild.h"
#include "engine/Log.h"
#include "features/guild/panels/Clan_ApplyList.h"
#include "features/guild/panels/Clan_Contribution.h"
#include "features/guild/panels/Clan_Log.h"
#include "features/guild/panels/Clan_Upgrade.h"
#include "features/guild/panels/clan_donation_line.h"
#include "features/guild/panels/template_clan_apply_line.h"
#include "features/guild/panels/template_log_line.h"
#include "features/login/HeadControl.h"
#include "uikit/UIGrid.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"

namespace guildtest {
namespace {

using config_tables_test::Store;
using engine::Ref;

// Ends with a slash, so a view's node name can be appended directly.
constexpr const char* kHome = "ClanObj/Pages/HomeTab/";

// The tests open one view by its node path, change the guild data in clan, then refresh the view
// through its handler or through a server message passed to clan. PagesFixture installs that same
// clan object as the game's guild data, so changes made here are what the views read.
class HomeViewsTest : public PagesFixture {
protected:
    // Replaces the list without telling the view, so a test must refresh it afterwards. Level and
    // state follow from the id: 1234 gives level 34 and state 0, while 7 gives level 37 and state
    // 1.
    void Applications(std::initializer_list<int32_t> ids) {
        clan.applyList.clear();
        for (int32_t id : ids) {
            auto a = std::make_shared<Com::Message::GuildPlayerAppInvMsg>();
            a->set_playerid(id);
            a->set_playername("P" + std::to_string(id));
            a->set_playerlevel(30 + id % 10);
            a->set_career(2);
            a->set_state(id % 2);
            clan.applyList.push_back(a);
        }
    }
    void LogDays(int days) {
        clan.myGuildLogs.Clear();
        // The day is appended to "12-0", so the keys stay well formed for up to nine days. Three
        // days give "12-01" to "12-03", with two lines each.
        for (int d = 0; d < days; ++d) clan.myGuildLogs.GetOrAdd("12-0" + std::to_string(d + 1)) = {"a", "b"};
    }
    static std::vector<Ref<engine::GameObject>> ShownRows(const Ref<engine::Transform>& parent) {
        std::vector<Ref<engine::GameObject>> rows;
        // Looks at the row's own active flag, so the result does not depend on whether the parent
        // is shown. Rows come in child order.
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->activeSelf()) rows.push_back(parent->GetChild(i)->gameObject());
        return rows;
    }
};

// Checks the references the views and row templates take from the panel's template, so a renamed
// or removed node fails here by field instead of as a null reference in a later test.
TEST_F(HomeViewsTest, TemplateBindsEveryWidgetTheViewsAndTheirRowsRead) {
    auto* apply = Open<Clan_ApplyList>(std::string(kHome) + "Clan_ApplyList");
    auto* log = Open<Clan_Log>(std::string(kHome) + "Clan_Log");
    auto* up = Open<Clan_Upgrade>(std::string(kHome) + "Clan_Upgrade");
    auto* con = Open<Clan_Contribution>(std::string(kHome) + "Clan_Contribution");
    ASSERT_TRUE(apply && log && up && con);
    EXPECT_TRUE(apply->applylist && apply->empty && apply->title && apply->btn_onekey_text && apply->toggle_auto_text &&
                apply->empty_text && apply->listParent && apply->auto_agree && apply->onekey_btn && apply->template_);
    EXPECT_TRUE(log->empty && log->empty_text && log->title && log->log && log->listParent);
    EXPECT_TRUE(up->HelpBtn && up->HelpTips && up->HelpTipsDes && up->ProgressDes && up->clanupdate_text &&
                up->nowlevel_text && up->privilege_text && up->updateneed_text && up->updatebtn_text &&
                up->updatetip_text && up->clanNowlevel && up->clanPrivilege && up->award_item1_num && up->ProgressBar);
    EXPECT_TRUE(con->currentContributionText && con->totalContributionText && con->titleRankText &&
                con->listTitleRankNameText && con->listTitleRankValueText && con->noRankLab && con->donation_line &&
                con->donationParent);
    // The row components are read from the template objects themselves, before any row has been
    // made from them.
    auto row = apply->template_->GetComponent<template_clan_apply_line>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->headicon && row->name && row->level && row->career && row->online && row->btn_pass_text &&
                row->btn_ok_text && row->btn_ok && row->btn_pass);
    EXPECT_TRUE(row->headicon->Icon && row->headicon->Frame && row->headicon->CustomHead);
    auto day = log->log->GetComponent<template_log_line>();
    ASSERT_TRUE(day);
    EXPECT_TRUE(day->date && day->log);
    auto rank = con->donation_line->GetComponent<clan_donation_line>();
    ASSERT_TRUE(rank);
    EXPECT_TRUE(rank->rank && rank->memberName && rank->value && rank->bg1 && rank->bg2);
    // The fixture's language hook returns "group.key", so these compare the text keys the views
    // ask for, not translated words.
    EXPECT_EQ(TextOf(apply->title), "guild.applyList");
    EXPECT_EQ(TextOf(log->title), "guildUI.clanlog");
    EXPECT_EQ(TextOf(up->updatebtn_text), "guildContribution.confirmUpgrade");
}

TEST_F(HomeViewsTest, ApplicationRowsAcceptAllInOrderAndTheRefuseTapBytes) {
    auto* view = Open<Clan_ApplyList>(std::string(kHome) + "Clan_ApplyList");
    ASSERT_TRUE(view);
    // Opening the view sends the request by itself. Sent empties the record, so the later checks
    // in this test start from nothing.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"send C_GUILD_GET_APP_LIST 08 01"}));
    // No application: only the empty note.
    view->HandleClanApplyList();
    EXPECT_TRUE(Shown(view->empty));
    EXPECT_FALSE(Shown(view->applylist));

    // The server's list, routed by the panel to the view.
    Applications({1234, 7, 9});
    Com::Message::S_GUILD_GET_APP_LIST list;
    // The messages are copied into the reply, so the list reaches the view along the same route as
    // a real answer.
    for (const auto& a : clan.applyList) *list.add_appinvmsglist() = *a;
    clan.GetGuildApllyResult(list);
    EXPECT_FALSE(Shown(view->empty));
    ASSERT_EQ(ShownRows(view->listParent->transform()).size(), 3u);
    rt.Frames(1);
    auto first = view->list->at(0);
    EXPECT_EQ(TextOf(first->name), "P1234");
    EXPECT_EQ(TextOf(first->level), "Lv 34");
    EXPECT_EQ(first->career->spriteName(), "Carr_2");
    EXPECT_EQ(TextOf(first->online), "guildUI.offline");
    // The second row is id 7, whose odd id gave it state 1, so it shows as online; 1234 is even
    // and shows as offline.
    EXPECT_EQ(TextOf(view->list->at(1)->online), "guildUI.online");
    EXPECT_EQ(TextOf(first->btn_pass_text), "guild.applyRefuse");
    // The head from the application: no head-show row, so the career's default head, no frame.
    EXPECT_EQ(first->headicon->Icon->spriteName(), "head_2_0_c");
    EXPECT_FALSE(first->headicon->Frame->gameObject()->activeSelf());
    // The cast gives the null pointer the application's type. Without an application the career
    // counts as 0, so the icon goes from head_2_0_c to head_0_0_c.
    first->headicon->SetIcon(static_cast<const Com::Message::GuildPlayerAppInvMsg*>(nullptr));
    EXPECT_EQ(first->headicon->Icon->spriteName(), "head_0_0_c");

    Tap(first->btn_pass);
    // The bytes are protobuf fields. 08 opens field 1 and D2 09 is the varint for 1234: 0x52 is
    // 82, and 9 times 128 is 1152, together 1234. 10 opens field 2, where 02 refuses and 01
    // accepts.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"send C_GUILD_DEAL_APP 08 D2 09 10 02"}));
    Tap(first->btn_ok);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"send C_GUILD_DEAL_APP 08 D2 09 10 01"}));
    view->OnClickOneKey();
    // One request goes out per application, in list order. 1234 is among them although its buttons
    // were tapped before, because the taps leave the local list unchanged until the server
    // answers.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"send C_GUILD_DEAL_APP 08 D2 09 10 01", "send C_GUILD_DEAL_APP 08 07 10 01",
                                                "send C_GUILD_DEAL_APP 08 09 10 01"}));

    // Fewer applications hide the surplus rows, which stay for the next list.
    Applications({5});
    view->HandleClanApplyList();
    EXPECT_EQ(ShownRows(view->listParent->transform()).size(), 1u);
    EXPECT_EQ(view->list->size(), 3u);
}

TEST_F(HomeViewsTest, AcceptAllIsTheChiefsAndTheAutoSwitchFollowsTheServer) {
    // Position and flag are set before the view opens, since the button and the toggle are checked
    // right after opening.
    clan.myGuild.position = ClanData::PRESBYTER;
    clan.myGuild.baseData->set_autoagree(1);
    auto* view = Open<Clan_ApplyList>(std::string(kHome) + "Clan_ApplyList");
    ASSERT_TRUE(view);
    EXPECT_FALSE(Shown(view->onekey_btn));
    EXPECT_TRUE(view->auto_agree->value());
    // Drops the request sent on opening, so the next check sees the tap alone.
    Take();
    // The tap asks; the toggle waits for the answer.
    Tap(view->auto_agree->gameObject());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"send C_GUILD_SET_AUTO_AGREE"}));
    clan.myGuild.baseData->set_autoagree(0);
    view->HandleClanAutoAgree();
    EXPECT_FALSE(view->auto_agree->value());
    // Moving the toggle to the server's value must not count as a tap. If it did, each answer
    // would send another request.
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(HomeViewsTest, LogDaysShrinkAndAOneLineDayHasNoTrailingBreak) {
    auto* view = Open<Clan_Log>(std::string(kHome) + "Clan_Log");
    ASSERT_TRUE(view);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"send C_GUILD_LOG 08 01"}));
    EXPECT_EQ(clan._currentLogPage, 1) << "the reply to this request counts the pages";
    // Five days from the server, routed by the panel to the view.
    Com::Message::S_GUILD_LOG page;
    // 86400000 milliseconds make one day, so the five entries fall on five different days and give
    // five rows.
    for (int d = 0; d < 5; ++d) {
        auto* r = page.add_loglist();
        r->set_type(7);
        r->set_param("P" + std::to_string(d));
        r->set_createtime(1767225600000 + int64_t(d) * 86400000);
    }
    clan.WhenGetLog(page);
    EXPECT_EQ(ShownRows(view->listParent->transform()).size(), 5u);
    // The received log is replaced by days with known keys and lines, so the text checks do not
    // depend on how the entries above were worded or dated.
    LogDays(5);
    view->HandleClanLogList();
    EXPECT_EQ(TextOf(view->listLogs->at(0)->log), "a\nb");
    EXPECT_EQ(TextOf(view->listLogs->at(4)->date), "12-05");

    LogDays(2);
    // The key already exists from LogDays(2), so this overwrites that day's two lines and the log
    // stays at two days.
    clan.myGuildLogs.GetOrAdd("12-02") = {"only"};
    view->HandleClanLogList();
    EXPECT_EQ(ShownRows(view->listParent->transform()).size(), 2u);
    // Three of the five rows are now hidden but still in the list, ready for a longer log.
    EXPECT_EQ(view->listLogs->size(), 5u);
    EXPECT_EQ(TextOf(view->listLogs->at(1)->log), "only");
    EXPECT_FALSE(Shown(view->empty));
    // A day of two lines keeps both at their size: its label is taller than a one-line day's.
    const auto& two = view->listLogs->at(0)->log;
    const auto& one = view->listLogs->at(1)->log;
    // The returned text is not used. The calls make both labels process their current text before
    // their heights are compared.
    two->processedText();
    one->processedText();
    EXPECT_GT(two->height(), one->height());

    clan.myGuildLogs.Clear();
    view->HandleClanLogList();
    EXPECT_TRUE(Shown(view->empty));
    EXPECT_TRUE(ShownRows(view->listParent->transform()).empty());
}

TEST_F(HomeViewsTest, UpgradeChecksRightsThenContributionAndSendsAtAnEqualTotal) {
    // The need comes from the row of the next level: at level 1 the view reads row 2 and asks for
    // 100, at level 2 it reads row 3 and asks for 0.
    Store<T_base_guild>("GuildContainer", "LEVEL,CONTRIBUTION\n1,0\n2,100\n3,0\n");
    clan.myGuild.baseData->set_level(1);
    clan.myGuild.baseData->set_guildtotalcontribution(100);
    auto* view = Open<Clan_Upgrade>(std::string(kHome) + "Clan_Upgrade");
    ASSERT_TRUE(view);
    EXPECT_EQ(TextOf(view->clanNowlevel), "1");
    EXPECT_EQ(TextOf(view->clanPrivilege), "guildContribution.privilegecontent1");
    EXPECT_EQ(TextOf(view->award_item1_num), "[198F4E]100/100");
    EXPECT_FLOAT_EQ(view->ProgressBar->value(), 1.0f);

    struct Case {
        int32_t position, total;
        std::vector<std::string> sent;
    };
    // The member has enough contribution, so only the missing right can stop him. The presbyter
    // then stands on both sides of the limit: 99 of 100 gives the shortage tip, and exactly 100
    // sends.
    const Case cases[] = {
        {ClanData::MEMBER, 100, {"tip guildContribution.quanxian"}},
        {ClanData::PRESBYTER, 99, {"tip guildContribution.daojubuzu"}},
        {ClanData::PRESBYTER, 100, {"send C_GUILD_UPLEVEL"}},
        {ClanData::LEADER, 100, {"send C_GUILD_UPLEVEL"}},
    };
    for (const Case& c : cases) {
        clan.myGuild.position = c.position;
        clan.myGuild.baseData->set_guildtotalcontribution(c.total);
        Take();
        view->OnClickUpgrade();
        EXPECT_EQ(Sent(), c.sent) << c.position << " " << c.total;
    }

    // A level row needing nothing leaves the bar empty, never NaN.
    clan.myGuild.baseData->set_level(2);
    clan.myGuild.baseData->set_guildtotalcontribution(0);
    // Must exist before the update, because the error is logged while the view refreshes.
    engine::LogCapture cap;
    view->UpdateUpgradeInfo();
    EXPECT_EQ(TextOf(view->award_item1_num), "[198F4E]0/0");
    EXPECT_FALSE(std::isnan(view->ProgressBar->value()));
    EXPECT_FLOAT_EQ(view->ProgressBar->value(), 0.0f);
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "needs a contribution of 0"));
}

// No guild table is stored here and the fixture's SetUp resets the tables, so there is no level
// row to read. Sent also collects tips, so the empty result means neither a request nor a tip.
TEST_F(HomeViewsTest, UpgradeWithoutLevelRowsSendsNothingAndTheHelpShowsWhilePressed) {
    auto* view = Open<Clan_Upgrade>(std::string(kHome) + "Clan_Upgrade");
    ASSERT_TRUE(view);
    Take();
    view->OnClickUpgrade();
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    auto listener = view->HelpBtn->GetComponent<UIEventListener>();
    ASSERT_TRUE(listener && listener->onPress);
    // The handler is called directly with the pressed flag: true shows the help, false hides it
    // again.
    listener->onPress(view->HelpBtn, true);
    EXPECT_TRUE(Shown(view->HelpTips));
    listener->onPress(view->HelpBtn, false);
    EXPECT_FALSE(Shown(view->HelpTips));
}

// A has 0 and is left out. B and D tie at 5 and keep their order in the member list, with separate
// ranks 2 and 3 rather than a shared one.
TEST_F(HomeViewsTest, ContributionRanksMembersAboveZeroHighestFirst) {
    auto* view = Open<Clan_Contribution>(std::string(kHome) + "Clan_Contribution");
    ASSERT_TRUE(view);
    clan.myGuild.currentContribution = 12;
    clan.myGuild.totalContribution = 40;
    clan.myGuildPlayers.clear();
    for (auto [name, total] : std::vector<std::pair<std::string, int32_t>>{{"A", 0}, {"B", 5}, {"C", 30}, {"D", 5}}) {
        auto m = std::make_shared<Com::Message::GuildPlayerMsg>(Member(1, 5, name));
        m->set_totalcontribution(total);
        clan.myGuildPlayers.push_back(m);
    }
    view->UpdateData();
    EXPECT_EQ(TextOf(view->currentContributionText), "guildContribution.current:12");
    EXPECT_EQ(TextOf(view->totalContributionText), "guildContribution.total:40");
    EXPECT_FALSE(Shown(view->noRankLab));
    ASSERT_EQ(view->playerList.size(), 3u);
    std::vector<std::string> rows;
    // Hidden rows are filtered out, since the list may hold more rows than there are ranked
    // members.
    for (auto& r : *view->donationList)
        if (Shown(r)) rows.push_back(TextOf(r->rank) + " " + TextOf(r->memberName) + " " + TextOf(r->value));
    EXPECT_EQ(rows, (std::vector<std::string>{"1 C 30", "2 B 5", "3 D 5"}));
    // The two backgrounds alternate by row: the first row shows bg1, the second bg2.
    EXPECT_TRUE(Shown(view->donationList->at(0)->bg1));
    EXPECT_TRUE(Shown(view->donationList->at(1)->bg2));

    // Members are held by shared pointer, so this changes them in place. With nobody above zero
    // the note appears and the existing rows are hidden.
    for (auto& m : clan.myGuildPlayers) m->set_totalcontribution(0);
    view->UpdateData();
    EXPECT_TRUE(Shown(view->noRankLab));
    EXPECT_EQ(TextOf(view->noRankLab), "guild.norankdes");
    for (auto& r : *view->donationList) EXPECT_FALSE(Shown(r));
}

}  // namespace
}  // namespace guildtest
