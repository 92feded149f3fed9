/*
 * Plays the server for holy equipment, the artifact and equipment refining. Install() fills one
 * shared SetsState from the class's constant tables and hands it to three installers, whose
 * handlers record the request, parse it, change the state and answer from it. Results are computed
 * from counters or taken from the request, with no random numbers, so the same requests give the
 * same replies. BagLayout() prepares the matching bag for BagSession: it uses the same
 * holy-equipment table that seeds the state here, so the bag ids in a decomposition request are
 * known to both.
 */
#include "peers/gameserver/SetsSession.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/artifact.pb.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/equip_refine.pb.h"
#include "protocol/proto/equip_signet.pb.h"
#include "protocol/proto/holy_equip.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;
using Note = std::function<void(const Frame&)>;

// An artifact past this perfection is unsealed (the demo's artifact 1).
constexpr int32_t kUnsealAt = 100, kDemoArtifact = 1;

// What the server holds for the session. The server thread runs one frame at a time, so it
// needs no lock.
struct SetsState {
    // Ordered by id, so the info reply lists pieces in ascending id whatever order they were made
    // in.
    std::map<int32_t, Com::Message::ShengqiInfo> pieces;  // holy equipment by id
    std::map<int32_t, BagSession::Stack> holyBag;         // the holy-equipment bag by backpack id
    struct Artifact {
        // An id of 0 means the artifact is still sealed. Random and choice hold the values of the
        // last operation and are sent back with the state.
        int32_t id = 0, use = 0, unsealCnt = 0, strengthenCnt = 0, perfect = 0, strengthenNum = 0, choice = 0,
                random = 0, bought = 0;
        std::map<int32_t, int32_t> gains;  // attribute -> strengthened value
    } artifact;
    struct Refine {
        // Open is the number of opened lines and refines counts the rolls made so far; the next
        // roll's values are derived from refines.
        int32_t open = 0, refines = 0;
        std::vector<Com::Message::SuccinctProMsg> lines;
    };
    std::map<int32_t, Refine> refine;  // by server slot
};

