// The built game_client on map 1 with auto-fight switched on by its script, against the login
// service and a game server whose map points hold one monster each: the player walks to the
// nearer monster and casts at it; once the server reports it dead, the other one is attacked.
// Read from what the stand-in received and from the screen dump.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/gameserver/SkillSession.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/combat_records.pb.h"
#include "protocol/proto/scene.pb.h"

namespace {

constexpr int32_t kSynPath = 2002, kAroundData = 2005, kReleaseSkill = 3002, kReleaseReply = 3005,
                  kMonsterDead = 3006;

struct Mon {
    const char* fighterId;
    int32_t posX, posY;  // map units: the two points of map 1's MONS_POS
};
constexpr Mon kNear{"m_near", 1100, 1000};  // 4 units from the spawn point (1000, 1000)
constexpr Mon kFar{"m_far", 1000, 1500};    // 20 units away
constexpr int32_t kMonsterRow = 1001, kHp = 100, kDamage = 50;

// What the fight session saw, in arrival order.
struct Fight {
    std::mutex lock;
    std::vector<std::string> events;  // "path X,Y" (last point) and "cast TARGET"
    std::vector<std::string> dead;
    int hpNear = kHp, hpFar = kHp;
};

template <class M>
M Parse(const peers::GameServerStandIn::Frame& f) {
    M m;
    m.ParseFromArray(f.payload.data(), int(f.payload.size()));
    return m;
}

void InstallFight(peers::GameServerStandIn& server, std::shared_ptr<Fight> fight) {
    peers::MapSession::Install(server, [](peers::GameServerStandIn& s) {
        Com::Message::S_SYN_AROUND_DATA around;
        around.set_mapid(1);
        for (const Mon& mon : {kNear, kFar}) {
            auto* m = around.add_monsterlist();
            m->set_fighterid(mon.fighterId);
            m->set_objectid(kMonsterRow);
            m->set_monsterid(kMonsterRow);
            m->set_posx(mon.posX);
            m->set_posy(mon.posY);
            m->set_hp(kHp);
        }
        s.SendMessage(kAroundData, around);
    });
    server.OnFrame(kSynPath, [fight](peers::GameServerStandIn&, const peers::GameServerStandIn::Frame& f) {
        const auto msg = Parse<Com::Message::C_SYN_PATH>(f);
        if (msg.path_size() < 2) return;
        std::lock_guard<std::mutex> g(fight->lock);
        fight->events.push_back("path " + std::to_string(msg.path(msg.path_size() - 2)) + "," +
                                std::to_string(msg.path(msg.path_size() - 1)));
    });
    server.OnFrame(kReleaseSkill, [fight](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame& f) {
        const auto msg = Parse<Com::Message::C_RELEASE_SKILL>(f);
        std::lock_guard<std::mutex> g(fight->lock);
        for (const std::string& target : msg.targetid()) {
            int* hp = target == kNear.fighterId ? &fight->hpNear : target == kFar.fighterId ? &fight->hpFar : nullptr;
            fight->events.push_back("cast " + target);
            if (!hp || *hp <= 0) continue;
            *hp -= kDamage;
            Com::Message::S_RELEASE_SKILL reply;
            auto* r = reply.mutable_skillresult();
            r->set_atkfighterid(msg.attackid());
            r->set_skillid(msg.skillid());
            auto* e = r->add_skilleffect();
            e->set_targetfighterid(target);
            e->set_dmg(kDamage);
            e->set_hp(std::max(*hp, 0));
            s.SendMessage(kReleaseReply, reply);
            if (*hp <= 0) {
                Com::Message::S_MONSTER_DEAD dead;
                dead.set_figherid(target);
                dead.set_killerid(msg.attackid());
                dead.set_scenemonsterid(kMonsterRow);
                s.SendMessage(kMonsterDead, dead);
                fight->dead.push_back(target);
            }
        }
    });
}

class AutoFight : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        InstallFight(game, fight);
    }
    std::shared_ptr<Fight> fight = std::make_shared<Fight>();
};

// The auto-fight button (the script's verb): the act chain in the dump runs the monster kills and
// the first attack (the career's normal attack, which needs no skill data) goes to the nearer
// monster; switched off, the auto-play stops.
TEST_F(AutoFight, ChoosesTheNearerMonsterAndStopsWhenSwitchedOff) {
    std::string out, err;
    ASSERT_EQ(RunClient("auto_fight.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const auto screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    EXPECT_NE(screens[0].find("ai stop idle"), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find("ai run autofight > killmon"), std::string::npos) << screens[1];
    {
        std::lock_guard<std::mutex> g(fight->lock);
        std::string first;
        for (const std::string& e : fight->events)
            if (e.rfind("cast ", 0) == 0) {
                first = e;
                break;
            }
        EXPECT_EQ(first, std::string("cast ") + kNear.fighterId);
    }
    EXPECT_NE(screens[2].find("ai stop"), std::string::npos) << screens[2];
    EXPECT_NE(screens[1].find("object m_far monster"), std::string::npos) << "both monsters are on the map\n" << screens[1];
    EXPECT_EQ(screens[1].find("model none"), std::string::npos) << "two monsters of one model both load\n" << screens[1];
}

// With the skill data the pad holds the normal attack: auto-fight casts at the nearer monster
// (4 units away: in reach without a walk) until it dies, then walks to the other and attacks it.
class AutoFightWithSkills : public AutoFight {
protected:
    void SetUp() override {
        AutoFight::SetUp();
        peers::SkillSession::Install(game);
    }
};

TEST_F(AutoFightWithSkills, KillsTheNearerMonsterThenWalksToTheOtherAndAttacksIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("auto_fight.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    std::lock_guard<std::mutex> g(fight->lock);
    std::string all;
    for (const auto& e : fight->events) all += e + "\n";

    size_t firstCast = fight->events.size();
    for (size_t i = 0; i < fight->events.size() && firstCast == fight->events.size(); ++i)
        if (fight->events[i].rfind("cast ", 0) == 0) firstCast = i;
    ASSERT_LT(firstCast, fight->events.size()) << "no cast at all\n" << all << err;
    EXPECT_EQ(fight->events[firstCast], std::string("cast ") + kNear.fighterId) << all;
    ASSERT_FALSE(fight->dead.empty()) << all;
    EXPECT_EQ(fight->dead.front(), kNear.fighterId);

    // After the last cast at the dead monster: a walk, then casts at the other.
    size_t lastNear = 0;
    for (size_t i = 0; i < fight->events.size(); ++i)
        if (fight->events[i] == std::string("cast ") + kNear.fighterId) lastNear = i;
    size_t walk = fight->events.size(), farCast = fight->events.size();
    for (size_t i = lastNear; i < fight->events.size(); ++i) {
        if (walk == fight->events.size() && fight->events[i].rfind("path ", 0) == 0) walk = i;
        if (farCast == fight->events.size() && fight->events[i] == std::string("cast ") + kFar.fighterId) farCast = i;
    }
    ASSERT_LT(farCast, fight->events.size()) << all;
    EXPECT_LT(walk, farCast) << "a walk toward the other monster first\n" << all;
}

}  // namespace
