/*
 * Answers the skill upgrade, skill slot and wash requests from one State that the three handlers
 * share through a shared_ptr. A skill has to be learned through the upgrade request before the
 * slot request can place it. A wash runs in two steps: type 1 draws values and keeps them pending,
 * type 2 turns the pending values into the saved ones. Requests that do not fit the state are
 * noted and left without an answer.
 */
#include "peers/gameserver/PetSessionSkill.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "protocol/proto/mount.pb.h"
#include "protocol/proto/pet.pb.h"
#include "protocol/proto/pet_records.pb.h"

namespace peers {

namespace {

// An empty result stands for a payload that does not parse, so callers test it together with their
// range checks.
template <class M>
std::optional<M> Parse(const GameServerStandIn::Frame& f) {
    M m;
    if (!m.ParseFromArray(f.payload.data(), int(f.payload.size()))) return std::nullopt;
    return m;
}

bool Known(int32_t row) { return std::find(std::begin(PetSessionSkill::kSkillRows), std::end(PetSessionSkill::kSkillRows), row) != std::end(PetSessionSkill::kSkillRows); }

// The skill of a row: level rows of one skill share all but their last two digits.
int32_t BaseOf(int32_t row) { return row / 100; }

struct Wash {
    std::vector<std::pair<int32_t, int32_t>> saved;
    // The last draw, waiting to be saved. Empty before the first draw and after a save; a further
    // draw replaces it.
    std::optional<std::vector<std::pair<int32_t, int32_t>>> pending;
    int32_t exp = 0, level = 0, opened = 0;
};

struct State {
    std::map<int32_t, int32_t> learned;  // base skill -> learned row
    std::map<int32_t, int32_t> slots;    // slot index -> learned row
    std::map<int32_t, Wash> washes;      // pet id -> its wash values
    int32_t draws = 0;                   // the washes drawn so far: each draw differs
};

void Put(google::protobuf::RepeatedPtrField<Com::Message::recProValue>* out,
         const std::vector<std::pair<int32_t, int32_t>>& values) {
    for (const auto& [id, value] : values) {
        auto* v = out->Add();
        v->set_id(id);
        v->set_value(value);
    }
}

}  // namespace

void PetSessionSkill::Install(GameServerStandIn& server, std::function<void(const GameServerStandIn::Frame&)> note) {
    auto state = std::make_shared<State>();
    server.OnFrame(kSkillUpgrade, [note, state](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        auto req = Parse<Com::Message::C_OTHER_SKILL_UPGRADE>(f);
        if (!req || req->type() < 1 || req->type() > 3) return;
        // Integer division drops the level digits: 900101 and 900102 both give 9001, so one skill
        // has a single entry in learned.
        const int32_t base = BaseOf(req->skillid());
        const auto have = state->learned.find(base);
        int32_t next = 0;
        if (req->type() == 3) {
            // An upgrade of a learned skill to its next row; at the top nothing changes.
            if (have == state->learned.end() || !Known(have->second + 1)) return;
            // The step starts from the learned row, not from the row the request names. From
            // 900101 it leads to 900102; from there 900103 is not in kSkillRows, so the check
            // above has already returned.
            next = have->second + 1;
        } else {
            if (have != state->learned.end() || !Known(req->skillid())) return;
            next = req->skillid();
        }
        state->learned[base] = next;
        Com::Message::S_OTHER_SKILL_UPGRADE reply;
        reply.set_type(req->type());
        reply.set_skillid(req->skillid());
        reply.set_newskillid(next);
        s.SendMessage(kSkillUpgradeReply, reply);
    });
    server.OnFrame(kSkillInfo, [note, state](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        auto req = Parse<Com::Message::C_PET_SKILL_INFO>(f);
        if (!req || req->idx() < 1) return;
        Com::Message::S_PET_SKILL_INFO reply;
        reply.set_type(req->type());
        reply.set_idx(req->idx());
        if (req->type() == 1) {
            // A place names the base skill; the slot holds the learned row.
            const auto have = state->learned.find(req->skillid());
            // The request's skillid is a base such as 9001 here, while the upgrade request names a
            // full row such as 900101. It is therefore looked up without BaseOf.
            if (have == state->learned.end()) return;
            state->slots[req->idx()] = have->second;
            reply.set_skillid(have->second);
        } else if (req->type() == 2) {
            // erase returns how many entries it removed, so taking out of an empty slot gives 0
            // and gets no reply.
            if (!state->slots.erase(req->idx())) return;
            reply.set_skillid(req->skillid());
        } else {
            return;
        }
        s.SendMessage(kSkillInfoReply, reply);
    });
    server.OnFrame(kRecombine, [note, state](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        auto req = Parse<Com::Message::C_PET_RECOMBINE>(f);
        if (!req || req->id() <= 0) return;
        // A pet seen for the first time gets an empty Wash here: nothing saved, nothing pending,
        // level 0.
        Wash& w = state->washes[req->id()];
        Com::Message::S_PET_RECOMBINE reply;
        reply.set_type(req->type());
        reply.set_id(req->id());
        if (req->type() == 1) {
            // Locked rows keep their value; the others draw a new attribute and value.
            const int32_t rows = kBaseRows + w.opened;
            std::vector<std::pair<int32_t, int32_t>> drawn;
            for (int32_t j = 0; j < rows; ++j) {
                // Compared with the saved values, not the pending ones. A row beyond the saved
                // ones, as in a pet's first wash or just after a row was opened, has no old value
                // and cannot be locked.
                const auto old = size_t(j) < w.saved.size() ? std::optional(w.saved[size_t(j)]) : std::nullopt;
                // Locks name the attribute id, not the row's position.
                const bool locked = old && std::any_of(req->lockidx().begin(), req->lockidx().end(),
                                                       [&](const auto& l) { return l.id() == old->first; });
                if (locked) {
                    drawn.push_back(*old);
                    continue;
                }
                ++state->draws;
                // The shared counter makes the values predictable yet changing. A first wash with
                // draws at 0 gives row 0 attribute 2 with value 20 and row 1 attribute 1 with
                // value 30; the next unlocked wash gives 1 with 40 and 3 with 50.
                drawn.emplace_back(1 + (state->draws + j) % 3, 10 * (1 + state->draws % 5));
            }
            w.pending = drawn;
            w.exp += kWashExp;
            // Experience comes with the draw, whether or not it is saved later. The first wash
            // leaves 50; the second reaches 100, which becomes one level and 0 experience.
            while (w.exp >= kLevelExp) {
                w.exp -= kLevelExp;
                ++w.level;
            }
            Put(reply.mutable_recprocopy(), drawn);
        } else if (req->type() == 2) {
            // Without a pending draw there is nothing to save, so a save sent twice is answered
            // once.
            if (!w.pending) return;
            w.saved = *w.pending;
            w.pending.reset();
            Put(reply.mutable_recpro(), w.saved);
        } else if (req->type() == 3) {
            // The new row gets its values at the next draw, which counts kBaseRows + opened rows.
            ++w.opened;
            reply.set_recnum(w.opened);
        } else {
            return;
        }
        reply.set_recexp(w.exp);
        reply.set_reclevel(w.level);
        s.SendMessage(kRecombineReply, reply);
    });
}

}  // namespace peers
