// The guild boss, Yuangu boss, corps battle, wedding and Mszc pages of the instance guide's
// template as it ships, and the cross-server boss result page of the end panel's: the rating
// stages of the fund boss, the kill and drop phase, the Yuangu rewards and start countdown, the
// corps ranking rows and the leave at 0, the wedding table and reward rows, the Mszc steps, door
// tip and home numerals, and the cross-boss result's drops and countdown.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/TimerManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_instance.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/instance/guide/Pad_CopyGuide.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_yuanzheng.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/instance/guide/CopyEndPanel.h"
#include "features/trial/views/GS_BaBie.h"
#include "ui/PadHost.h"
#include "features/trial/views/GS_CorpsBattle.h"
#include "features/trial/views/GS_CrossBossEnd.h"
#include "features/trial/views/GS_GuildBoss1.h"
#include "features/trial/views/GS_GuildBoss2.h"
#include "features/trial/views/GS_MarryTip.h"
#include "features/trial/views/GS_Mszc.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/battle_result.pb.h"
#include "protocol/proto/instance.pb.h"
#include "session/LoginSession.h"
#include "uikit/UIGrid.h"
#include "uikit/UITweener.h"
#include "uikit/UITexture.h"
#include "world/scene/MapManager.h"
#include "TrialFixture.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace guildeventtest {
namespace {

using config_tables_test::Store;
using engine::Ref;

// A whole number of UTC days in seconds (20454 times 86400), so it is midnight and a test can add
// hours to it: 36000 more gives ten in the morning.
constexpr int64_t kEventNowS = 1767225600;

// A null label yields a marker text, so a missing reference fails the comparison readably and is
// not dereferenced.
std::string Text(const Ref<UILabel>& l) { return l ? l->text() : std::string("<no label>"); }

// The long-lived behaviour that runs the start countdown.
class RunnerSession : public LoginSession {
public:
    // The co_return makes this a coroutine that ends without doing anything; an empty body would
    // leave the Routine return value missing.
    engine::Routine _DoLogin() override { co_return; }
    engine::Routine _SDKDoLogin(std::string) override { co_return; }
    void SDKDoLogin() override {}
    void DoJoinGameEx() override {}
    void DoJoinGame() override {}
    void SendPlayerInfoPoint(int32_t, uint32_t, int32_t, const std::string&, const std::string&) override {}
    void RefreshDailyData(const Com::Message::PlayerDailyDataMsg&, bool) override {}
};

// The UI messages these pages post (auto-play, the main screen's alpha), in order.
class PagePosts : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39126, 39145};
    // Registration happens while the fixture is being constructed, so the recorder is listening
    // before SetUp and before a page is loaded.
    PagePosts() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~PagePosts() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    // Repeats are kept, so a test that compares ids checks how often a message was posted as well
    // as its order.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
    std::vector<uint16_t> ids;
};

// Shared ground for the tests: a fixed server time, texts that show their own keys, and the
// shipped guide loaded through Slot. The fixture holds one root at a time, so a test that loads a
// second guide destroys the first one itself.
class GuildEventPages : public trialtest::TrialFixture {
protected:
    // The base is set up first, then the time and texts this file's expectations rest on. The
    // server time is set in milliseconds, hence the factor of 1000.
    void SetUp() override {
        TrialFixture::SetUp();
        TimerManager::Main().SetServerTime(kEventNowS * 1000);
        // Every text reads as its group, a dot and its key, so an expectation names the key the
        // page asked for and depends on no shipped wording. A key whose arguments matter gets
        // placeholders as well: "fundbosstimesdes" in group "copyend" filled with the boss name
        // reads "copyend.fundbosstimesdes MonsterName.501".
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            static const char* const kOne[] = {"fundbosstimesdes", "fundbosstimesdes1", "fundbossdroptime", "fundbossdiedes",
                                               "appraiseTime", "appraiseStar", "mappanletime", "leftname_10000",
                                               "leftname_8", "killmons", "killboss"};
            // Keys are compared without their group, so a listed key gets its placeholder in
            // whichever group it is asked for.
            for (const char* f : kOne)
                if (k == f) text += " {0}";
            // These two already got {0} from the list above and end as "{0} {1}/{2}", which gives
            // texts such as "copymap.killmons MonsterName.11 1/5".
            if (k == "killmons" || k == "killboss") text += " {1}/{2}";
            if (k == "lefttipsInfo") text += " {0} {1} {2}";
            return text;
        });
    }
    void TearDown() override {
        // The guide goes before the base tears down what its pages may still use. The check covers
        // tests that loaded no guide or cleared root after destroying it.
        if (root) engine::DestroyImmediate(Ref<engine::Object>(root));
        TrialFixture::TearDown();
    }
    // The guide as it ships, active, with no error logged while it loads.
    Pad_CopyGuide* Guide() {
        // The template is read from the source tree, so this variable has to be set for the run.
        // Each failure here is recorded and returns null, which the callers' ASSERT_NE turns into
        // a stop.
        const char* src = std::getenv("CORV_SOURCE_DIR");
        EXPECT_NE(src, nullptr);
        if (!src) return nullptr;
        engine::LogCapture cap;
        auto t = engine::Template::Load(std::filesystem::path(src) / "src/features/instance/guide/ui/Pad_CopyGuide.json");
        EXPECT_TRUE(t);
        if (!t) return nullptr;
        root = t->Instantiate();
        // The captured lines are read before the root is activated, so this check covers loading
        // and instantiating; errors logged from activation on are not reported here.
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        root->SetActive(true);
        return root->GetComponent<Pad_CopyGuide>().get();
    }
    // Loads a fresh guide and returns the page held by the given slot. The pointer to member lets
    // one helper serve every slot, and the cast proves that the template wires the expected page
    // type to it. The raw pointer is good until root is destroyed, and each call replaces root.
    template <class P>
    P* Slot(Ref<PageBase> Pad_CopyGuide::*slot) {
        Pad_CopyGuide* g = Guide();
        if (!g) return nullptr;
        P* p = dynamic_cast<P*>(((*g).*slot).get());
        EXPECT_NE(p, nullptr);
        // The page's own object is switched on too, because activating the guide's root does not
        // change a child's own active flag.
        if (p) p->gameObject()->SetActive(true);
        return p;
    }
    // One frame a little over a second later (the pages tick on more than a second of real time).
    void Second(int n = 1) { rt.Frames(n, 1.001f); }
    // Counts the stars' own active flags, whatever their parents' state, and skips null entries.
    static int ShownStars(const GS_GuildBoss1& p) {
        int n = 0;
        for (const auto& s : p.appraiseStars) n += s && s->gameObject()->activeSelf();
        return n;
    }
    // Stores a one-row instance table. VAL_DATA is quoted because its value contains the commas
    // that also separate the columns.
    static void Instance(const std::string& valData) {
        Store<T_base_instance>("InstanceContainer", "INSTANCE_ID,TYPE,VAL_DATA\n7001,40,\"" + valData + "\"\n");
    }
    // Call after Instance, since it looks up row 7001 in the table stored there.
    static const T_base_instance* Row() { return LoadConfigManager::InstanceContainer->dict.Get("7001"); }

    // Lists the item ids in cell order, leaving out null cells, hidden cells and cells without an
    // item, so spare cells kept for reuse do not count as shown.
    std::vector<std::string> ShownItems(const std::vector<Ref<GuiBagItem>>& cells) {
        std::vector<std::string> out;
        for (const auto& c : cells)
            if (c && c->gameObject()->activeSelf() && c->bagItem()) out.push_back(std::to_string(c->bagItem()->ItemId));
        return out;
    }

    // Members are destroyed in reverse order, so root's reference and the message recorder go
    // while the runtime still exists. Keep rt first.
    engine::testing::RuntimeFixture rt;
    PagePosts pagePosts;
    Ref<engine::GameObject> root;
};

