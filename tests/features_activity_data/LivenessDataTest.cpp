// The liveness data on small tables: the one schedule test (weekday, open day, level, window to
// the second), the panel's lists, the calendar's weekday lists and order, the door time, the
// award records that are never stored; the VIP buy-count tip's allowances and next level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_vip.h"
#include "engine/Log.h"
#include "config/tables/T_base_vip_privilege.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/ToolShowVipBuyNum.h"
#include "common/GameTexts.h"
#include "engine/object/Behaviour.h"
#include "ui/NormalBuyInfo.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "features/role/RoleInfo.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace livenessdata {

using common::DateTime;
using config_tables_test::Store;

// Seconds east of UTC. LocalMs and the runtime clock's offset both use it, so a wall time written
// in a test is the one the schedule code reads; changing only one of them would shift every
// window.
constexpr int kLiveZone = 8 * 3600;

// UTC milliseconds of a local wall time (UTC+8). 2026-01-04 is a Sunday.
int64_t LocalMs(int y, int mo, int d, int h, int mi = 0, int s = 0) {
    // The civil time is taken as if it were UTC and then moved back by the offset: 28800 s * 1000
    // = 28,800,000 ms, so 10:00 local becomes 02:00 UTC.
    return DateTime::FromCivil(y, mo, d, h, mi, s)->WallMillis() - int64_t(kLiveZone) * 1000;
}

// The stored rows follow this column order. DATE is a list with commas of its own, so the rows
// quote it; its weekday numbers run from 1 for Sunday to 7 for Saturday.
const char* kHeader =
    "ACTIVITY_ID,PAGE,SHOW,CHALANDER_SHOW,LEVEL,LEVEL_MAX,START_HOUR,START_MIN,END_HOUR,END_MIN,DATE,OPEN_DAY,TIMES\n";

class Liveness : public config_tables_test::StoredTables {
protected:
    // The base goes first, then the runtime, since the clock that takes the time zone belongs to
    // it. The pad data is dropped before the role and the table are put in place, so Data() starts
    // from this test's values.
    void SetUp() override {
        StoredTables::SetUp();
        runtime_ = std::make_unique<engine::testing::RuntimeFixture>();
        runtime_->clock().SetTimeZoneOffsetSeconds(kLiveZone);
        PadDataManager::DisposAll();
        role.level = 60;
        // Below row 4's OPEN_DAY of 9, so that row stays closed until a test raises the day.
        role.OpenServiceDays = 5;
        PlayerManager::characterInfo = &role;
        Store<T_base_daily_activity>("DailyActivityContainer",
                                     std::string(kHeader) +
                                         // 1: Sundays and Saturdays 10:00-10:30; 2: 22:00-01:00 every day;
                                         // 3: a level range closed above -1; 4: open from server day 9;
                                         // 5: all day every day (no calendar row); 6: the same on six days;
                                         // 7: 20:00, for the door; 8: 09:00-09:30 Sundays.
                                         "1,1,1,1,1,80,10,0,10,30,\"1,7\",0,3\n"
                                         "2,2,1,1,1,80,22,0,1,0,\"1,2,3,4,5,6,7\",0,3\n"
                                         "3,3,1,1,1,-1,0,0,23,59,\"1,2,3,4,5,6,7\",0,3\n"
                                         "4,1,0,1,-1,80,0,0,23,59,\"1,2,3,4,5,6,7\",9,3\n"
                                         "5,1,1,1,1,80,0,0,23,59,\"1,2,3,4,5,6,7\",0,3\n"
                                         "6,2,1,1,1,80,0,0,23,59,\"1,2,3,4,5,6\",0,3\n"
                                         "7,1,1,1,1,80,20,0,21,0,\"1,2,3,4,5,6,7\",0,3\n"
                                         "8,1,1,1,1,80,9,0,9,30,\"1\",0,3\n");
    }
    // Undoes SetUp in reverse: the global pointer to the role is cleared while the role still
    // exists, and the runtime goes before the base takes its tables down.
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        runtime_.reset();
        StoredTables::TearDown();
    }
    // Looks the data up on each call instead of keeping a reference, which would not outlast
    // DisposAll.
    static Pad_ActiveData& Data() { return *PadDataManager::Get<Pad_ActiveData>("_activeData"); }
    // Takes UTC milliseconds, which is what LocalMs returns; a test calls it again for each new
    // moment.
    static void Now(int64_t ms) { TimerManager::Main().SetServerTime(ms); }

    // PlayerManager::characterInfo points at this member, so a test changes the level or the
    // server day by writing here.
    RoleInfo role;
    std::unique_ptr<engine::testing::RuntimeFixture> runtime_;
};

