// How the replies, the daily flag and the role's realm and beds move the prestige data: the realm
// reply's order, the daily flag, the fight value, the red rules and the requests' bytes.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PrestigeFixture.h"
#include "config/tables/T_base_bed_point.h"
#include "features/prestige/BedInfo.h"
#include "features/role/PlayerFunData.h"
#include "features/role/RoleLinks.h"
#include "features/stronger/StrongPrestige.h"
#include "features/welfare/WelfareHallHandlers.h"
#include "world/entity/controller/WorldObjectLinks.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/achievement.pb.h"
#include "protocol/proto/role.pb.h"
#include "ui/tips/TipServices.h"

using prestige_test::Prestige;
using prestige_test::UiMsg;

namespace {

// Feeds server replies through their registered handlers and checks what they change in the role,
// the prestige data and the posted UI messages. A test first stores small realm and bed tables and
// sets the role, then builds the data or lets a call build it, so the role's ids must be in place
// before the build. The prestige data is a singleton which the base fixture resets around each
// test. Later tests check the red rules, the bytes of the requests and the placing of offline
// sleepers.
class Progress : public Prestige {
protected:
    // The item count hook can hold a reference to a test's local variable, so it is dropped before
    // the base fixture is torn down.
    void TearDown() override {
        TipServices::Get().itemCount = nullptr;
        Prestige::TearDown();
    }
    void Reply(int32_t realm, int32_t exp) {
        Com::Message::S_WUXUN_UPLEVEL msg;
        msg.set_wuxunid(realm);
        msg.set_realmexp(exp);
        Apply(7202, msg);
    }
    // Collects the ids of all realms marked as current, so a mark left behind or set twice shows
    // up as a longer list.
    std::vector<int32_t> Current() {
        std::vector<int32_t> out;
        for (const auto& [id, e] : Data().AllPrestigData)
            if (e.IsCurSelect) out.push_back(id);
        return out;
    }
};

// Five realms of one sub-realm, each needing 10 points more.
std::string FiveRealms() {
    std::string csv =
        "REALM_ID,LEVEL,NAME,NEED_LEVEL,NEED_EXP,EXP_ADD,NEED_GOLD,NEED_WUXUN,PRO,TYPE,SUB_TYPE,ACHIEVEMENT_ID,"
        "PRIVILEGE_ID,DAILY_REWARD_ID,LINK\n";
    // Row 3 becomes 3,3,r3,1,1,0,1,30,"1,3",1,1,0,0,0,0: thirty points needed and attribute 1 at
    // value 3. The attribute pair is quoted because it contains a comma itself.
    for (int i = 1; i <= 5; ++i)
        csv += std::to_string(i) + "," + std::to_string(i) + ",r" + std::to_string(i) + ",1,1,0,1," +
               std::to_string(10 * i) + ",\"1," + std::to_string(i) + "\",1,1,0,0,0,0\n";
    return csv;
}

TEST_F(Progress, ARealmReplyNotAboveTheCurrentPostsNoEffect) {
    Realms(FiveRealms());
    role.wuxunId = 2;
    Data().InitPrestogeData();
    // The reply repeats realm 2, so only the experience changes. Message 39739, which a higher
    // realm posts first, must be absent.
    Reply(2, 33);
    EXPECT_EQ(role.wuxunId, 2);
    EXPECT_EQ(role.wuxunExp, 33);
    EXPECT_EQ(ui.got, (std::vector<UiMsg>{{39738, {}}, {39740, {}}}));
    EXPECT_EQ(Current(), (std::vector<int32_t>{2}));
}

TEST_F(Progress, ARealmReplyMarksTheReachedRealmAndUnmarksOnlyTheOneBelowIt) {
    Realms(FiveRealms());
    role.wuxunId = 3;
    Data().InitPrestogeData();
    ASSERT_EQ(Current(), (std::vector<int32_t>{3}));
    // The main player's plate redraws with the role's realm already written.
    std::vector<int32_t> plates;
    // Records the role's realm at the moment of the redraw. A redraw made before the role was
    // written would record 3 and not 5.
    RoleLinks::links().redrawMainHeadDisplay = [&] { plates.push_back(role.wuxunId); };
    Reply(5, 0);
    RoleLinks::links().redrawMainHeadDisplay = nullptr;
    EXPECT_EQ(plates, (std::vector<int32_t>{5}));
    EXPECT_EQ(ui.got, (std::vector<UiMsg>{{39739, {1, 5}}, {39738, {}}, {39740, {}}}));
    // Only the realm right below the reached one is unmarked: a skipped-from realm keeps its mark.
    EXPECT_EQ(Current(), (std::vector<int32_t>{3, 5}));
    EXPECT_TRUE(Data().AllPrestigData.At(5).IsActive);
    EXPECT_FALSE(Data().AllPrestigData.At(4).IsActive) << "only the reached entry is marked";
    EXPECT_FALSE(Data().AllPrestigData.At(4).IsCurSelect);
    EXPECT_TRUE(Data().ShowPrestigData.At(1).IsLearn);

    // A realm the tables lack still writes the role and changes no entry.
    ui.got.clear();
    // Realm 9 has no row, but it is above 5, so the role is still written and all three messages
    // go out while the marks stay at 3 and 5.
    Reply(9, 1);
    EXPECT_EQ(role.wuxunId, 9);
    EXPECT_EQ(Current(), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(ui.got.size(), 3u);

    // The usual single step hands the mark over from the realm below.
    role.wuxunId = 1;
    // Building again from the role clears the marks left by the skipped step, so the single step
    // starts with realm 1 alone marked.
    Data().InitPrestogeData();
    ASSERT_EQ(Current(), (std::vector<int32_t>{1}));
    Reply(2, 0);
    EXPECT_EQ(Current(), (std::vector<int32_t>{2}));
    EXPECT_TRUE(Data().AllPrestigData.At(1).IsActive && Data().AllPrestigData.At(2).IsActive);
}

TEST_F(Progress, TheDailyFlagIsBit17OfANonNegativeWord) {
    const struct {
        int32_t flag;
        // 131072 is 1 << 17 and 65536 is the bit below it. -1 and 0x80020000 both have bit 17 set,
        // but they are negative and so count as not taken.
        bool taken;
    } cases[] = {{131072, true}, {131072 | 1 | (1 << 20), true}, {0, false}, {65536, false}, {-1, false},
                 {int32_t(0x80020000u), false}};
    for (const auto& c : cases) {
        Data().UpdatePrestigeDailyReceive(c.flag, false);
        EXPECT_EQ(Data().PrestigeDailyReceive, c.taken) << c.flag;
    }
    EXPECT_TRUE(ui.got.empty()) << "without refresh nothing is posted";

    Com::Message::S_GET_SHENGWANG_DAILYREWARD reward;
    reward.set_flag(131072);
    // The reply takes the refreshing path: unlike the calls above it posts two messages, 39741
    // before 39740.
    Apply(7206, reward);
    EXPECT_TRUE(Data().PrestigeDailyReceive);
    EXPECT_EQ(ui.got, (std::vector<UiMsg>{{39741, {}}, {39740, {}}}));
}

TEST_F(Progress, FightValueBuildsBothTablesFirst) {
    Properties();
    Realms();
    Beds();
    role.wuxunId = 2;
    role.UseBedId = 302;
    ASSERT_TRUE(Data().AllPrestigData.empty() && Data().AllBedData.empty());
    // Realm 2 gives 150 of attribute 1 and 7 of attribute 4, weighing 2 and 10: 300 + 70 = 370.
    // Bed 302 adds 80 * 2 = 160, so the total is 530. Both tables were empty before the call, so
    // it has to build them itself.
    EXPECT_EQ(Data().GetFightValue(), (150 * 2 + 7 * 10) + 80 * 2);
    EXPECT_FALSE(Data().AllPrestigData.empty() || Data().AllBedData.empty());
    // An id of 0 stands for no bed or no realm and adds nothing, although the tables are built by
    // now.
    role.UseBedId = 0;
    role.wuxunId = 0;
    EXPECT_EQ(Data().GetFightValue(), 0);
}

TEST_F(Progress, TheNextRealmIsReachableWithItsPointsLevelAndAchievement) {
    Realms();
    struct Case {
        const char* what;
        int32_t realm, prestige;
        uint32_t level;
        std::vector<int32_t> track;  // empty: the achievement list lacks it
        bool reachable;
    };
    // The needs are read from the next realm's row, not the current one: from realm 1 the role
    // needs the 60 points and level 20 of realm 2. From realm 3 it needs 80 points, level 40 and
    // achievement 77, where a track of {3, 5} passes and {5, 3} does not.
    const Case cases[] = {
        {"enough points and level", 1, 60, 20, {}, true},
        {"points short", 1, 59, 20, {}, false},
        {"level short", 1, 60, 19, {}, false},
        {"achievement missing", 3, 80, 40, {}, false},
        {"a single-number track", 3, 80, 40, {5}, false},
        {"track not reached", 3, 80, 40, {5, 3}, false},
        {"track reached", 3, 80, 40, {3, 5}, true},
        {"the highest realm", 4, 999, 99, {}, false},
    };
    Com::Message::achievementMsg aim;
    // An empty track makes the lookup return null, so the same message object can also play an
    // achievement that the list lacks.
    Pad_PrestigeData::FindAchievement = [&aim](int32_t id) -> const Com::Message::achievementMsg* {
        return id == 77 && aim.trackinfo_size() > 0 ? &aim : nullptr;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        role.wuxunId = c.realm;
        role.prestige = c.prestige;
        role.level = c.level;
        aim.clear_trackinfo();
        for (int32_t t : c.track) aim.add_trackinfo(t);
        EXPECT_EQ(Data().CheckPrestige(), c.reachable);
    }
    // Unset, the achievement seam counts the requirement as not met.
    Pad_PrestigeData::FindAchievement = nullptr;
    aim.add_trackinfo(1);
    aim.add_trackinfo(1);
    // The last case left 999 points and level 99, far above the 80 and 40 asked by realm 4, so
    // only the achievement can refuse here.
    role.wuxunId = 3;
    EXPECT_FALSE(Data().CheckPrestige());
}

TEST_F(Progress, AtTheHighestRealmTheChestStillReddensTheRealmTab) {
    Realms();
    Beds();
    role.wuxunId = 4;
    Data().CheckAllRedPoint();
    // The first flag is the realm tab, the second the bed tab. There is no realm above 4 to reach,
    // so the red comes from the daily chest alone and goes out once bit 17 marks it as taken.
    EXPECT_EQ(Data().Reds, (std::vector<bool>{true, false}));
    Data().UpdatePrestigeDailyReceive(131072, false);
    Data().CheckAllRedPoint();
    EXPECT_EQ(Data().Reds, (std::vector<bool>{false, false}));
    role.wuxunId = 0;
    Data().UpdatePrestigeDailyReceive(0, false);
    EXPECT_FALSE(Data().CheckPrestigeBox()) << "no chest before the first realm";
}

TEST_F(Progress, OnlyALockedGroupShownAtItsLastBedCanReddenTheBedTab) {
    Realms();
    // Group 3 unowned (two beds: shown at its first), group 7 a single free bed.
    Beds(std::string(prestige_test::kBeds) + "701,1,d,1,0,,\"1,1\",1,7,,0,0,5001,0\n");
    Data().InitBedData();
    EXPECT_TRUE(Data().CheckBed());
    // Owning bed 701 takes group 7 out of the locked groups. The bed data has to be built again,
    // because ownership is read when it is built.
    role.BedList = {{7, 701}};
    Data().InitBedData();
    EXPECT_FALSE(Data().CheckBed()) << "group 3 never reddens while shown at its first bed";

    // One bed's own conditions: gold, the cost item held, the realm of its row.
    PrestigeBedDetailData bed{.BedId = 302, .NeedGold = 200, .CostItem = 1001, .CostNum = 4};
    int64_t held = 4;
    TipServices::Get().itemCount = [&held](int id) { return id == 1001 ? held : 0; };
    role.gold = 200;
    role.wuxunId = 2;
    EXPECT_TRUE(Data().CheckBed(bed));
    role.gold = 199;
    EXPECT_FALSE(Data().CheckBed(bed));
    role.gold = 200;
    held = 3;
    EXPECT_FALSE(Data().CheckBed(bed));
    held = 4;
    role.wuxunId = 1;
    EXPECT_FALSE(Data().CheckBed(bed)) << "bed 302 asks realm 2";
    EXPECT_TRUE(Data().CheckBed(PrestigeBedDetailData{.BedId = 701})) << "no cost item, no gold";
}

TEST_F(Progress, ARedRealmTabLeavesTheBedFlagUnwritten) {
    Realms();
    Beds(std::string(prestige_test::kBeds) + "701,1,d,1,0,,\"1,1\",1,7,,0,0,5001,0\n");
    role.wuxunId = 1;  // the chest is open
    // The open chest already answers for the realm tab, so the check ends there and the bed flag
    // is not stored, although free bed 701 would redden its tab.
    EXPECT_TRUE(Data().CheckSingleRed());
    ASSERT_TRUE(Data()._strong);
    EXPECT_EQ(Data()._strong->Count(), 1u);
    EXPECT_TRUE(Data()._strong->Get(StrongEnum::PRESTIGE));
    EXPECT_EQ(Pad_RoleInfoData::Instance().StrongRed.Count(), 1u);

    // The chest taken, the realm short: the bed tab answers and both flags are written.
    Data().UpdatePrestigeDailyReceive(131072, false);
    EXPECT_TRUE(Data().CheckSingleRed());
    EXPECT_EQ(Data()._strong->Count(), 2u);
    EXPECT_FALSE(Data()._strong->Get(StrongEnum::PRESTIGE));
    EXPECT_TRUE(Data()._strong->Get(StrongEnum::PRESTIGE_BED));
    EXPECT_EQ(Pad_RoleInfoData::Instance().StrongRed.Count(), 1u) << "listed once";
}

TEST_F(Progress, RealmProgressWithoutExperienceNeededIsZero) {
    EXPECT_FLOAT_EQ(Pad_PrestigeData::RealmExpProgress(50, 200), 0.25f);
    // A need of zero or less gives 0 and no division takes place, so a top realm that asks no
    // experience shows an empty bar.
    EXPECT_FLOAT_EQ(Pad_PrestigeData::RealmExpProgress(50, 0), 0.0f);
    EXPECT_FLOAT_EQ(Pad_PrestigeData::RealmExpProgress(0, -3), 0.0f);
}

class Requests : public Prestige {};

TEST_F(Requests, PrestigeRequestsBytes) {
    // Tag 0x10 is field 2, so the first argument, 0, leaves no bytes. Bed 301 needs a two-byte
    // varint: 0xAD carries 45 and 0x02 carries 2 * 128, together 301. The realm request has no
    // fields and is empty.
    const senders::SentCase cases[] = {
        {"bed level-up of group 2", [] { CServicesPlayer::SendBedUpLevel(0, 2); }, "C_BED_UPLEVEL", {0x10, 0x02}},
        {"bed 301 chosen", [] { CServicesPlayer::SendSelectBed(301); }, "C_BED_USED", {0x08, 0xAD, 0x02}},
        {"realm level-up", [] { CServicesPlayer::SendWuXunUpLevel(); }, "C_WUXUN_UPLEVEL", {}},
    };
    for (const auto& c : cases) Run(c);
}

}  // namespace

namespace {

class OfflineBeds : public Prestige {
protected:
    // The hooks set by the test refer to its locals, so they are cleared before another test can
    // send a reply through them.
    void TearDown() override {
        WelfareHallLinks::offlineBed = nullptr;
        PlayerFunData::Current = nullptr;
        PlayerFunData::PlaceBeds = nullptr;
        Prestige::TearDown();
    }
};

TEST_F(OfflineBeds, TheSleepersReplyPlacesThemFromTheLastBedPointBack) {
    config_tables_test::Store<T_base_bed_point>("BedPointContainer", "id,x,y\n0,1,1\n1,2,2\n2,3,3\n3,4,4\n");
    PlayerFunData fun;
    int placed = 0;
    PlayerFunData::Current = [&fun] { return &fun; };
    PlayerFunData::PlaceBeds = [&placed] { ++placed; };
    InstallWelfareReadsOfRole();
    Com::Message::S_OFFLINE_BED msg;
    // Sent as 30, 10, 20, out of order, so the ascending result shows that the handler sorts the
    // sleepers and does not keep the order of arrival.
    for (const auto& [id, time] : {std::pair{30, 30}, std::pair{10, 10}, std::pair{20, 20}}) {
        auto* s = msg.add_offlinebedmsg();
        s->set_playerid(id);
        s->set_offlineguajitime(time);
    }
    Apply(3569, msg);
    ASSERT_EQ(fun.BedInfos.size(), 3u);
    // The bed points have ids 0 to 3 and are handed out from the last one down: 3, 2, 1. With
    // three sleepers, point 0 stays free.
    const std::vector<std::pair<int32_t, int32_t>> want = {{10, 3}, {20, 2}, {30, 1}};
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(fun.BedInfos[i]->Bed.playerid(), want[i].first);
        EXPECT_EQ(fun.BedInfos[i]->PosId, want[i].second);
        EXPECT_EQ(fun.BedInfos[i]->Bed.bedid(), 200038) << "no bed: the default one";
    }
    // The beds are placed once for the whole reply, not once per sleeper.
    EXPECT_EQ(placed, 1);
    Apply(3569, Com::Message::S_OFFLINE_BED());
    EXPECT_TRUE(fun.BedInfos.empty()) << "an empty list clears the beds";
}

}  // namespace