TEST_F(GuildEventPages, FundBossRatingStagesByTheTimeAlreadySpent) {
    // With the values 300,600,900 the first stage ends 300 s after the start and the second 900 s
    // after it. Entering at 400 s leaves 900 - 400 = 500 s of the second stage, and entering at
    // 700 s leaves 200 s. Both late entries have used up one more queued stage than an entry at 0.
    struct Case {
        int32_t elapsed;
        int32_t firstStage;   // appraiseTime after the first check
        size_t queueLeft;
        int32_t starsAfter;   // shown from the next second on
    } const cases[] = {{0, 300, 2, 3}, {400, 500, 1, 2}, {700, 200, 1, 2}};
    for (const Case& c : cases) {
        Instance("300,600,900");
        auto* page = Slot<GS_GuildBoss1>(&Pad_CopyGuide::GS_FundBoss);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->appraiseStars.size(), 3u) << "the template's three stars";
        // Each round's Second moves the runtime clock, so the time run so far is added. With
        // kEventNowS alone, later rounds would reckon their elapsed time from a moment already
        // past.
        const int32_t now = int32_t(kEventNowS) + int32_t(rt.clock().realtimeSinceStartup());
        // The second argument is when the boss spawns, here a minute ahead and outside the test's
        // span; the third is when the instance started, which sets the rating stage; the last is
        // the boss's monster id.
        page->Show(Row(), now + 60, now - c.elapsed, 0, 501);
        EXPECT_EQ(ShownStars(*page), 3) << c.elapsed << ": the first check shows three stars";
        EXPECT_EQ(page->appraiseTime, c.firstStage) << c.elapsed;
        EXPECT_EQ(page->appraiseTimeQueue.size(), c.queueLeft) << c.elapsed;
        EXPECT_EQ(page->bannersPlayed, c.elapsed == 0 ? 0 : 1) << c.elapsed << ": a late entry plays the banner at once";
        // A late entry still shows three stars right after Show, so the loss of one can be checked
        // only after a tick.
        Second();
        EXPECT_EQ(ShownStars(*page), c.starsAfter) << c.elapsed;
        // The next round's Slot overwrites root, and this guide would then stay alive with nothing
        // left to destroy it by.
        engine::DestroyImmediate(Ref<engine::Object>(root));
    }
}

TEST_F(GuildEventPages, FundBossAtSevenHundredSecondsDropsToOneStarAfterTwoHundred) {
    Instance("300,600,900");
    auto* page = Slot<GS_GuildBoss1>(&Pad_CopyGuide::GS_FundBoss);
    ASSERT_NE(page, nullptr);
    const int32_t now = int32_t(kEventNowS);
    // Started 700 s ago, the instance has 200 s left both in its second rating stage and until its
    // end at 900 s.
    page->Show(Row(), now, now - 700, 0, 501);
    EXPECT_EQ(Text(page->AppraiseInfo), "tooltip.appraiseStar 1");
    // 199 frames of 1.001 s make 199.199 s, still inside the 200 s stage. The single tick that
    // follows is therefore the one that must change the stage.
    Second(199);
    EXPECT_EQ(ShownStars(*page), 2);
    EXPECT_EQ(page->bannersPlayed, 1);
    Second();
    // The instance's last second takes the last stage: the banner again, no star left to lose.
    EXPECT_EQ(page->bannersPlayed, 2) << "the last stage plays the banner again";
    EXPECT_EQ(page->MaxAppraiseNum, 0);
    EXPECT_EQ(page->appraiseTime, 600) << "later stages start without the entry's offset";
    EXPECT_EQ(Text(page->OverTime), "00:00");
}

