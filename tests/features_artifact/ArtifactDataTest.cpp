// The artifact records read their constants, the registry holds the artifact data object, the
// server's state rebuilds it, and the red-dot command is queued once and gated at level 15.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_login_reward.h"
#include "engine/Log.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/stronger/BeStrongRed.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "net/MessageHandler.h"
#include "config_tables/TableFixture.h"
#include "engine/object/RuntimeFixture.h"
#include "features/artifact/Pad_ShenQiData.h"
#include "protocol/proto/artifact.pb.h"
#include "ui/CheckRedCommand.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/widgets/CheckCommandFactory.h"
#include "ui/widgets/CheckRedManager.h"

namespace {

// Stands in for the main screen: keeps each SetRedPoint's kind and check.
struct Screen : CorvEventFrame::KrellBase {
    // The pairs stay in arrival order, and the check is kept uncalled, so a test can run it later
    // against whatever state it sets up by then.
    std::vector<std::pair<AppType, std::function<bool()>>> got;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        // The cast is to a reference, so a message with other parameter types throws std::bad_cast
        // instead of being recorded wrongly.
        auto& m = dynamic_cast<MsgTwoParam<AppType, std::function<bool()>>&>(msg);
        got.emplace_back(m.Data(), m.DataTwo());
    }
};

// Gives a test an empty registry and a known constants table, and puts the PadHost statics back
// afterwards. A derived fixture has to call this SetUp first and this TearDown last.
class Artifact : public ::testing::Test {
protected:
    void SetUp() override {
        // The records read these constants when they are built, so the table has to be in place
        // before a test first asks for the state.
        config_tables_test::Store<T_base_common_constant>(
            "CommonConstantContainer",
            "KEY,VALUE,DESC\n1803,5,\n1804,3,\n1805,1500,\n1806,250,\n1807,40,\n1808,100,\n1809,60,\n1810,30,\n"
            "1811,90,\n1812,50,\n1813,20,\n");
        PadDataManager::DisposAll();
        // Player and ReadPlayer are static and outlive the test, so both are saved before anything
        // here changes them.
        saved_ = PadHost::Player;
        savedRead_ = PadHost::ReadPlayer;
        PadHost::ReadPlayer = nullptr;
    }
    void TearDown() override {
        PadHost::Player = saved_;
        PadHost::ReadPlayer = savedRead_;
        // Drops the objects built from this test's constants, so that the next test does not meet
        // them again.
        PadDataManager::DisposAll();
    }
    // Looks up the current object on each call, so it stays right after DisposAll, where a
    // reference kept from before would not. It dereferences without a null check.
    static Pad_ShenQiData& Data() { return *Pad_ShenQiData::Current(); }
    engine::testing::RuntimeFixture runtime_;
    PadHost::PlayerFacts saved_;
    decltype(PadHost::ReadPlayer) savedRead_;
};