// On failure the handlers return without a reply, though the request is already recorded.
template <class M>
bool Parse(M& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// The lambdas capture note and state by value. Both arrive by reference, and the handlers outlive
// this call, so a capture by reference would dangle.
void InstallHolyEquip(GameServerStandIn& server, const Note& note, const std::shared_ptr<SetsState>& state) {
    server.OnFrame(SetsSession::kShengqiGetInfo, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_SHENGQI_GET_INFO list;
        for (const auto& [id, piece] : state->pieces) *list.add_shengqilist() = piece;
        s.SendMessage(SetsSession::kShengqiGetInfoReply, list);
    });
    // Upgrade, star and enchant: the piece (made at level 0 when new) raised by one.
    auto piece = [state](int32_t id) -> Com::Message::ShengqiInfo& {
        // Indexing creates a missing piece, whose id must then be set, as it would otherwise stay
        // 0. The explicit reference return type matters: returning a copy would lose the raise
        // made by the caller. Map entries do not move, so the reference stays valid when other
        // pieces are added.
        Com::Message::ShengqiInfo& p = state->pieces[id];
        p.set_id(id);
        return p;
    };
    server.OnFrame(SetsSession::kShengqiStrong, [note, piece](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_SHENGQI_STRONG req;
        // An id below 1 is rejected before piece() is called, since that call would add an entry
        // and it would show up in the info list.
        if (!Parse(req, f) || req.id() < 1) return;
        Com::Message::ShengqiInfo& p = piece(req.id());
        // A new piece goes from 0 to 1. No top level is enforced.
        p.set_level(p.level() + 1);
        Com::Message::S_SHENGQI_STRONG reply;
        reply.set_id(p.id());
        reply.set_level(p.level());
        s.SendMessage(SetsSession::kShengqiStrongReply, reply);
    });
    server.OnFrame(SetsSession::kShengqiStar, [note, piece](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_SHENGQI_STAR req;
        if (!Parse(req, f) || req.id() < 1) return;
        Com::Message::ShengqiInfo& p = piece(req.id());
        p.set_star(p.star() + 1);
        Com::Message::S_SHENGQI_STAR reply;
        reply.set_id(p.id());
        reply.set_star(p.star());
        s.SendMessage(SetsSession::kShengqiStarReply, reply);
    });
    server.OnFrame(SetsSession::kShengqiFuling, [note, piece](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_SHENGQI_FULING req;
        if (!Parse(req, f) || req.id() < 1) return;
        Com::Message::ShengqiInfo& p = piece(req.id());
        // A new piece has no enchant entries and the loop would have nothing to raise, so a 0 is
        // added first and becomes 1. A piece with several entries has all of them raised by one.
        if (p.fuling_size() == 0) p.add_fuling(0);
        for (int i = 0; i < p.fuling_size(); ++i) p.set_fuling(i, p.fuling(i) + 1);
        Com::Message::S_SHENGQI_FULING reply;
        reply.set_id(p.id());
        *reply.mutable_fuling() = p.fuling();
        s.SendMessage(SetsSession::kShengqiFulingReply, reply);
    });
    // A decomposition deletes the known stacks of the holy-equipment bag it names, once each.
    server.OnFrame(SetsSession::kShengqiFenjie, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_SHENGQI_FENJIE req;
        if (!Parse(req, f)) return;
        std::vector<int32_t> taken;
        // Erase returns 1 for a stack that was there and 0 otherwise, so unknown ids and repeats
        // drop out. If only stack 5 is held, a request for 5, 5, 9 deletes just 5.
        for (int32_t id : req.playerbackpackid())
            if (state->holyBag.erase(id)) taken.push_back(id);
        // The only answer is the bag's delete message. When nothing was taken, nothing is sent.
        if (!taken.empty()) s.SendMessage(BagSession::kSynBackPackDelete, *BagSession::Delete(taken));
    });
}

// A template because the init reply and the operation reply are separate message types with the
// same setters. The purchase count is not part of either, and the operation's type is left for the
// caller to set.
template <class M>
void FillArtifact(M& msg, const SetsState::Artifact& a) {
    msg.set_artifactid(a.id);
    msg.set_dailyunsealingcnt(a.unsealCnt);
    msg.set_dailystrengthencnt(a.strengthenCnt);
    msg.set_perfectval(a.perfect);
    msg.set_strengthennum(a.strengthenNum);
    for (const auto& [key, value] : a.gains) {
        auto* e = msg.add_strengthenmap();
        e->set_key(key);
        e->set_value(value);
    }
    msg.set_choice(a.choice);
    msg.set_use(a.use);
    msg.set_random(a.random);
}