TEST_F(GuildEventPages, FundBossWithoutThreeValuesShowsTheNormalRatingAndOneStar) {
    // Two values instead of three: there are no rating stages to run, yet the end time must still
    // come from the last one, 900.
    Instance("600,900");
    auto* page = Slot<GS_GuildBoss1>(&Pad_CopyGuide::GS_FundBoss);
    ASSERT_NE(page, nullptr);
    page->Show(Row(), int32_t(kEventNowS), int32_t(kEventNowS), 0, 501);
    EXPECT_EQ(Text(page->AppraiseTip), "tooltip.appraiseNormal");
    EXPECT_EQ(ShownStars(*page), 1);
    EXPECT_EQ(page->_endTime, int32_t(kEventNowS) + 900) << "the last value alone ends the instance";
    // The count is held between one and three: 0 still shows one star, and 5 shows the three that
    // exist.
    page->SetStarPosShow(0);
    EXPECT_EQ(ShownStars(*page), 1);
    page->SetStarPosShow(5);
    EXPECT_EQ(ShownStars(*page), 3);
    EXPECT_FLOAT_EQ(page->appraiseStars[1]->transform()->localPosition().y, -10.7f);
}

TEST_F(GuildEventPages, FundBossKillStateDropPhaseAndSpawn) {
    Instance("300,600,900");
    auto* page = Slot<GS_GuildBoss1>(&Pad_CopyGuide::GS_FundBoss);
    ASSERT_NE(page, nullptr);
    const int32_t now = int32_t(kEventNowS);
    // The boss spawns two seconds from now, so the spawn countdown is still running for the checks
    // below and over after the three ticks at the end.
    page->Show(Row(), now + 2, now, 0, 501);
    EXPECT_EQ(Text(page->KillState), "MonsterName.501(0/1)");
    EXPECT_EQ(Text(page->BossTimeDes), "copyend.fundbosstimesdes MonsterName.501");
    EXPECT_EQ(SentNames(), std::vector<std::string>{"C_CHANGE_PK_MODE"}) << "no role known: the change is sent";
    // A kill whose drop time has passed updates only the count.
    page->UpdateMonstNum(1, now);
    EXPECT_EQ(Text(page->KillState), "MonsterName.501(1/1)");
    EXPECT_FALSE(page->_isBossDie);
    // The same kill count with a drop time still ahead is what marks the boss as dead. No frame
    // has run since now was taken, so the full 30 seconds are shown.
    page->UpdateMonstNum(1, now + 30);
    EXPECT_TRUE(page->_isBossDie);
    EXPECT_EQ(Text(page->DropTimeDes), "copyend.fundbossdroptime 30");
    // Kept from before the ticks: the three seconds that follow would each lower a running stage,
    // so an equal value proves the rating has stopped. The same seconds carry the clock past the
    // spawn time.
    const int32_t stage = page->appraiseTime;
    Second(3);
    EXPECT_EQ(page->appraiseTime, stage) << "the rating stops once the boss is dead";
    EXPECT_EQ(Text(page->BossTime), "") << "the boss has spawned";
    EXPECT_EQ(Text(page->BossTimeOverDes), "copyend.fundbosstimesdes1 MonsterName.501");
}

TEST_F(GuildEventPages, YuanGuRewardsFightFirstAndTheStartCountdownEndsInAutoPlay) {
    // Row 1 has fight and kill rewards, row 2 kill rewards alone, and 99, used further down, has
    // no row. The three cases cover joining the lists, the missing fight list and the unknown id.
    Store<T_base_yuanzheng>("YuanZhengContainer", "YZ_ID,MAP_ID,REWARD_INFO,REWARD_INFO_KILL\n"
                                                   "1,9101,\"0,1001,2\",\"0,1002,1;0,1003,1\"\n2,9102,,\"0,1004,1\"\n");
    Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,QUALITY\n1001,丹,1,2\n1002,符,1,4\n1003,石,1,3\n1004,玉,1,3\n");
    auto runnerGo = engine::GameObject::Create("SystemRoot");
    LoginSession* savedSession = LoginSession::instance;
    // The start countdown runs on the behaviour LoginSession::instance points to, so a session has
    // to be in place before Show. The previous pointer is kept and put back at the end.
    LoginSession::instance = runnerGo->AddComponent<RunnerSession>().get();
    auto* page = Slot<GS_GuildBoss2>(&Pad_CopyGuide::GS_YuanGuBoss);
    ASSERT_NE(page, nullptr);
    page->Show(int32_t(kEventNowS) + 90, 1);
    EXPECT_EQ(Text(page->MapName), "mapname.mapid_9101");
    EXPECT_EQ(page->itemaward, "0,1001,2;0,1002,1;0,1003,1") << "the fight's rewards, then the kill's";
    EXPECT_TRUE(page->Box->activeSelf());
    // A row without fight rewards changes no cell, even with kill rewards; an unknown row keeps the map name.
    page->Show(int32_t(kEventNowS) + 90, 2);
    // Row 2 does have the kill reward 1004; the text stays empty because the fight list is.
    EXPECT_EQ(page->itemaward, "");
    page->Show(int32_t(kEventNowS) + 90, 99);
    // 9102 is the map of row 2, left over from the show before, since 99 brings no map of its own.
    EXPECT_EQ(Text(page->MapName), "mapname.mapid_9102");
    EXPECT_EQ(page->tempCof, nullptr);
    int pk = 0;
    for (const auto& n : SentNames()) pk += n == "C_CHANGE_PK_MODE";
    EXPECT_EQ(pk, 3) << "every show asks for PK mode 0";
    // Far longer than the five-second countdown, so those of all three shows are finished by now.
    Second(20);
    EXPECT_FALSE(page->Box->activeSelf());
    EXPECT_FALSE(page->TipTexture->gameObject()->activeSelf());
    // A new show does not replace the countdown already running, so three shows give three posts.
    EXPECT_EQ(pagePosts.ids, (std::vector<uint16_t>{39145, 39145, 39145})) << "each countdown ends in auto-play";
    // Cleared so that the PK mode requests of the three shows cannot be taken for something
    // QuitMap sent.
    sent.clear();
    page->QuitMap();
    EXPECT_TRUE(sent.empty()) << "the dialog asks first";
    LoginSession::instance = savedSession;
}

