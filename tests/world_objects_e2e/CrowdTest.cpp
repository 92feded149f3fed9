// The built game_client into map 1 of the demo world with company sent by the game server: the
// other player stands as a world object with its shown buffs (from its record and from a buff
// message), walks the path the server relays and leaves the view when told; its partner stands
// tied to it; the main player's summon and partner follow their owner and report their cells at most twice a
// second.
#include <gtest/gtest.h>

#include <mutex>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/scene.pb.h"
#include "protocol/proto/small_event.pb.h"

namespace {

constexpr int32_t kSynPathUp = 2002, kSynPath = 2003, kAroundData = 2005, kLeaveView = 2007, kSkillBuff = 3018;
constexpr int32_t kPartnerPath = 2028, kSummonPath = 2030, kMonsterRelive = 3001;
// A boss of the demo world that died a minute before the player came: its grave waits.
constexpr const char* kBoss = "b_1201";
constexpr int32_t kBossPoint = 1201, kBossX = 900, kBossY = 900;
constexpr int64_t kLoginSecond = 1767225600;
// Another player at 44,44 who sits down to fish when the main player walks.
constexpr const char* kAngler = "p_3002";
constexpr int32_t kDoFishing = 3054;

void FillBoss(Com::Message::MonsterDataMsg& m, int64_t deadTime) {
    m.set_fighterid(kBoss);
    m.set_objectid(kBossPoint);
    m.set_monsterid(1001);
    m.set_posx(kBossX);
    m.set_posy(kBossY);
    m.set_hp(deadTime > 0 ? 0 : 100);
    m.set_deadtime(deadTime);
}

// The other player: at 42,38 (map units / 25), walking east to 46,38.
constexpr const char* kOther = "p_3001";
constexpr int32_t kOtherX = 1050, kOtherY = 950, kOtherEndX = 1150;

struct Seen {
    std::mutex lock;
    bool left = false;
    std::vector<std::pair<int32_t, int32_t>> summonCells;
    std::vector<std::pair<int32_t, int32_t>> partnerCells;
};

void SendCompany(peers::GameServerStandIn& s) {
    Com::Message::S_SYN_AROUND_DATA around;
    around.set_mapid(1);
    auto* p = around.add_playerlist();
    p->set_fighterid(kOther);
    p->set_name("路人丙");
    p->set_career(1);
    p->set_level(12);
    p->set_posx(kOtherX);
    p->set_posy(kOtherY);
    p->set_moveendposx(kOtherX);
    p->set_moveendposy(kOtherY);
    p->set_hp(100);
    p->set_maxhp(100);
    p->set_movespeed(150);
    p->add_buffidlist(950);
    // Its look: the level-1 tail of its properties.
    auto* tail = p->mutable_playerfacademsg()->add_propertylist();
    tail->set_key(36);
    tail->set_value(1);
    auto* angler = around.add_playerlist();
    angler->set_fighterid(kAngler);
    angler->set_name("钓翁");
    angler->set_career(1);
    angler->set_level(30);
    angler->set_posx(1100);
    angler->set_posy(1100);
    angler->set_moveendposx(1100);
    angler->set_moveendposy(1100);
    angler->set_hp(100);
    angler->set_maxhp(100);
    auto* partner = around.add_partnerlist();
    partner->set_fighterid("pa_3001");
    partner->set_objectid(2001);  // the partner's row
    partner->set_ownerid(kOther);
    partner->set_posx(kOtherX - 50);
    partner->set_posy(kOtherY);
    partner->set_hp(80);
    partner->set_maxhp(80);
    // The main player's own partner beside it.
    auto* mine = around.add_partnerlist();
    mine->set_fighterid("pa_9001");
    mine->set_objectid(2001);
    mine->set_ownerid(peers::LoginSession::kFighterId);
    mine->set_posx(1025);
    mine->set_posy(1000);
    mine->set_hp(80);
    mine->set_maxhp(80);
    auto* summon = around.add_summonmonsterlist();
    summon->set_fighterid("s_9001");
    summon->set_objectid(2001);
    summon->set_ownerid(peers::LoginSession::kFighterId);
    summon->set_posx(975);
    summon->set_posy(1000);
    summon->set_hp(60);
    summon->set_maxhp(60);
    FillBoss(*around.add_monsterlist(), kLoginSecond - 60);
    s.SendMessage(kAroundData, around);

    // Its walk, relayed in two points.
    Com::Message::S_SYN_PATH walk;
    walk.set_fighterid(kOther);
    for (int32_t v : {kOtherX + 50, kOtherY, kOtherEndX, kOtherY}) walk.add_path(v);
    walk.set_movetype(0);
    s.SendMessage(kSynPath, walk);

    // A second buff on it (shown once, with the one of its record).
    Com::Message::S_SKILL_BUFF buff;
    for (int32_t id : {12, 950}) {
        auto* b = buff.add_buffmsg();
        b->set_targetid(kOther);
        b->set_buffid(id);
        b->set_times(5);
        b->set_duration(60000);
    }
    s.SendMessage(kSkillBuff, buff);
}

class Crowd : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::MapSession::Install(game, [](peers::GameServerStandIn& s) { SendCompany(s); });
        // The main player's first walk after the company arrived: the other player leaves.
        game.OnFrame(kSynPathUp, [seen = seen](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            {
                std::lock_guard<std::mutex> g(seen->lock);
                if (seen->left) return;
                seen->left = true;
            }
            Com::Message::S_SOME_BODY_LEAVE_VIEM leave;
            leave.set_fighterid(kOther);
            s.SendMessage(kLeaveView, leave);
            Com::Message::S_DO_FISHING fish;
            fish.set_fighterid(kAngler);
            fish.set_fishing(1);
            s.SendMessage(kDoFishing, fish);
            // And the boss revives.
            Com::Message::S_MONSTER_RELIVE relive;
            FillBoss(*relive.mutable_monsterdatamsg(), 0);
            s.SendMessage(kMonsterRelive, relive);
        });
        game.OnFrame(kPartnerPath, [seen = seen](peers::GameServerStandIn&, const peers::GameServerStandIn::Frame& f) {
            Com::Message::C_SYN_PARTNER_PATH m;
            m.ParseFromArray(f.payload.data(), int(f.payload.size()));
            std::lock_guard<std::mutex> g(seen->lock);
            if (m.fighterid() == "pa_9001" && m.path_size() == 2) seen->partnerCells.emplace_back(m.path(0), m.path(1));
        });
        game.OnFrame(kSummonPath, [seen = seen](peers::GameServerStandIn&, const peers::GameServerStandIn::Frame& f) {
            Com::Message::C_SYN_SUMMON_MONSTER_PATH m;
            m.ParseFromArray(f.payload.data(), int(f.payload.size()));
            std::lock_guard<std::mutex> g(seen->lock);
            if (m.fighterid() == "s_9001" && m.path_size() == 2) seen->summonCells.emplace_back(m.path(0), m.path(1));
        });
    }
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
};