TEST_F(Artifact, TheRegistryHoldsTheDataObjectAndItsRecordReadsTheConstants) {
    Pad_ShenQiData* d = PadDataManager::Get<Pad_ShenQiData>("_shenQiData");
    ASSERT_NE(d, nullptr) << "the field holds the artifact class, not a bare base";
    EXPECT_EQ(d->PadMemu, "shenqi");
    // These queries have to run before GetShenQiData below, because that call makes the state and
    // State() would then no longer be null.
    EXPECT_EQ(d->GetFightValue(), 0);
    EXPECT_FALSE(d->IsHasShenQi());
    EXPECT_EQ(d->State(), nullptr) << "neither query makes the state";
    ShenQiInfo& info = d->GetShenQiData();
    EXPECT_EQ(&info, &d->GetShenQiData()) << "made once and kept";
    // The addresses are compared because the getters hand out the records inside the state, not
    // copies: a write through one is seen through the other.
    EXPECT_EQ(&d->GetJFBaseInfo(), &info.JFInfo);
    EXPECT_EQ(&d->GetJLBaseInfo(), &info.JLInfo);
    const JFBaseInfo& jf = info.JFInfo;
    EXPECT_EQ(jf.JC_times, 5);
    // Key 1805 holds 1500, and 1500 / 1000 = 1.5 is cut to 1. Key 1806 holds 250, so att becomes
    // 0.25 cut to 0, while 1807 with 40 stays a float of 0.04.
    EXPECT_EQ(jf.hp, 1) << "1500 thousandths, truncated";
    EXPECT_EQ(jf.att, 0);
    EXPECT_FLOAT_EQ(jf.escape, 0.04f) << "not truncated";
    EXPECT_EQ(std::vector<int>({jf.redNum, jf.orangeNum, jf.yellowNum}), std::vector<int>({100, 60, 30}));
    EXPECT_EQ(jf.perfectNum, 0);
    const JLBaseInfo& jl = info.JLInfo;
    EXPECT_EQ(jl.JL_times, 3);
    // The layer starts at 1 before the server has sent anything, unlike perfectNum, which starts
    // at 0.
    EXPECT_EQ(jl.layerNum, 1);
    EXPECT_EQ(std::vector<int>({jl.redNum, jl.orangeNum, jl.yellowNum}), std::vector<int>({90, 50, 20}));
    EXPECT_EQ(info.shenQiID, 0);
    // Zero and negative ids both count as owning no artifact.
    for (int id : {0, -3}) {
        info.shenQiID = id;
        EXPECT_FALSE(d->IsHasShenQi()) << id;
    }

    // The pointer and references taken above belong to the object disposed here, so the last check
    // goes through Data() again.
    PadDataManager::DisposAll();
    EXPECT_FALSE(Data().IsHasShenQi()) << "a new role starts without the old artifact";
}

TEST_F(Artifact, TheOwnRuleOfTheRedDot) {
    // The rows spell out one rule: an artifact is owned, a strengthening attempt is left, and
    // unsealing is either complete at 100 or has an attempt left. If one of the three fails, the
    // dot is off.
    const struct {
        int id, perfect, jcLeft, jlLeft;
        bool red;
    } cases[] = {
        {0, 0, 3, 3, false},    // no artifact, attempts left
        {1, 0, 1, 1, true},     // both attempts left
        {1, 0, 0, 1, false},    // unsealing neither complete nor possible
        {1, 100, 0, 1, true},   // complete: strengthening alone decides
        {1, 100, 0, 0, false},  //
        {1, 99, 0, 5, false},   // 99 is not complete
        {1, 50, 2, 0, false},   // no strengthening left
    };
    for (const auto& c : cases) {
        // The rows share one state object. A row writes all four inputs of the rule, so nothing
        // carries over from the row before.
        ShenQiInfo& info = Data().GetShenQiData();
        info.shenQiID = c.id;
        info.JFInfo.perfectNum = c.perfect;
        info.JFInfo.JC_residue = c.jcLeft;
        info.JLInfo.JL_residue = c.jlLeft;
        EXPECT_EQ(Data().CheckSingleRed(), c.red) << c.id << " " << c.perfect << " " << c.jcLeft << " " << c.jlLeft;
    }
}