// The BBT floor's start countdown runs on the long-lived system behaviour: the page gone inactive
// within its five seconds, the box still goes and auto-play still starts.
TEST_F(GuildEventPages, TheBbtStartCountdownEndsInAutoPlayWhenThePageGoesMeanwhile) {
    Instance("0,0,300");
    auto runnerGo = engine::GameObject::Create("SystemRoot");
    LoginSession* savedSession = LoginSession::instance;
    LoginSession::instance = runnerGo->AddComponent<RunnerSession>().get();
    auto* page = Slot<GS_BaBie>(&Pad_CopyGuide::GS_BaBieTa);
    ASSERT_NE(page, nullptr);
    page->Show(int32_t(kEventNowS), *Row());
    EXPECT_TRUE(page->Box->activeSelf());
    // Hidden right after Show, before a single frame of the countdown has run, so all of it has to
    // take place without the page being active.
    page->gameObject()->SetActive(false);
    // Two of the five seconds: enough to show that hiding the page does not start auto-play early.
    Second(2);
    EXPECT_TRUE(pagePosts.ids.empty()) << "five one-second pictures first";
    Second(20);
    EXPECT_FALSE(page->Box->activeSelf());
    EXPECT_EQ(pagePosts.ids, (std::vector<uint16_t>{39145})) << "auto-play after the countdown";
    LoginSession::instance = savedSession;
    // Destroyed after the session pointer is restored, so the pointer does not refer to a
    // destroyed object.
    engine::DestroyImmediate(Ref<engine::Object>(runnerGo));
}

// The BBT floor's page as it ships: the photo mode hides the floor's information and nothing
// else, the arrow folds the bar holding it and unfolds it again, and a notched screen moves the
// whole left side 100 to the right.
TEST_F(GuildEventPages, TheBbtPagesBlockHidesFoldsAndMovesWithTheNotch) {
    Instance("0,0,300");
    // Sets the notch flag for one round and resets it on leaving the scope, also when an ASSERT
    // returns early, so the flag does not reach later tests.
    struct Notch {
        explicit Notch(bool on) { PadHost::isAppleX = on; }
        ~Notch() { PadHost::isAppleX.Reset(false); }
    };
    struct Case {
        bool notch;
        float leftX;
    };
    float plainMapX = 0;  // the floor label's x in the page without a notch
    // The plain round comes first because the notched one compares with the label position it
    // records. The expected x values differ by the same 100: -640 and -540.
    for (const Case& c : {Case{false, -640.f}, Case{true, -540.f}}) {
        SCOPED_TRACE(c.notch);
        // Set before the page is loaded, so the flag already holds when the page first lays itself
        // out.
        Notch notch(c.notch);
        auto* page = Slot<GS_BaBie>(&Pad_CopyGuide::GS_BaBieTa);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->LeftTogWgt && page->InfobgObj && page->IconsTween && page->MapName && page->QuitBtnDes);
        page->Show(int32_t(kEventNowS), *Row());
        // Two short frames give the layout time to settle before positions are read.
        rt.Frames(2, 0.02f);
        EXPECT_FLOAT_EQ(page->LeftTogWgt->transform()->localPosition().x, c.leftX);
        // Measured in the page's own space, so the two rounds compare the label's place in the
        // page and not where the guide stands in the world.
        const auto inPage = [page](const Ref<UILabel>& l) {
            return page->transform()->InverseTransformPoint(l->transform()->position()).x;
        };
        const float mapX = page->MapName->transform()->position().x;
        if (!c.notch) plainMapX = inPage(page->MapName);
        else EXPECT_FLOAT_EQ(inPage(page->MapName) - plainMapX, 100.f) << "the floor's texts ride on the left widget";

        page->SetDisable(true);
        // Checks the state in the hierarchy, because a label disappears just as well when a parent
        // of it is hidden.
        EXPECT_FALSE(page->MapName->gameObject()->activeInHierarchy());
        EXPECT_FALSE(page->OverTime->gameObject()->activeInHierarchy());
        EXPECT_FALSE(page->OutNum->gameObject()->activeInHierarchy());
        EXPECT_TRUE(page->QuitBtnDes->gameObject()->activeInHierarchy()) << "only the information hides";
        page->SetDisable(false);
        EXPECT_TRUE(page->MapName->gameObject()->activeInHierarchy());

        page->OnClickArrow();
        // 30 frames of 0.05 s are 1.5 s, which lets the fold run to its end before the position is
        // read.
        rt.Frames(30, 0.05f);
        EXPECT_LT(page->MapName->transform()->position().x, mapX) << "folded to the left";
        EXPECT_TRUE(page->IconArrow->gameObject()->activeInHierarchy()) << "the arrow stays to unfold it";
        page->OnClickArrow();
        rt.Frames(30, 0.05f);
        EXPECT_FLOAT_EQ(page->MapName->transform()->position().x, mapX) << "unfolded back";
        engine::DestroyImmediate(Ref<engine::Object>(root));
        // Cleared after the destroy, so TearDown has nothing left to destroy if the test ends
        // here.
        root = nullptr;
    }
}

