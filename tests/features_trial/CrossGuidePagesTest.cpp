// The cross-server single-match and boss pages of the instance guide's template as it ships:
// their bound paths, the single match's floors (requirement 0, the top floor, one transfer per
// floor), its end notice, ranking rows and home servers, and the boss rows' countdowns, the
// entry notice and the click without the boss activity.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/TimerManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_cross_single.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/instance/guide/Pad_CopyGuide.h"
#include "features/pvp/PvpData.h"
#include "features/trial/views/GS_CrossBoss.h"
#include "features/trial/views/GS_CrossSingle.h"
#include "net/ClientHandler.h"
#include "net/FrameFormat.h"
#include "protocol/proto/cross.pb.h"
#include "session/LoginSession.h"
#include "TrialFixture.h"
#include "uikit/UILabel.h"
#include "../features_pvp_panel/HostedPage.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// Seconds, while the timer takes milliseconds, so SetUp multiplies by 1000. The value must also
// fit an int32_t, because the end-notice test casts it before adding the seconds left.
constexpr int64_t kNowS = 1767225600;

// A missing label yields a marker rather than an empty string, since several checks expect empty
// text and would otherwise pass on a label that isn't there.
std::string Text(const Ref<UILabel>& l) { return l ? l->text() : std::string("<no label>"); }

// Holds one instantiated page at a time. Each test fills the config tables it needs, takes a page
// and then drives the page's methods directly, against the server time and the text source set
// here.
class CrossGuidePages : public trialtest::TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        TimerManager::Main().SetServerTime(kNowS * 1000);
        // Texts resolve to "group.key", so a check names the key it expects and needs no language
        // table. The keys listed below also get placeholders, which makes their arguments visible:
        // pointcond with 0 and 100 reads "crosssingle.pointcond 0/100". A new check on the
        // arguments of another key needs that key added here.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "activeendtip" || k == "enterendtip" || k == "rankindex" || k == "gstog1") text += " {0}";
            if (k == "pointcond" || k == "haverank") text += " {0}/{1}";
            return text;
        });
    }
    void TearDown() override {
        // The page goes before the base fixture is torn down. The test is needed because a case
        // can fail before it has taken a page.
        if (page) engine::DestroyImmediate(Ref<engine::Object>(page));
        // The server list is static and outlives the fixture, so it is emptied to keep one test's
        // servers from naming players in the next.
        LoginSession::serverData = LoginSession::Json();
        TrialFixture::TearDown();
    }
    // Instantiates the named node of the guide template and returns its T component, or null if
    // the page or the component is missing. The pointer is only good while page lives. A gtest
    // ASSERT can't be used in a function that returns a value, so callers check for null
    // themselves.
    template <class T>
    T* Take(const char* node) {
        // Capturing starts before the page is built, so errors logged while it is put together are
        // seen. Only lines of error level or above that mention "Cross" fail the test.
        engine::LogCapture cap;
        page = hostedpage::Take(hostedpage::kGuide, node);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error && l.message.find("Cross") != std::string::npos) ADD_FAILURE() << l.message;
        EXPECT_TRUE(page);
        return page ? page->GetComponent<T>().get() : nullptr;
    }
    // Three floors with requirements 0, 100 and 250. A floor shows the requirement of the floor
    // after it, so floor 1 asks for 100; floor 3 has no successor and falls back on its own 250.
    // Quotes keep the commas of a reward list inside one column.
    static void Floors() {
        Store<T_base_cross_single>("CrossSingleContainer",
                                   "FLOOR,MAP_ID,REQUIREMENT,ENTER_REWARD,RANK_REWARD,MAX_SEQ\n1,8001,0,0,,0\n2,8002,100,0,,0\n"
                                   "3,8003,250,0,\"1,0;2,0;3,0\",0\n");
    }

    // Declared before page: members are destroyed in reverse order, so the page reference is
    // released while the runtime still exists.
    engine::testing::RuntimeFixture rt;
    Ref<engine::GameObject> page;
};

