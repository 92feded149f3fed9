/*
 * Answers the fashion requests from one in-memory list of owned fashions and a map of wardrobe
 * slots, both in a FashionState that the handlers share. Install seeds that state from one of two
 * data sets, then registers a handler per request: it records the frame, checks it against the
 * state, changes the state and sends back the changed fashions or the wardrobe reply. A request
 * that fails a check is recorded but gets no reply. With the wear data, map entry and list
 * requests are left to whatever script already serves them.
 */
#include "peers/gameserver/GrowthSessionFashion.h"

#include <map>
#include <mutex>
#include <vector>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/GrowthSessionWear.h"
#include "protocol/proto/fashion.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// The fashion table's type of the demo fashions the session answers for (assets/config).
int32_t TypeOf(int32_t fashionId) {
    static const std::map<int32_t, int32_t> kTypes = {{1, 1}, {2, 2}, {3, 3}, {4, 2}, {21, 2}, {22, 3}, {23, 2}, {24, 2}};
    auto it = kTypes.find(fashionId);
    // Type 0 means an unknown fashion. No owned fashion has it: both seed lists use ids from this
    // table, and activation refuses the rest.
    return it == kTypes.end() ? 0 : it->second;
}

// What the session keeps between frames; the server thread runs one frame at a time.
struct FashionState {
    // Find hands out pointers into this vector, so they hold only until the next push_back; the
    // handlers keep them no longer than one frame.
    std::vector<GrowthFashion::Fashion> owned;
    // A slot missing from the map is still locked, which differs from a slot present with value 0.
    std::map<int32_t, int32_t> slots;  // wardrobe slot to the stored player fashion id (0 empty)
    // Starts above the seeded ids (502 to 504 and 601 to 603), so an activated fashion never
    // shares an id with them.
    int32_t nextId = 700;
    GrowthFashion::Fashion* Find(int32_t playerFashionId) {
        for (auto& f : owned)
            if (f.playerFashionId == playerFashionId) return &f;
        return nullptr;
    }
};

template <class M>
bool Parse(M& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

void Fill(Com::Message::PlayerFashionMsg& m, const GrowthFashion::Fashion& f) {
    m.set_playerfashionid(f.playerFashionId);
    m.set_fashionid(f.fashionId);
    m.set_level(f.level);
    m.set_state(f.state);
    m.set_avoidtime(f.avoidTime);
}

void SendList(GameServerStandIn& s, const FashionState& state) {
    Com::Message::S_FASHION_GET_LIST list;
    for (const auto& f : state.owned) Fill(*list.add_playerfashionmsg(), f);
    // Empty slots are sent too, with value 0, so that the client can tell them from locked ones.
    for (const auto& [slot, id] : state.slots) {
        auto* e = list.add_fashioncupboard();
        e->set_key(slot);
        e->set_value(id);
    }
    s.SendMessage(GrowthFashion::kGetListReply, list);
}

void SendChanged(GameServerStandIn& s, const std::vector<GrowthFashion::Fashion>& changed) {
    if (changed.empty()) return;
    Com::Message::S_SYN_PLAYER_FASHION sync;
    for (const auto& f : changed) Fill(*sync.add_fashionlist(), f);
    s.SendMessage(GrowthFashion::kSynFashion, sync);
}

// The frame goes to the script installed before (when there is one), then to more.
void Extend(GameServerStandIn& server, int32_t id, GameServerStandIn::Script more) {
    // The earlier script has to be fetched before OnFrame puts the new one in its place; otherwise
    // it would be lost.
    GameServerStandIn::Script before = server.ScriptOf(id);
    server.OnFrame(id, [before = std::move(before), more = std::move(more)](GameServerStandIn& s, const Frame& f) {
        if (before) before(s, f);
        more(s, f);
    });
}

}  // namespace