TEST_F(Artifact, TheCommandIsQueuedOnceAndItsCheckIsOffAtLevel14) {
    CheckRedManager manager;
    manager.PushCheckCommand(AppType::Shenqi);
    manager.PushCheckCommand(AppType::Shenqi);
    ASSERT_EQ(manager.Count(), 1u) << "a waiting artifact command takes no second";
    ASSERT_NE(manager.Head(), nullptr);
    EXPECT_EQ(manager.Head()->appType, AppType::Shenqi);
    // This command comes straight from the factory, so testing its condition leaves the one
    // waiting in the queue alone.
    auto cmd = CheckCommandFactory::CreateCommand(AppType::Shenqi);
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->CheckCondition(AppType::Shenqi));
    EXPECT_FALSE(cmd->CheckCondition(AppType::Compose));

    Screen screen;
    static constexpr uint16_t kSetRedPoint[] = {39205};
    // The screen has to be registered before the command runs, since the message is delivered
    // while ExcuteCommand is running.
    CorvEventFrame::UIBase::RegistSelf(&screen, kSetRedPoint);
    manager.ExcuteCommand();
    // Unregistering comes before the assertions: a failed ASSERT returns at once, and the registry
    // would keep a pointer to a screen that no longer exists.
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kSetRedPoint);
    EXPECT_EQ(manager.Count(), 0u);
    ASSERT_EQ(screen.got.size(), 1u);
    EXPECT_EQ(screen.got[0].first, AppType::Shenqi);

    ShenQiInfo& info = Data().GetShenQiData();
    // With an artifact and one attempt of both kinds the artifact's own rule is met, so the level
    // alone decides the two checks that follow.
    info.shenQiID = 2;
    info.JFInfo.JC_residue = 1;
    info.JLInfo.JL_residue = 1;
    PadHost::Player.level = 14;
    EXPECT_FALSE(screen.got[0].second()) << "level 14 never shows the artifact dot";
    PadHost::Player.level = 15;
    EXPECT_TRUE(screen.got[0].second());
    // The check was handed over before this change, so a false result shows that it looks at the
    // state when called and not when it was queued.
    info.shenQiID = 0;
    EXPECT_FALSE(screen.got[0].second()) << "the check reads the registered object live";
}

}  // namespace

namespace {

// Records the artifact's UI messages in order, with the parameter of 40244.
struct Posted : CorvEventFrame::KrellBase {
    static constexpr uint16_t kIds[] = {40244, 40245, 40246, 39134, 39138, 39616};
    // Recording begins at construction, so a test declares this object just before the replies it
    // wants to watch; messages posted earlier are not in the list.
    Posted() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    // The registry holds a raw pointer to this object, so the same ids are given back before it
    // goes out of scope.
    ~Posted() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        ids.push_back(msg.msgId);
        // The parameter is read for 40244 alone, because the cast would throw on a message that
        // does not carry one int32_t.
        if (msg.msgId == 40244) gained = dynamic_cast<MsgOneParam<int32_t>&>(msg).Data();
    }
    std::vector<uint16_t> ids;
    // Stays at -1 when no 40244 arrived, which keeps that case apart from a gain of 0.
    int32_t gained = -1;
};

// Feeds serialized server replies to the registered handlers and checks the state, the posted
// messages and the login gift that result. The constants differ from the base fixture in 1807, and
// fighter property rates are added for the fight value.
class ArtifactReplies : public Artifact {
protected:
    void SetUp() override {
        Artifact::SetUp();
        // Replaces the table of the base SetUp. Key 1807 is now 1500, an escape of 1.5 per point,
        // so that 3 points give 4.5 and the fight value has a fraction to cut off.
        config_tables_test::Store<T_base_common_constant>(
            "CommonConstantContainer",
            "KEY,VALUE,DESC\n1803,5,\n1804,3,\n1805,1500,\n1806,250,\n1807,1500,\n1808,100,\n1809,60,\n1810,30,\n"
            "1811,90,\n1812,50,\n1813,20,\n");
        config_tables_test::Store<T_base_fighter_property>("FighterPropertyContainer",
                                                           "TYPE,NAME,BATTLE_RATE\n1,hp,2\n3,atk,3\n4,def,1\n8,esc,10\n");
        reward_.COMMON_REWARD_ID = 901;
        // The data object gets the address of a fixture member, so reward_ has to outlive it; the
        // base TearDown disposes the object before the members are destroyed.
        Data().ShenQi = &reward_;
    }
    void TearDown() override {
        // These hooks are static and the tests' lambdas capture locals by reference. Left in
        // place, they would refer to variables of a finished test.
        Pad_ShenQiData::MainPlayerReady = nullptr;
        Pad_ShenQiData::RefreshMainPlayerLook = nullptr;
        Pad_ShenQiData::PutOnRemotePlayer = nullptr;
        Artifact::TearDown();
    }
    static Com::Message::S_DO_ARTIFACT Do(int32_t type, std::vector<int32_t> gains = {}) {
        Com::Message::S_DO_ARTIFACT m;
        m.set_type(type);
        for (size_t i = 0; i < gains.size(); ++i) {
            auto* e = m.add_strengthenmap();
            // Keys count from 1, as the choice does: gains of {100, 200, 300} are sent as 1 to
            // 100, 2 to 200 and 3 to 300.
            e->set_key(int32_t(i + 1));
            e->set_value(gains[i]);
        }
        return m;
    }
    static void Reply(int32_t id, const google::protobuf::Message& m) {
        // The span below only views this string, so it is a named local that lives until the
        // action has run.
        const std::string bytes = m.SerializeAsString();
        auto h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), id);
        // A failed ASSERT leaves Reply but not the calling test, which goes on to its own checks.
        ASSERT_NE(h, nullptr) << id;
        h->action();
    }
    T_base_login_reward reward_;
};