TEST_F(Crowd, OtherPlayersTheirPartnersAndTheMainPlayersSummonStandWalkAndLeave) {
    std::string out, err;
    ASSERT_EQ(RunClient("crowd.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;

    // First screen: the other player at its place, its two buffs (record first) listed once,
    // its partner tied to it, the main player's summon beside it.
    const std::string& first = screens[0];
    EXPECT_TRUE(std::regex_search(first, std::regex(R"(object p_3001 player state \w+ at 4[2-6]\.\d\d,38\.00)"))) << first;
    EXPECT_NE(first.find("remote p_3001 路人丙 level 12 buffs 950,12"), std::string::npos) << first;
    // Its look wears the tail of its tail level (the demo tail table's level-1 model).
    EXPECT_NE(first.find("remote p_3001 路人丙 level 12 buffs 950,12 tail 110001"), std::string::npos) << first;
    EXPECT_TRUE(std::regex_search(first, std::regex(R"(object pa_3001 partner state \w+ at )"))) << first;
    EXPECT_NE(first.find("partner pa_3001 of p_3001"), std::string::npos) << first;
    EXPECT_NE(first.find("partner pa_9001 of f_9001"), std::string::npos) << first;
    EXPECT_TRUE(std::regex_search(first, std::regex(R"(object s_9001 summon state \w+ at )"))) << first;
    EXPECT_NE(first.find("summon s_9001 of f_9001 follow 1"), std::string::npos) << first;
    // The dead boss waiting for its daily refresh stands as its grave at its place, not as a monster.
    EXPECT_TRUE(std::regex_search(first, std::regex(R"(grave b_1201 石魔 at 36\.00,36\.00 revives at \d+)"))) << first;
    EXPECT_EQ(first.find("object b_1201 "), std::string::npos) << first;

    // Four seconds on it has walked the relayed path to its end.
    EXPECT_TRUE(std::regex_search(screens[1], std::regex(R"(object p_3001 player state \w+ at 46\.00,38\.00)")))
        << screens[1];

    // After the main player's walk the other player has left the view, with its records.
    const std::string& last = screens[2];
    EXPECT_EQ(last.find("object p_3001 "), std::string::npos) << last;
    EXPECT_EQ(last.find("remote p_3001 "), std::string::npos) << last;
    EXPECT_NE(last.find("object s_9001 summon"), std::string::npos) << last;
    // The other player told to fish sits at its place fishing.
    EXPECT_TRUE(std::regex_search(last, std::regex(R"(object p_3002 player state Fishing at 44\.00,44\.00)"))) << last;
    EXPECT_NE(last.find("remote p_3002 钓翁 level 30 buffs none fishing on its bench"), std::string::npos) << last;
    // The revived boss replaces its grave.
    EXPECT_EQ(last.find("grave b_1201"), std::string::npos) << last;
    EXPECT_TRUE(std::regex_search(last, std::regex(R"(object b_1201 monster state \w+ at 36\.00,36\.00)"))) << last;

    // The summon followed its walking owner and reported its cells: each different from the one
    // before, and no more than two a second over the run in the map (about 8 s of game time).
    std::lock_guard<std::mutex> g(seen->lock);
    EXPECT_TRUE(seen->left);
    ASSERT_FALSE(seen->summonCells.empty()) << err;
    EXPECT_LE(seen->summonCells.size(), 20u);
    for (size_t i = 1; i < seen->summonCells.size(); ++i)
        EXPECT_NE(seen->summonCells[i], seen->summonCells[i - 1]) << i;
    // The main player's partner the same: it followed and reported, at most twice a second.
    ASSERT_FALSE(seen->partnerCells.empty()) << err;
    EXPECT_LE(seen->partnerCells.size(), 20u);
    for (size_t i = 1; i < seen->partnerCells.size(); ++i)
        EXPECT_NE(seen->partnerCells[i], seen->partnerCells[i - 1]) << i;
    if (HasFailure()) ADD_FAILURE() << "client log:\n" << err;
}

}  // namespace