TEST_F(CrossGuidePages, TheGuideSlotsAreBothPagesWithTheirOwnNodes) {
    auto* single = Take<GS_CrossSingle>("GS_CrossSingle");
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(single->LeftTogWgt && single->Info && single->TipMask && single->RankMask && single->RankBtn && single->ShopBtn &&
                single->TogLab1 && single->FloorTipLab && single->RwdGrid && single->tempBagitem && single->Condi && single->Rwd &&
                single->MaxTip && single->tempRank && single->RankGrid && single->PlayerGrid && single->tempPlayer &&
                single->TimeLab && single->Horn && single->HornCont && single->TipTitle && single->TipPanel && single->TipGrid &&
                single->TogGo1 && single->TogGo2 && single->TogLab2 && single->NextFloorRwdLab && single->FloorTipLab3 &&
                single->RankBtnLab && single->ShopBtnLab && single->RankTitleLab && single->RankTipLab && single->LeaveBtnLab);
    // TempRank and TempPlayer are wrappers built around a template row; their fields are filled by
    // looking up the row's children, so a renamed child shows up here as a null field.
    GS_CrossSingle::TempRank rank(single->tempRank);
    EXPECT_TRUE(rank.Rank && rank.Des && rank.Grid && rank.Item) << "the rank row's children are found by name";
    GS_CrossSingle::TempPlayer player(single->tempPlayer);
    EXPECT_TRUE(player.Name && player.Server);
    // The next Take overwrites page, and TearDown destroys only the page held last, so the first
    // one has to go here.
    engine::DestroyImmediate(Ref<engine::Object>(page));

    auto* boss = Take<GS_CrossBoss>("GS_CrossBoss");
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->LeftTogWgt && boss->Info && boss->BossGrid && boss->tempCrossBoss && boss->TimeLab && boss->Horn &&
                boss->HornCont && boss->TogGo1 && boss->TogGo2 && boss->TogLab1 && boss->TogLab2 && boss->TipLab && boss->LeaveBtnLab);
    ASSERT_TRUE(boss->tempCrossBoss);
    EXPECT_EQ(boss->tempCrossBoss->Parent.get(), boss) << "rows walk on through this page";
    EXPECT_TRUE(boss->tempCrossBoss->Name && boss->tempCrossBoss->Lvl && boss->tempCrossBoss->TimeLab && boss->tempCrossBoss->Bg);
}

TEST_F(CrossGuidePages, TheGuideHoldsThePagesInItsSlots) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    // Loads the whole guide from the source tree instead of a single node, to check the slots as
    // the guide itself binds them.
    auto t = engine::Template::Load(std::filesystem::path(src) / hostedpage::kGuide);
    ASSERT_TRUE(t);
    page = t->Instantiate();
    Ref<Pad_CopyGuide> guide = page->GetComponent<Pad_CopyGuide>();
    ASSERT_TRUE(guide);
    // The cast checks the type of the object actually bound in the slot, which a plain null check
    // would not.
    EXPECT_NE(dynamic_cast<GS_CrossSingle*>(guide->GS_CrossSingle.get()), nullptr);
    EXPECT_NE(dynamic_cast<GS_CrossBoss*>(guide->GS_CrossBoss.get()), nullptr);
}

