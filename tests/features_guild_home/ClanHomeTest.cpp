// The guild home page on the panel's template: the paths it binds, the header and level
// progress, the notice edit, the four member sorts, pull paging, the recruit post, the quit and
// dismiss dialogs, and the member tap with the reply that opens the member menu.
#include <gtest/gtest.h>

#include <cmath>

#include "GuildHomeFixture.h"
#include "config/DataBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "features/guild/panels/GuildPanelLinks.h"
#include "features/instance/LevelData.h"
#include "features/rank/RankType.h"
#include "features/role/RoleHandlers.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "protocol/proto/player.pb.h"
#include "common/UtilityTools.h"
#include "common/CorvEventFrame/UIBase.h"
#include "uikit/UIInput.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"

namespace {

using guildhometest::GuildHomeFixture;
using guildhometest::Member;

// Adds helpers that decode a recorded payload, feed in a member list and place the scroll content.
// The tests then call the page's handlers directly and compare the rows, labels and recorded
// sends.
class ClanHome : public GuildHomeFixture {
protected:
    // The payload of a recorded "send NAME HH HH ..." line.
    static std::string Bytes(const std::string& sent) {
        std::string out;
        // The search starts at 5 to skip "send ", so the first space found is the one after the
        // message name. Each space is followed by two hex digits: "08 01" becomes the bytes 8 and
        // 1. A line without a payload gives an empty string.
        for (size_t at = sent.find(' ', 5); at != std::string::npos; at = sent.find(' ', at + 1))
            out += char(std::stoi(sent.substr(at + 1, 2), nullptr, 16));
        return out;
    }
    // Replaces the received members and has the page sort them and refill its rows, as happens for
    // each new list.
    void Members(std::vector<Member> list) {
        clan->myGuildPlayers = std::move(list);
        home->HandleClanMemberlist();
    }
    // Only prepares a pull and sends nothing: it sets the current page, the page count and the
    // height of the content. A negative y pulls towards the previous page, a positive one towards
    // the next.
    void Pull(float y, int32_t page, int32_t allPage) {
        home->_uintCurPlayerItemPageNum = page;
        clan->allPage = allPage;
        engine::Vector3 p = home->ContentScrollTrs->localPosition();
        p.y = y;
        home->ContentScrollTrs->SetLocalPosition(p);
    }
};

TEST_F(ClanHome, TheTemplateBindsEveryPathThePageAndItsRowRead) {
    const Clan_Home& h = *home;
    EXPECT_TRUE(h.clan_log && h.clan_applylist && h.clan_upgrade);
    ASSERT_EQ(h.TitleArrSpr.size(), 4u);
    for (const auto& a : h.TitleArrSpr) EXPECT_TRUE(a);
    EXPECT_TRUE(h.clan_name && h.clan_num && h.clan_level && h.clan_expLab && h.expBar && h.medal);
    EXPECT_TRUE(h.notice && h.btn_edit && h.home_line && h.list_parent && h.ContentScrollTrs);
    EXPECT_TRUE(h.PageUpLabel && h.PageDownLabel && h.hirePanel && h.hireText && h.titleTexture);
    EXPECT_TRUE(h.RankLab && h.EventsLab && h.UpgradeLab && h.NoticeTitleLab && h.QuitLab && h.ApplyListLab);
    EXPECT_TRUE(h.RecruitLab && h.HireTitleLab && h.HireDescLab && h.HireSendLab && h.EditLab);
    // Stops the test if a column is missing, because index 5 is read next.
    ASSERT_EQ(h.ColumnLabs.size(), 6u);
    EXPECT_EQ(Text(h.ColumnLabs[5]), "guildUI.clantopofflinetime:{0}");
    EXPECT_EQ(Text(h.RankLab), "guildMain.rank:{0}");
    EXPECT_EQ(h.hireText->value(), "guild.recruitInfo:{0}");
    // The panel's links must lead to the very objects the fixture uses as home and list, not
    // merely to objects of the same type.
    EXPECT_EQ(panel->TogHome.get(), home.get());
    EXPECT_EQ(panel->clan_create.get(), list.get());
    auto row = h.home_line->GetComponent<clan_home_right_line>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->icon && row->NameLab && row->level && row->job && row->position && row->dedication);
    EXPECT_TRUE(row->addtime && row->online && row->bg);
    // This is the template the member rows are made from, so it must stay hidden itself.
    EXPECT_FALSE(h.home_line->activeSelf());
}

