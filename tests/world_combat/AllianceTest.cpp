// Hostility from the main player's point of view by PK state and target kind, and from a
// monster's and a partner's; the two questions are not complements.
#include <gtest/gtest.h>

#include "features/team/Pad_TeamData.h"
#include "hotfix/FillSlot.h"
#include "world/combat/Alliance.h"
#include "world_combat/FighterFixture.h"

namespace {

using combat_test::FighterSpec;

// Checks who counts as enemy or friend by asking the Alliance of one fighter about another. The
// fixture puts the main player into a fighter table and one fighter id into the global team list;
// the tests add the other fighters, set the role's pk_state and compare the answers of isEnemy and
// isFriend. A pair may be neither, so both questions are asked for each case of the main player's
// table.
class AllianceTest : public ::testing::Test {
protected:
    void SetUp() override {
        me = t.Add({"me", eObjectType::MajorCharacter, 0, 0, 0, 0.5f, 60, 7, 1, AllianceType::MajorCharacter});
        team_teammate mate;
        mate.FighterId = "mate";
        mate.hp = mate.maxHp = 100;
        Pad_TeamData::Instance()._listTeamMate = {mate};
    }
    // The team data is a singleton that outlives the fixture, so a leftover mate would still be a
    // teammate in later tests.
    void TearDown() override { Pad_TeamData::Instance()._listTeamMate.clear(); }
    combat_test::FighterTable t;
    BaseController* me = nullptr;
};

TEST_F(AllianceTest, MainPlayerByPkStateAndTarget) {
    BaseController* stranger = t.Add({"stranger", eObjectType::RemoteCharacter, 1, 0, 0, 0.5f, 30, 8, 2});
    BaseController* lowbie = t.Add({"lowbie", eObjectType::RemoteCharacter, 1, 0, 0, 0.5f, 0, 8, 2});
    BaseController* mate = t.Add({"mate", eObjectType::RemoteCharacter, 1, 0, 0, 0.5f, 30, 8, 2});
    BaseController* clanmate = t.Add({"clanmate", eObjectType::RemoteCharacter, 1, 0, 0, 0.5f, 30, 7, 2});
    BaseController* ally = t.Add({"ally", eObjectType::RemoteCharacter, 1, 0, 0, 0.5f, 30, 8, 1});
    BaseController* wolf = t.Add({"wolf", eObjectType::Monster});
    BaseController* sheep = t.Add({"sheep", eObjectType::Monster, 0, 0, 0, 0, 1, 0, 0, AllianceType::Neutrality});
    BaseController* pet = t.Add({"pet", eObjectType::Partner, 0, 0, 0, 0, 1, 0, 0, AllianceType::OthersPartner});
    // A partner is judged through its master: the pet is an enemy in state 1, as stranger is, and
    // neither enemy nor friend in state 0.
    pet->components->master = stranger;
    struct Case {
        uint32_t pk;
        BaseController* target;
        bool enemy, friendly;
    };
    // State 2 goes by the team list, state 3 by the clan (7 for me and clanmate, 8 for stranger)
    // and state 4 by the number after the clan (1 for me and ally, 2 for stranger). In states 0
    // and 5 stranger is neither, while wolf stays an enemy.
    const Case cases[] = {
        {0, stranger, false, false}, {1, stranger, true, false},  {1, lowbie, false, false},
        {2, mate, false, true},      {0, mate, false, false},     {2, stranger, true, false},
        {3, clanmate, false, true},  {3, stranger, true, false},  {4, ally, false, true},
        {4, stranger, true, false},  {1, pet, true, false},       {0, pet, false, false},
        {0, wolf, true, false},      {0, sheep, false, false},    {5, stranger, false, false},
        {5, wolf, true, false},
    };
    // Fetched once before the loop, so its answers must follow pk_state as it stands at each call.
    Alliance* a = Alliance::Of(me);
    ASSERT_NE(a, nullptr);
    for (const Case& c : cases) {
        t.role.pk_state = c.pk;
        SCOPED_TRACE(::testing::Message() << "pk " << c.pk << " target " << c.target->FighterID);
        EXPECT_EQ(a->isEnemy(c.target), c.enemy);
        EXPECT_EQ(a->isFriend(c.target, true), c.friendly);
    }
    // The second argument decides whether the asking fighter counts as its own friend.
    EXPECT_TRUE(a->isFriend(me, true));
    EXPECT_FALSE(a->isFriend(me, false));
    EXPECT_FALSE(a->isEnemy(nullptr));

    // The main player's clan is read through its property, so a fix of it decides the clan state.
    constexpr const char* kClan = "__RoleInfo__get_ClanId_UInt32__Delegate";
    // With the clan read as 8 instead of 7, stranger becomes the clan friend and clanmate the
    // enemy, the reverse of the state 3 rows above.
    ASSERT_TRUE(hotfix::FillSlot<uint32_t(void*)>(kClan, [](void*) { return 8u; }));
    t.role.pk_state = 3;
    const bool strangerFriend = a->isFriend(stranger, true), clanmateEnemy = a->isEnemy(clanmate);
    // The answers are taken while the slot is filled and checked only after it is cleared, so the
    // replacement does not reach later tests.
    hotfix::ClearSlot(kClan);
    EXPECT_TRUE(strangerFriend);
    EXPECT_TRUE(clanmateEnemy);
}

TEST_F(AllianceTest, MonsterAndFollowerPointsOfView) {
    BaseController* wolf = t.Add({"wolf", eObjectType::Monster});
    BaseController* other = t.Add({"other", eObjectType::RemoteCharacter, 1, 0, 0, 0, 30});
    BaseController* mine = t.Add({"mine", eObjectType::Summon, 0, 0, 0, 0, 1, 0, 0, AllianceType::MajorPartner});
    mine->components->master = me;
    t.role.pk_state = 1;
    const Alliance* wolfSide = Alliance::Of(wolf);
    EXPECT_TRUE(wolfSide->isEnemy(me));
    EXPECT_TRUE(wolfSide->isEnemy(mine)) << "the main player's summon";
    EXPECT_FALSE(wolfSide->isEnemy(other));
    const Alliance* summonSide = Alliance::Of(mine);
    EXPECT_TRUE(summonSide->isEnemy(wolf));
    EXPECT_TRUE(summonSide->isEnemy(other)) << "its master's answer in Whole state";
    EXPECT_FALSE(summonSide->isEnemy(me));
    // The false flag shuts out only the asker itself; here the summon asks about its master, so
    // the answer is still true.
    EXPECT_TRUE(summonSide->isFriend(me, false));
    EXPECT_FALSE(Alliance::Of(me)->isEnemy(mine)) << "the player's own summon is never an enemy";
}

}  // namespace