TEST_F(ArtifactReplies, TheInitReplyRebuildsBothRecordsAndTheFightValue) {
    // The bought attempts are set before the reply because the reply recounts what is left from
    // them: daily attempts plus bought minus used, here 5 + 1 - 2 = 4 and 3 + 2 - 1 = 4.
    Data().BuyJFCnt = 1;
    Data().BuyJLCnt = 2;
    Com::Message::S_INIT_ARTIFACT m;
    m.set_artifactid(7);
    m.set_use(1);
    m.set_dailyunsealingcnt(2);
    m.set_dailystrengthencnt(1);
    m.set_perfectval(3);
    m.set_strengthennum(4);
    for (int v : {11, 12}) m.add_strengthenmap()->set_value(v);  // two gains: defence stays 0
    m.set_choice(2);
    m.set_random(5);
    Posted posted;
    Reply(6512, m);
    EXPECT_EQ(posted.ids, (std::vector<uint16_t>{39138})) << "owned: the login-gift preview advances";
    const ShenQiInfo& info = Data().GetShenQiData();
    EXPECT_TRUE(Data().IsHasShenQi());
    EXPECT_EQ(info.use, 1);
    const JFBaseInfo& jf = info.JFInfo;
    EXPECT_EQ(jf.JC_residue, 5 + 1 - 2);
    EXPECT_EQ(jf.JC_UseNum, 2);
    // The perfection value of 3 is multiplied by the constants: hp 3 x 1 = 3, attack 3 x 0 = 0 and
    // escape 3 x 1.5 = 4.5.
    EXPECT_EQ(jf.JC_hpNum, 3);
    EXPECT_EQ(jf.JC_attkNum, 0);
    EXPECT_FLOAT_EQ(jf.JC_escape, 4.5f);
    const JLBaseInfo& jl = info.JLInfo;
    EXPECT_EQ(std::vector<int>({jl.layerNum, jl.JL_UseNum, jl.JL_residue, jl.random, jl.choice}),
              std::vector<int>({4, 1, 3 + 2 - 1, 5, 2}));
    EXPECT_EQ(std::vector<int>({jl.JL_hpNum, jl.JL_attkNum, jl.JL_defense}), std::vector<int>({11, 12, 0}));
    // hp 3 x 2 + escape trunc(4.5) = 4 x 10, then hp 11 x 2 + attack 12 x 3.
    EXPECT_EQ(Data().GetFightValue(), 6 + 40 + 22 + 36);
    auto* gift = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->haveReceiveList, (std::vector<int32_t>{901}));
    // The server may send the same state again, so a second identical reply must not list the
    // reward twice.
    Reply(6512, m);
    EXPECT_EQ(gift->haveReceiveList.size(), 1u) << "taken once";
}

TEST_F(ArtifactReplies, UnsealPostsInOrderAndNoAttemptLeftAdvancesTheGift) {
    const struct {
        int used;
        std::vector<uint16_t> posted;
    } cases[] = {
        {2, {40244, 40245, 39138, 39134}},
        {5, {40244, 39138, 40245, 39138, 39134}},  // none left: once from the record, once for perfection
    };
    for (const auto& c : cases) {
        // The state lives on between the cases, so perfection goes back to 40 and both cases gain
        // 100 - 40 = 60.
        Data().GetJFBaseInfo().perfectNum = 40;
        auto m = Do(1);
        m.set_perfectval(100);
        m.set_dailyunsealingcnt(c.used);
        // A new recorder per case starts with an empty list, so the messages of the first case do
        // not count in the second.
        Posted posted;
        Reply(6516, m);
        EXPECT_EQ(posted.ids, c.posted) << c.used;
        EXPECT_EQ(posted.gained, 60);
        EXPECT_EQ(Data().GetJFBaseInfo().perfectNum, 100);
        EXPECT_EQ(Data().GetJFBaseInfo().JC_residue, 5 - c.used);
    }
}

