#include "peers/gameserver/GloveSession.h"

#include <array>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/PassiveLevels.h"
#include "protocol/proto/glove.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/skill.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

struct Glove {
    int32_t level = 0, exp = 0, forge = 0, failNum = 0, talent = 0, pages = 1;
    std::array<int32_t, GloveSession::kSlots> slots{};
};

// What the session keeps between frames; the server thread runs one frame at a time.
// The gauntlet talent rows (t_base_bd_skill rows of NEW_TYPE 5: SKILL_ID, BASE_SKILL_ID, MINI_TYPE
// the gauntlet, BEFORE_SKILL_ID, SKILL_LEVEL, SKILL_POINT the points a level takes, SKILL_RANDOM the
// points spent on the gauntlet before it).
struct TalentRow {
    int32_t id, base, glove, before, level, cost, spentBefore;
};
constexpr TalentRow kTalentRows[] = {{510101, 5101, 1, 0, 1, 1, 0},
                                     {510102, 5101, 1, 510101, 2, 1, 0},
                                     {510201, 5102, 1, 510101, 1, 1, 1},
                                     {520101, 5201, 2, 0, 1, 1, 0},
                                     {530101, 5301, 3, 0, 1, 1, 0}};

struct State {
    std::array<Glove, GloveSession::kGloves> gloves;
    // The talents learned: base skill -> the row learned.
    std::map<int32_t, int32_t> talents;
    int32_t worn = GloveSession::kWornGlove;
    std::map<int32_t, int32_t> suitLevel{{1, 0}, {2, 0}};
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

template <class Field>
std::string Joined(const State& st, Field field) {
    std::string out;
    for (const Glove& g : st.gloves) out += (out.empty() ? "" : ",") + std::to_string(g.*field);
    return out;
}

std::string RuneText(const State& st) {
    std::string out;
    for (const Glove& g : st.gloves) {
        if (!out.empty()) out += ';';
        for (size_t i = 0; i < g.slots.size(); ++i) out += (i ? "," : "") + std::to_string(g.slots[i]);
    }
    return out;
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
    add(44, 0, Joined(st, &Glove::level));
    add(45, 0, Joined(st, &Glove::exp));
    add(46, 0, Joined(st, &Glove::forge));
    add(47, 0, Joined(st, &Glove::failNum));
    add(48, 0, Joined(st, &Glove::talent));
    add(49, 0, RuneText(st));
    add(50, st.worn, "");
    add(51, 0, Joined(st, &Glove::pages));
    std::string suits;
    for (const auto& [id, level] : st.suitLevel) suits += (suits.empty() ? "" : ",") + std::to_string(level);
    add(52, 0, suits);
    s.SendMessage(GloveSession::kSynPropertyNew, sync);
}

// The gauntlet of a request's index, none outside 1 to 3.
Glove* At(State& st, int32_t idx) {
    return idx >= 1 && idx <= GloveSession::kGloves ? &st.gloves[size_t(idx - 1)] : nullptr;
}

}  // namespace