// ActiveIsOpen leaves the role's level out, while IsOpenNow with true adds it. Row 3 shows the
// difference: at noon it is open by schedule, but its LEVEL_MAX of -1 lies below the role's 60.
TEST_F(Liveness, OneScheduleTestOpensByWeekdayOpenDayLevelAndTheWindowToTheSecond) {
    const struct {
        int64_t now;
        int id;
        bool open, openWithLevel;
    } cases[] = {
        {LocalMs(2026, 1, 4, 10, 0, 0), 1, true, true},      // Sunday, "1,7"
        {LocalMs(2026, 1, 4, 10, 30, 0), 1, true, true},     // the end's second 00
        {LocalMs(2026, 1, 4, 10, 30, 1), 1, false, false},
        {LocalMs(2026, 1, 5, 10, 10, 0), 1, false, false},   // Monday
        {LocalMs(2026, 1, 4, 23, 0, 0), 2, false, false},    // 22:00-01:00 never opens
        {LocalMs(2026, 1, 5, 0, 30, 0), 2, false, false},
        {LocalMs(2026, 1, 4, 12, 0, 0), 3, true, false},     // LEVEL_MAX -1 blocks level 60
        {LocalMs(2026, 1, 4, 12, 0, 0), 4, false, false},    // server day 5 of 9
        {LocalMs(2026, 1, 4, 12, 0, 0), 99, false, false},   // no row
    };
    for (const auto& c : cases) {
        Now(c.now);
        EXPECT_EQ(Data().ActiveIsOpen(c.id), c.open) << c.id << " at " << c.now;
        // Id 99 has no row to dereference, so only the lookup by id is tried for it.
        if (c.id != 99)
            EXPECT_EQ(Data().IsOpenNow(*LoadConfigManager::DailyActivityContainer->dict.Get(c.id), true), c.openWithLevel)
                << c.id;
    }
    // The server day now equals OPEN_DAY, and the row opens: the bound is included.
    role.OpenServiceDays = 9;
    Now(LocalMs(2026, 1, 4, 12, 0, 0));
    EXPECT_TRUE(Data().ActiveIsOpen(4));
    EXPECT_TRUE(Data().IsOpenNow(*LoadConfigManager::DailyActivityContainer->dict.Get(4), true)) << "LEVEL -1 never blocks";
}