TEST_F(ClanHome, ShowingAsksForTheFirstMemberPageAndTheGuildInformation) {
    home->gameObject()->SetActive(false);
    Clear();
    // A page number left from earlier browsing. Showing the page must set it back to 1 before the
    // request is built, otherwise the request would carry 03.
    home->_uintCurPlayerItemPageNum = 3;
    home->gameObject()->SetActive(true);
    EXPECT_EQ(home->_uintCurPlayerItemPageNum, 1);
    const std::vector<std::string> sent = Sends();
    ASSERT_EQ(sent.size(), 2u) << ::testing::PrintToString(calls);
    EXPECT_EQ(sent[0], "send C_GUILD_GET_MEMBER_LIST 08 01");
    EXPECT_EQ(sent[1], "send C_GUILD_GET_INFO");
}

TEST_F(ClanHome, TheHeaderShowsTheGuildAndTheProgressTowardsTheNextLevel) {
    // Level 3, position 1 (the leader) and 300 contribution. Lower position numbers rank higher,
    // which the permission tests below rely on.
    Guild(3, 1, 300);
    home->HandleClanInfo();
    EXPECT_EQ(Text(home->clan_name), "龙门");
    EXPECT_EQ(Text(home->clan_num), "9/30");
    EXPECT_EQ(Text(home->clan_level), "3");
    EXPECT_EQ(home->medal->spriteName(), "logo2");
    // Searched for rather than compared whole, as the label may hold more than the two numbers.
    // 300 of the 400 needed also gives the bar its 0.75.
    EXPECT_NE(Text(home->clan_expLab).find("300/400"), std::string::npos) << Text(home->clan_expLab);
    EXPECT_FLOAT_EQ(home->expBar->value(), 0.75f);
    EXPECT_TRUE(home->btn_edit->activeSelf());
    // A member below the presbyter may not edit; a logo without its row keeps the sprite.
    Guild(3, 3, 300);
    clan->myGuild.baseData->set_guildlogo("gicon_9");
    home->HandleClanInfo();
    EXPECT_FALSE(home->btn_edit->activeSelf());
    EXPECT_FALSE(home->notice->enabled());
    EXPECT_EQ(home->medal->spriteName(), "logo2");
}

TEST_F(ClanHome, ALevelRowNeedingNothingGivesAnEmptyBarAndZeroOverZero) {
    // The guild is at level 3, but the need comes from the row of level 4, which is 0 here; the
    // level 3 row would give 250/300. Dividing 250 by 0 must not reach the bar, so label and bar
    // fall back to 0/0 and 0.
    config_tables_test::Store<T_base_guild>("GuildContainer", "LEVEL,CONTRIBUTION\n3,300\n4,0\n");
    Guild(3, 1, 250);
    home->HandleClanInfo();
    EXPECT_NE(Text(home->clan_expLab).find("0/0"), std::string::npos) << Text(home->clan_expLab);
    EXPECT_FALSE(std::isnan(home->expBar->value()));
    EXPECT_EQ(home->expBar->value(), 0.0f);
}

TEST_F(ClanHome, TheNoticeShowsTheDefaultTextUntilTheGuildHasOne) {
    Guild(3, 1, 0);
    home->HandleClanNotice();
    // The default text is only a prompt: the value stays empty, so the prompt cannot be taken for
    // a notice the guild wrote.
    EXPECT_EQ(home->notice->value(), "");
    EXPECT_EQ(home->notice->defaultText(), "guildMain.announcement:{0}");
    clan->myGuild.baseData->set_guildnotice("今晚集合");
    home->HandleClanNotice();
    EXPECT_EQ(home->notice->value(), "今晚集合");
}

