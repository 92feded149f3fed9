/*
 * Answers three kinds of pet request from one LoftState: the current home level, the bag ids
 * standing in the homes and the learned handbook links. Install creates that state, and the
 * handlers share it through a shared_ptr they capture, so it lives as long as they do. Each
 * handler notes the frame, parses it and checks it against the state; a request that fails a check
 * changes nothing and gets no reply. A pet move sends two messages, the echo first and the bag
 * part after it.
 */
#include "peers/gameserver/PetSessionLoft.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/pet_home.pb.h"

namespace peers {

namespace {

struct LoftState {
    int32_t homeId = 1;
    std::vector<int32_t> homeBags;
    // Link base id to the learned row id, in learning order.
    std::vector<std::pair<int32_t, int32_t>> books;
};

const PetSessionLoft::Link* FindLink(int32_t id) {
    for (const auto& l : PetSessionLoft::kLinks)
        if (l.id == id) return &l;
    return nullptr;
}

// Null means the link has no row at that level, which is how ApplyBook notices the top: link 11
// has levels 1 and 2, so a search for level 3 finds nothing.
const PetSessionLoft::Link* FindLink(int32_t baseId, int32_t level) {
    for (const auto& l : PetSessionLoft::kLinks)
        if (l.baseId == baseId && l.level == level) return &l;
    return nullptr;
}

void SendPart(GameServerStandIn& s, int32_t from, int32_t backpackId, int32_t cell) {
    Com::Message::S_SYN_PLAYER_BACKPACK_PART part;
    part.set_from(from);
    Com::Message::PlayerBackpackPartMsg* r = part.add_pblist();
    r->set_playerbackpackid(backpackId);
    r->set_itemindex(cell);
    r->set_num(1);
    s.SendMessage(PetSessionLoft::kSynBackPackPart, part);
}

// The handbook request: 1 learns the named first-level row, 2 raises the named learned row's
// link one level. Anything else changes nothing.
bool ApplyBook(LoftState& st, int32_t type, int32_t rowId) {
    const PetSessionLoft::Link* row = FindLink(rowId);
    if (!row) return false;
    // Searched by base id, not row id: once link 11 has been raised to 102, a request to learn 101
    // still finds the link held and is refused.
    auto held = std::find_if(st.books.begin(), st.books.end(), [row](const auto& b) { return b.first == row->baseId; });
    if (type == 1) {
        if (held != st.books.end() || row->level != 1) return false;
        st.books.emplace_back(row->baseId, row->id);
        return true;
    }
    // The request must name the row the link stands at now. After 101 has become 102, a repeated
    // raise naming 101 is refused instead of counting twice.
    if (type != 2 || held == st.books.end() || held->second != row->id) return false;
    const PetSessionLoft::Link* next = FindLink(row->baseId, row->level + 1);
    if (!next) return false;
    held->second = next->id;
    return true;
}

}  // namespace

void PetSessionLoft::Install(GameServerStandIn& server, Note note, std::vector<int32_t> homeBags) {
    auto state = std::make_shared<LoftState>();
    state->homeBags = std::move(homeBags);
    server.OnFrame(kPetHome, [note, state](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_PET_HOME req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        // Only the current home can be raised, and not past the top.
        if (req.id() != state->homeId || state->homeId >= kTopHome) return;
        // Raised before the reply is filled, so the reply carries the new home: a request for home
        // 1 is answered with 2, and the same request sent again no longer matches.
        ++state->homeId;
        Com::Message::S_PET_HOME reply;
        reply.set_id(state->homeId);
        s.SendMessage(kPetHomeReply, reply);
    });
    server.OnFrame(kPutOnHome, [note, state](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_PET_PUTON_HOME req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        auto& bags = state->homeBags;
        const int32_t bag = req.playerbackpackid();
        const bool placed = std::find(bags.begin(), bags.end(), bag) != bags.end();
        if (req.type() == 1 && !placed) {
            bags.push_back(bag);
        } else if (req.type() == 2 && placed) {
            bags.erase(std::remove(bags.begin(), bags.end(), bag), bags.end());
        } else {
            // Placing a bag id already in a home, taking off one that is not there, and any other
            // type end here, so homeBags holds no id twice through these requests.
            return;
        }
        Com::Message::S_PET_PUTON_HOME reply;
        reply.set_type(req.type());
        reply.set_id(req.id());
        reply.set_playerbackpackid(bag);
        s.SendMessage(kPutOnHomeReply, reply);
        SendPart(s, req.type() == 1 ? kBagToHome : kHomeToBag, bag, kReturnCell);
    });
    server.OnFrame(kHandBook, [note, state](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_PET_HANDBOOK req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        if (!ApplyBook(*state, req.type(), req.handbookid())) return;
        Com::Message::S_PET_HANDBOOK reply;
        // Only the changed link would not do: the reply lists all learned links, in the order they
        // were learned.
        for (const auto& [base, row] : state->books) {
            auto* pair = reply.add_handbookmap();
            pair->set_key(base);
            pair->set_value(row);
        }
        s.SendMessage(kHandBookReply, reply);
    });
}

}  // namespace peers