// 09:15 on a Sunday puts row 8 (09:00-09:30) and the all-day row 6 inside their windows, while
// rows 1, 2 and 7 have yet to start.
TEST_F(Liveness, ListsCalendarOrderDoorTimeAndUnstoredRecords) {
    Now(LocalMs(2026, 1, 4, 9, 15, 0));  // Sunday
    std::vector<int> ids;
    // The page list asks neither for a running window nor for the level: row 1 starts only at
    // 10:00 and row 3 is closed to level 60, yet both are listed.
    for (const auto* row : Data().GetActiveList(1)) ids.push_back(row->ACTIVITY_ID);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 5, 7, 8})) << "page 1 or 3, shown, today; 4 is not shown";

    Data().InitData();
    // The all-day, every-day rows 3, 4 and 5 are no calendar rows; the six-day one is.
    ASSERT_NE(Data().CalendarData.Find(1), nullptr);
    // Sunday keeps rows 1, 2, 6, 7 and 8.
    EXPECT_EQ(Data().CalendarData.Find(1)->size(), 5u);
    ASSERT_NE(Data().CalendarData.Find(7), nullptr);
    // Saturday keeps rows 1, 2 and 7: row 6 covers days 1 to 6 and row 8 only Sunday.
    EXPECT_EQ(Data().CalendarData.Find(7)->size(), 3u);
    // Today (09:15): running first (6, 8), then those not yet started.
    ids.clear();
    for (const auto* row : Data().GetSortCalendarData(1)) ids.push_back(row->ACTIVITY_ID);
    // Checked with ASSERT because the next line steps two entries past begin().
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 2), (std::vector<int>{6, 8}));
    // Another weekday keeps file order.
    ids.clear();
    // Monday is not today, so the all-day row 6 is not moved ahead of row 2.
    for (const auto* row : Data().GetSortCalendarData(2)) ids.push_back(row->ACTIVITY_ID);
    EXPECT_EQ(ids, (std::vector<int>{2, 6, 7}));
    // The calendar counts the whole end minute as running.
    Now(LocalMs(2026, 1, 4, 10, 30, 59));
    // The returned list is dropped. The sort runs again after each clock change and before the
    // status is read, so the status is taken at the new time.
    Data().GetSortCalendarData(1);
    // Status 0 is running and 2 is ended. The calendar is looser than the schedule test: at
    // 10:30:01 ActiveIsOpen already says no to this row, while here it still runs at 10:30:59.
    EXPECT_EQ(Data().GetActivityStatus(*LoadConfigManager::DailyActivityContainer->dict.Get(1)), 0);
    Now(LocalMs(2026, 1, 4, 10, 31, 0));
    Data().GetSortCalendarData(1);
    EXPECT_EQ(Data().GetActivityStatus(*LoadConfigManager::DailyActivityContainer->dict.Get(1)), 2);

    // The door of the 20:00 activity: two minutes after its start.
    Now(LocalMs(2026, 1, 4, 20, 1, 0));
    // The door shuts at 20:02:00, so 20:01 leaves 60 seconds. The result is not held at zero:
    // 20:03 gives -60.
    EXPECT_EQ(Data().CloseDoorTimeByActiveId(7), 60);
    Now(LocalMs(2026, 1, 4, 20, 3, 0));
    EXPECT_EQ(Data().CloseDoorTimeByActiveId(7), -60);
    EXPECT_EQ(Data().CloseDoorTimeByActiveId(99), 0);

    // A missing record reads {id, 0} and is not stored.
    const auto rec = Data().GetAwardStatus(5, true, false);
    EXPECT_EQ(rec.key(), 5);
    EXPECT_EQ(rec.value(), 0);
    // Reading through a map's operator[] would insert an entry, so the lookup has to leave the map
    // empty.
    EXPECT_TRUE(Data().dayBox->empty());
    // A claimable day box is the red dot, a claimed one not.
    Pad_ActiveData::ActiveMap boxes;
    boxes[1].set_key(1);
    boxes[1].set_value(1);
    Pad_ActiveData::ActiveMap none;
    Data().SetAwardData(&none, &none, &boxes, &none, 40, 100);
    EXPECT_TRUE(Data().CheckSingleRed());
    // The box is changed in the caller's own map, with no second SetAwardData, and the answer
    // changes. The data therefore reads the maps it was handed, and they must live as long as it
    // is asked.
    boxes[1].set_value(2);
    EXPECT_FALSE(Data().CheckSingleRed());
}

class VipTip : public Liveness {
protected:
    // The base fixture comes first because creating the game object needs its runtime, and the tip
    // reads the role it installs.
    void SetUp() override {
        Liveness::SetUp();
        Store<T_base_vip>("VipContainer", "VIP_LEVEL\n1\n2\n3\n4\n5\n");
        // Allowances: 0 at level 0, 2 at 1 and 2, then 2, 2, 5.
        Store<T_base_vip_privilege>("VipPrivilegeContainer",
                                    "VIP_LEVEL,ARENA_NUM\n0,0\n1,2\n2,2\n3,2\n4,5\n5,5\n");
        go = engine::GameObject::Create("toolShowVipBuyNum");
        tip = go->AddComponent<ToolShowVipBuyNum>().get();
    }
    void TearDown() override {
        // The object goes while the runtime still stands, since the base TearDown resets it.
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        Liveness::TearDown();
    }
    engine::Ref<engine::GameObject> go;
    // A plain pointer to the component on go; it is valid only until go is destroyed.
    ToolShowVipBuyNum* tip = nullptr;
};