std::shared_ptr<GloveSession::Record> GloveSession::Install(GameServerStandIn& server) {
    auto record = std::make_shared<Record>();
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto state = std::make_shared<State>();
    Glove& worn = state->gloves[size_t(kWornGlove - 1)];
    worn.level = kWornLevel;
    worn.exp = 50;
    worn.talent = kWornTalent;
    worn.slots[0] = kFirstRunes[0];
    worn.slots[1] = kFirstRunes[1];
    // Each gauntlet level earns one talent point: the worn gauntlet's third point is in its first talent.
    state->talents[kTalentRows[0].base] = kTalentRows[0].id;

    Extend(server, kReqEnterMap, [state](GameServerStandIn& s, const Frame&) { SendProperties(s, *state); });
    // Activation (ItemIdx 0) gives level 1; every upgrade one level and one talent point.
    server.OnFrame(kUpgrade, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_QUANTAO_UPGRADE req;
        Glove* g = Parse(req, f) ? At(*state, req.idx()) : nullptr;
        if (!g || g->level >= kMaxLevel || (req.itemidx() == 0) != (g->level == 0)) return;
        ++g->level;
        ++g->talent;
        g->exp = 0;
        Com::Message::S_QUANTAO_UPGRADE reply;
        reply.set_idx(req.idx());
        reply.set_level(g->level);
        reply.set_exp(g->exp);
        reply.set_point(g->talent);
        s.SendMessage(kUpgrade + 1, reply);
    });
    // Forging always succeeds; at the last forge row the server refuses (no reply).
    server.OnFrame(kForge, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_QUANTAO_FORGE req;
        Glove* g = Parse(req, f) ? At(*state, req.idx()) : nullptr;
        if (!g || g->level == 0 || g->forge >= kMaxForge[size_t(req.idx() - 1)]) return;
        ++g->forge;
        Com::Message::S_QUANTAO_FORGE reply;
        reply.set_idx(req.idx());
        reply.set_level(g->forge);
        reply.set_succ(1);
        reply.set_failnum(g->failNum);
        s.SendMessage(kForge + 1, reply);
    });
    server.OnFrame(kPutOn, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_QUANTAO_PUTON req;
        Glove* g = Parse(req, f) ? At(*state, req.idx()) : nullptr;
        if (!g || g->level == 0) return;
        state->worn = req.idx();
        Com::Message::S_QUANTAO_PUTON reply;
        reply.set_idx(req.idx());
        s.SendMessage(kPutOn + 1, reply);
    });
    server.OnFrame(kInlay, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_QUANTAO_INLAY req;
        Glove* g = Parse(req, f) ? At(*state, req.idx()) : nullptr;
        if (!g || req.pos() < 1 || req.pos() > kSlots || req.pos() > g->pages * 6) return;
        g->slots[size_t(req.pos() - 1)] = kAnswerRune;
        Com::Message::S_QUANTAO_INLAY reply;
        reply.set_idx(req.idx());
        reply.set_pos(req.pos());
        reply.set_itemid(kAnswerRune);
        s.SendMessage(kInlay + 1, reply);
    });
    server.OnFrame(kUnInlay, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_QUANTAO_UNINLAY req;
        Glove* g = Parse(req, f) ? At(*state, req.idx()) : nullptr;
        if (!g || req.pos() < 1 || req.pos() > kSlots) return;
        g->slots[size_t(req.pos() - 1)] = 0;
        Com::Message::S_QUANTAO_UNINLAY reply;
        reply.set_idx(req.idx());
        reply.set_pos(req.pos());
        s.SendMessage(kUnInlay + 1, reply);
    });
    server.OnFrame(kOpenPage, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_QUANTAO_OPEN_PAGE req;
        Glove* g = Parse(req, f) ? At(*state, req.idx()) : nullptr;
        if (!g || g->pages >= 3) return;
        ++g->pages;
        Com::Message::S_QUANTAO_OPEN_PAGE reply;
        reply.set_idx(req.idx());
        reply.set_page(g->pages);
        s.SendMessage(kOpenPage + 1, reply);
    });
    server.OnFrame(kSuitUpgrade, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_QUANTAO_SUIT_UPGRADE req;
        if (!Parse(req, f) || !At(*state, req.idx())) return;
        // The suit of the page: the demo only raises suit 1.
        Com::Message::S_QUANTAO_SUIT_UPGRADE reply;
        reply.set_idx(req.idx());
        reply.set_page(req.page());
        reply.set_suitid(1);
        reply.set_level(++state->suitLevel[1]);
        s.SendMessage(kSuitUpgrade + 1, reply);
    });
    // A whole suit on the page: its six slots get the runes 136001 to 136006 (suit 1).
    server.OnFrame(kSuitChange, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_QUANTAO_SUIT_CHANGE req;
        Glove* g = Parse(req, f) ? At(*state, req.idx()) : nullptr;
        if (!g || req.page() < 1 || req.page() > g->pages) return;
        Com::Message::S_QUANTAO_SUIT_CHANGE reply;
        reply.set_idx(req.idx());
        for (int32_t slot = 1; slot <= 6; ++slot) {
            const int32_t pos = (req.page() - 1) * 6 + slot;
            g->slots[size_t(pos - 1)] = 136000 + slot;
            auto* e = reply.add_inlaylist();
            e->set_key(pos);
            e->set_value(136000 + slot);
        }
        int32_t& level = state->suitLevel[req.suitid()];
        if (level == 0) level = 1;
        reply.set_suitid(req.suitid());
        reply.set_suitlevel(level);
        s.SendMessage(kSuitChange + 1, reply);
    });
    server.OnFrame(kSynthetize, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_QUANTAO_SYNTHETIZE reply;
        reply.set_itemid(kAnswerRune);
        s.SendMessage(kSynthetize + 1, reply);
    });
    // A gauntlet talent one level up: the request names the row learned (or the talent's first row
    // when none is); the next row's prerequisite must be learned at its level and the gauntlet's
    // spent points must reach the row's, and the level takes the row's points from the points left.
    // A refusal is the request's error notice; the gauntlet points go out before the reply, as the
    // page counts them when the reply comes. Other passive rows stay with the scripts before.
    Extend(server, kBdUpgrade, [note, state](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_BD_SKILL_UPGRADE req;
        const TalentRow* row = Parse(req, f) ? PassiveRowOf(kTalentRows, req.skillid()) : nullptr;
        if (!row) return;
        note(f);
        const TalentRow* next = NextPassiveRow(kTalentRows, state->talents, *row);
        Glove* g = next && PrerequisiteHeld(kTalentRows, state->talents, *next) ? At(*state, next->glove) : nullptr;
        if (!g) return s.SendError(kBdUpgrade);
        const int32_t spent = g->level - g->talent;
        if (g->talent < next->cost || spent < next->spentBefore) return s.SendError(kBdUpgrade);
        g->talent -= next->cost;
        state->talents[next->base] = next->id;
        SendProperties(s, *state);
        Com::Message::S_BD_SKILL_UPGRADE reply;
        reply.set_skillid(req.skillid());
        reply.set_newskillid(next->id);
        s.SendMessage(kBdUpgrade + 1, reply);
    });
    // Gauntlet talent resets (types 51 to 53); other types stay with the scripts before.
    Extend(server, kSkillReset, [note, state](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_BD_SKILL_RESET req;
        if (!Parse(req, f) || req.type() <= 50 || req.type() > 50 + kGloves) return;
        note(f);
        Glove* g = At(*state, req.type() - 50);
        g->talent = kResetPoints;
        for (auto it = state->talents.begin(); it != state->talents.end();) {
            const TalentRow* r = PassiveRowOf(kTalentRows, it->second);
            it = r && r->glove == req.type() - 50 ? state->talents.erase(it) : std::next(it);
        }
        Com::Message::S_BD_SKILL_RESET reply;
        reply.set_type(req.type());
        reply.set_skillpoint(g->talent);
        s.SendMessage(kSkillResetReply, reply);
    });
    return record;
}

}  // namespace peers
