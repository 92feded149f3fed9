// A boss's seconds until revival: fixed daily refresh points for show types 1, 3 and 5 (a day-old
// death counts as back once the day's first point has come), the death time plus the revival
// delay for the others, none for type 4, never negative.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Log.h"
#include "engine/object/RuntimeFixture.h"
#include "features/boss/Pad_BossData.h"

namespace {

TEST(BossReviveTime, RefreshPointsAndRevivalDelays) {
    engine::testing::RuntimeFixture rt;
    rt.clock().SetTimeZoneOffsetSeconds(0);
    // Server time: 2026-01-01 10:15:30 (UTC, the zone of the test).
    const int64_t now = common::DateTime::FromCivil(2026, 1, 1, 10, 15, 30)->WallMillis();
    TimerManager::Main().SetServerTime(now);
    const int64_t nowSec = now / 1000;
    struct Case {
        const char* what;
        int type, showType, reliveMs;
        const char* refresh;
        int64_t deadAgo;
        int32_t want;
    } cases[] = {
        {"type 4 has no revival time", 4, 3, 0, "12,0", 10, 0},
        {"the next point of the day", 0, 3, 0, "8,0;12,0;20,30", 10, 6300 - 30},
        {"past the last point: tomorrow's first", 0, 1, 0, "8,0", 10, 86400 - 8130},
        {"a day-old death counts as back after the first point", 0, 5, 0, "8,0;12,0", 86401, 0},
        {"a day-old death before the day's first point waits", 0, 5, 0, "11,0", 86401, 2670},
        {"no points: logged, none", 0, 3, 0, "", 10, 0},
        {"other show types: death plus the delay", 0, 2, 60000, "", 10, 50},
        {"other show types: never negative", 0, 2, 5000, "", 10, 0},
    };
    for (const Case& c : cases) {
        T_base_scene_monster row;
        row.TYPE = c.type;
        row.BOSS_SHOW_TYPE = c.showType;
        row.RELIVE_TIME = c.reliveMs;
        row.REFRESH_TIME = c.refresh;
        EXPECT_EQ(Pad_BossData::GetBossReviveTime(row, nowSec - c.deadAgo), c.want) << c.what;
    }
}

// A refresh text that cannot be read logs what went wrong, then the row and its text; the points
// read before the bad one still count.
TEST(BossReviveTime, AnUnreadableRefreshTextLogsTheFailureThenTheRow) {
    engine::testing::RuntimeFixture rt;
    rt.clock().SetTimeZoneOffsetSeconds(0);
    const int64_t now = common::DateTime::FromCivil(2026, 1, 1, 10, 15, 30)->WallMillis();
    TimerManager::Main().SetServerTime(now);
    struct Case {
        const char* refresh;
        const char* failure;
        int32_t want;
    } cases[] = {
        {"", "no refresh time", 0},
        {"12,0;1230", "refresh point \"1230\" has no ','", 6300 - 30},
    };
    for (const Case& c : cases) {
        T_base_scene_monster row;
        row.SCENE_MONSTER_ID = 7701;
        row.BOSS_SHOW_TYPE = 3;
        row.REFRESH_TIME = c.refresh;
        engine::LogCapture log;
        EXPECT_EQ(Pad_BossData::GetBossReviveTime(row, now / 1000 - 10), c.want) << c.refresh;
        const auto lines = log.Lines();
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 2u) << c.refresh;
        std::vector<std::string> errors;
        for (const auto& l : lines)
            if (l.level == engine::LogLevel::Error) errors.push_back(l.message);
        EXPECT_EQ(errors[0], c.failure);
        EXPECT_EQ(errors[1], std::string("GetBossReviveTime SceneMonsterId -> 7701 REFRESH_TIME -> ") + c.refresh + " ");
    }
}

}  // namespace