// The search goes upward for a level with a larger allowance. From level 1 (2 buys) it passes 2
// and 3 and stops at 4 (5 buys). When no level allows more, the answer is the following level with
// CanUpBuyNum false, as from 4 to 5; above level 5 there is none, so 0.
TEST_F(VipTip, TheNextLevelIsTheFirstThatAllowsMoreAndTheTopLevelHasNone) {
    ShowVipBuyData arena;
    arena.Type = 0;
    arena.nowTimes = 1;
    const struct {
        int vip, next;
        bool more;
    } cases[] = {{1, 4, true}, {0, 1, true}, {4, 5, false}, {5, 0, false}};
    for (const auto& c : cases) {
        role.viplvl = c.vip;
        // Show comes before the question because it hands over the request, whose Type decides
        // where allowances are read: 0 uses ARENA_NUM, so the list argument can be empty.
        tip->Show(true, &arena, false);
        // Repeats the stored ARENA_NUM column: 0 for level 0, 2 for levels 1 to 3, 5 for levels 4
        // and 5.
        const int32_t now = c.vip == 0 ? 0 : (c.vip >= 4 ? 5 : 2);
        const ToolShowVipBuyNum::TempReturnVipData next = tip->GetNextCanBuyNumVipLevel(now, {});
        EXPECT_EQ(next.NextVipLevel, c.next) << c.vip;
        EXPECT_EQ(next.CanUpBuyNum, c.more) << c.vip;
    }
    // Instance entries: the list's entry of each level, 0 past its end.
    ShowVipBuyData entries;
    entries.Type = 1;
    tip->Show(true, &entries, false);
    // Set after Show, which ran at level 5 from the loop above. An answer of 4 is possible only if
    // the search reads the role's level at the time of the call.
    role.viplvl = 1;
    // Entry i belongs to level i + 1, so the 3 is level 4's and the first above the current 1.
    const ToolShowVipBuyNum::TempReturnVipData next = tip->GetNextCanBuyNumVipLevel(1, {1, 1, 1, 3});
    EXPECT_EQ(next.NextVipLevel, 4);
    EXPECT_TRUE(next.CanUpBuyNum);
    // Levels 2 to 5 lie past this list and read 0. None beats 1, so the result falls back to the
    // following level, 2, without a gain.
    const ToolShowVipBuyNum::TempReturnVipData past = tip->GetNextCanBuyNumVipLevel(1, {1});
    EXPECT_EQ(past.NextVipLevel, 2);
    EXPECT_FALSE(past.CanUpBuyNum);
}

TEST_F(VipTip, TheConfirmRunsOnceAndAnUnknownInstanceIsRefused) {
    role.viplvl = 1;
    int bought = 0;
    ShowVipBuyData arena;
    arena.Type = 0;
    arena.nowTimes = 1;
    arena.ConfirmAc = [&bought](int n) { bought += n; };
    // With the last argument false the confirm calls ConfirmAc directly with 1, so the sum would
    // be 2 if the second click ran it again.
    tip->Show(true, &arena, false);
    tip->OnClickSureBtn();
    tip->OnClickSureBtn();
    EXPECT_EQ(bought, 1) << "a callback runs at most once";
    ShowVipBuyData entries;
    entries.Type = 1;
    entries.instanceId = 777;
    tip->Show(true, &entries, false);
    // The id is kept from the request even though the instance is refused.
    EXPECT_EQ(tip->NowInstanceId, 777);
}