void InstallArtifact(GameServerStandIn& server, const Note& note, const std::shared_ptr<SetsState>& state) {
    // Until enough perfection is gathered this answers with artifact id 0.
    server.OnFrame(SetsSession::kInitArtifact, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_INIT_ARTIFACT reply;
        FillArtifact(reply, state->artifact);
        s.SendMessage(SetsSession::kInitArtifactReply, reply);
    });
    server.OnFrame(SetsSession::kPutArtifact, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_PUT_ARTIFACT req;
        if (!Parse(req, f)) return;
        // The value is stored as asked, with no check that the artifact is unsealed, and later
        // state replies carry it.
        state->artifact.use = req.use();
        Com::Message::S_PUT_ARTIFACT reply;
        reply.set_use(req.use());
        reply.set_artifactid(state->artifact.id);
        s.SendMessage(SetsSession::kPutArtifactReply, reply);
    });
    // Unseal (1) adds the asked perfection, strengthen (2) the gain to the chosen attribute, a
    // stored gain (4) is kept for later; other types are only recorded.
    server.OnFrame(SetsSession::kDoArtifact, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_DO_ARTIFACT req;
        if (!Parse(req, f)) return;
        SetsState::Artifact& a = state->artifact;
        switch (req.type()) {
            case 1:
                ++a.unsealCnt;
                // A negative amount counts as 0 here, so perfection never drops, while the random
                // field below keeps the amount as asked.
                a.perfect += std::max(0, req.random());
                // Two unseals of 60 and 50 give 60, still sealed, then 110, which sets the id to
                // 1. The id is never cleared again.
                if (a.id == 0 && a.perfect >= kUnsealAt) a.id = kDemoArtifact;
                a.random = req.random();
                a.choice = 0;
                break;
            case 2:
                ++a.strengthenCnt;
                ++a.strengthenNum;
                // A first gain for an attribute starts from 0 and later ones add up: 5 and then 5
                // on the same choice gives 10.
                a.gains[req.choice()] += req.random();
                a.choice = req.choice();
                // Clearing random drops a gain stored by type 4, so the reply does not show it as
                // still waiting.
                a.random = 0;
                break;
            // The gain is only remembered: neither the counters nor the attribute gains change.
            case 4:
                a.random = req.random();
                a.choice = 0;
                break;
            // Returns from the handler, not just the switch, so an unknown type gets no reply.
            default: return;
        }
        Com::Message::S_DO_ARTIFACT reply;
        FillArtifact(reply, a);
        reply.set_type(req.type());
        s.SendMessage(SetsSession::kDoArtifactReply, reply);
    });
    server.OnFrame(SetsSession::kBuyArtifactNum, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BUY_ARTIFACT_NUM req;
        if (!Parse(req, f)) return;
        Com::Message::S_BUY_ARTIFACT_NUM reply;
        // Raised before it is sent, so the first purchase is answered with 1. The request's type
        // does not lead to separate counts.
        reply.set_buyartifactnum(++state->artifact.bought);
        reply.set_type(req.type());
        s.SendMessage(SetsSession::kBuyArtifactNumReply, reply);
    });
}

// A refine of the slot: every open line not locked gets a new attribute.
void Refine(SetsState::Refine& r, const google::protobuf::RepeatedField<int32_t>& locked) {
    // A slot with no opened line still refines one. Since open only grows, resizing adds empty
    // lines and never cuts off existing ones.
    r.lines.resize(size_t(std::max(r.open, 1)));
    for (size_t i = 0; i < r.lines.size(); ++i) {
        // Locks are zero-based line indexes. A lock holds only on a line that already has an
        // attribute; an empty one is rolled anyway, as there is nothing to keep.
        if (std::find(locked.begin(), locked.end(), int32_t(i)) != locked.end() && r.lines[i].pro() != 0) continue;
        Com::Message::SuccinctProMsg& line = r.lines[i];
        // Attributes run from 1 to kRefinePros. The 1 added keeps them off 0, which marks an empty
        // line in the check above. Adding the index shifts neighbouring lines along the cycle.
        line.set_pro(1 + (r.refines + int32_t(i)) % SetsSession::kRefinePros);
        // All lines rolled in one refine get the same value, which grows with the count: one step
        // on the first refine, three on the third.
        line.set_value(SetsSession::kRefineStep * (r.refines + 1));
        line.set_colorid(1 + r.refines % SetsSession::kRefineColours);
    }
    // Raised after the loop, so every line of a refine is computed from the same count. It rises
    // even if all lines were locked.
    ++r.refines;
}