// The limit is a weight of 130 in which a Chinese character counts 2 and a Latin letter 1. So 65
// characters (130) or 130 letters pass, while 66 characters (132) or 131 letters are refused. The
// blanks around the third text would add 3, so it passes only because trimming comes before
// weighing.
TEST_F(ClanHome, TheNoticeIsTrimmedWeighedAndFilteredBeforeItIsSent) {
    Guild(3, 1, 0);
    std::string cjk65, cjk66;
    for (int i = 0; i < 65; ++i) cjk65 += "字";
    cjk66 = cjk65 + "字";
    struct Case {
        std::string typed;
        std::string sent;  // empty: nothing sent
        std::string tip;
    };
    DataBase db;
    db.listShieldWorlds = {"", "坏人"};
    const DataBase* saved = LoadConfigManager::languageDatabase;
    LoadConfigManager::languageDatabase = &db;
    const Case cases[] = {
        {"好坏人", "", "guildMain.noticeerr:{0}"},
        {"", "", ""},
        {"  " + cjk65 + " ", cjk65, ""},
        {cjk66, "", "guildMain.noticelong:{0}"},
        {std::string(130, 'a'), std::string(130, 'a'), ""},
        {std::string(131, 'a'), "", "guildMain.noticelong:{0}"},
    };
    for (const Case& c : cases) {
        Clear();
        home->_changeClanNotice(c.typed);
        const std::vector<std::string> sent = Sends();
        if (c.sent.empty()) {
            EXPECT_TRUE(sent.empty()) << c.typed;
        } else {
            Com::Message::C_GUILD_UPDATE_NOTICE expect;
            expect.set_notice(c.sent);
            std::string bytes = "send C_GUILD_UPDATE_NOTICE";
            // Builds the expected line from a serialized message in the recorder's format of
            // upper-case hex pairs. The loop takes unsigned char because the bytes of Chinese text
            // are above 127 and could come out negative as plain char.
            for (unsigned char b : expect.SerializeAsString()) bytes += fmt::format(" {:02X}", b);
            ASSERT_EQ(sent.size(), 1u) << c.typed;
            EXPECT_EQ(sent[0], bytes);
        }
        const std::vector<std::string> pops = Pops();
        // A notice that goes through must leave no tip, and a refused one must show its own.
        EXPECT_EQ(pops.empty() ? "" : pops.back(), c.tip) << c.typed;
    }
    LoadConfigManager::languageDatabase = saved;
}

TEST_F(ClanHome, OnlineMembersComeFirstUntilTheOnlineHeaderIsTapped) {
    // The arguments of M are player id, level, position, contribution and offline time, where 0
    // means online.
    Members({M(1, 10, 5, 0, 5000), M(2, 20, 5, 0, 0), M(3, 30, 5, 0, 9000), M(4, 40, 5, 0, 0)});
    // Online members 2 and 4 lead and keep the order they came in. The others follow with the
    // larger time first, 9000 before 5000.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{2, 4, 3, 1}));
    // The data object's own order stays as received.
    EXPECT_EQ(clan->myGuildPlayers[0]->playerid(), 1);
    home->OnClickOnlineSort();
    // The tap turns the groups and the times around: 5000, 9000, then the online members. Members
    // 2 and 4 are equal and still keep their received order.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{1, 3, 2, 4}));
    EXPECT_EQ(home->TitleArrSpr[3]->flip(), UIBasicSprite::Flip::Vertically);
}