TEST_F(VipTip, TheShippedWindowShowsTheLevelsAndHidesTheNextPartAtTheTop) {
    // Without the variable the path is relative, so the test then has to run from the source root.
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> tips = t->Instantiate();
    tips->SetActive(true);
    engine::Ref<engine::Transform> node = tips->transformRef().Find("toolShowVipBuyNum");
    ASSERT_TRUE(node);
    ToolShowVipBuyNum* w = node->gameObject()->GetComponent<ToolShowVipBuyNum>().get();
    ASSERT_NE(w, nullptr);
    // The sizes are asserted because the sprites are indexed below; each level has two, one for
    // each digit.
    ASSERT_EQ(w->nowVipLevel.size(), 2u);
    ASSERT_EQ(w->nextVipLevel.size(), 2u);
    ASSERT_TRUE(w->Title && w->nowCanBuyNum && w->nextCanBuyNum && w->nowVipShow && w->nextVipShow && w->Arrow &&
                w->BuyVipBtn && w->ConfirmBtn && w->VipShowGrid && w->BtnGrid);
    ShowVipBuyData arena;
    arena.Type = 0;
    arena.nowTimes = 2;
    role.viplvl = 1;
    w->Show(true, &arena, false);
    EXPECT_TRUE(w->nextVipShow->activeSelf());
    EXPECT_EQ(w->nextVipLevel[0]->spriteName(), "V_4") << "levels 2 and 3 allow no more than 1";
    EXPECT_FALSE(w->ConfirmBtn->activeSelf()) << "2 of 2 used";
    // At the top level there is nothing to advertise, so both the next part and the button for
    // buying VIP go, while three unused buys keep the confirm.
    role.viplvl = 5;
    w->Show(true, &arena, false);
    EXPECT_FALSE(w->nextVipShow->activeSelf());
    EXPECT_FALSE(w->BuyVipBtn->activeSelf());
    EXPECT_TRUE(w->ConfirmBtn->activeSelf()) << "2 of 5 used";
    // The text is split by character, one sprite each; true picks the current level's pair. A
    // single digit leaves the second sprite unused, and it is hidden.
    w->SetVipLevel(true, "12");
    EXPECT_EQ(w->nowVipLevel[0]->spriteName(), "V_1");
    EXPECT_EQ(w->nowVipLevel[1]->spriteName(), "V_2");
    w->SetVipLevel(true, "3");
    EXPECT_FALSE(w->nowVipLevel[1]->gameObject()->activeSelf());
    engine::DestroyImmediate(engine::Ref<engine::Object>(tips));
}

// The quantity window of the tips layer: every showing with a copy of its request, and each hide.
class BuyWindowRecorder : public engine::Behaviour, public TipShowDataCalls {
public:
    // A hide returns before the data is looked at, so it may come with null. A showing must carry
    // a NormalBuyInfo, as the cast from void cannot check it.
    void Show(bool isShow, const void* data) override {
        if (!isShow) {
            ++hides;
            return;
        }
        ASSERT_NE(data, nullptr);
        shown.push_back(*static_cast<const NormalBuyInfo*>(data));
    }
    std::vector<NormalBuyInfo> shown;
    int hides = 0;
};

// The tip inside a tips layer whose quantity window records, with texts that name their keys and
// a link dispatcher that records the links it is asked for by id.
class VipBulk : public VipTip {
protected:
    void SetUp() override {
        VipTip::SetUp();
        // Each text comes back as its group and key with a placeholder, so an expectation shows
        // both which text was chosen and what was filled in, as in "buynow|0/1".
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k) + "|{0}"; });
        layer = engine::GameObject::Create("ToolTipsManager");
        tips = layer->AddComponent<UIToolTipManager>().get();
        window = layer->AddComponent<BuyWindowRecorder>().get();
        tips->ToolNormanBuyTip = engine::Ref<engine::Behaviour>(window);
        // The tip stays on its own object and is only referenced by the layer, so destroying the
        // layer leaves it for VipTip::TearDown.
        tips->toolShowVipBuyNum = engine::Ref<engine::Behaviour>(tip);
        UIToolTipManager::SetInstance(tips);
        // Links by text are refused and links by id are recorded as followed.
        PadHost::Linkfun.Set([](const std::string&, PadLinkHook::Action, PadConst::OpenUiType) { return false; },
                             [this](int id, PadLinkHook::Action, PadConst::OpenUiType t) {
                                 links.push_back({id, t});
                                 return true;
                             });
    }
    void TearDown() override {
        // The link hook captures this fixture and the instance points into the layer, so both are
        // cleared before the layer is destroyed.
        PadHost::Linkfun = nullptr;
        UIToolTipManager::SetInstance(nullptr);
        engine::DestroyImmediate(engine::Ref<engine::Object>(layer));
        common::GameTexts::SetLanguage(nullptr);
        VipTip::TearDown();
    }
    ShowVipBuyData Arena(int nowTimes) {
        ShowVipBuyData d;
        d.Type = 0;
        d.needMoney = 20;
        d.nowTimes = nowTimes;
        d.ConfirmAc = [this](int n) { bought.push_back(n); };
        d.CancelAc = [this] { ++cancels; };
        return d;
    }
    engine::Ref<engine::GameObject> layer;
    UIToolTipManager* tips = nullptr;
    BuyWindowRecorder* window = nullptr;
    // One entry for each ConfirmAc call, so a single purchase of 3 differs from three purchases of
    // 1.
    std::vector<int> bought;
    int cancels = 0;
    std::vector<std::pair<int, PadConst::OpenUiType>> links;
};