void GrowthFashion::Install(GameServerStandIn& server, const std::shared_ptr<GrowthSession::Record>& record, Data data) {
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto state = std::make_shared<FashionState>();
    if (data == Data::Panel) {
        state->owned.assign(std::begin(kPanelFashions), std::end(kPanelFashions));
        state->slots = {{kEmptySlot, 0}};
        Extend(server, kReqEnterMap, [state](GameServerStandIn& s, const Frame&) { SendList(s, *state); });
        server.OnFrame(kGetList, [note, state](GameServerStandIn& s, const Frame& f) {
            note(f);
            SendList(s, *state);
        });
    } else {
        // The expiry is worked out once, from the clock at install time, and then stays fixed in
        // the state.
        for (const auto& f : GrowthWear::kFashions)
            state->owned.push_back(
                {f.playerFashionId, f.fashionId, f.level, f.state, GrowthWear::AvoidTime(f, server.NowMs())});
        state->slots = {{GrowthWear::kWardrobeSlot, GrowthWear::kWardrobeFashion}};
    }
    // A stored fashion is neither put on nor taken off; putting one on takes off the worn one
    // of its type.
    server.OnFrame(kDressUndress, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_FASHION_DRESS_UNDRESS req;
        if (!Parse(req, f)) return;
        Fashion* target = state->Find(req.playerfashionid());
        // State 2 is worn and state 1 is owned but not worn; other values are ignored.
        if (!target || (req.state() != 1 && req.state() != 2)) return;
        for (const auto& [slot, id] : state->slots)
            if (id == target->playerFashionId) return;
        std::vector<Fashion> changed;
        // With the panel data, putting on 603 (cloth 24, type 2) while 601 (cloth 21, type 2) is
        // worn sends 601 with state 1, then 603 with state 2. Hair 602 has type 3 and keeps its
        // state.
        if (req.state() == 2)
            for (auto& other : state->owned)
                if (&other != target && other.state == 2 && TypeOf(other.fashionId) == TypeOf(target->fashionId)) {
                    other.state = 1;
                    changed.push_back(other);
                }
        target->state = req.state();
        changed.push_back(*target);
        SendChanged(s, changed);
    });
    server.OnFrame(kUplevel, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_FASHION_UPLEVEL req;
        if (!Parse(req, f)) return;
        if (Fashion* target = state->Find(req.playerfashionid())) {
            ++target->level;
            SendChanged(s, {*target});
        }
    });
    server.OnFrame(kActivate, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_FASHION_ACTIVATE req;
        if (!Parse(req, f) || TypeOf(req.fashionid()) == 0) return;
        for (const auto& o : state->owned)
            if (o.fashionId == req.fashionid()) return;
        // The new fashion starts at level 1, not worn and with no expiry; the first one activated
        // gets id 700.
        state->owned.push_back({state->nextId++, req.fashionid(), 1, 1, 0});
        SendChanged(s, {state->owned.back()});
    });
    server.OnFrame(kCupboard, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_FASHION_CUPBOARD req;
        if (!Parse(req, f)) return;
        Com::Message::S_FASHION_CUPBOARD reply;
        reply.set_type(req.type());
        reply.set_index(req.index());
        if (req.type() == 2) {
            // Type 2 unlocks a slot, and one that is already unlocked gets no reply.
            if (state->slots.count(req.index())) return;
            state->slots[req.index()] = 0;
        } else if (req.type() == 1) {
            auto slot = state->slots.find(req.index());
            Fashion* target = state->Find(req.playerfashionid());
            if (slot == state->slots.end() || !target) return;
            // Storing (put state 2) needs an empty slot and a fashion that is not being worn.
            if (req.putstate() == 2 && (slot->second != 0 || target->state == 2)) return;
            // Taking out (put state 1) must name the very fashion that lies in the slot.
            if (req.putstate() == 1 && slot->second != target->playerFashionId) return;
            slot->second = req.putstate() == 2 ? target->playerFashionId : 0;
            reply.set_playerfashionid(target->playerFashionId);
            reply.set_putstate(req.putstate());
        } else {
            return;
        }
        s.SendMessage(kCupboardReply, reply);
    });
}

}  // namespace peers