TEST_F(ClanHome, AHeaderTappedTwiceSortsDownThenUpAndLeavesTheOtherArrows) {
    Members({M(1, 20, 5, 300, 0), M(2, 40, 1, 100, 0), M(3, 30, 2, 200, 0)});
    // The first tap sorts levels 40, 30, 20 and flips the arrow; the second turns both back.
    home->OnClickLevelSort();
    EXPECT_EQ(Shown(), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(home->TitleArrSpr[0]->flip(), UIBasicSprite::Flip::Vertically);
    home->OnClickLevelSort();
    EXPECT_EQ(Shown(), (std::vector<int32_t>{1, 3, 2}));
    EXPECT_EQ(home->TitleArrSpr[0]->flip(), UIBasicSprite::Flip::Nothing);
    home->OnClickLevelSort();
    home->OnClickZhiWuSort();
    // Positions are 5, 1 and 2 for players 1, 2 and 3, and the first tap puts the largest number
    // on top, which is the lowest rank.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{1, 3, 2}));  // members first
    // The level arrow keeps the flip from its third tap although another column now decides the
    // order.
    EXPECT_EQ(home->TitleArrSpr[0]->flip(), UIBasicSprite::Flip::Vertically);
    home->OnClickGongXianSort();
    EXPECT_EQ(Shown(), (std::vector<int32_t>{1, 3, 2}));
    // A new list keeps the last sort.
    Members({M(4, 1, 5, 10, 0), M(5, 1, 5, 900, 0)});
    // Level and position are equal here, so only contribution, 900 before 10, can put player 5
    // first.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{5, 4}));
}

TEST_F(ClanHome, AShorterListHidesTheSurplusRowsAndMakesNoNewOnes) {
    Members({M(1, 1, 5, 0, 0), M(2, 1, 5, 0, 0), M(3, 1, 5, 0, 0)});
    ASSERT_EQ(home->memberInfos.size(), 3u);
    // Holding the third row makes it possible to tell a hidden row from a destroyed one after the
    // list shrinks.
    const engine::Ref<clan_home_right_line> third = home->memberInfos[2];
    Members({M(4, 1, 5, 0, 0)});
    EXPECT_EQ(home->memberInfos.size(), 3u);
    // Row objects are reused: the first one now shows player 4 in place of player 1.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{4}));
    EXPECT_TRUE(third);
    EXPECT_FALSE(third->gameObject()->activeSelf());
    EXPECT_EQ(home->memberInfos[0]->bg->spriteName(), "底条浅（细）");
}

// The member rows fill the list from its first cell down: the hidden row template they are made
// from takes no cell of the grid.
TEST_F(ClanHome, TheFirstMemberRowTakesTheListsFirstCell) {
    Members({M(1, 1, 5, 0, 0), M(2, 1, 5, 0, 0), M(3, 1, 5, 0, 0)});
    ASSERT_EQ(home->memberInfos.size(), 3u);
    std::vector<float> ys;
    for (const auto& row : home->memberInfos) ys.push_back(row->transform()->localPosition().y);
    // Cells are 52 high and run downwards. If the hidden template took a cell, the first row would
    // sit at -52.
    EXPECT_EQ(ys, (std::vector<float>{0.0f, -52.0f, -104.0f}));
}

// Dragging only writes the tips, and the page turns on release. On the first or last page the tip
// says there is none, the release sends nothing and the number stays.
TEST_F(ClanHome, PullingPastTheEndsTurnsThePageOrSaysThereIsNone) {
    struct Case {
        float y;
        int32_t page, allPage;
        std::string up, down;  // tips while dragging
        std::string request;   // on release, empty for none
        int32_t pageAfter;
    };
    const Case cases[] = {
        {-200, 1, 3, "padrank.noUpPageTip:{0}", "", "", 1},
        {-200, 2, 3, "padrank.upPageTip:{0}", "", "send C_GUILD_GET_MEMBER_LIST 08 01", 1},
        {150, 1, 3, "", "padrank.DownPageTip:{0}", "send C_GUILD_GET_MEMBER_LIST 08 02", 2},
        {150, 3, 3, "", "padrank.noDownPageTip:{0}", "", 3},
        {0, 2, 3, "", "", "", 2},
    };
    for (const Case& c : cases) {
        // Sets page and position afresh, so a case does not depend on the page turn of the one
        // before.
        Pull(c.y, c.page, c.allPage);
        Clear();
        home->OnDragItem(home->gameObject(), engine::Vector2{0, 1});
        EXPECT_EQ(Text(home->PageUpLabel), c.up) << c.y << " " << c.page;
        EXPECT_EQ(Text(home->PageDownLabel), c.down) << c.y << " " << c.page;
        // Pressing down must not ask for a page; only the release with false does.
        home->OnPressedChild(home->gameObject(), true);
        EXPECT_TRUE(Sends().empty());
        home->OnPressedChild(home->gameObject(), false);
        const std::vector<std::string> sent = Sends();
        EXPECT_EQ(sent.empty() ? "" : sent[0], c.request) << c.y << " " << c.page;
        // The number changes together with the request: from page 2 of 3 an upward turn asks for 1
        // and leaves 1 as the current page.
        EXPECT_EQ(home->_uintCurPlayerItemPageNum, c.pageAfter);
        EXPECT_EQ(Text(home->PageUpLabel), "");
    }
}

TEST_F(ClanHome, TheRecruitPostWaitsThirtySecondsAndReplacesOnlyTheGuildMark) {
    Guild(3, 1, 0);
    home->OnClickMember();
    EXPECT_TRUE(home->hirePanel->activeSelf());
    // Only {0} stands for the guild name. The {1} and {} are ordinary text from the player and
    // have to come through unchanged, so the text cannot be run through a general formatter.
    home->hireText->SetValue("来{0}吧{1}{}");
    // The first 30 s after start-up count as too soon.
    home->OClickSubmitHire();
    EXPECT_EQ(Pops().back(), "guild.recruitCD:{0}");
    EXPECT_TRUE(Sends().empty());
    // One second past the wait, counted in real time, so the next submit is accepted.
    rt.clock().AdvanceReal(31);
    Clear();
    home->OClickSubmitHire();
    const std::vector<std::string> sent = Sends();
    ASSERT_EQ(sent.size(), 1u) << ::testing::PrintToString(calls);
    ASSERT_EQ(sent[0].rfind("send C_SEND_CHAT", 0), 0u);
    Com::Message::C_SEND_CHAT chat;
    ASSERT_TRUE(chat.ParseFromString(Bytes(sent[0])));
    EXPECT_EQ(chat.chattype(), 1);  // the world channel
    // The guild name in angle brackets, then the text with {0} filled in, then a coloured link for
    // applying.
    EXPECT_EQ(chat.content(), "<龙门>来龙门吧{1}{}[ECD13B][url=JoinClan_7]guild.applyJoin:{0}[-][-]");
    bool reported = false;
    // Looks through all calls, because the place of the report among them does not matter.
    for (const std::string& c : calls) reported |= c == "sdk custom_social clan_change 4";
    EXPECT_TRUE(reported);
    EXPECT_FALSE(home->hirePanel->activeSelf());
    // Exactly 30 seconds after the accepted post is still too soon; more than 30 must have passed.
    rt.clock().AdvanceReal(30);
    Clear();
    home->OClickSubmitHire();
    EXPECT_TRUE(Sends().empty());
    EXPECT_EQ(Pops().back(), "guild.recruitCD:{0}");
}

TEST_F(ClanHome, MembersBelowThePresbyterMayNeitherRecruitNorSeeApplications) {
    Guild(3, 3, 0);
    home->OnClickMember();
    home->OnClickList();
    EXPECT_FALSE(home->hirePanel->activeSelf());
    EXPECT_FALSE(home->clan_applylist->gameObject()->activeSelf());
    // Two taps, two equal tips: both buttons refuse position 3 with the same text.
    EXPECT_EQ(Pops(), (std::vector<std::string>{"guildUI.noRecruitAuthority:{0}", "guildUI.noRecruitAuthority:{0}"}));
    // Position 2 is the lowest that may open the applications.
    Guild(3, 2, 0);
    home->OnClickList();
    EXPECT_TRUE(home->clan_applylist->gameObject()->activeSelf());
}

TEST_F(ClanHome, QuittingAsksFirstAndTheLeaderIsAskedAgainToDismiss) {
    Guild(3, 5, 0);
    home->OnClickQuit();
    EXPECT_EQ(Dialog(), "guildMain.quitguilddes:{0}");
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(Sends(), (std::vector<std::string>{"send C_GUILD_QUIT"}));
    // The leader: a second dialog, refused inside an instance.
    Guild(3, 1, 0);
    Clear();
    // levelData is a global that may still be null when this test runs, so it is created before
    // the flag is set.
    if (!GameDataManager::levelData) GameDataManager::levelData = std::make_shared<LevelData>();
    GameDataManager::levelData->InLevel = true;
    // Calls the step behind the first dialog directly. Inside an instance the leader gets only the
    // tip, and no request goes out.
    home->OnQuit();
    EXPECT_EQ(Pops(), (std::vector<std::string>{"guild.not_dimiss:{0}"}));
    GameDataManager::levelData->InLevel = false;
    home->OnQuit();
    EXPECT_EQ(Dialog(), "guild.dismissClan:{0}");
    // The second dialog alone must not dismiss the guild; only its confirmation sends the request.
    EXPECT_TRUE(Sends().empty());
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(Sends(), (std::vector<std::string>{"send C_GUILD_DELETE_GUILD"}));
}

TEST_F(ClanHome, AnotherMembersRowAsksForTheRecordWhoseReplyOpensTheMemberMenu) {
    Members({M(int32_t(role.cid), 1, 1, 0, 0), M(1234, 1, 5, 0, 0)});
    ASSERT_EQ(home->memberInfos.size(), 2u);
    // Both members are online and keep their received order, so index 0 is the player and index 1
    // is member 1234.
    home->memberInfos[0]->OnToggleLine();  // the own row
    EXPECT_TRUE(Sends().empty());
    home->memberInfos[1]->OnToggleLine();
    // PlayerID 1234, From 103.
    EXPECT_EQ(Sends(), (std::vector<std::string>{"send C_SELECT_BASE_PLAYER 08 D2 09 10 67"}));
    EXPECT_EQ(Text(home->memberInfos[1]->online), UtilityTools::GetColorByCode("A10") + "guildUI.online:{0}");

    // Stands in for the member menu and notes the player id of each event that carries a
    // BasePlayerMsg; other holder types are ignored.
    struct Menu : CorvEventFrame::KrellBase {
        std::vector<int32_t> shown;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            if (auto* p = dynamic_cast<MsgOneParam<Com::Message::BasePlayerMsg>*>(&m)) shown.push_back(p->Data().playerid());
        }
    } menu;
    static constexpr uint16_t kMenu[] = {39173};
    CorvEventFrame::UIBase::RegistSelf(&menu, kMenu);
    // The links must be in place before the reply is handled, since they pass it on to the menu
    // event.
    InstallGuildPanelLinks();
    Com::Message::S_SELECT_BASE_PLAYER reply;
    // The same From value as in the request, which marks the reply as belonging to the guild page.
    reply.set_from(103);
    reply.mutable_playermsg()->set_playerid(1234);
    NetSocket::Handler::SSelectBasePlayerInfoHandler handler;
    const std::string bytes = reply.SerializeAsString();
    handler.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 4014);
    handler.action();
    // The menu is a local object and the handler's receivers are static, so both registrations are
    // removed before the test ends.
    CorvEventFrame::UIBase::UnRegistSelf(&menu, kMenu);
    NetSocket::Handler::SSelectBasePlayerInfoHandler::ClearReceivers();
    EXPECT_EQ(menu.shown, (std::vector<int32_t>{1234}));
}

