#include "peers/gameserver/WorldSession.h"

#include <string_view>
#include <mutex>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/scene.pb.h"

namespace peers {

namespace {

constexpr int32_t kSynPath = 2002, kSynPos = 2004, kAroundData = 2005, kEnterView = 2006;
constexpr int32_t kSynPropertyNew = 4004, kTailLevelProperty = 36;
constexpr int32_t kKillDrop = 3010, kFetchReward = 3011, kFetchRewardReply = 3012, kRemoveDrop = 3014;

template <class M>
M Parse(const GameServerStandIn::Frame& f) {
    M m;
    m.ParseFromArray(f.payload.data(), int(f.payload.size()));
    return m;
}

struct State {
    std::mutex lock;
    std::shared_ptr<WorldSession::Record> record = std::make_shared<WorldSession::Record>();
    bool aroundSent = false;
};

void FillPlayer(Com::Message::PlayerDataMsg& p, const WorldSession::Player& who, int level) {
    p.set_fighterid(who.fighterId);
    p.set_name(who.name);
    p.set_career(who.career);
    p.set_posx(who.posX);
    p.set_posy(who.posY);
    p.set_moveendposx(who.posX);
    p.set_moveendposy(who.posY);
    p.set_hp(100);
    p.set_maxhp(100);
    p.set_level(level);
    // The team stand-in knows the first player by his player id.
    if (std::string_view(who.fighterId) == WorldSession::kPlayer.fighterId) p.set_playerid(2002);
}

void SendAround(GameServerStandIn& s, int32_t sceneMonsterId, bool followers) {
    Com::Message::S_SYN_AROUND_DATA around;
    around.set_mapid(1);
    auto* m = around.add_monsterlist();
    m->set_fighterid(WorldSession::kMonster.fighterId);
    m->set_objectid(sceneMonsterId);
    m->set_monsterid(WorldSession::kMonster.monsterId);
    m->set_posx(WorldSession::kMonster.posX);
    m->set_posy(WorldSession::kMonster.posY);
    m->set_hp(100);
    FillPlayer(*around.add_playerlist(), WorldSession::kPlayer, 10);
    if (followers) {
        const WorldSession::Follower& p = WorldSession::kPartner;
        auto* partner = around.add_partnerlist();
        partner->set_fighterid(p.fighterId);
        partner->set_objectid(p.row);
        partner->set_partnerid(p.row);
        partner->set_ownerid(LoginSession::kFighterId);
        partner->set_posx(p.posX);
        partner->set_posy(p.posY);
        partner->set_hp(p.hp);
        partner->set_maxhp(p.hp);
        const WorldSession::Follower& m = WorldSession::kSummon;
        auto* summon = around.add_summonmonsterlist();
        summon->set_fighterid(m.fighterId);
        summon->set_objectid(m.row);
        summon->set_ownerid(LoginSession::kFighterId);
        summon->set_posx(m.posX);
        summon->set_posy(m.posY);
        summon->set_hp(m.hp);
        summon->set_maxhp(m.hp);
    }
    s.SendMessage(kAroundData, around);
    for (const auto& [who, level] : {std::pair{WorldSession::kNewcomer, 5}, std::pair{WorldSession::kPlayer, 11}}) {
        Com::Message::S_SOME_BODY_ENTER_VIEW enter;
        FillPlayer(*enter.mutable_playermsg(), who, level);
        s.SendMessage(kEnterView, enter);
    }
}

void SendTailLevel(GameServerStandIn& s) {
    Com::Message::S_SYN_PROPERTY_NEW sync;
    auto* e = sync.add_propertylist();
    e->set_key(kTailLevelProperty);
    e->set_value(WorldSession::kTailLevel);
    s.SendMessage(kSynPropertyNew, sync);
}

void SendKill(GameServerStandIn& s) {
    Com::Message::S_KILL_MONS_DROP drop;
    drop.set_ismine(1);
    auto* money = drop.add_droplist();
    money->set_dropid(WorldSession::kDropIds[0]);
    money->set_id(0);
    money->set_type(1);
    money->set_num(50);
    money->set_fighterid(WorldSession::kMonster.fighterId);
    auto* item = drop.add_droplist();
    item->set_dropid(WorldSession::kDropIds[1]);
    item->set_id(1001);  // 小还丹
    item->set_type(6);
    item->set_num(1);
    item->set_fighterid(WorldSession::kMonster.fighterId);
    s.SendMessage(kKillDrop, drop);
}

}  // namespace

std::shared_ptr<WorldSession::Record> WorldSession::Install(GameServerStandIn& server) {
    return Install(server, kMonster.monsterId);
}

std::shared_ptr<WorldSession::Record> WorldSession::Install(GameServerStandIn& server, int32_t sceneMonsterId) {
    Options options;
    options.sceneMonsterId = sceneMonsterId;
    return Install(server, options);
}

std::shared_ptr<WorldSession::Record> WorldSession::Install(GameServerStandIn& server, Options options) {
    auto state = std::make_shared<State>();
    const int32_t sceneMonsterId = options.sceneMonsterId != 0 ? options.sceneMonsterId : kMonster.monsterId;
    MapSession::Install(server, [state, sceneMonsterId, followers = options.followers](GameServerStandIn& s) {
        std::lock_guard<std::mutex> g(state->lock);
        if (state->aroundSent) return;
        state->aroundSent = true;
        SendTailLevel(s);
        SendAround(s, sceneMonsterId, followers);
    });
    server.OnFrame(kSynPath, [state](GameServerStandIn&, const GameServerStandIn::Frame& f) {
        const auto msg = Parse<Com::Message::C_SYN_PATH>(f);
        std::lock_guard<std::mutex> g(state->lock);
        state->record->paths.emplace_back(msg.path().begin(), msg.path().end());
    });
    server.OnFrame(kSynPos, [state](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        const auto msg = Parse<Com::Message::C_SYN_POS>(f);
        std::lock_guard<std::mutex> g(state->lock);
        state->record->positions.emplace_back(msg.posx(), msg.posy());
        // The first move after the surroundings arrived kills the monster.
        if (state->aroundSent && !state->record->dropped) {
            state->record->dropped = true;
            SendKill(s);
        }
    });
    server.OnFrame(kFetchReward, [state](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        const auto msg = Parse<Com::Message::C_FETCH_KILL_MONS_REWARD>(f);
        Com::Message::S_FETCH_KILL_MONS_REWARD reply;
        {
            std::lock_guard<std::mutex> g(state->lock);
            for (const std::string& id : msg.id()) {
                bool known = false;
                for (const char* d : kDropIds) known = known || id == d;
                bool again = false;
                for (const std::string& p : state->record->picked) again = again || p == id;
                if (!known || again) continue;
                state->record->picked.push_back(id);
                reply.add_dropinfo()->set_dropid(id);
            }
        }
        if (reply.dropinfo_size() > 0) s.SendMessage(kFetchRewardReply, reply);
    });
    // S_REMOVE_DROP is the server's answer to a drop nobody took; the session never sends it
    // by itself (kRemoveDrop kept for the tests that script it).
    (void)kRemoveDrop;
    return state->record;
}

}  // namespace peers