TEST_F(CrossGuidePages, FloorsAskForTheNextOnceTheRequirementIsMet) {
    Floors();
    auto* single = Take<GS_CrossSingle>("GS_CrossSingle");
    ASSERT_NE(single, nullptr);
    // Floor 7 has no row of its own nor a next one: requirement 0 moves on at once.
    single->Show(true, 7);
    EXPECT_TRUE(single->_isTransfer);
    EXPECT_EQ(Text(single->Condi), "crosssingle.pointcond 0/0");

    single->Show(true, 1);
    EXPECT_FALSE(single->_isTransfer) << "a new floor clears the transfer";
    EXPECT_EQ(Text(single->Condi), "crosssingle.pointcond 0/100") << "the next floor's requirement";
    EXPECT_TRUE(single->Rwd->activeSelf());
    EXPECT_EQ(single->RankBtn->transform()->localPosition().x, 0);
    EXPECT_EQ(single->RankBtn->transform()->localPosition().y, -36);
    // The comparison is inclusive: 99 of 100 points stays on the floor, exactly 100 sets the
    // transfer.
    single->UpdatePoint(99);
    EXPECT_FALSE(single->_isTransfer);
    single->UpdatePoint(100);
    EXPECT_TRUE(single->_isTransfer);

    single->Show(true, 3);
    EXPECT_TRUE(single->ShopBtn->activeSelf()) << "the top floor leads to the shop";
    // The rank button has two positions: 0, -36 on a lower floor, and 64, -28 on the top floor,
    // where the shop button is shown as well.
    EXPECT_EQ(single->RankBtn->transform()->localPosition().x, 64);
    EXPECT_EQ(single->RankBtn->transform()->localPosition().y, -28);
    EXPECT_FALSE(single->Rwd->activeSelf());
    EXPECT_EQ(Text(single->MaxTip), "crosssingle.MaxTip");
    EXPECT_EQ(Text(single->Condi), "crosssingle.pointcond 0/250") << "the top floor's own requirement";
    EXPECT_EQ(Text(single->FloorTipLab), "crosssingle.FloorTipLab2");
}

TEST_F(CrossGuidePages, TheNextFloorRequestIsItsBareFrame) {
    Floors();
    auto* single = Take<GS_CrossSingle>("GS_CrossSingle");
    ASSERT_NE(single, nullptr);
    // Drops whatever was sent while the page was being built, so the checks below see only what
    // Show sends.
    sent.clear();
    single->Show(true, 7);  // requirement 0; without the countdown overlay the request goes at once
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().name, "C_ENTER_CROSS_SINGLE_NEXT");
    std::vector<uint8_t> frame(NetSocket::FrameFormat::kHeaderSize);
    // The length field counts the four bytes of the message id plus the body, but not itself. With
    // an empty body that is 0 + 4, and the whole frame is the header alone.
    NetSocket::FrameFormat::PutInt32BE(frame.data(), int32_t(sent.back().bytes.size() + 4));
    NetSocket::FrameFormat::PutInt32BE(frame.data() + 4, NetSocket::ClientHandler::GetMsgId(sent.back().name));
    EXPECT_EQ(frame, (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x75, 0x44}));
    EXPECT_TRUE(sent.back().bytes.empty());
    const size_t before = sent.size();
    // 5 points still meet requirement 0, so only the transfer flag set by Show holds back a second
    // request.
    single->UpdatePoint(5);
    EXPECT_EQ(sent.size(), before) << "a later push on the same floor asks no second time";
}

TEST_F(CrossGuidePages, TheEndNoticeShowsInTheLastThirtySeconds) {
    auto* single = Take<GS_CrossSingle>("GS_CrossSingle");
    ASSERT_NE(single, nullptr);
    page->SetActive(true);
    // The notice covers 30 down to 1 seconds left, both included; at 31 and at 0 the horn is
    // hidden and its text empty. The clock has no hours part, so 3725 seconds, 62 * 60 + 5, reads
    // 62:05.
    struct Case {
        int32_t left;
        bool shown;
        const char* horn;
        const char* clock;
    } cases[] = {{31, false, "", "00:31"}, {30, true, "crosssingle.activeendtip 30", "00:30"},
                 {1, true, "crosssingle.activeendtip 1", "00:01"}, {0, false, "", "00:00"},
                 {3725, false, "", "62:05"}};
    for (const Case& c : cases) {
        single->_endTime = int32_t(kNowS) + c.left;
        single->Update();
        EXPECT_EQ(single->Horn->activeSelf(), c.shown) << c.left;
        EXPECT_EQ(Text(single->HornCont), c.horn) << c.left;
        EXPECT_EQ(Text(single->TimeLab), c.clock) << c.left;
    }
}

