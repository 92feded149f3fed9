// Donation answers over the real tips layer: contribution, today's counts and the tips shown.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../ui_tips/TipsFixture.h"

#include "common/GameTexts.h"
#include "config/tables/T_base_guild_donate.h"
#include "features/guild/ClanData.h"
#include "features/guild/GuildTaskHandlers.h"
#include "protocol/proto/guild.pb.h"

namespace {

// Each test passes hand-built server answers straight to a real ClanData, then reads its fields,
// the last pop tip and the recorded chat lines. The tables, the text function and the chat link
// live outside the fixture, so SetUp fills them and TearDown empties them again.
class Donation : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        TipsFixture::SetUp();
        // Types 1 and 15 have a row; types 7 and 100, which the tests also use, have none.
        config_tables_test::Store<T_base_guild_donate>("GuildDonateContainer",
                                                       "DONATE_ID,TYPE,CONTRIBUTION\n1,1,10\n2,15,50\n");
        // The fake text spells out its own group and key, so a tip shows which text was picked
        // and, after the colon, the amount put into it. bndYb takes no amount.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            return std::string(g) + "/" + std::string(k) + (k == "bndYb" ? "" : ":%s");
        });
        // Channel, text, then the link flag, whisper target, cost type, notice id and reach, all kept.
        NetSocket::Handler::GuildTasks::links().sendChat = [this](int32_t type, const std::string& text, int32_t link,
                                                                  int32_t to, int32_t cost, int32_t notice,
                                                                  int32_t reach) {
            chats.push_back(fmt::format("{} {} {} {} {} {} {}", type, text, link, to, cost, notice, reach));
        };
    }
    void TearDown() override {
        // The link's lambda holds this fixture's address, so it must not outlive the fixture.
        NetSocket::Handler::GuildTasks::links().sendChat = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        TipsFixture::TearDown();
        LoadConfigManager::ResetTables();
    }
    std::string Apply(int32_t type, int32_t change, std::vector<int32_t> times) {
        Com::Message::S_GUILD_DONATE m;
        m.set_type(type);
        m.set_thistimecontribution(change);
        m.set_contribution(40);
        m.set_totalcontribution(900);
        for (int32_t t : times) m.add_times(t);
        // Cleared first, so an answer that shows no tip returns an empty string and not the tip of
        // the call before.
        tips->lastPopTip.clear();
        clan.GuildDonateResult(m);
        return tips->lastPopTip;
    }
    ClanData clan;
    std::vector<std::string> chats;
};

// A type with a row shows the row's contribution even when the server reports a change of 0. Type
// 100 shows the server's change: its sign picks the text and the amount is printed without it, so
// -30 gives downbanggong:30. A change of 0 without a row shows nothing.
TEST_F(Donation, TipsByKindAndTheServersContributionReport) {
    struct Case {
        int32_t type, change;
        const char* tip;
    } cases[] = {
        {15, 0, "guildContribution/addbanggong:50"},
        {100, 30, "guildContribution/addbanggong:30"},
        {100, -30, "guildContribution/downbanggong:30"},
        {100, 0, ""},
        {7, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Apply(c.type, c.change, {}), c.tip) << c.type << "/" << c.change;
    // Checked before type 1 is applied, since that is the one kind here that also sends a chat
    // line.
    EXPECT_TRUE(chats.empty());
    EXPECT_EQ(Apply(1, 0, {}), "guildContribution/addbanggong:10");
    EXPECT_EQ(chats, (std::vector<std::string>{"2 guildContribution/bndYb 1 0 0 0 0"}));
}

TEST_F(Donation, CountsOfTheFirstThreeKindsOnly) {
    // A marker value: the answer below carries two counts, so the third must keep its 9.
    clan.myGuild.donation_type_3_times = 9;
    Apply(7, 0, {1, 2});
    EXPECT_EQ(clan.myGuild.donation_type_1_times, 1);
    EXPECT_EQ(clan.myGuild.donation_type_2_times, 2);
    EXPECT_EQ(clan.myGuild.donation_type_3_times, 9);
    EXPECT_EQ(clan.myGuild.currentContribution, 40);
    EXPECT_EQ(clan.myGuild.totalContribution, 900);
    Com::Message::S_ASK_GUILD_DONATE_INFO info;
    // Four numbers for three counters: the third counter takes 6 and the 7 must not end up in it.
    for (int32_t n : {4, 5, 6, 7}) info.add_donatenum(n);
    info.set_contribution(3);
    clan.GuildDonationInfo(info);
    EXPECT_EQ(clan.myGuild.donation_type_3_times, 6);
    EXPECT_EQ(clan.myGuild.currentContribution, 3);
}

}  // namespace
