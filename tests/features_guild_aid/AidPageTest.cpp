// The guild aid page from the panel's template: its parts, what each showing asks, both sides
// and the item filter, the help and ask rows, the counters, the countdown and the log.
#include <gtest/gtest.h>

#include <algorithm>

#include "AidFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "engine/object/Transform.h"
#include "features/guild/PadClanEvents.h"
#include "features/guild/panels/clan_aid_log_line.h"
#include "features/guild/panels/clan_welfare_ask_line.h"
#include "features/guild/panels/clan_welfare_help_line.h"
#include "hotfix/FillSlot.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/guild_task.pb.h"
#include "protocol/proto/social_records.pb.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

namespace {

using aidtest::AidFixture;
using engine::Ref;

// The page is opened through the guild panel and then fed from outside: server answers go to the
// guild data's handlers, the log comes as a UI event, and toggles and row clicks are called
// directly. Results are read from label texts, active flags and `sent`, which `TakeSent()` hands
// over and empties. Where a test sets no language, labels show their keys, such as guild.askHelp.
// Rows are reused and shorter lists hide the surplus, so the size of a row list is not the number
// of shown rows.
bool Shown(const Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
// Null counts as not shown, so a false result also fits a missing part. The flag is the object's
// own; a hidden parent does not change it.
template <class W>
bool Shown(const Ref<W>& w) {
    return w && w->gameObject()->activeSelf();
}

class AidPage : public AidFixture {
protected:
    void SetUp() override {
        AidFixture::SetUp();
        // OpenAid asserts that the page is there, and GoogleTest skips the test body after a fatal
        // failure in the set-up, so the tests use `aid` without checking it.
        OpenAid();
    }
    // Gives an empty reference for an unknown path; the tests that set a toggle through the result
    // rely on the path existing.
    Ref<UIToggle> ToggleNamed(const std::string& path) {
        auto t = aid->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<UIToggle>() : Ref<UIToggle>();
    }
    // The items of the shown ask rows, in row order.
    std::vector<int> ShownAskItems() const {
        std::vector<int> items;
        for (const auto& row : aid->asklist)
            if (Shown(row) && row->_data) items.push_back(row->_data->ITEM_ID);
        return items;
    }
    int ShownHelpRows() const {
        int n = 0;
        for (const auto& row : aid->helplist) n += Shown(row) ? 1 : 0;
        return n;
    }
};

TEST_F(AidPage, TheTemplateBindsThePageAndItsRowTemplates) {
    const Clan_Aid& a = *aid;
    EXPECT_TRUE(a.TogWelfare && a.textureTitle && a.tabs && a.toggle_1_text && a.toggle_2_text);
    EXPECT_TRUE(a.help && a.nohelp && a.nohelp_text && a.help_line && a.helpListParent && a.ask);
    EXPECT_TRUE(a.toggle_ask0_text && a.toggle_ask1_text && a.toggle_ask2_text && a.toggle_ask3_text && a.toggle_ask4_text);
    EXPECT_TRUE(a.ask_line && a.askListParent && a.logTitleText && a.NoLogLab && a.logline && a.logListParent);
    EXPECT_TRUE(a.helpRewardDes && a.times_value && a.myTimevalue);
    // The page's link has to be the tab of the open panel, as closing the page is expected to
    // bring back that tab's InfoObj.
    EXPECT_EQ(a.TogWelfare.get(), panel->TogWelfare.get());
    ASSERT_EQ(a.RightTogs.size(), 2u);
    EXPECT_EQ(a.RightTogs[0]->gameObject()->name(), "ToggleAll");
    EXPECT_EQ(a.RightTogs[1]->gameObject()->name(), "ToggleMy");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(ToggleNamed("ask/Kinds/Toggle_ask_" + std::to_string(i))) << i;
    // The help table's rows may scroll.
    EXPECT_TRUE(a.askListParent->GetComponentInParent<UIScrollView>());

    auto help = a.help_line->GetComponent<clan_welfare_help_line>();
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->bg1 && help->bg2 && help->bagitem && help->memberName && help->time && help->num_value);
    EXPECT_TRUE(help->receive_title && help->receive_value && help->btn_help && help->btn_help_text && help->isHelped);
    auto askRow = a.ask_line->GetComponent<clan_welfare_ask_line>();
    ASSERT_TRUE(askRow);
    EXPECT_TRUE(askRow->bagitem && askRow->sign_value && askRow->btn_ask && askRow->btn_ask_text);
    auto log = a.logline->GetComponent<clan_aid_log_line>();
    ASSERT_TRUE(log && log->text);
    // A template left active would stand in the list as an extra, unfilled row.
    for (const auto& temp : {a.help_line, a.ask_line, a.logline}) EXPECT_FALSE(temp->activeSelf());

    // The set-up's texts and limits.
    EXPECT_EQ(a.toggle_1_text->text(), "guildWelfare.allAid");
    EXPECT_EQ(a.toggle_ask3_text->text(), "guildHelp.kind3");
    EXPECT_EQ(a.NoLogLab->text(), "guild.norankdes");
    EXPECT_EQ(a.MaxTimes, 5);
    EXPECT_EQ(a.MaxQiuZhuTimes, 3);
}

TEST_F(AidPage, EachShowingAsksForTheAsksTheOwnAsksAndTheLog) {
    // The first showing, then the all-asks tab starting on.
    // The panel's home tab asks for its own data on opening; the aid page's asks follow.
    const std::vector<std::string> sent = TakeSent();
    auto from = std::find(sent.begin(), sent.end(), "C_SHOW_GUILD_HELP");
    // Also covers a request that was not found: `from` is then the end, the distance is 0, and the
    // test stops before reading three entries past it.
    ASSERT_GE(sent.end() - from, 3);
    EXPECT_EQ(std::vector<std::string>(from, from + 3),
              (std::vector<std::string>{"C_SHOW_GUILD_HELP", "C_ASK_OWN_ASK_HELP", "C_GET_ASK_HELP_INFO"}));
    EXPECT_EQ(aid->type, Clan_Aid::kAllAsks);
    EXPECT_TRUE(Shown(aid->help));
    EXPECT_FALSE(Shown(aid->ask));
    aid->OnClickClose();
    EXPECT_FALSE(aid->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(panel->TogWelfare->InfoObj));
    EXPECT_TRUE(TakeSent().empty());
    // The second showing is compared whole, as nothing was captured since the last check: the
    // three requests go out again, each once.
    panel->TogWelfare->AdjustShow(2, 0);
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{"C_SHOW_GUILD_HELP", "C_ASK_OWN_ASK_HELP", "C_GET_ASK_HELP_INFO"}));
}