TEST_F(CrossGuidePages, RankRowsAndHomeServers) {
    // The reward list has three entries split by semicolons, and each becomes a rank row. The list
    // skips rank 2 and ends in "x", which has neither a reward part nor a number.
    Store<T_base_cross_single>("CrossSingleContainer",
                               "FLOOR,MAP_ID,REQUIREMENT,ENTER_REWARD,RANK_REWARD,MAX_SEQ\n1,8001,0,0,\"1,0;3,0;x\",0\n");
    LoginSession::serverData = LoginSession::Json::parse(R"({"gameConfigList":[{"serverno":12,"siteName":"十二服"},{"serverno":1,"siteName":"一服"}]})");
    // The getter hands out a const reference to the list inside the shared PvpData instance. The
    // cast lets the test fill that list in place, and it is cleared again at the end because the
    // instance outlives the test.
    auto& ranks = const_cast<std::vector<Com::Message::CrossSinglePlayerInfoMsg>&>(PvpData::Instance().GetCrossSingleRankList());
    ranks.clear();
    Com::Message::CrossSinglePlayerInfoMsg a, b;
    // The server number is the player id divided by 100000: 1299999 gives 12, 100001 gives 1, and
    // 4200000 gives 42, which the list above lacks.
    a.set_playerid(1299999);  // server 12, not 13: the remainder is dropped
    a.set_name("甲");
    b.set_playerid(100001);
    b.set_name("乙");
    ranks = {a, b};
    auto* single = Take<GS_CrossSingle>("GS_CrossSingle");
    ASSERT_NE(single, nullptr);
    single->UpdateRank();
    ASSERT_EQ(single->_rankList.size(), 3u);
    EXPECT_EQ(Text(single->_rankList[0].Des), "crosssingle.haverank 甲/十二服");
    // The label takes the rank from the table entry, not from the row's position: the second row
    // reads 3.
    EXPECT_EQ(Text(single->_rankList[1].Rank), "crosssingle.rankindex 3");
    EXPECT_EQ(Text(single->_rankList[1].Des), "crosssingle.norank") << "rank 3 of two ranked players";
    EXPECT_EQ(single->_rankList[2].RankIndex, 0) << "an entry without a reward part keeps its rank";
    EXPECT_EQ(GS_CrossSingle::ServerNameOf(100001), "一服");
    EXPECT_EQ(GS_CrossSingle::ServerNameOf(4200000), "") << "a server the list lacks has no name";
    ranks.clear();
}

TEST_F(CrossGuidePages, BossRowsCountDownAndTheEntryNotice) {
    Store<T_base_scene_monster>("SceneMonsterContainer", "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,NAME,POS,WORLD_LEVEL\n"
                                                         "2601,70,1,魔将,\"10,20\",80\n"
                                                         "2602,71,1,妖将,\"12.5,-7.25\",80\n");
    auto* boss = Take<GS_CrossBoss>("GS_CrossBoss");
    ASSERT_NE(boss, nullptr);
    TempCrossBoss* row = boss->tempCrossBoss.get();
    ASSERT_NE(row, nullptr);
    row->SetInfo(2601, 3725, 0);
    // Unlike the single page's clock, a boss row splits off hours: 3725 seconds is 1 h, 2 min and
    // 5 s. At zero seconds left the countdown gives way to the refreshed text under another colour
    // tag.
    EXPECT_EQ(Text(row->TimeLab), "[E74444]01:02:05");
    EXPECT_EQ(row->BossPos.x, 10);
    EXPECT_EQ(row->BossPos.y, 20);
    row->SetInfo(2602, 10, 0);  // a position with fractions keeps them
    EXPECT_FLOAT_EQ(row->BossPos.x, 12.5f);
    EXPECT_FLOAT_EQ(row->BossPos.y, -7.25f);
    row->SetInfo(2601, 0, 0);
    EXPECT_EQ(Text(row->TimeLab), "[198F4E]crossserver.haverefresh");

    // Started 100 s ago, an hour long, entry open for 300 s.
    boss->_activeLast = 3600;
    boss->_enterCloseTime = 300;
    // _timeOffset is the time left, 3600 minus the elapsed seconds. At 100 s entry stays open for
    // 300 - 100 = 200 s, shown as 03:20. The entry notice still shows at exactly 300 and is gone
    // at 301; the end notice shows with 30 s left and is gone at 0.
    struct Case {
        int32_t elapsed;
        const char* notice;
    } cases[] = {{100, "crossserver.enterendtip 03:20"}, {300, "crossserver.enterendtip 00:00"}, {301, ""},
                 {3570, "crossserver.activeendtip 30"}, {3600, ""}};
    for (const Case& c : cases) {
        boss->_timeOffset = 3600 - c.elapsed;
        EXPECT_EQ(boss->NoticeText(0), c.notice) << c.elapsed;
    }
    // Twenty seconds left would normally show the end notice, so the checks below prove that the
    // transfer text takes its place.
    boss->_timeOffset = 20;
    boss->ShowTransTip("transfer");
    EXPECT_EQ(boss->NoticeText(1), "transfer") << "the server's notice replaces the end notice";
    // The argument is the time passed since the last call. 1 + 2.5 runs past the three seconds,
    // yet the call that crosses the limit still returns the notice; the following one does not.
    EXPECT_EQ(boss->NoticeText(2.5f), "transfer");
    EXPECT_EQ(boss->NoticeText(0), "crossserver.activeendtip 20") << "for three seconds";
}