TEST_F(GuildEventPages, CorpsRankingRowsAreReusedAndTheTimeRunsOutIntoLeaving) {
    // The 2 stored here is where the time label starts, at 00:02, which keeps the run down to
    // leaving a few ticks long.
    Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1700,2\n");
    // Maps logo_a to a sprite name. The logo x has no row on purpose and stands for an unknown
    // logo.
    Store<T_base_general>("generalContainer", "KEY,VALUE\nlogo_a,guild_icon_a\n");
    auto* page = Slot<GS_CorpsBattle>(&Pad_CopyGuide::Gs_CorpsBattle);
    ASSERT_NE(page, nullptr);
    // Builds a ranking and hands it to the shared battle data, where the page picks it up on Show
    // or SetRankInfo. Name and points derive from the rank (rank 5 is "G5" with 50 points), so a
    // row's text tells which entry it holds.
    auto ranking = [](std::vector<std::pair<int32_t, std::string>> rows) {
        Com::Message::S_REFRESH_CORPS_RANK msg;
        for (auto& [rank, logo] : rows) {
            auto* r = msg.add_rankmsg();
            r->set_rank(rank);
            r->set_guildname("G" + std::to_string(rank));
            r->set_point(rank * 10);
            r->set_guildlogo(logo);
        }
        Pad_CopyBattleData::Instance().UpDateCorpsRankData(msg);
    };
    // Out of order on purpose, so that G1 in the first row proves the page sorts by rank.
    ranking({{3, "logo_a"}, {1, "logo_a"}, {5, "x"}, {2, "logo_a"}, {4, "x"}});
    page->Show();
    ASSERT_EQ(page->rank_items.size(), 5u);
    EXPECT_EQ(Text(page->rank_items[0]->CorpsName), "G1") << "sorted by rank";
    EXPECT_EQ(Text(page->rank_items[4]->Point), "50");
    EXPECT_EQ(page->rank_items[0]->Icon->spriteName(), "guild_icon_a");
    // Fewer guilds than rows: the two rows too many must be hidden, while the rows themselves stay
    // in the list.
    ranking({{1, "x"}, {2, "x"}, {3, "x"}});
    page->SetRankInfo();
    EXPECT_EQ(page->rank_items[0]->Icon->spriteName(), "guild_icon_a") << "an unknown logo keeps the row's last sprite";
    EXPECT_TRUE(page->rank_items[2]->gameObject()->activeSelf());
    EXPECT_FALSE(page->rank_items[3]->gameObject()->activeSelf());
    EXPECT_FALSE(page->rank_items[4]->gameObject()->activeSelf());
    // More guilds than rows: the five existing rows are used again and two are added to reach
    // seven.
    ranking({{1, "x"}, {2, "x"}, {3, "x"}, {4, "x"}, {5, "x"}, {6, "x"}, {7, "x"}});
    page->SetRankInfo();
    EXPECT_EQ(page->rank_items.size(), 7u) << "two rows more";

    // No frame has run since Show, so the label still reads the full time.
    EXPECT_EQ(Text(page->TimeLabel), "activeitem.mappanletime 00:02");
    EXPECT_EQ(Text(page->HongQiLab), "[url=MoveToPos_53003_5100_4500][u]红红红[-][/url]");
    sent.clear();
    Second();
    EXPECT_EQ(Text(page->TimeLabel), "activeitem.mappanletime 00:01");
    Second();
    EXPECT_EQ(Text(page->TimeLabel), "activeitem.mappanletime 00:00") << "0 reads 00:00";
    EXPECT_TRUE(sent.empty());
    // Three ticks where one is enough to leave: the two extra ones show that the quit message is
    // not sent again.
    Second(3);
    EXPECT_EQ(SentNames(), std::vector<std::string>{"C_QUIT_MAP"}) << "one second after 0 the page leaves, once";
}

// A ranking that arrives empty is a ranking of no guilds: it hides the rows of the last one
// instead of leaving those guilds on screen. Before any ranking there is nothing to show.
TEST_F(GuildEventPages, AnEmptyCorpsRankingHidesTheLastGuilds) {
    // A separate object and not the shared instance, which may already hold a ranking from another
    // test and could then not show the state before the first one.
    Pad_CopyBattleData fresh("", "");
    EXPECT_FALSE(fresh.HasCorpsRankData()) << "none yet";
    fresh.UpDateCorpsRankData(Com::Message::S_REFRESH_CORPS_RANK{});
    EXPECT_TRUE(fresh.HasCorpsRankData()) << "an empty ranking has arrived";

    auto* page = Slot<GS_CorpsBattle>(&Pad_CopyGuide::Gs_CorpsBattle);
    ASSERT_NE(page, nullptr);
    Com::Message::S_REFRESH_CORPS_RANK two;
    for (int32_t rank : {2, 1}) {
        auto* r = two.add_rankmsg();
        r->set_rank(rank);
        r->set_guildname("G" + std::to_string(rank));
    }
    Pad_CopyBattleData::Instance().UpDateCorpsRankData(two);
    page->SetRankInfo();
    ASSERT_EQ(page->rank_items.size(), 2u);
    EXPECT_EQ(Text(page->rank_items[0]->CorpsName), "G1");
    EXPECT_TRUE(page->rank_items[1]->gameObject()->activeSelf());

    // The same path as a real update: the data is replaced first, then the page is told to redraw
    // from it.
    Pad_CopyBattleData::Instance().UpDateCorpsRankData(Com::Message::S_REFRESH_CORPS_RANK{});
    page->SetRankInfo();
    EXPECT_TRUE(page->tempList.empty());
    ASSERT_EQ(page->rank_items.size(), 2u) << "rows stay for reuse";
    for (const auto& row : page->rank_items) EXPECT_FALSE(row->gameObject()->activeSelf()) << Text(row->CorpsName);
}