TEST_F(VipBulk, TheBulkConfirmAsksForTheLeftAllowanceAndBuysTheWindowsCountOnce) {
    role.viplvl = 4;  // ARENA_NUM 5
    const ShowVipBuyData arena = Arena(2);
    tip->Show(true, &arena, true);
    tip->OnClickSureBtn();
    EXPECT_TRUE(bought.empty()) << "nothing is bought before the quantity window confirms";
    ASSERT_EQ(window->shown.size(), 1u);
    // A reference into the recorder's vector: another showing could move the entries and leave it
    // dangling, so none may happen while it is used.
    const NormalBuyInfo& info = window->shown[0];
    EXPECT_EQ(info.CionType, 14);
    EXPECT_EQ(info.OtherCionType, 15);
    EXPECT_EQ(info.AddCnt, 10);
    EXPECT_EQ(info.UintPrice, 10);
    EXPECT_EQ(info.DefaultTip, "textmsg.text66|{0}");
    // 5 allowed less 2 used leaves 3; the bottom line gives the same 3 over the whole allowance.
    EXPECT_EQ(info.LimitBuyCnt, 3);
    EXPECT_EQ(info.BottomTip, "[198F4E](3/5)");
    ASSERT_TRUE(info.BuyAct);
    // Hides are compared with a starting count because earlier steps may already have hidden the
    // window.
    const int hidesBefore = window->hides;
    info.BuyAct(3);
    EXPECT_EQ(bought, std::vector<int>{3}) << "the window's count reaches the feature";
    EXPECT_GT(window->hides, hidesBefore) << "the tips layer is hidden";
    EXPECT_FALSE(go->activeSelf());
    info.BuyAct(2);
    EXPECT_EQ(bought, std::vector<int>{3}) << "a callback runs at most once";
    EXPECT_EQ(cancels, 0);
}

TEST_F(VipBulk, WithoutTheBulkOptionOneIsBoughtAndWithoutAPrivilegeRowNothingOpens) {
    struct Case {
        int vip;
        bool showlot;
        std::vector<int> bought;
        size_t windows;
    } cases[] = {
        {4, false, {1}, 0},  // the confirm buys one at once
        {9, true, {}, 0},    // no privilege row for level 9: nothing happens
        {1, true, {}, 1},    // level 1: 2 allowed, the window opens
    };
    for (const Case& c : cases) {
        // Both records are emptied for each case, so after the loop only the last case's window
        // remains. The checks below rely on level 1 being last: 2 allowed, 0 used.
        bought.clear();
        window->shown.clear();
        role.viplvl = c.vip;
        const ShowVipBuyData arena = Arena(0);
        tip->Show(true, &arena, c.showlot);
        tip->OnClickSureBtn();
        EXPECT_EQ(bought, c.bought) << "VIP " << c.vip;
        EXPECT_EQ(window->shown.size(), c.windows) << "VIP " << c.vip;
    }
    ASSERT_EQ(window->shown.size(), 1u);
    EXPECT_EQ(window->shown[0].LimitBuyCnt, 2);
    EXPECT_EQ(window->shown[0].BottomTip, "[198F4E](2/2)");
}

TEST_F(VipBulk, CancelRunsTheCancelOnceThenOpensTheVipLinkAndCloseOpensNothing) {
    role.viplvl = 1;
    ShowVipBuyData arena = Arena(1);
    tip->Show(true, &arena, true);
    tip->OnClickCancelBtn();
    EXPECT_EQ(cancels, 1);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].first, 314);
    EXPECT_EQ(links[0].second, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    EXPECT_FALSE(go->activeSelf());
    // The cancel button has already used up CancelAc, so closing now adds nothing. The next Show
    // brings the callback back, and that time Close runs it, raising the count to 2.
    tip->Close();
    EXPECT_EQ(cancels, 1) << "the cancel was cleared";
    tip->Show(true, &arena, true);
    tip->Close();
    EXPECT_EQ(cancels, 2);
    EXPECT_EQ(links.size(), 1u) << "closing follows no link";
    EXPECT_TRUE(bought.empty());
}

