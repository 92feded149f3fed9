// The role's day handlers: the daily data through the system manager's refresh (the day
// change tells the prestige panels), the daily reset, the warehouse flag, the VIP purchase,
// the beds and the rename.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RoleDailyFixture.h"
#include "core/system/SystemManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/role/Pad_PrestigeData.h"
#include "features/role/RoleDailyHandlers.h"
#include "features/role/RoleLinks.h"
#include "core/system/SystemLinks.h"
#include "hotfix/FillSlot.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/vip.pb.h"

using namespace Com::Message;
using roledaily::UiMsg;

namespace {

// Feeds serialized messages to the registered handlers and checks the role, the prestige data, the
// UI messages and any requests sent in answer. Apply looks the handler up by message id and runs
// it, so the registration and the parsing are covered too. The daily data and the rename also pass
// through the system manager, and those tests must call WithSystemManager first. The prestige data
// and the links are shared by the whole process, so the fixture resets them around each test.
class DailyHandlers : public roledaily::RoleDaily {
protected:
    // The prestige data is a single shared object, so it is replaced with a fresh one here and
    // again in TearDown.
    void SetUp() override {
        RoleDaily::SetUp();
        Pad_PrestigeData::Instance() = Pad_PrestigeData();
    }
    // The system manager is destroyed first, if the test made one, and then the links that lead to
    // it are cleared so that a later test cannot call into it.
    void TearDown() override {
        if (go) engine::DestroyImmediate(go);
        Pad_PrestigeData::Instance() = Pad_PrestigeData();
        RoleLinks::links().refreshDailyData = nullptr;
        RoleLinks::links().sendPlayerInfoPoint = nullptr;
        RoleDaily::TearDown();
    }
    // The system manager whose daily refresh the daily messages go through.
    void WithSystemManager() {
        go = engine::GameObject::Create("SystemRoot");
        go->AddComponent<NetSocket::NetworkManager>();
        go->AddComponent<PlatformSdkManager>();
        go->AddComponent<SystemManager>();
        // If the components did not bring up the login session, the helper returns here and the
        // links stay uninstalled.
        ASSERT_NE(LoginSession::instance, nullptr);
        // The role reaches the system manager through its links, as start-up sets them.
        InstallSystemLinks();
    }
    engine::testing::RuntimeFixture rt;
    // Null unless WithSystemManager ran, which is why TearDown checks it.
    engine::Ref<engine::GameObject> go;
};

// Both messages carry the same record and must store it alike. Only 13105 also posts 39741 and
// then 39740.
TEST_F(DailyHandlers, DailyDataGoesThroughTheRefreshAndOnlyTheDayChangeTellsThePrestigePanels) {
    WithSystemManager();
    constexpr int32_t kRewardTaken = Pad_PrestigeData::kDailyRewardBit;
    struct Case {
        const char* what;
        int32_t id;
        bool zeroclock;
    };
    for (const Case c : {Case{"the daily sync", 4011, false}, Case{"the day change's answer", 13105, true}}) {
        SCOPED_TRACE(c.what);
        ClearSeen();
        // The role is shared by both cases, so the fields are zeroed to keep the first case's
        // values from satisfying the second.
        role.dailyExpTask = role.weekRunTask = role.dailyCampWarTask = 0;
        Pad_PrestigeData::Instance().PrestigeDailyReceive = false;
        PlayerDailyDataMsg d;
        d.set_dailyexptask(3);
        d.set_weektaskcount(4);
        d.set_campactivitytask(10);
        // The reward state arrives as one bit of the flag word and must turn up as the bool
        // PrestigeDailyReceive.
        d.set_flag(kRewardTaken);
        if (c.id == 4011) {
            S_SYN_PLAYER_DAILY_DATA m;
            *m.mutable_dailydatamsg() = d;
            Apply(c.id, m);
        } else {
            S_REQ_DAILY_DATA m;
            *m.mutable_dailydatamsg() = d;
            Apply(c.id, m);
        }
        EXPECT_EQ(role.dailyExpTask, 3);
        EXPECT_EQ(role.weekRunTask, 4);
        EXPECT_EQ(role.dailyCampWarTask, 10);
        EXPECT_TRUE(Pad_PrestigeData::Instance().PrestigeDailyReceive);
        const std::vector<UiMsg> told = {{39741, {}}, {39740, {}}};
        EXPECT_EQ(ui.got, c.zeroclock ? told : std::vector<UiMsg>{});
    }
    // Without its record nothing is stored.
    role.weekRunTask = 4;
    engine::LogCapture log;
    // The message is valid but its daily record is not set. The handler logs that and leaves the
    // role alone, where reading a default record would have zeroed the counts.
    Apply(13105, S_REQ_DAILY_DATA());
    EXPECT_TRUE(log.Contains("without its record"));
    EXPECT_EQ(role.weekRunTask, 4);
}

// Every field starts with a nonzero value, so one that was missed or wrongly cleared shows up.
// weekRunDayTask is reset with the day counts, while weekRunTask and the three ingot amounts stay.
TEST_F(DailyHandlers, DailyResetZeroesTheDayCountsOnly) {
    role.dailyRunTask = 1, role.dailyExpTask = 2, role.weekRunDayTask = 3, role.dailyLiLianTask = 4;
    role.dailyCampWarTask = 5, role.dailyWabaoTask = 6, role.DigongKillCount = 7, role.yabiaoNum = 8;
    role.MarryCopyBuyCnt = 9;
    role.PetExpeditionCnt = {{1, 2}, {3, 1}, {5, 4}};
    role.weekRunTask = 11, role.yb = 500, role.bndyb = 60, role.redyb = 7;
    // The message carries no values. Its arrival alone triggers the reset.
    Apply(4012, S_SYN_PLAYER_DAILY_DATA_RESET());
    for (int32_t v : {role.dailyRunTask, role.dailyExpTask, role.weekRunDayTask, role.dailyLiLianTask,
                      role.dailyCampWarTask, role.dailyWabaoTask, role.DigongKillCount, role.yabiaoNum,
                      role.MarryCopyBuyCnt})
        EXPECT_EQ(v, 0);
    EXPECT_TRUE(role.PetExpeditionCnt.empty());
    EXPECT_EQ(role.weekRunTask, 11);
    EXPECT_EQ(role.yb, 500);
    EXPECT_EQ(role.bndyb, 60);
    EXPECT_EQ(role.redyb, 7);
    EXPECT_TRUE(ui.got.empty());
}

// 5 is binary 101 and 4 is 100, so only the lowest bit decides. The last case sets just bit 31,
// which must not open the warehouse.
TEST_F(DailyHandlers, WarehouseFlagIsBitZero) {
    struct Case {
        int32_t flag;
        bool open;
    };
    for (const Case c : {Case{5, true}, Case{4, false}, Case{1, true}, Case{int32_t(0x80000000u), false}}) {
        S_STORAGE_OPEN m;
        m.set_flag(c.flag);
        // Starts from the opposite value, so the check fails if the handler does not write the
        // flag.
        role.prepo = !c.open;
        Apply(6108, m);
        EXPECT_EQ(role.prepo, c.open) << c.flag;
    }
    // Bit 31 and positions outside the word give false.
    role.GetValueByPosition(-1, 32);
    EXPECT_FALSE(role.prepo);
    // Positions count from 1, so position n reads bit n - 1 and 0 is outside the word. -1 has all
    // its bits set, so a false here comes from the position and not from the value.
    role.GetValueByPosition(-1, 0);
    EXPECT_FALSE(role.prepo);
    // Position 31 is bit 30, the highest one that can give true.
    role.GetValueByPosition(-1, 31);
    EXPECT_TRUE(role.prepo);
}

// vipFlag 0 means the first gift is unclaimed, and then each purchase message sends a request. The
// purchase does not change the flag itself, so two messages give two requests.
TEST_F(DailyHandlers, VipPurchaseAsksForTheFirstGiftWhileItIsUnclaimed) {
    std::vector<std::pair<uint32_t, bool>> names;
    RoleLinks::links().setMainVipName = [&](uint32_t end, bool remove) { names.emplace_back(end, remove); };
    struct Case {
        int32_t vipFlag;
        int32_t vipLevel;
        int sent;  // first-gift requests
    };
    // The end time's low 32 bits reach the name display.
    const int64_t end = (int64_t(1) << 32) + 1767225600;
    for (const Case c : {Case{0, 0, 1}, Case{1, 3, 0}}) {
        SCOPED_TRACE(c.vipFlag);
        ClearSeen();
        names.clear();
        role.vipFlag = c.vipFlag;
        role.viplvl = c.vipLevel;
        S_VIP_BUY m;
        m.set_vipendtime(end);
        for (int i = 0; i < 2; ++i) Apply(8802, m);
        // The role keeps the full 64-bit end time, 2^32 + 1767225600, while the name display
        // receives only 1767225600.
        EXPECT_EQ(role.vipEndTime, end);
        EXPECT_EQ(ui.got, (std::vector<UiMsg>{{39171, {}}, {39171, {}}}));
        // The second value tells the display to remove the VIP name, which is expected when the
        // role is at VIP level 0.
        const std::pair<uint32_t, bool> shown{1767225600u, c.vipLevel == 0};
        EXPECT_EQ(names, (std::vector<std::pair<uint32_t, bool>>{shown, shown}));
        EXPECT_EQ(names_, std::vector<std::string>(size_t(2 * c.sent), "C_VIP_RECEIVE_FIRST"));
    }
    // The flag is the role's own VIP rule, the one a script may replace.
    constexpr const char* kIsVip = "__RoleInfo__get_isVip_Boolean__Delegate";
    // With the replaced rule a role at level 0 counts as VIP, so the remove flag turns false. This
    // shows that the handler asks the rule and does not compare the level itself.
    ASSERT_TRUE(hotfix::FillSlot<bool(void*)>(kIsVip, [](void*) { return true; }));
    names.clear();
    role.viplvl = 0;
    S_VIP_BUY m;
    m.set_vipendtime(end);
    Apply(8802, m);
    // The slot is shared by the whole process, so the replacement is taken out before any later
    // code asks for the VIP state.
    hotfix::ClearSlot(kIsVip);
    EXPECT_EQ(names, (std::vector<std::pair<uint32_t, bool>>{{1767225600u, false}}));
    RoleLinks::links().setMainVipName = nullptr;
}

// Group 1 starts locked on bed 3 and group 2 starts unlocked, so a change of either lock is
// visible. Raising to bed 5 and then to bed 4 shows that the list takes both entries while the
// shown bed stays at 5.
TEST_F(DailyHandlers, BedRaisedAndChosen) {
    Pad_PrestigeData& prestige = Pad_PrestigeData::Instance();
    PrestigeBedGooup shown;
    shown.BedGroupId = 1;
    shown.CurBedId = 3;
    shown.IsLock = true;
    prestige.ShowBedData.Set(1, shown);
    shown.BedGroupId = 2;
    shown.IsLock = false;
    prestige.ShowBedData.Set(2, shown);
    for (int32_t bed : {4, 5}) prestige.AllBedData.Set(bed, PrestigeBedDetailData{.BedId = bed});
    S_BED_UPLEVEL up;
    // The message's subtype is the group stored in BedList, here 1. Its type, 2, appears only in
    // message 39739 next to the bed id.
    up.set_bedid(5);
    up.set_type(2);
    up.set_subtype(1);
    Apply(7204, up);
    up.set_bedid(4);
    Apply(7204, up);
    // A group already listed gets a second entry.
    EXPECT_EQ(role.BedList, (std::vector<IntIntPair>{{1, 5}, {1, 4}}));
    EXPECT_EQ(prestige.ShowBedData.At(1).CurBedId, 5) << "the shown bed only rises";
    EXPECT_TRUE(prestige.AllBedData.At(5).IsLearn && prestige.AllBedData.At(4).IsLearn);
    EXPECT_FALSE(prestige.ShowBedData.At(1).IsLock);
    EXPECT_EQ(ui.got, (std::vector<UiMsg>{{39742, {5}}, {39739, {2, 5}}, {39742, {4}}, {39739, {2, 4}}}));

    ClearSeen();
    S_BED_USED used;
    // Choosing a bed sets UseBedId and posts 39742 alone, without the 39739 that a raise adds.
    used.set_bedid(4);
    Apply(3575, used);
    EXPECT_EQ(role.UseBedId, 4);
    EXPECT_EQ(ui.got, (std::vector<UiMsg>{{39742, {4}}}));
    // A bed not learned locks its group.
    prestige.RefreshShowBedTog(2, 99);
    // Group 2 was unlocked at the start and bed 99 is not in AllBedData, so the lock can only come
    // from this refresh.
    EXPECT_TRUE(prestige.ShowBedData.At(2).IsLock);
}

// The new name is stored, 39154 and 40138 are posted, the main head is redrawn, and 40139 follows.
// The report goes through the link to the system manager, so that manager has to exist.
TEST_F(DailyHandlers, RenameShowsTheNameEverywhereAndReportsIt) {
    WithSystemManager();
    role.cid = 4321;
    role.name = "old";
    int heads = 0;
    // The size check runs inside the hook because the final list alone could not show where the
    // redraw falls between the messages.
    RoleLinks::links().redrawMainHeadDisplay = [&] {
        ++heads;
        EXPECT_EQ(ui.got.size(), 2u) << "after both name messages";
    };
    std::vector<std::pair<int32_t, uint32_t>> reports;
    constexpr const char* kReport = "__SystemManager__SendPlayerInfoPoint_Int32_UInt32_Int32_String_String_Void__Delegate";
    // The replacement catches the report at the system manager's script slot, so nothing has to be
    // sent. Its first argument is the instance, which the test ignores.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, int32_t, uint32_t, int32_t, const std::string&, const std::string&)>(
        kReport, [&](void*, int32_t type, uint32_t cid, int32_t guild, const std::string& gt, const std::string& c) {
            reports.emplace_back(type, cid);
            EXPECT_EQ(guild, 0);
            EXPECT_TRUE(gt.empty() && c.empty());
        })));
    S_MODIFY_PLAYER_NAME m;
    m.set_name("新名字");
    Apply(7429, m);
    // An empty function clears the slot, since the replacement writes into the local reports.
    hotfix::FillSlot(kReport, std::function<void(void*, int32_t, uint32_t, int32_t, const std::string&, const std::string&)>());
    RoleLinks::links().redrawMainHeadDisplay = nullptr;
    EXPECT_EQ(role.name, "新名字");
    EXPECT_EQ(ui.got, (std::vector<UiMsg>{{39154, {}}, {40138, {}}, {40139, {}}}));
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(reports, (std::vector<std::pair<int32_t, uint32_t>>{{5, 4321u}}));
}

// The message is parsed and handled, yet with no script installed it must leave the role, the UI
// and the outgoing requests untouched.
TEST_F(DailyHandlers, OtherPropertiesChangeNothingWithoutAScript) {
    S_SYN_OTHER_PROPERTY m;
    m.set_fighterid("1_7");
    auto* e = m.add_mapmsg();
    e->set_key(1);
    // 2^40 does not fit in 32 bits and differs from both values set below, so storing it in gold
    // or level would be noticed.
    e->set_intvalue(int64_t(1) << 40);
    role.gold = 12;
    role.level = 30;
    Apply(4003, m);
    EXPECT_EQ(role.gold, 12);
    EXPECT_EQ(role.level, 30);
    EXPECT_TRUE(ui.got.empty());
    EXPECT_TRUE(names_.empty());
}

}  // namespace
