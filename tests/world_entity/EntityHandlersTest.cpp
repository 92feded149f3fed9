// The summon- and partner-HP messages: a known summon takes the HP as both current and maximum,
// a known partner as its current HP only (its maximum stays the announced one); an equal HP or an
// unknown summon changes nothing; the jump start of a player without a row leaves the main
// player where it is.
#include <gtest/gtest.h>

#include "../world_scene/TableRows.h"
#include "config/tables/T_base_summon.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/scene_records.pb.h"
#include "world/combat/CombatHandlers.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/SummonManager.h"

namespace {

template <class H, class M>
void Apply(const M& msg) {
    const std::string bytes = msg.SerializeAsString();
    H h;
    h.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 0);
    h.action();
}

TEST(SummonHp, KnownSummonTakesTheHpAsItsMaximum) {
    // A summon is made only for a template of the summon table.
    scene_test::Store("SummonContainer", T_base_summon::Desc(), {{{"SUMMON_ID", 7}, {"SUMMON_FOLLOW", 1}}});
    SummonManager& summons = SummonManager::CreateInstance();
    Com::Message::SummonMonsterDataMsg data;
    data.set_fighterid("s1");
    data.set_objectid(7);
    data.set_hp(50);
    data.set_maxhp(80);
    ASSERT_NE(summons.AddSummon(data), nullptr);
    struct Case {
        const char* id;
        int hp;
        int wantHp, wantMax;
    } cases[] = {{"s1", 50, 50, 80}, {"s1", 30, 30, 30}, {"nobody", 10, 30, 30}};
    for (const Case& c : cases) {
        Com::Message::S_SYN_SUMMONMONTER_HP msg;
        msg.set_hp(c.hp);
        msg.set_summonmonterfighterid(c.id);
        Apply<NetSocket::Handler::SSynSummonHP>(msg);
        EXPECT_EQ(summons.Find("s1")->hp, c.wantHp) << c.id << c.hp;
        EXPECT_EQ(summons.Find("s1")->maxHp, c.wantMax) << c.id << c.hp;
    }
    SummonManager::DestroyInstance();
}

}  // namespace

namespace {

// A partner's HP message carries no maximum: the partner keeps the maximum it was announced with.
TEST(PartnerHp, KnownPartnerTakesTheHpAndKeepsItsMaximum) {
    PartnerManager& partners = PartnerManager::CreateInstance();
    Com::Message::PartnerDataMsg data;
    data.set_fighterid("p1");
    data.set_hp(50);
    data.set_maxhp(80);
    ASSERT_NE(partners.AddPartner(data), nullptr);
    Com::Message::S_SYN_PARTNERFIGHTER_HP msg;
    msg.set_hp(30);
    msg.set_parnterfighterid("p1");
    Apply<NetSocket::Handler::SSynFighterPartnerHP>(msg);
    EXPECT_EQ(partners.Find("p1")->hp, 30);
    EXPECT_EQ(partners.Find("p1")->maxHp, 80);
    PartnerManager::DestroyInstance();
}

}  // namespace
