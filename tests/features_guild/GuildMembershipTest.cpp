// The guild membership: guild information and own standing, member pages, joins, leaving,
// applications, positions, the list throttles and the trip to the guild map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GuildFixture.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_map.h"
#include "net/Connection.h"

namespace guildtest {
namespace {

using Calls = std::vector<std::string>;

// Hand-built server messages go to the guild data's handlers, and the tests check the guild data,
// the player's `role`, and the ordered list of outside calls (redraws, tips, requests, chat lines)
// that `Take()` hands over and empties. Hence `Take()` is called once after the set-up, so that
// the list compared later holds only the step under test. Player 100 is the own player. The server
// time offset, config tables and hooks are static, so a test that changes them puts them back at
// its end.
class GuildMembership : public GuildFixture {};

TEST_F(GuildMembership, GuildInformationSetsTheOwnStandingAndThePageCount) {
    struct Case {
        int32_t population;
        int32_t pages;
    };
    // Sixteen filling two pages and seventeen needing a third fix the page size at eight, rounded
    // up; seven still takes one page and nobody takes none.
    for (const Case c : {Case{16, 2}, Case{17, 3}, Case{7, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.population);
        // A new object per case, so page count and members of the case before cannot make this one
        // pass.
        ClanData fresh;
        // The own record stands second of three, so the position 1 expected below has to be found
        // by player id, not by place in the list.
        auto msg = Info(c.population, {Member(5, 3), Member(100, 1), Member(6, 5)});
        msg.mutable_playermsg()->set_contribution(40);
        msg.set_costmoney(9);
        Take();
        fresh.WhenGetGuildInfo(msg);
        EXPECT_EQ(fresh.allPage, c.pages);
        EXPECT_EQ(fresh.myGuild.position, 1);
        EXPECT_EQ(fresh.myGuild.costmoney, 9);
        EXPECT_EQ(fresh.myGuildPlayers.size(), 3u);
        EXPECT_EQ(role.clanid, 7u);
        EXPECT_EQ(role.clanName, "龙门");
        EXPECT_TRUE(fresh.selfIsClanLeader());
        EXPECT_EQ(Take(), (Calls{"ui 39219", "school '龙门倪" + ExtensionMethods::GetClanJob(1) + "' 7",
                                 "send C_ASK_GUILD_DONATE_INFO", "ui 39492"}));
    }
}

TEST_F(GuildMembership, GuildInformationWithoutAGuildOnlyDropsTheGuildId) {
    clan.WhenGetGuildInfo(Info(9, {Member(100, 2)}));
    int runs = 0;
    // Added after the first answer, so the single run counted below belongs to the answer without
    // a guild.
    clan.AddReturnAction([&runs] { ++runs; });
    Take();
    Com::Message::S_GUILD_GET_INFO none;
    clan.WhenGetGuildInfo(none);
    // Record and members outlive the id, so a filled `baseData` does not prove membership;
    // `role.clanid` is what turns 0.
    EXPECT_EQ(role.clanid, 0u);
    EXPECT_EQ(clan.myGuild.baseData->guildname(), "龙门") << "the record stays";
    EXPECT_EQ(clan.myGuildPlayers.size(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Take(), (Calls{"send C_ASK_GUILD_DONATE_INFO", "ui 39492"}));
    clan.WhenGetGuildInfo(none);
    EXPECT_EQ(runs, 1) << "the return action runs once";
}

TEST_F(GuildMembership, APositionChangeOfTheOwnRecordIsToldOnTheNextInformation) {
    clan.WhenGetGuildInfo(Info(2, {Member(100, 5)}));
    Take();
    // The tip needs two answers: the position 5 kept from the first is what the 2 of the second
    // differs from.
    clan.WhenGetGuildInfo(Info(2, {Member(100, 2)}));
    const Calls c = Take();
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c[1], "tip guild.changePresbyter:%s");
    EXPECT_TRUE(clan.selfIsClanPresbyter());
}

TEST_F(GuildMembership, ListThrottlesPassOncePerSpacing) {
    const int64_t start = NetSocket::Connection::server_tm_diff_s.load();
    const auto at = [start](int64_t ms) { NetSocket::Connection::server_tm_diff_s = start + ms; };
    struct Step {
        int64_t ms;
        bool guildList;
        bool members;
    };
    // Without members the member list always passes; with members (from 120 s on) it waits
    // ten minutes after a pass.
    const Step steps[] = {{0, true, true},        {59'000, false, true},  {60'000, true, true},
                          {120'000, true, true},  {121'000, false, false}, {719'999, true, false},
                          {720'000, false, true}};
    // Order matters, as each pass starts a new wait and a refusal does not: the guild list is
    // refused at 59'000 yet passes at 60'000. For members the pass at 120'000 starts the ten
    // minutes although the list was still empty then, so 719'999 is one millisecond short and
    // 720'000 passes.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.ms);
        at(s.ms);
        if (s.ms == 121'000) clan.myGuildPlayers.push_back(std::make_shared<Com::Message::GuildPlayerMsg>());
        EXPECT_EQ(clan._shouldUpdateClanlist(), s.guildList);
        EXPECT_EQ(clan._shouldUpdateSelfClanMember(), s.members);
    }
    // The offset is static; left shifted, it would move the server time for later tests.
    NetSocket::Connection::server_tm_diff_s = start;
}

TEST_F(GuildMembership, JoinAnswersForTheOwnJoinAndForANewMember) {
    struct Case {
        const char* what;
        uint32_t clanBefore;
        int32_t joiner;
        Calls calls;
        size_t members;
    };
    const Case cases[] = {
        {"the player joins", 0, 100,
         {"send C_GUILD_GET_INFO", "tip guild.enterguild:%s", "line 2 guild.newJoin:Me (local)",
          "line 2 guild.privateJoinMsg:%s (local)", "point custom_social create_clan 1", "point custom_social clan_change 1"},
         0},
        {"another player joins the player's guild", 7, 55,
         {"tip guild.newJoin:Ann", "ui 39494", "line 2 guild.newJoin:Ann (local)"}, 1},
        // Without the member record the answer names nobody: a player without a guild stays
        // without one, and the player's own guild has no member to add.
        {"the player joins, no member record", 0, 0, {}, 0},
        {"a join in the player's guild without a record", 7, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClanData fresh;
        // `role` outlives the loop and the first case sets its guild to 7, so it is set again for
        // each case.
        role.clanid = c.clanBefore;
        Com::Message::S_GUILD_JOIN msg;
        msg.set_guildid(7);
        msg.set_flag(1);
        if (c.joiner) *msg.mutable_playermsg() = Member(c.joiner, 5, c.joiner == 100 ? "Me" : "Ann");
        Take();
        fresh.WhenJoinGuildFeedBack(msg);
        EXPECT_EQ(Take(), c.calls);
        EXPECT_EQ(fresh.myGuildPlayers.size(), c.members);
        // Reads as (joiner or clanBefore) ? 7 : 0, so only the third case, with neither, ends
        // without a guild.
        EXPECT_EQ(role.clanid, c.joiner || c.clanBefore ? 7u : 0u);
    }
    EXPECT_EQ(role.clanawd, 1u);
}

TEST_F(GuildMembership, AJoinAnswerWithoutAGuildIdOnlyRedrawsTheGuildList) {
    Com::Message::S_GUILD_JOIN msg;
    const std::string payload("\x08\x01", 2);  // the flag alone
    // A failed parse would leave the guild id absent too, so the parse is asserted before the
    // answer is used.
    ASSERT_TRUE(msg.ParseFromString(payload));
    Take();
    clan.WhenJoinGuildFeedBack(msg);
    EXPECT_EQ(Take(), (Calls{"ui 39490"}));
    EXPECT_EQ(role.clanid, 0u);
}

TEST_F(GuildMembership, AnAcceptedApplicantIsAnnouncedAndOnlyLeadersTellTheChannel) {
    struct Case {
        int32_t position;
        bool toChannel;
    };
    for (const Case c : {Case{4, false}, Case{2, true}}) {
        SCOPED_TRACE(c.position);
        clan.myGuild.position = c.position;
        // The applicant has to be on the list first, or the empty list checked at the end would
        // prove nothing.
        Com::Message::S_GUILD_GET_APP_LIST apps;
        apps.add_appinvmsglist()->set_playerid(55);
        clan.GetGuildApllyResult(apps);
        EXPECT_TRUE(clan.hasApplyList);
        Take();
        Com::Message::S_GUILD_DEAL_APP deal;
        deal.set_playerid(55);
        deal.set_flag(1);
        deal.set_playername("Ann");
        clan.HandleApplyResult(deal);
        // Built in steps because the channel line, sent for position 2 and not for 4, falls
        // between the tip and the request for member page 1.
        Calls want{"ui 39504", "tip guild.newJoin:Ann"};
        if (c.toChannel) want.push_back("chat 2 guild.newJoin:Ann | link 0 to 0 cost 0 notice 0 reach 0");
        want.push_back("send C_GUILD_GET_MEMBER_LIST 08 01");
        EXPECT_EQ(Take(), want);
        EXPECT_TRUE(clan.applyList.empty());
    }
    // A refused applicant only redraws the list.
    Com::Message::S_GUILD_DEAL_APP refused;
    refused.set_playerid(56);
    refused.set_flag(2);
    clan.HandleApplyResult(refused);
    EXPECT_EQ(Take(), (Calls{"ui 39504"}));
}

TEST_F(GuildMembership, LeavingAndExpulsionClearTheMembershipButKeepTheApplications) {
    clan.WhenGetGuildInfo(Info(3, {Member(100, 1), Member(55, 5)}));
    Com::Message::S_GUILD_GET_APP_LIST apps;
    apps.add_appinvmsglist()->set_playerid(66);
    clan.GetGuildApllyResult(apps);
    clan.myGuildTask.push_back(std::make_shared<Com::Message::GuildTaskMsg>());
    Take();

    Com::Message::S_GUILD_QUIT other;
    other.set_playerid(99);  // not a member: nothing
    clan.QuitSuccess(other);
    EXPECT_TRUE(Take().empty());
    other.set_playerid(55);
    clan.QuitSuccess(other);
    EXPECT_EQ(Take(), (Calls{"ui 39494"}));
    EXPECT_EQ(clan.myGuildPlayers.size(), 1u);

    Com::Message::S_GUILD_DELETE_MEMBER expelled;
    expelled.set_playerid(100);
    clan.DeleteResult(expelled);
    // Expulsion and the own leaving further down both blank the school line but end differently:
    // this one sends ui 39139, that one clears the guild chat and records a point.
    EXPECT_EQ(Take(), (Calls{"school '' 0", "ui 39491", "school '' 0", "ui 39139"}));
    EXPECT_EQ(role.clanid, 0u);
    EXPECT_TRUE(role.clanName.empty());
    EXPECT_EQ(clan.myGuild.position, 0);
    // Read through the pointer: after the clearing `baseData` is a blank record, not null.
    EXPECT_EQ(clan.myGuild.baseData->guildid(), 0);
    EXPECT_TRUE(clan.myGuildPlayers.empty());
    EXPECT_TRUE(clan.myGuildTask.empty());
    EXPECT_EQ(clan.allPage, 0);
    EXPECT_EQ(clan.applyList.size(), 1u);
    EXPECT_TRUE(clan.hasApplyList);

    // The expulsion emptied the membership, so the player has to be a member again before leaving
    // can be seen.
    clan.WhenGetGuildInfo(Info(1, {Member(100, 5)}));
    Take();
    Com::Message::S_GUILD_QUIT own;
    own.set_playerid(100);
    clan.QuitSuccess(own);
    EXPECT_EQ(Take(), (Calls{"school '' 0", "ui 39491", "clear clan chat", "point custom_social clan_change 2"}));
}

TEST_F(GuildMembership, APositionChangeNamingThePlayerAsTheDisplacedMemberLeavesItsHeadLine) {
    clan.WhenGetGuildInfo(Info(3, {Member(100, 2), Member(55, 5)}));
    Take();
    // Two moves in one message: `playerid` 55 goes to `position` 2, and `oldplayerid` 100 drops to
    // `nowposition` 5.
    Com::Message::S_GUILD_CHANGE_POSITION msg;
    msg.set_playerid(55);
    msg.set_position(2);
    msg.set_oldplayerid(100);
    msg.set_nowposition(5);
    msg.set_playername("Ann");
    clan.ChangPositionResult(msg);
    EXPECT_EQ(clan.getClanMemberById(100)->position(), 5);
    EXPECT_EQ(clan.getClanMemberById(55)->position(), 2);
    // The member record already says 5 while the head line still says 2, so until the next
    // information the two disagree and code reading `myGuild.position` gets the old one.
    EXPECT_EQ(clan.myGuild.position, 2) << "the next guild information sets it";
    EXPECT_EQ(Take(), (Calls{"line 2 chatmsgclan.changePosition:Ann/" + ExtensionMethods::GetClanJob(2) + " (local)", "ui 39494"}));
    EXPECT_EQ(clan.getClanMemberById(12345), nullptr);
}

TEST_F(GuildMembership, TheTripHomeIsRefusedOnAMapThatIsNotOrdinary) {
    // The test owns both tables and the config manager gets bare pointers, which is why those are
    // nulled before the end.
    std::unique_ptr<T_base_instanceContainer> instances;
    T_base_instance home;
    home.INSTANCE_ID = 23000;
    config_test::Fill(instances, std::vector<std::pair<std::string, T_base_instance>>{{"23000", home}});
    std::unique_ptr<T_base_mapContainer> maps;
    T_base_map dungeon;
    dungeon.MAP_ID = 31;
    dungeon.TYPE = 2;
    config_test::Fill(maps, std::vector<std::pair<int32_t, T_base_map>>{{31, dungeon}});
    LoadConfigManager::InstanceContainer = instances.get();
    LoadConfigManager::MapContainer = maps.get();
    common::GameTexts::SetTextHint([](std::string_view k) -> std::optional<std::string> {
        if (k == "t_cantTrans") return std::string("cannot travel here");
        return std::nullopt;
    });
    int stops = 0;
    ClanData::CurrentMapId = [] { return std::optional<int32_t>(31); };
    ClanData::StopAutoPlay = [&stops] { ++stops; };
    role.clanid = 7;
    EXPECT_EQ(clan.TransferToGuild(), 10);
    EXPECT_EQ(stops, 0);
    const Calls c = Take();
    EXPECT_EQ(std::count(c.begin(), c.end(), "tip cannot travel here"), 1);
    // The map is still the refused one, yet the result is now -1 with the join tip alone: the
    // guild is checked before the map.
    role.clanid = 0;
    EXPECT_EQ(clan.TransferToGuild(), -1);
    EXPECT_EQ(Take(), (Calls{"tip guildUI.jiarutip:%s"}));
    ClanData::CurrentMapId = nullptr;
    // The hook holds a reference to the local `stops`, so it must not outlive this test.
    ClanData::StopAutoPlay = nullptr;
    common::GameTexts::SetTextHint(nullptr);
    LoadConfigManager::InstanceContainer = nullptr;
    LoadConfigManager::MapContainer = nullptr;
}

TEST_F(GuildMembership, PagesAndEchoesBeforeTheFirstInformationFillAnEmptyRecord) {
    ClanData fresh;
    Com::Message::S_GUILD_GET_MEMEBER_LIST page;
    *page.add_guildplayerlist() = Member(5, 3);
    fresh.WhenGetGuildMember(page);
    EXPECT_EQ(fresh.myGuildPlayers.size(), 1u);
    // The page count comes with the guild information; a member page alone leaves it 0.
    EXPECT_EQ(fresh.allPage, 0);
    Com::Message::S_GUILD_UPDATE_NOTICE notice;
    notice.set_notice("今晚集合");
    // No information has come yet, so the handlers have to create the record they write to.
    fresh.UpdateNoticeSuccess(notice);
    Com::Message::S_GUILD_SET_AUTO_AGREE agree;
    agree.set_flag(1);
    fresh.ChangeAutoJoinResult(agree);
    fresh.SynGuildTotalContribution(30);
    ASSERT_TRUE(fresh.myGuild.baseData);
    EXPECT_EQ(fresh.myGuild.baseData->guildnotice(), "今晚集合");
    EXPECT_EQ(fresh.myGuild.baseData->autoagree(), 1);
    EXPECT_EQ(fresh.myGuild.baseData->guildtotalcontribution(), 30);
    EXPECT_EQ(fresh.clanCamp(), 0u);
}

}  // namespace
}  // namespace guildtest