TEST_F(VipBulk, InstanceEntriesFollowTheirListAndAnUnknownInstanceIsRefusedWithItsLoggedError) {
    // The third entry is not a number and becomes 0, so the list reads 1, 1, 0, 4 for levels 1 to
    // 4.
    Store<T_base_instance>("InstanceContainer", "INSTANCE_ID,VIP_BUY_COUNT\n3001,\"1,1,x,4\"\n");
    const auto* w = tip;
    // A window with its lines, from a bare tip whose labels the test gives it.
    engine::Ref<engine::GameObject> lineGo = engine::GameObject::Create("nowCanBuyNum", go->transform());
    // The fixture's bare component has no labels or button of its own. These are children of go
    // and are destroyed with it.
    tip->nowCanBuyNum = lineGo->AddComponent<UILabel>();
    engine::Ref<engine::GameObject> nextGo = engine::GameObject::Create("nextCanBuyNum", go->transform());
    tip->nextCanBuyNum = nextGo->AddComponent<UILabel>();
    engine::Ref<engine::GameObject> confirm = engine::GameObject::Create("ConfirmBtn", go->transform());
    tip->ConfirmBtn = confirm;
    // The order of the cases matters: level 5 has no entry and no next level, so both lines still
    // hold what the level 0 case wrote. The confirm, hidden by that case, is expected back, so a
    // new showing restores it.
    struct Case {
        int vip, used;
        const char* line;      // the current line after the request
        bool confirmShown;
        const char* next;      // the next line, or "" when it keeps its text
    } cases[] = {
        {1, 0, "ToolShowVipBuyNum.buynow|0/1", true, "ToolShowVipBuyNum.buynext|4"},  // x reads 0: level 4 allows more
        {2, 1, "ToolShowVipBuyNum.buynow|1/1", false, "ToolShowVipBuyNum.buynext|4"},
        {0, 0, "ToolShowVipBuyNum.buynow|0", false, "ToolShowVipBuyNum.buynext|1"},
        // Level 5 lies past the list's end: the line keeps its text and the confirm stays.
        {5, 3, "ToolShowVipBuyNum.buynow|0", true, "ToolShowVipBuyNum.buynext|1"},
    };
    for (const Case& c : cases) {
        role.viplvl = c.vip;
        ShowVipBuyData entries = Arena(c.used);
        entries.Type = 1;
        entries.instanceId = 3001;
        tip->Show(true, &entries, false);
        EXPECT_EQ(w->nowCanBuyNum->text(), c.line) << "VIP " << c.vip;
        EXPECT_EQ(confirm->activeSelf(), c.confirmShown) << "VIP " << c.vip;
        EXPECT_EQ(w->nextCanBuyNum->text(), c.next) << "VIP " << c.vip;
        EXPECT_EQ(w->CacheInstanceVipBuyNum, (std::vector<int32_t>{1, 1, 0, 4}));
    }
    // An instance without a row: the logged error, the tips layer hidden, the list kept.
    role.viplvl = 2;
    ShowVipBuyData unknown = Arena(0);
    unknown.Type = 1;
    unknown.instanceId = 777;
    // Capturing has to start before Show, which logs the error during the call.
    engine::LogCapture cap;
    tip->Show(true, &unknown, false);
    bool logged = false;
    for (const auto& l : cap.Lines())
        if (l.level >= engine::LogLevel::Error && l.message == "ToolShowVipBuyNum 数据错误！vipLevel -> 2 NowInstanceId -> 777")
            logged = true;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(go->activeSelf()) << "the tips layer hides the window";
    // The list still belongs to instance 3001, from the last case above: a refused request does
    // not clear it.
    EXPECT_EQ(w->CacheInstanceVipBuyNum, (std::vector<int32_t>{1, 1, 0, 4}));
    EXPECT_EQ(w->nowCanBuyNum->text(), "ToolShowVipBuyNum.buynow|0") << "nothing else is drawn";
}

}  // namespace livenessdata