TEST_F(GuildEventPages, WeddingTableAndRewardRows) {
    // Five rewards against the page's four cells, so that the overflow is exercised; the 600 in
    // VAL_DATA is the length in seconds that the end time below is reckoned from.
    Store<T_base_instance>("InstanceContainer", "INSTANCE_ID,TYPE,VAL_DATA,ITEM_REWARD_INFO\n"
                                                 "35001,350,\"0,600\",\"0,1001,2;0,1002,1;0,1003,1;0,1004,1;0,1005,1\"\n");
    Store<T_base_common_reward>("CommonRewardContainer", "REWARD_ID,REWARD\n1452,\"0,1002,3\"\n");
    Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,QUALITY\n1001,丹,1,2\n1002,符,1,4\n1003,石,1,3\n1004,玉,1,3\n1005,金,1,1\n");
    // Started before the page is loaded, so the line about the reward without a cell is caught
    // whether it is logged on loading or on the first tick.
    engine::LogCapture cap;
    auto* page = Slot<GS_MarryTip>(&Pad_CopyGuide::GS_Marry);
    ASSERT_NE(page, nullptr);
    Second();
    ASSERT_EQ(page->SameBagItems.size(), 4u);
    EXPECT_EQ(ShownItems(page->SameBagItems), (std::vector<std::string>{"1001", "1002", "1003", "1004"}));
    EXPECT_EQ(ShownItems(page->DifferentBagItems), std::vector<std::string>{"1002"});
    bool logged = false;
    for (auto& l : cap.Lines()) logged |= l.message.find("not shown") != std::string::npos;
    EXPECT_TRUE(logged) << "the fifth reward has no cell";

    std::vector<Com::Message::MonsterMsg> monsters(2);
    monsters[0].set_scenemonsid(11);
    monsters[0].set_killnum(1);
    monsters[0].set_totalnum(5);
    monsters[1].set_scenemonsid(12);
    // Wave 1 of 3 is running, started now. The page gets the monster list by address, so the
    // vector has to live through the OpenSingelPanel call.
    InstancePageOpening opening{LoadConfigManager::InstanceContainer->dict.Get("35001"), 3, 1, int32_t(kEventNowS), &monsters, 0, 0,
                                true};
    page->OpenSingelPanel(opening);
    // Two monster kinds fill rows 0 and 1, the wave's own text follows in row 2, and row 3 has
    // nothing left to show.
    EXPECT_EQ(Text(page->TableArr[0]), "copymap.killmons MonsterName.11 1/5") << "no boss: monsters from row 0";
    EXPECT_EQ(Text(page->TableArr[2]), "copymap.killmonsdes350_1");
    EXPECT_FALSE(page->TableArr[3]->gameObject()->activeSelf());
    EXPECT_EQ(page->_endTime, int32_t(kEventNowS) + 600);
    // Wave 3 is the last of the three, and its message names a boss as well; neither the wave nor
    // the boss may be taken over.
    Com::Message::S_SYN_INS_MONS_SEQ last;
    last.set_monsseq(3);
    last.set_bossid(77);
    page->OnSynInsMonsReq(last);
    EXPECT_EQ(page->curnSeq, 1) << "the last wave's message changes nothing";
    EXPECT_EQ(page->curnBossId, 0);
    // More monster kinds than the table's rows: the rows hold what fits, the rest is logged.
    std::vector<Com::Message::MonsterMsg> many(8);
    // The ids run from 20 to 27. With six rows the last one shows 25, while 26, 27 and the wave's
    // text find no place. No counts are set, hence the 0/0.
    for (size_t i = 0; i < many.size(); ++i) many[i].set_scenemonsid(int32_t(20 + i));
    // A capture of its own, so that the line logged for the fifth reward cannot satisfy this
    // check.
    engine::LogCapture rowsCap;
    page->OnSynInsMonsKillNum([&] {
        Com::Message::S_SYN_INS_MONS_KILL_NUM k;
        for (const auto& m : many) *k.add_monstermsg() = m;
        return k;
    }());
    ASSERT_EQ(page->TableArr.size(), 6u);
    EXPECT_EQ(Text(page->TableArr[5]), "copymap.killmons MonsterName.25 0/0");
    bool rowsLogged = false;
    for (auto& l : rowsCap.Lines()) rowsLogged |= l.message.find("is not shown") != std::string::npos;
    EXPECT_TRUE(rowsLogged) << "the kinds beyond the rows and the wave's text";
    // This page's quit sends its message at once, with no dialog in between as on the Yuangu page.
    page->QuitMap();
    EXPECT_EQ(SentNames().back(), "C_QUIT_MAP");
    EXPECT_EQ(pagePosts.ids, std::vector<uint16_t>{39126});
}