TEST_F(ArtifactReplies, StrengthenTakesOnlyTheChosenGainAndOtherActions) {
    // This reference is read again after several replies, which works because the handlers update
    // the record in place instead of replacing it.
    JLBaseInfo& jl = Data().GetJLBaseInfo();
    jl.JL_hpNum = 11, jl.JL_attkNum = 12, jl.JL_defense = 13;
    Posted posted;
    auto m = Do(2, {100, 200, 300});
    m.set_choice(2);
    m.set_strengthennum(3);
    m.set_dailystrengthencnt(2);
    m.set_random(0);
    Reply(6516, m);
    EXPECT_EQ(std::vector<int>({jl.JL_hpNum, jl.JL_attkNum, jl.JL_defense}), std::vector<int>({11, 200, 13}));
    EXPECT_EQ(std::vector<int>({jl.layerNum, jl.JL_residue, jl.choice}), std::vector<int>({3, 1, 2}));
    // A reply without its choice's gain keeps that gain.
    engine::LogCapture log;
    // Gains exist for keys 1 and 2 only, so choice 3 finds nothing and the defence of 13 has to
    // survive.
    m = Do(2, {7, 8});
    m.set_choice(3);
    Reply(6516, m);
    EXPECT_EQ(jl.JL_defense, 13);
    EXPECT_TRUE(log.Contains("without the gain of choice 3"));
    // Storing a roll; an unknown action still tells the main screen.
    m = Do(4);
    m.set_random(9);
    Reply(6516, m);
    EXPECT_EQ(jl.random, 9);
    Reply(6516, Do(7));
    // Three replies of known types post 40246 and then 39134; the unknown type 7 adds a lone
    // 39134.
    EXPECT_EQ(posted.ids, (std::vector<uint16_t>{40246, 39134, 40246, 39134, 40246, 39134, 39134}));
}

TEST_F(ArtifactReplies, ReceivingRefreshesTheLookAndTakesTheGift) {
    int refreshed = 0;
    Pad_ShenQiData::RefreshMainPlayerLook = [&] { ++refreshed; };
    auto m = Do(3, {1, 2, 3});
    m.set_artifactid(4);
    m.set_use(1);
    Posted posted;
    Reply(6516, m);
    EXPECT_TRUE(Data().IsHasShenQi());
    EXPECT_EQ(Data().GetShenQiData().use, 1);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(PadDataManager::Get<Pad_LoginGiftData>("_logingiftData")->haveReceiveList, (std::vector<int32_t>{901}));
    EXPECT_EQ(posted.ids, (std::vector<uint16_t>{40246, 39134})) << "no login-gift panel: no summary refresh";
}

