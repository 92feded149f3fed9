#include "peers/gameserver/CardSession.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/PassiveLevels.h"
#include "protocol/proto/card.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/skill.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// The demo card rows: the card experience each level after the first needs.
struct CardRows {
    int32_t id;
    std::vector<int32_t> levelExp;  // index = level - 1
};
const CardRows kCards[] = {{101, {0, 100, 300}}, {102, {0, 100}}, {201, {0, 150}}};
// The demo targets: how many active cards each needs (of either kind).
const std::map<int32_t, int32_t> kTargets{{1, 1}, {2, 2}, {3, 3}};

// The card ability rows (t_base_bd_skill rows of NEW_TYPE 4: SKILL_ID, BASE_SKILL_ID,
// BEFORE_SKILL_ID, SKILL_LEVEL, STUDY_LEVEL the collection level it needs, SKILL_POINT its price).
struct AbilityRow {
    int32_t id, base, before, level, studyLevel, cost;
};
constexpr AbilityRow kAbilityRows[] = {{4101, 4101, 0, 1, 1, 0}, {4102, 4101, 0, 2, 2, 1}, {4201, 4201, 4101, 1, 1, 1},
                                       {4202, 4201, 4101, 2, 3, 2}, {4301, 4301, 0, 1, 1, 1}, {4401, 4401, 0, 1, 2, 1},
                                       {4501, 4501, 0, 1, 1, 1}, {4601, 4601, 0, 1, 3, 2}};
constexpr int32_t kBdUpgrade = 6303, kBdReset = 6305, kCardReset = 4;

struct State {
    // The abilities learned (base skill -> row) and the ability points left and spent.
    std::map<int32_t, int32_t> abilities;
    int32_t points = CardSession::kPoints, spent = 0;
    std::map<int32_t, int32_t> levels{{CardSession::kActiveCard, CardSession::kActiveLevel}};
    int32_t cardExp = CardSession::kCardExp;
    std::vector<int32_t> claimed;
};

template <class M>
bool Parse(M& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// The frame goes to the script installed before (when there is one), then to more.
void Extend(GameServerStandIn& server, int32_t id, GameServerStandIn::Script more) {
    GameServerStandIn::Script before = server.ScriptOf(id);
    server.OnFrame(id, [before = std::move(before), more = std::move(more)](GameServerStandIn& s, const Frame& f) {
        if (before) before(s, f);
        more(s, f);
    });
}

void SendProperties(GameServerStandIn& s, const State& st) {
    Com::Message::S_SYN_PROPERTY_NEW sync;
    sync.set_login(1);
    const auto add = [&sync](int32_t key, int32_t value, const std::string& text) {
        auto* e = sync.add_propertylist();
        e->set_key(key);
        e->set_value(value);
        e->set_strvalue(text);
    };
    std::string levels, claimed;
    for (const auto& [id, level] : st.levels) levels += (levels.empty() ? "" : ";") + std::to_string(id) + "," + std::to_string(level);
    for (int32_t id : st.claimed) claimed += (claimed.empty() ? "" : ",") + std::to_string(id);
    add(32, CardSession::kCurExp, "");
    add(33, 0, "3,1,0,0,0,0,0,0,0,0");
    add(34, CardSession::kLevel, "");
    add(35, st.points, "");
    add(55, st.cardExp, "");
    add(56, 0, levels);
    add(57, 0, claimed);
    s.SendMessage(CardSession::kSynPropertyNew, sync);
}

const CardRows* Card(int32_t id) {
    for (const CardRows& c : kCards)
        if (c.id == id) return &c;
    return nullptr;
}

}  // namespace

std::shared_ptr<CardSession::Record> CardSession::Install(GameServerStandIn& server) {
    auto record = std::make_shared<Record>();
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto state = std::make_shared<State>();

    Extend(server, kReqEnterMap, [state](GameServerStandIn& s, const Frame&) { SendProperties(s, *state); });
    // A card ability one level up: the request names the row learned (or the ability's first row
    // when none is); the next row's prerequisite must be learned at its level and the collection
    // must reach the row's level, and the level takes the row's points from the points left. A
    // refusal is the request's error notice; the points go out before the reply, as the page counts
    // them when the reply comes. Other passive rows stay with the scripts before.
    Extend(server, kBdUpgrade, [note, state](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_BD_SKILL_UPGRADE req;
        const AbilityRow* row = Parse(req, f) ? PassiveRowOf(kAbilityRows, req.skillid()) : nullptr;
        if (!row) return;
        note(f);
        const AbilityRow* next = NextPassiveRow(kAbilityRows, state->abilities, *row);
        if (!next || next->studyLevel > CardSession::kLevel || state->points < next->cost ||
            !PrerequisiteHeld(kAbilityRows, state->abilities, *next))
            return s.SendError(kBdUpgrade);
        state->points -= next->cost;
        state->spent += next->cost;
        state->abilities[next->base] = next->id;
        SendProperties(s, *state);
        Com::Message::S_BD_SKILL_UPGRADE reply;
        reply.set_skillid(req.skillid());
        reply.set_newskillid(next->id);
        s.SendMessage(kBdUpgrade + 1, reply);
    });
    // The card abilities' reset (type 4) unlearns them all and gives every spent point back.
    Extend(server, kBdReset, [note, state](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_BD_SKILL_RESET req;
        if (!Parse(req, f) || req.type() != kCardReset) return;
        note(f);
        state->points += state->spent;
        state->spent = 0;
        state->abilities.clear();
        Com::Message::S_BD_SKILL_RESET reply;
        reply.set_type(kCardReset);
        reply.set_skillpoint(state->points);
        s.SendMessage(kBdReset + 1, reply);
    });
    // Activation (level 0 to 1) is granted as asked; a level up spends the next level's experience.
    // Past the last level, or short of experience, the server refuses (no reply).
    server.OnFrame(kUpgrade, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_TUJIAN_CARD_UPGRADE req;
        const CardRows* card = Parse(req, f) ? Card(req.id()) : nullptr;
        if (!card) return;
        int32_t& level = state->levels[card->id];
        if (level >= int32_t(card->levelExp.size())) return;
        const int32_t need = level == 0 ? 0 : card->levelExp[size_t(level)];
        if (state->cardExp < need) return;
        state->cardExp -= need;
        ++level;
        Com::Message::S_TUJIAN_CARD_UPGRADE reply;
        reply.set_id(card->id);
        reply.set_cardexp(state->cardExp);
        reply.set_level(level);
        s.SendMessage(kUpgrade + 1, reply);
    });
    server.OnFrame(kSuit, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_TUJIAN_CARD_SUIT req;
        if (!Parse(req, f)) return;
        auto target = kTargets.find(req.id());
        if (target == kTargets.end()) return;
        const auto active = std::count_if(state->levels.begin(), state->levels.end(), [](const auto& kv) { return kv.second > 0; });
        const bool claimed = std::find(state->claimed.begin(), state->claimed.end(), req.id()) != state->claimed.end();
        if (claimed || active < target->second) return;
        state->claimed.push_back(req.id());
        Com::Message::S_TUJIAN_CARD_SUIT reply;
        reply.set_id(req.id());
        s.SendMessage(kSuit + 1, reply);
    });
    return record;
}

}  // namespace peers