TEST_F(AidPage, TheMyAsksSideFiltersTheHelpTableByKind) {
    ToggleNamed("tabs/ToggleMy")->Set(true);
    EXPECT_EQ(aid->type, Clan_Aid::kMyAsks);
    EXPECT_TRUE(Shown(aid->ask));
    EXPECT_FALSE(Shown(aid->help));
    EXPECT_EQ(TakeSent().back(), "C_ASK_OWN_ASK_HELP");
    rt.Frames(1);
    EXPECT_EQ(ShownAskItems(), (std::vector<int>{1001, 140101, 9101, 140201, 1002}));
    // Kind is the help table's ORDER column: rows 2 and 4 carry 3, so items 140101 and 140201
    // stay. Kind 0 below brings all five back.
    ToggleNamed("ask/Kinds/Toggle_ask_3")->Set(true);
    EXPECT_EQ(aid->order, 3);
    EXPECT_EQ(ShownAskItems(), (std::vector<int>{140101, 140201}));
    ToggleNamed("ask/Kinds/Toggle_ask_0")->Set(true);
    EXPECT_EQ(ShownAskItems(), (std::vector<int>{1001, 140101, 9101, 140201, 1002}));
    // Rows are kept: five rows for five table rows, however often the filter changes.
    EXPECT_EQ(aid->asklist.size(), 5u);
}

TEST_F(AidPage, AnItemAlreadyAskedForHasAGreyDisabledButton) {
    Com::Message::S_ASK_OWN_ASK_HELP own;
    // Key is the item and value a count; 9101 is the third row of the help table, hence index 2
    // below.
    auto* e = own.add_itemlist();
    e->set_key(9101);
    e->set_value(3);
    clan->OnGetAskList(own);
    ASSERT_GE(aid->asklist.size(), 3u);
    const auto& asked = *aid->asklist[2];
    const auto& free = *aid->asklist[0];
    EXPECT_FALSE(asked.btn_ask->isEnabled());
    EXPECT_EQ(asked.btn_ask_text->text(), "guild.afterAskHelp");
    EXPECT_EQ(asked.btn_ask_text->effectStyle(), UILabel::Effect::None);
    EXPECT_TRUE(free.btn_ask->isEnabled());
    EXPECT_EQ(free.btn_ask_text->text(), "guild.askHelp");
    EXPECT_EQ(free.btn_ask_text->effectStyle(), UILabel::Effect::Outline8);
    // Name and count for an item of the item table; an unknown item keeps its text empty.
    EXPECT_EQ(free.sign_value->text(), "ItemName.1001*5");
    // Item 1002 is in the help table but not in the item table.
    EXPECT_EQ(aid->asklist[4]->sign_value->text(), "");
    TakeSent();
    aid->asklist[0]->OnClickAsk();
    // The count asked for is the row's MAX_NUM, 5 for item 1001.
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{"C_ASK_GUILD_HELP itemID: 1001 itemNum: 5 flag: 1"}));
}