void InstallRefine(GameServerStandIn& server, const Note& note, const std::shared_ptr<SetsState>& state) {
    server.OnFrame(SetsSession::kSuccinctPro, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_SUCCINCT_PRO req;
        if (!Parse(req, f)) return;
        // A slot missing from the seeded table is created here with nothing open, and so refines
        // one line.
        SetsState::Refine& r = state->refine[req.pos()];
        Refine(r, req.lockprolist());
        Com::Message::S_SUCCINCT_PRO reply;
        for (const auto& line : r.lines) *reply.add_succinctpro() = line;
        reply.set_succinctnum(r.refines);
        reply.set_pos(req.pos());
        s.SendMessage(SetsSession::kSuccinctProReply, reply);
    });
    server.OnFrame(SetsSession::kSuccinctOpenHole, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_SUCCINCT_OPEN_HOLE req;
        if (!Parse(req, f)) return;
        SetsState::Refine& r = state->refine[req.pos()];
        // Only the number changes now; the line itself appears with the slot's next refine. A slot
        // with 2 open lines answers 3 and then refines three.
        ++r.open;
        Com::Message::S_SUCCINCT_OPEN_HOLE reply;
        reply.set_openholenum(r.open);
        reply.set_pos(req.pos());
        s.SendMessage(SetsSession::kSuccinctOpenHoleReply, reply);
    });
    server.OnFrame(SetsSession::kSuccinctHighPro, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_SUCCINCT_HIGH_PRO req;
        if (!Parse(req, f)) return;
        SetsState::Refine& r = state->refine[req.pos()];
        // An empty lock list, so lines kept by earlier ordinary refines are rolled as well. Both
        // kinds of refine share the slot's count and lines.
        Refine(r, {});
        Com::Message::S_SUCCINCT_HIGH_PRO reply;
        for (const auto& line : r.lines) *reply.add_succinctpro() = line;
        reply.set_pos(req.pos());
        reply.set_label(1);
        s.SendMessage(SetsSession::kSuccinctHighProReply, reply);
    });
    // This and the next handler answer success without reading the payload or touching the state.
    server.OnFrame(SetsSession::kEquipmentG, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_EQUIPMENT_G reply;
        reply.set_succ(1);
        s.SendMessage(SetsSession::kEquipmentGReply, reply);
    });
    server.OnFrame(SetsSession::kEquipmentHuancai, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_EQUIPMENT_HUANCAI reply;
        reply.set_succ(1);
        s.SendMessage(SetsSession::kEquipmentHuancaiReply, reply);
    });
    // Recorded only; no reply is sent.
    server.OnFrame(SetsSession::kGComfirm, [note](GameServerStandIn&, const Frame& f) { note(f); });
}

}  // namespace

BagSession::Layout SetsSession::BagLayout(BagSession::Layout base) {
    // The base layout is taken by value, so the caller's copy stays untouched. The set stacks are
    // appended and whatever the base already held keeps its place.
    base.suitStacks.insert(base.suitStacks.end(), std::begin(kSuitBag), std::end(kSuitBag));
    base.holyEquipStacks.insert(base.holyEquipStacks.end(), std::begin(kHolyEquipBag), std::end(kHolyEquipBag));
    for (const Worn& w : kWornSuit) base.worn.push_back({w.stack, w.slot});
    return base;
}

std::shared_ptr<SetsSession::Record> SetsSession::Install(GameServerStandIn& server) {
    auto record = std::make_shared<Record>();
    // Called first in every handler. The lock covers a test reading the requests while the server
    // adds to them; the state needs none, as only handlers reach it.
    Note note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto state = std::make_shared<SetsState>();
    for (const Piece& p : kPieces) {
        Com::Message::ShengqiInfo& info = state->pieces[p.id];
        info.set_id(p.id);
        info.set_level(p.level);
        info.set_star(p.star);
        // This appends, so piece ids in the table must be distinct: a repeated one would end up
        // with two enchant entries.
        info.add_fuling(p.fuling);
    }
    // Keyed by backpack id because decomposition requests name stacks that way.
    for (const BagSession::Stack& st : kHolyEquipBag) state->holyBag[st.backpackId] = st;
    // Only the open count is seeded. The lines stay empty and the refine count 0 until the first
    // refine.
    for (const RefineSlot& r : kRefineSlots) state->refine[r.pos].open = r.open;
    InstallHolyEquip(server, note, state);
    InstallArtifact(server, note, state);
    InstallRefine(server, note, state);
    // The handlers share ownership of the record, so it stays valid for the caller even after the
    // server is gone. Read its requests under its lock.
    return record;
}

}  // namespace peers