TEST_F(ArtifactReplies, PurchasesAndShowingTheArtifact) {
    JFBaseInfo& jf = Data().GetJFBaseInfo();
    JLBaseInfo& jl = Data().GetJLBaseInfo();
    // Four of five attempts are used and none bought, so one is left. The purchase below has to
    // leave this number alone until CheckVip runs.
    jf.JC_UseNum = 4, jf.JC_residue = 1;
    jl.JL_UseNum = 2;
    Posted posted;
    Com::Message::S_BUY_ARTIFACT_NUM buy;
    buy.set_type(1);
    buy.set_buyartifactnum(3);
    Reply(6518, buy);
    EXPECT_EQ(Data().BuyJFCnt, 3);
    EXPECT_EQ(jf.JC_residue, 1) << "recounted only by CheckVip";
    jf.CheckVip();
    EXPECT_EQ(jf.JC_residue, 5 + 3 - 4);
    buy.set_type(2);
    buy.set_buyartifactnum(2);
    Reply(6518, buy);
    // Type 2 recounts its attempts straight away, without a call to CheckVip as type 1 needs.
    EXPECT_EQ(jl.JL_residue, 3 + 2 - 2);
    // An unknown type posts nothing, which is why the list below ends after the two messages of
    // types 1 and 2.
    buy.set_type(9);
    Reply(6518, buy);
    EXPECT_EQ(posted.ids, (std::vector<uint16_t>{40245, 40246}));

    std::vector<std::pair<std::string, int32_t>> remote;
    int refreshed = 0;
    Pad_ShenQiData::MainPlayerReady = [](const std::string& id) { return id == "me"; };
    Pad_ShenQiData::RefreshMainPlayerLook = [&] { ++refreshed; };
    Pad_ShenQiData::PutOnRemotePlayer = [&](const std::string& id, int32_t artifact) {
        remote.emplace_back(id, artifact);
        return id == "other";
    };
    Com::Message::S_PUT_ARTIFACT put;
    put.set_fighterid("me");
    put.set_use(1);
    put.set_artifactid(4);
    Reply(6514, put);
    EXPECT_EQ(Data().GetShenQiData().use, 1);
    EXPECT_EQ(refreshed, 1);
    // The same message is sent again with the artifact id still at 4, which is the id the remote
    // hook is expected to receive.
    put.set_fighterid("other");
    put.set_use(0);
    Reply(6514, put);
    EXPECT_EQ(Data().GetShenQiData().use, 1) << "another player's reply leaves ours";
    EXPECT_EQ(remote, (std::vector<std::pair<std::string, int32_t>>{{"other", 4}}));
}

TEST_F(ArtifactReplies, TheGrowthGuideSourceFollowsTheStage) {
    auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
    ASSERT_NE(role, nullptr);
    ShenQiInfo& info = Data().GetShenQiData();
    // Finds the guide source with sort index 6. The list is read through lock(), so entries whose
    // object is gone come back null and are passed over; without a match the result is null.
    const auto source = [&]() -> std::shared_ptr<StrongBase> {
        for (const auto& w : role->StrongRed.RedList)
            if (auto s = std::dynamic_pointer_cast<StrongBase>(w.lock()); s && s->GetSortIndex() == 6) return s;
        return nullptr;
    };
    info.shenQiID = 2;
    info.JFInfo.perfectNum = 40;
    info.JFInfo.JC_residue = 2;
    info.JLInfo.JL_residue = 0;
    // CheckSingleRed also writes the two guide flags, so it has to run before they are read. Here
    // the dot is off for want of a strengthening attempt, yet the unsealing flag is on.
    EXPECT_FALSE(Data().CheckSingleRed());
    ASSERT_NE(source(), nullptr);
    EXPECT_TRUE(source()->Get(StrongEnum::JF_SHENGQI));
    EXPECT_FALSE(source()->Get(StrongEnum::STRENGTH_SHENQI));
    // At 100 the stage changes from unsealing to strengthening, although two unsealing attempts
    // are still left.
    info.JFInfo.perfectNum = 100;
    info.JLInfo.JL_residue = 1;
    EXPECT_TRUE(Data().CheckSingleRed());
    EXPECT_FALSE(source()->Get(StrongEnum::JF_SHENGQI)) << "cleared first";
    EXPECT_TRUE(source()->Get(StrongEnum::STRENGTH_SHENQI));
    EXPECT_EQ(role->StrongRed.Count(), 1u) << "listed once";
}

TEST_F(ArtifactReplies, AMissingConstantReadsZeroAndIsReportedOnce) {
    config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n1803,5,\n");
    engine::LogCapture log;
    // Two records of one type and a third of the other type read the same short table, to show
    // that the report is shared between them and not made once per record.
    JFBaseInfo a, b;
    EXPECT_EQ(a.JC_times, 5);
    EXPECT_EQ(a.hp, 0);
    JLBaseInfo c;
    EXPECT_TRUE(log.Contains("common constants 1804, 1805, 1806, 1807, 1808, 1809, 1810, 1811, 1812, 1813 are missing"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "one error for every missing key and record";
}

}  // namespace