TEST_F(ClanHome, TheRankButtonOpensTheRankingPanelOnTheGuildLevelRanking) {
    // The ranking panel takes its page as (group, RankType); any other holder is dropped there.
    struct Rank : CorvEventFrame::KrellBase {
        std::function<void()> opened;
        std::vector<std::pair<int32_t, RankType>> pages;
        int others = 0;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            if (auto* p = dynamic_cast<MsgParams<bool, bool, std::function<void()>, PadConst::OpenUiType>*>(&m))
                opened = p->DataThree();
            else if (auto* t = dynamic_cast<MsgTwoParam<int32_t, RankType>*>(&m))
                pages.emplace_back(t->Data(), t->DataTwo());
            else
                ++others;
        }
    } rank;
    static constexpr uint16_t kIds[] = {39019, 39414};
    CorvEventFrame::UIBase::RegistSelf(&rank, kIds);
    home->OnClickRank();
    // Calling an empty std::function throws, so the test stops here if the opening message brought
    // no callback.
    ASSERT_TRUE(rank.opened);
    // Plays the panel's part: the page is chosen by this callback, once the panel is open, not by
    // the tap itself.
    rank.opened();
    CorvEventFrame::UIBase::UnRegistSelf(&rank, kIds);
    EXPECT_EQ(rank.pages, (std::vector<std::pair<int32_t, RankType>>{{1, RankType::JUNTUANDENGJI}}));
    EXPECT_EQ(rank.others, 0);
}

}  // namespace
