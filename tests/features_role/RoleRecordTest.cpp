// The role record's read-only tables: the attribute lookup, the VIP and reward bits, the cross
// checks, the field-name check, career names, free points and the warehouse bit.
#include <cmath>
#include <string>
#include <vector>

#include "RoleFixture.h"
#include "protocol/BattleType.h"

namespace {

using roletest::RoleFixture;

class RoleRecord : public RoleFixture {
protected:
    // The server clock at a whole second.
    int64_t Now() {
        // Sets 1,700,000,000,000 milliseconds, which reads back as 1,700,000,000 seconds. With no
        // fraction left over, the expiry checks can sit exactly on the boundary.
        TimerManager::Main().SetServerTime(1'700'000'000'000LL);
        return TimerManager::Main().GetServerMilliseconds() / 1000;
    }
};

// Neighbouring fields get different values, so reading the wrong one shows. A result of 0 for id 2
// rules out both 77 and 66, and 900 for id 145 cannot come from hjz.
TEST_F(RoleRecord, AttributeLookupReadsOneFieldPerIdAndNothingElse) {
    role.Max_MP = 77;
    role.MP = 66;
    role.zdhjz = 900;
    role.hjz = 12;
    role.MOVE_SPEED = 3.5f;
    role.matk = 4294967295u;
    role.crit = -5;
    struct Case {
        int32_t id;
        float expected;
    };
    const Case cases[] = {
        {2, 0.0f},             // the mana id is not in the lookup
        {145, 900.0f},         // the maximum armour, not the current one
        {64, 3.5f},            // the float speed as it is
        {5, 4294967295.0f},    // unsigned, not -1
        {122, -5.0f},          // signed
        {9999, 0.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(role.GetAttByName(c.id), c.expected) << c.id;
}

TEST_F(RoleRecord, VipRewardAndCrossChecks) {
    const int64_t now = Now();
    role.superVipEndTime = now;
    EXPECT_FALSE(role.isSuperVip()) << "ending this second counts as expired";
    role.superVipEndTime = now + 1;
    EXPECT_TRUE(role.isSuperVip());

    // The flag tested is the one worth 16: 48 is 32 + 16 and passes, 15 holds just the four lower
    // bits and fails. In two's complement -16 has that bit set as well, yet it must read false, so
    // a plain mask test would not do.
    for (auto [flag, taken] : std::vector<std::pair<int32_t, bool>>{{16, true}, {15, false}, {48, true}, {-16, false}}) {
        role.ExtFlag = flag;
        EXPECT_EQ(role.HaveReceiveChargeReward(), taken) << flag;
    }

    // The bit read is 30 minus the days left: 30 days give bit 0 and one day gives bit 29. Forty
    // days would give -10, so even a flag with all its bits set reads false.
    role.superVipEndTime = now + 40 * 86400;
    role.superVipFlag = -1;
    EXPECT_FALSE(role.haveReceive()) << "40 days left reads no day";
    role.superVipEndTime = now + 30 * 86400;
    role.superVipFlag = 1;
    EXPECT_TRUE(role.haveReceive()) << "30 days left reads bit 0";
    role.superVipFlag = 2;
    EXPECT_FALSE(role.haveReceive());
    role.superVipEndTime = now + 86400;
    role.superVipFlag = 1 << 29;
    EXPECT_TRUE(role.haveReceive()) << "one day left reads bit 29";

    // The value 24 lies between 21 and 31 but is not a cross-server type, so a range comparison
    // would fail here.
    for (auto [battle, cross] : std::vector<std::pair<int32_t, bool>>{{24, false}, {31, true}, {21, true}, {1, false}}) {
        role.PlayerBattleType = battle;
        EXPECT_EQ(role.IsInCrossServer(), cross) << battle;
    }
}

TEST_F(RoleRecord, FieldNameCheckIsExactAndSeesFieldsConstantsAndTheBase) {
    const std::pair<const char*, bool> cases[] = {
        {"level", true},           {"PROPERTY_INT_HP", true}, {"list", false}, {"Level", false},
        {"DigongBossKillLimitNum", true}, {"viplvl", true},   {"VipLevel", false}, {"cacheProperty", false},
        {"RedNameValue", true},    {"PROPERTY_INT_JMF", true}, {"", false},
        {"clanName", true},        {"clanc", false},  // the remote player's own field, not the role's
    };
    // Misses are asked twice as well as hits, so a remembered false has to stay false.
    for (int round = 0; round < 2; ++round)  // the second round answers from the cache
        for (auto [name, has] : cases) EXPECT_EQ(role.hasOwnProperty(name), has) << name;
}

TEST_F(RoleRecord, CareerNamesFreePointsAndTheWarehouseBit) {
    std::vector<std::string> asked;
    common::GameTexts::SetLanguage([&](std::string_view g, std::string_view k) {
        asked.push_back(std::string(g) + "/" + std::string(k));
        return std::string("name");
    });
    EXPECT_EQ(role.GetCarrName(0, 2, 5), "name");
    role.GetCarrName(1, 2, 5);
    // With a first argument of 0 the key holds just the second number; with 1 it joins all three.
    EXPECT_EQ(asked, (std::vector<std::string>{"carr/carr_2", "carr/carr_1_2_5"}));

    // Points left are those granted minus the sum placed: 10 - (4 + 3) = 3. The second case would
    // give 5 - 8 = -3 and is held at 0.
    role.AttributePoint = 10;
    role.AttributePointConf = {{62, 4}, {61, 3}};
    EXPECT_EQ(role.GetLeftAddPoint(), 3);
    role.AttributePoint = 5;
    role.AttributePointConf = {{62, 8}};
    EXPECT_EQ(role.GetLeftAddPoint(), 0) << "more placed than granted leaves nothing, not 3";

    // The lowest bit decides: 5 is 101 in binary, 4 is 100, and -1 has all its bits set.
    for (auto [flag, on] : std::vector<std::pair<int32_t, bool>>{{5, true}, {4, false}, {-1, true}}) {
        role.SetStorageInfo(48, flag);
        EXPECT_EQ(role.prepo, on) << flag;
    }
    EXPECT_EQ(role.StorageSize, 48);
    // Positions count from 1, so 32 means bit 31. The loop above left prepo true, which shows that
    // this call itself writes the field as a side effect.
    role.GetValueByPosition(-1, 32);
    EXPECT_FALSE(role.prepo) << "bit 31 always reads false";
}

}  // namespace