// What is left is the limit minus the used: 5 - 4 gives a green 1, 5 - 5 a red 0 and 5 - 7 a red
// -2, so overuse is shown and not raised to zero.
TEST_F(AidPage, TheCountersShowWhatIsLeftGreenOrRed) {
    struct Case {
        int used;
        std::string text;
    };
    // Five helps a day.
    const Case cases[] = {{0, "[198F4E]5"}, {4, "[198F4E]1"}, {5, "[E74444]0"}, {7, "[E74444]-2"}};
    // Cuts the counter texts down to their two arguments, colour and number, so the cases can name
    // them exactly.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return k == "todayHelpTimes" || k == "todayQiuZhuTimes" ? std::string("{0}{1}") : std::string(g) + "." + std::string(k);
    });
    for (const Case& c : cases) {
        clan->helpTimes = c.used;
        // Only the last round's value is checked, after the loop: 7 - 2 = 5 asks used of 3
        // allowed.
        clan->qiuZhuTimes = c.used - 2;
        // The counts are set directly and not by a server answer, so the labels have to be
        // refreshed by hand.
        aid->UpdateCommonData();
        EXPECT_EQ(aid->times_value->text(), c.text) << c.used;
    }
    // Three asks a day, five asked: two over.
    EXPECT_EQ(aid->myTimevalue->text(), "[E74444]-2");
}

TEST_F(AidPage, HelpRowsShowTheAsksStampsAndTimeLeft) {
    Asks({});
    EXPECT_TRUE(Shown(aid->nohelp));
    EXPECT_EQ(ShownHelpRows(), 0);
    // Held before the asks arrive, so that the rows find the 2 pieces when they are filled. The
    // own count is green with 2 although 4 of 5 are still missing, so its colour does not tell
    // whether the rest is covered.
    Hold(1001, 2);
    // Ask 302 has its full 2 of 2 and no time left; 303 is named as already helped and has 59
    // seconds.
    Asks({Ask(301, 1001, 1, 5, 3600 * 5 + 60 * 3 + 7), Ask(302, 140101, 2, 2, 0, "段小楼"), Ask(303, 9101, 0, 3, 59)},
         {303});
    EXPECT_FALSE(Shown(aid->nohelp));
    ASSERT_EQ(ShownHelpRows(), 3);
    const clan_welfare_help_line& a = *aid->helplist[0];
    const clan_welfare_help_line& b = *aid->helplist[1];
    const clan_welfare_help_line& c = *aid->helplist[2];
    EXPECT_TRUE(Shown(a.bg1));
    EXPECT_FALSE(Shown(a.bg2));
    EXPECT_TRUE(Shown(b.bg2));
    EXPECT_EQ(a.memberName->text(), "云中鹤");
    EXPECT_EQ(a.num_value->text(), "[198F4E]guildWelfare.ownNumber");
    EXPECT_EQ(b.num_value->text(), "[E74444]guildWelfare.ownNumber");
    EXPECT_EQ(a.receive_value->text(), "[E74444]guildWelfare.needNumber");
    EXPECT_EQ(b.receive_value->text(), "[198F4E]guildWelfare.needNumber");
    // The helped stamp in place of the button and the own count.
    EXPECT_TRUE(Shown(c.isHelped));
    EXPECT_FALSE(Shown(c.btn_help));
    EXPECT_FALSE(Shown(c.num_value));
    EXPECT_FALSE(Shown(a.isHelped));
    EXPECT_TRUE(Shown(a.btn_help));
    // Time left in the long form; an ask with no time left shows none at once.
    aid->helplist[0]->UpdateData();
    EXPECT_EQ(a.time->text(), "5hour3min7sec");
    EXPECT_EQ(b.time->text(), "");
    // Three frames of one second take 7 down to 4; the sixty that follow bring the total to 63,
    // past the 59 seconds of ask 303.
    rt.Frames(3, 1.0f);
    EXPECT_EQ(a.time->text(), "5hour3min4sec");
    rt.Frames(60, 1.0f);
    EXPECT_EQ(c.time->text(), "");

    // A help: the server's answer stamps the row.
    TakeSent();
    aid->helplist[0]->OnClickHelp();
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{"C_HELP_GUILD_MEMBER id: 301 num: 1", "C_SHOW_GUILD_HELP",
                                                    "C_GET_ASK_HELP_INFO"}));
    Com::Message::S_HELP_GUILD_MEMBER done;
    done.set_id(301);
    // The answer carries the new total, not an amount to add: the ask stood at 1 and ends at 2,
    // not 3.
    done.set_num(2);
    clan->getClanHelpMember(done);
    EXPECT_TRUE(Shown(a.isHelped));
    EXPECT_FALSE(Shown(a.btn_help));
    EXPECT_EQ(clan->clanHelpList[0]->havenum(), 2);
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{"C_GET_ASK_HELP_INFO"}));
    // The asker's name asks for their details, from the aid page.
    aid->helplist[1]->OnClickMemberName();
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{"C_SELECT_BASE_PLAYER PlayerID: 9302 From: 102"}));
    // Fewer asks later: the surplus row is hidden, not destroyed.
    Asks({Ask(304, 1001, 0, 5, 100)});
    EXPECT_EQ(ShownHelpRows(), 1);
    EXPECT_EQ(aid->helplist.size(), 3u);
}