TEST_F(CrossGuidePages, WithoutTheBossActivityNoTimesAndAClickDoesNothing) {
    auto* boss = Take<GS_CrossBoss>("GS_CrossBoss");
    ASSERT_NE(boss, nullptr);
    // Opened before the page is activated, so the log line is found whether the update or the
    // click writes it.
    engine::LogCapture cap;
    page->SetActive(true);
    boss->Update();
    EXPECT_EQ(Text(boss->TimeLab), "00:00");
    EXPECT_FALSE(boss->Horn->activeSelf());
    PvpData::Instance().CrossRoomID = 1;
    // With no activity row loaded there is no map for any room, and 0 stands for that.
    EXPECT_EQ(TempCrossBoss::RoomMap(1), 0);
    boss->tempCrossBoss->OnClickBoss(boss->tempCrossBoss->gameObject());
    bool logged = false;
    for (auto& l : cap.Lines()) logged |= l.message.find("daily activity 93") != std::string::npos;
    EXPECT_TRUE(logged);

    // Each entry is a map id and a second number, one entry per room, with rooms counted from 1:
    // room 1 gives 9101, while room 0 lies before the first entry.
    Store<T_base_daily_activity>("DailyActivityContainer", "ACTIVITY_ID,MAP_ID_MULT\n93,\"9101,1;0,1\"\n");
    EXPECT_EQ(TempCrossBoss::RoomMap(1), 9101);
    EXPECT_EQ(TempCrossBoss::RoomMap(2), 0) << "a map below 1";
    EXPECT_EQ(TempCrossBoss::RoomMap(3), 0) << "beyond the rooms";
    EXPECT_EQ(TempCrossBoss::RoomMap(0), 0);
}

// The entry-closing constant only bounds the entry notice: an activity without it still has its clock.
TEST_F(CrossGuidePages, TheBossActivityWithoutItsEntryConstantStillRunsItsClock) {
    Store<T_base_daily_activity>("DailyActivityContainer",
                                 "ACTIVITY_ID,START_HOUR,START_MIN,END_HOUR,END_MIN,MAP_ID_MULT\n93,0,0,23,30,\"9101,1\"\n");
    auto* boss = Take<GS_CrossBoss>("GS_CrossBoss");
    ASSERT_NE(boss, nullptr);
    engine::LogCapture cap;
    page->SetActive(true);
    boss->Update();
    // The length is end minus start in seconds: from 0:00 to 23:30 is 1410 minutes, or 84600
    // seconds.
    EXPECT_EQ(boss->_activeLast, (23 * 60 + 30) * 60);
    // The missing constant leaves the entry time at 0 and is logged, but it must not stop the
    // activity's length from being set.
    EXPECT_EQ(boss->_enterCloseTime, 0);
    EXPECT_NE(Text(boss->TimeLab), "00:00") << "the clock counts down to the activity's end";
    bool logged = false;
    for (auto& l : cap.Lines()) logged |= l.message.find("constant 2412 is missing") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