TEST_F(GuildEventPages, MszcStepsDoorTipHomeNumeralsAndTheEnd) {
    // The cases sit at the edges of the groups: 1 and 6 give the first numeral, 7 to 9 the second,
    // 10 the third. 11 and 0 lie outside the groups and fall back to the first.
    struct Numeral {
        int32_t home;
        const char* text;
    } const numerals[] = {{1, "一"}, {6, "一"}, {7, "二"}, {8, "二"}, {9, "二"}, {10, "三"}, {11, "一"}, {0, "一"}};
    for (const Numeral& n : numerals) EXPECT_EQ(GS_Mszc::GetStrByHomeId(n.home), n.text) << n.home;

    // Ten in the morning; the event opened at midnight (its door time long past) and ends in two minutes.
    const int64_t base = kEventNowS + 36000;
    TimerManager::Main().SetServerTime(base * 1000);
    // The table holds hours and minutes without seconds. The base time is on a full minute and 120
    // s are two of them, so nothing is lost on the way through the table.
    const common::DateTime end = TimerManager::Main().GetServerTime().AddSeconds(120);
    Store<T_base_daily_activity>("DailyActivityContainer",
                                 "ACTIVITY_ID,START_HOUR,START_MIN,END_HOUR,END_MIN\n28,0,0," + std::to_string(end.Hour()) + "," +
                                     std::to_string(end.Minute()) + "\n");
    MapManager& map = MapManager::CreateInstance();
    // Home 8 is what yields the second numeral in the goal text and the key leftname_8 in the
    // title.
    map.homeId = 8;
    auto* page = Slot<GS_Mszc>(&Pad_CopyGuide::GS_mszc);
    ASSERT_NE(page, nullptr);
    page->OnEnterMszcWaitRoom();
    const int32_t left = int32_t(page->_remainTime);
    ASSERT_EQ(left, 120);
    EXPECT_EQ(Text(page->TipsDes), "") << "past the door time: no door tip";
    // Enters at step 3 with 4 monsters and 6 players; the goal text names the players first, so it
    // reads "6 4".
    page->OnEnterMszcRoom(3, 4, 6, 0, int32_t(base) + 100);
    EXPECT_EQ(Text(page->TipsDes), "activetips.commandertalk_3") << "step 3: no countdown in front";
    EXPECT_EQ(page->countDown, 8.0f);
    EXPECT_EQ(Text(page->MuBiaoDes), "activetips.lefttipsInfo 6 4 二");
    EXPECT_EQ(Text(page->ZhuiTitle), "activetips.leftname_8 8");
    page->UpdateMonstNum(2);
    EXPECT_EQ(Text(page->MuBiaoDes), "activetips.lefttipsInfo 6 2 二") << "the player count stays";
    // Step 6 empties the PK mode and boss state texts, though not the tip, which stays until
    // another step brings one.
    page->OnUpdateMszcRoomStep(6, 0, "");
    EXPECT_EQ(Text(page->PkModeDes), "");
    EXPECT_EQ(Text(page->BossStateDes), "");
    EXPECT_EQ(Text(page->TipsDes), "activetips.commandertalk_3") << "a step without a tip keeps the last";
    page->OnUpdateMszcRoomStep(4, 0, "");
    EXPECT_EQ(Text(page->DoorStateDes), "activetips.doorDesOpen");
    EXPECT_EQ(Text(page->BossStateDes), "boss.killstate_2");
    // This step comes with a time 20 s ahead, so unlike step 3 its tip has a countdown in front.
    page->OnUpdateMszcRoomStep(1, int32_t(base) + 20, "");
    Second();
    EXPECT_EQ(Text(page->TipsDes), "00:20activetips.commandertalk_1");

    sent.clear();
    // One of the 120 seconds went by in the tick above, so 120 - 31 = 89 more leave exactly 30.
    Second(left - 31);
    EXPECT_EQ(page->_remainTime, 30.0f);
    Second();
    EXPECT_EQ(Text(page->TipsDes), "00:30activetips.commandertalk_out") << "30 s before the end";
    // The ticks so far add up to 1 + 89 + 1 + 29 = 120: the time is used up, but the page has not
    // left yet.
    Second(29);
    EXPECT_TRUE(sent.empty());
    // Leaving takes place within these ticks, and the rest of them show that the message is not
    // repeated.
    Second(5);
    EXPECT_EQ(SentNames(), std::vector<std::string>{"C_QUIT_MAP"}) << "the event's end leaves once";
    // The map manager is shared by the whole process; removing it keeps home 8 out of the tests
    // that follow.
    MapManager::DestroyInstance();
}

TEST_F(GuildEventPages, CrossBossResultLeavesOnTheTwentiethStepAndAsksForTheGuild) {
    // Two items of type 6000 and two of type 1, with differing qualities, so both parts of the
    // drop order can be told apart. 9999 has no row.
    Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,QUALITY\n1001,丹,1,2\n1002,符,1,4\n3001,剑,6000,2\n3002,甲,6000,5\n");
    const char* src = std::getenv("CORV_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    auto t = engine::Template::Load(std::filesystem::path(src) / "src/features/instance/guide/ui/pad_CopyEnd.json");
    ASSERT_TRUE(t);
    root = t->Instantiate();
    Ref<CopyEndPanel> panel = root->GetComponent<CopyEndPanel>();
    ASSERT_TRUE(panel);
    auto* page = dynamic_cast<GS_CrossBossEnd*>(panel->CrossBoss.get());
    ASSERT_NE(page, nullptr) << "the end panel's slot is the cross-boss result page";
    root->SetActive(true);
    Com::Message::BattleResultMsg result;
    // Given out of order. The page is expected to list type 6000 first and higher quality before
    // lower within a type, so 3002 (5) precedes 3001 (2) and 1002 (4) precedes 1001 (2). The
    // unknown 9999 is left out.
    for (auto [id, num] : std::vector<std::pair<int32_t, int32_t>>{{1001, 5}, {3001, 1}, {1002, 2}, {9999, 1}, {3002, 1}}) {
        auto* d = result.add_detaillist();
        d->set_id(id);
        d->set_num(num);
    }
    page->Show(result, Ref<PadBase>(panel.get()));
    EXPECT_EQ(page->tempCacheInfo, (std::vector<std::string>{"0,3002,1", "0,3001,1", "0,1002,2", "0,1001,5"}));
    EXPECT_EQ(page->WinBg->spriteName(), "胜利底");
    Second();
    EXPECT_EQ(Text(page->time), "[68ff54]19[-]copyend.timeextdes");
    // 18 ticks after the first make 19, and 20 - 19 leaves the 1 shown here; the next tick is the
    // twentieth.
    Second(18);
    EXPECT_EQ(Text(page->time), "[68ff54]1[-]copyend.timeextdes");
    EXPECT_TRUE(sent.empty());
    Second();
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"C_QUIT_MAP", "C_GUILD_GET_INFO"})) << "the 20th step leaves";
    EXPECT_FALSE(page->gameObject()->activeSelf());
    // A second result restarts at 20 and reuses the cells.
    const size_t cells = page->gifts.size();
    page->Show(result, Ref<PadBase>(panel.get()));
    EXPECT_EQ(page->remainTime, 20.0f);
    EXPECT_EQ(page->gifts.size(), cells);
    // Cleared so that the two messages below are those of the exit button and not those of the
    // countdown that ran out before.
    sent.clear();
    page->OnClickExit();
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"C_QUIT_MAP", "C_GUILD_GET_INFO"}));
    EXPECT_TRUE(page->isCounting) << "the exit button leaves the flag; a hidden page does not count";
}