// The time left goes through the timer manager's long form, so a fix of that form reaches the
// aid rows too.
TEST_F(AidPage, TheTimeLeftTakesAFixOfTheLongTimeForm) {
    constexpr const char* kSlot = "__TimerManager__get_time_ydms_UInt32_Boolean_String__Delegate";
    std::vector<std::pair<uint32_t, bool>> asked;
    // The extra parentheses keep the commas of the template arguments from splitting the macro's
    // argument.
    ASSERT_TRUE((hotfix::FillSlot<std::string(void*, uint32_t, bool)>(kSlot, [&](void*, uint32_t sec, bool symbol) {
        asked.emplace_back(sec, symbol);
        return "fixed " + std::to_string(sec);
    })));
    Asks({Ask(301, 1001, 1, 5, 125)});
    aid->helplist[0]->UpdateData();
    const std::string shown = aid->helplist[0]->time->text();
    // Cleared before the checks, with the text already copied: the slot's function refers to the
    // local `asked`, so it must not outlast the test.
    hotfix::ClearSlot(kSlot);
    EXPECT_EQ(shown, "fixed 125");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), std::make_pair(uint32_t(125), false));
}

TEST_F(AidPage, TheLogShowsItsEntriesOrItsEmptyText) {
    using List = std::vector<Com::Message::GuildAskHelpInfoMsg>;
    // Goes through the UI event and not a server message; the message is released only after
    // SendMsg has returned, because the handlers read it.
    auto post = [](const List& list) {
        auto* m = MsgOneParam<List>::Allocate(uint16_t(PadClanEvents::handleClanHelpLogList), list);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<List>::Release(m);
    };
    post({});
    EXPECT_TRUE(Shown(aid->NoLogLab));
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        if (k == "aidLogText") return std::string("{0}|{1}|{2}|{3}|{4}");
        return std::string(g) + "." + std::string(k);
    });
    Com::Message::GuildAskHelpInfoMsg e;
    // 7200 seconds before the fixture's server time, which the row shows as 2 followed by a text
    // key.
    e.set_time(int32_t(kServerMs / 1000) - 7200);
    e.set_askname("林平");
    e.set_targetaskname("我");
    e.set_itemid(9101);
    e.set_itemnum(1);
    post({e, e});
    EXPECT_FALSE(Shown(aid->NoLogLab));
    ASSERT_EQ(aid->loglist.size(), 2u);
    EXPECT_EQ(aid->loglist[0]->text->text(), "2boss.killtime3|林平|我|ItemName.9101|1");
    // One entry after two: the second row is hidden, and the empty list then hides the first as
    // well and brings back the empty text.
    post({e});
    EXPECT_TRUE(Shown(aid->loglist[0]));
    EXPECT_FALSE(Shown(aid->loglist[1]));
    post({});
    EXPECT_TRUE(Shown(aid->NoLogLab));
    EXPECT_FALSE(Shown(aid->loglist[0]));
}

}  // namespace
