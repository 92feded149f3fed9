// Fighter sync handlers on the main player's role record, and the cooldown correction's whole
// seconds.
#include <gtest/gtest.h>

#include "features/role/RoleInfo.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/skill.pb.h"
#include "world/combat/CombatHandlers.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/SkillHandlers.h"

namespace {

// Sends each message to its handler as serialised bytes and reads the result from the role record
// or the cooldown hook. The fixture installs its own record as the global character info before a
// test and clears both globals afterwards, because they refer to objects that end with the test.
template <class H, class M>
void Apply(const M& msg) {
    const std::string bytes = msg.SerializeAsString();
    H h;
    h.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 0);
    h.action();
}

class CombatHandlersTest : public ::testing::Test {
protected:
    // The starting values differ from those the tests send, so a handler that writes nothing is
    // noticed.
    void SetUp() override {
        role.fighterId = "f_1";
        role.MP = 10;
        role.hd = 5;
        role.max_hd = 5;
        role.Armor = 3;
        PlayerManager::characterInfo = &role;
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        SkillHandlerLinks::changeSkillCd = nullptr;
    }
    RoleInfo role;
};

TEST_F(CombatHandlersTest, ManaAndShieldReachTheRoleRecord) {
    Com::Message::S_SYN_FIGHTER_MP mp;
    mp.set_mp(42);
    Apply<NetSocket::Handler::SSynFighterMP>(mp);
    EXPECT_EQ(role.MP, 42);

    Com::Message::S_SYN_FIGHTER_HUDUN hd;
    hd.set_hudun(9);
    hd.set_fighterid("someone else");  // not consulted
    Apply<NetSocket::Handler::SSynFighterHD>(hd);
    // The message carries one number, and it becomes both the current shield and the maximum,
    // which goes from 5 to 9.
    EXPECT_EQ(role.hd, 9);
    EXPECT_EQ(role.max_hd, 9);
}

// Only the main player's own fighter id counts; the role keeps the value while no body stands on
// the map (a map change), as it keeps its hit points.
TEST_F(CombatHandlersTest, ArmorOfTheMainPlayersFighterIdIsKeptWithoutItsBody) {
    Com::Message::S_SYN_FIGHTER_ARMOR a;
    a.set_armor(7);
    a.set_maxarmor(20);
    a.set_fighterid("someone_else");
    Apply<NetSocket::Handler::SSynFighterArmorHandler>(a);
    EXPECT_EQ(role.Armor, 3) << "another fighter's armour: nothing";
    a.set_fighterid(role.fighterId);
    Apply<NetSocket::Handler::SSynFighterArmorHandler>(a);
    EXPECT_EQ(role.Armor, 7);
    EXPECT_EQ(role.ArmorMax, 20);
}

TEST_F(CombatHandlersTest, CooldownCorrectionCountsWholeSeconds) {
    struct Case {
        int64_t ms, seconds;
    };
    // The division drops the fraction towards zero: 1999 gives 1, and -1500 gives -1, not -2. The
    // third case does not fit in 32 bits as milliseconds.
    const Case cases[] = {{1999, 1}, {999, 0}, {5000000000LL, 5000000}, {-1500, -1}};
    for (const Case& c : cases) {
        int32_t gotSkill = 0;
        // No case expects -99, so a hook that was never called cannot pass.
        int64_t gotSeconds = -99;
        SkillHandlerLinks::changeSkillCd = [&](int32_t s, int64_t sec) {
            gotSkill = s;
            gotSeconds = sec;
        };
        Com::Message::S_SYN_SKILL_CD msg;
        msg.set_skillid(2001);
        msg.set_time(c.ms);
        Apply<NetSocket::Handler::SSynSkillCdHandler>(msg);
        EXPECT_EQ(gotSkill, 2001);
        EXPECT_EQ(gotSeconds, c.seconds) << c.ms;
    }
}

}  // namespace