// The commander tip opens by its scale tween and closes by it once its time has run out; the
// information block folds out to the left and back, and a notched screen moves it in by 100.
TEST_F(GuildEventPages, MszcTipOpensAndClosesByItsTweenAndTheBlockFoldsAndMovesWithTheNotch) {
    const int64_t base = kEventNowS + 36000;
    TimerManager::Main().SetServerTime(base * 1000);
    // One map manager serves both rounds and is destroyed after the loop.
    MapManager& map = MapManager::CreateInstance();
    map.homeId = 8;
    struct Notch {
        explicit Notch(bool on) { PadHost::isAppleX = on; }
        ~Notch() { PadHost::isAppleX.Reset(false); }
    };
    float plainX = 0;
    for (bool notched : {false, true}) {
        SCOPED_TRACE(notched);
        Notch notch(notched);
        auto* page = Slot<GS_Mszc>(&Pad_CopyGuide::GS_mszc);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->TipsTween && page->TipsDes && page->LeftTogWgt && page->InfobgObj && page->newLeftInfoTween);
        rt.Frames(2, 0.02f);
        // Refers into the page's own objects, so it must not be used after the root is destroyed
        // at the end of the round.
        const engine::Transform& tip = *page->TipsTween->transform();
        EXPECT_FLOAT_EQ(tip.localScale().x, 0.f) << "no tip before the first step";
        page->OnEnterMszcRoom(3, 4, 6, 0, int32_t(base) + 100);
        // One second in small steps: long enough for the opening tween, well short of the 8 s the
        // tip stays.
        rt.Frames(20, 0.05f);
        EXPECT_FLOAT_EQ(tip.localScale().x, 1.f) << "step 3 opens its tip";
        EXPECT_TRUE(page->TipsDes->gameObject()->activeInHierarchy());
        // Ten ticks use up the tip's 8 s; the short frames after them let the closing tween
        // finish.
        Second(10);
        rt.Frames(20, 0.05f);
        EXPECT_FLOAT_EQ(tip.localScale().x, 0.f) << "the 8 s tip closed after its time";

        const float blockX = page->LeftTogWgt->transform()->localPosition().x;
        if (!notched) plainX = blockX;
        else EXPECT_FLOAT_EQ(blockX - plainX, 100.f) << "the notch moves the left block in";
        // World position, because the fold may move a parent of the block and would then not show
        // in its local position.
        const float infoX = page->InfobgObj->transform()->position().x;
        page->TweenPos(false);
        rt.Frames(20, 0.05f);
        EXPECT_LT(page->InfobgObj->transform()->position().x, infoX) << "folded to the left";
        page->TweenPos(true);
        rt.Frames(20, 0.05f);
        EXPECT_FLOAT_EQ(page->InfobgObj->transform()->position().x, infoX) << "unfolded back";
        engine::DestroyImmediate(Ref<engine::Object>(root));
        root = nullptr;
    }
    MapManager::DestroyInstance();
}

// The guild boss pages' icon block slides up out of view by its arrow and back by the next tap,
// and stays where it ships while the page shows.
TEST_F(GuildEventPages, TheGuildBossIconBlocksSlideOutByTheArrowAndBack) {
    for (bool yuanGu : {false, true}) {
        SCOPED_TRACE(yuanGu);
        // The two pages have different types, so their tween and arrow are kept in a common form
        // and the steps below are written once for both. The arrow holds a raw page pointer and is
        // used only until the root is destroyed in the same round.
        Ref<UITweener> tween;
        std::function<void()> arrow;
        if (yuanGu) {
            auto* page = Slot<GS_GuildBoss2>(&Pad_CopyGuide::GS_YuanGuBoss);
            ASSERT_NE(page, nullptr);
            tween = page->IconsTween;
            arrow = [page] { page->OnClickArrow(); };
        } else {
            auto* page = Slot<GS_GuildBoss1>(&Pad_CopyGuide::GS_FundBoss);
            ASSERT_NE(page, nullptr);
            tween = page->IconsTween;
            arrow = [page] { page->OnClickArrow(); };
        }
        ASSERT_TRUE(tween);
        const Ref<engine::Transform> block = tween->transform();
        const engine::Vector3 shipped = block->localPosition();
        // A full second of frames, so that a tween set to play on its own would have moved the
        // block by now.
        rt.Frames(20, 0.05f);
        EXPECT_FLOAT_EQ(block->localPosition().y, shipped.y) << "nothing slides on show";
        arrow();
        rt.Frames(20, 0.05f);
        // Compared with the shipped position and not with a fixed height, so moving the block in
        // the template does not break the test; the distance of 200 does have to stay.
        EXPECT_FLOAT_EQ(block->localPosition().y, shipped.y + 200.0f) << "the first tap slides it out";
        arrow();
        rt.Frames(20, 0.05f);
        EXPECT_FLOAT_EQ(block->localPosition().y, shipped.y) << "the second brings it back";
        engine::DestroyImmediate(Ref<engine::Object>(root));
        root = nullptr;
    }
}

}  // namespace
}  // namespace guildeventtest
