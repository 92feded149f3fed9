/*
 * Plays the game server's side of the bag: Install registers a handler per request id, and a
 * handler typically notes the frame in a shared record, parses it, changes session state and sends
 * the answer. Bag stacks, worn pieces and money sit in one Held record per server, reached through
 * Of and guarded by its lock; the static functions further down change that same record for other
 * sessions. Warehouse, lucky store, open cells and counters live in shared pointers captured by
 * their handlers and are touched only on the server thread. Held's mutex is not recursive, so code
 * that holds it must not call Receive, Spend, Charge or their siblings. A session that answers the
 * revival request has to be installed before this one, because its handler is picked up and
 * wrapped here.
 */
#include "peers/gameserver/BagSession.h"

#include <algorithm>
#include <map>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/equip.pb.h"
#include "protocol/proto/equip_strengthen.pb.h"
#include "protocol/proto/item_records.pb.h"
#include "protocol/proto/lucky_treasury.pb.h"
#include "protocol/proto/role.pb.h"

namespace peers {

namespace {

// The bag requests that are only recorded: open cells, decompose, destroy, the look at
// another's item.
constexpr int32_t kRecordedOnly[] = {6012, 6013, 6019};

// What the server pays in gold for one piece of an item it buys back (the items' SELL_PRICE);
// an item not listed is not bought back.
struct SellPrice {
    int32_t itemId, gold;
};
constexpr SellPrice kSellPrices[] = {{1001, 5},     {1002, 20},    {1005, 10}, {1011, 20},
                                     {2011, 5},     {2012, 5},     {142140, 200}, {142141, 500}};

// Leaves location and avoid time to the caller, since the same record type serves bag, warehouse
// and worn lists. What index means also depends on the caller: a bag cell from 0, a warehouse cell
// from 1 or an equipment slot. A pet id of 0 leaves the field unset.
void Fill(Com::Message::PlayerBackpackMsg* rec, const BagSession::Stack& s, int32_t index) {
    rec->set_playerbackpackid(s.backpackId);
    rec->set_itemid(s.itemId);
    rec->set_num(s.num);
    rec->set_itemindex(index);
    if (s.petId) rec->set_newpetid(s.petId);
}

// The warehouse as the stand-in keeps it: stacks with their 1-based cells.
struct WareHouse {
    // The cell number is kept beside the stack because it does not follow from the position in the
    // vector: a move out leaves a gap in the numbers, and a later move in fills that gap from the
    // end of the vector.
    struct Cell {
        BagSession::Stack stack;
        int32_t index;
    };
    std::vector<Cell> cells;
    // Highest usable cell number. A purchase raises it, and FreeCell searches no further.
    int32_t size = BagSession::kStorageSize;

    // Returns the lowest cell number no stack uses, or 0 when the warehouse is full; 0 can mean
    // that because cells count from 1. With cells 1 and 3 taken it returns 2.
    int32_t FreeCell() const {
        for (int32_t i = 1; i <= size; ++i)
            if (std::none_of(cells.begin(), cells.end(), [i](const Cell& c) { return c.index == i; })) return i;
        return 0;
    }
    // A template because the list answer and the tidy answer are different message types that both
    // offer add_backpacklist.
    template <class M>
    void FillList(M& msg) const {
        for (const Cell& c : cells) Fill(msg.add_backpacklist(), c.stack, c.index);
    }
};

// The three handlers share one slots vector, so a take-out or a tidy shows in the next list. The
// shared pointer keeps it alive after this function returns.
void InstallLuckyStore(GameServerStandIn& server, const std::function<void(const GameServerStandIn::Frame&)>& note) {
    using Slots = std::vector<BagSession::LuckySlot>;
    auto slots = std::make_shared<Slots>(std::begin(BagSession::kLuckySlots), std::end(BagSession::kLuckySlots));
    auto fill = [](const Slots& from, auto& msg) {
        // Cells are numbered afresh from 1 for each answer and are not stored. Once slot 11 is
        // taken out, slot 12 moves from cell 2 to cell 1.
        int32_t index = 0;
        for (const BagSession::LuckySlot& slot : from) {
            Com::Message::LuckyTreasuryStorageMsg* rec = msg.add_storagemsg();
            rec->set_storageid(slot.storageId);
            rec->set_itemid(slot.itemId);
            rec->set_num(slot.num);
            rec->set_itemindex(++index);
        }
    };
    server.OnFrame(BagSession::kGetLuckyStore, [note, slots, fill](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::S_GET_TREASURY_STORAGE_DATA list;
        fill(*slots, list);
        s.SendMessage(BagSession::kLuckyStore, list);
    });
    server.OnFrame(BagSession::kTakeLuckyItem, [note, slots](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_RECEIVE_LT_STORAGE_ITEM req;
        req.ParseFromArray(f.payload.data(), int(f.payload.size()));
        // An id that matches no slot removes nothing, and the answer still goes out with that id.
        if (req.storageid() == 0) slots->clear();
        else std::erase_if(*slots, [&](const BagSession::LuckySlot& slot) { return slot.storageId == req.storageid(); });
        Com::Message::S_RECEIVE_LT_STORAGE_ITEM reply;
        reply.set_storageid(req.storageid());
        s.SendMessage(BagSession::kTakeLuckyItemReply, reply);
    });
    server.OnFrame(BagSession::kTidyLuckyStore, [note, slots, fill](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        // Sorts the shared slots themselves, so later lists keep the tidied order. The stable sort
        // leaves equal items in their earlier order: the starting slots 11 (item 1002), 12 and 13
        // (item 1001) become 12, 13, 11.
        std::stable_sort(slots->begin(), slots->end(),
                         [](const BagSession::LuckySlot& a, const BagSession::LuckySlot& b) { return a.itemId < b.itemId; });
        Com::Message::S_TIDY_LT_STORAGE list;
        fill(*slots, list);
        s.SendMessage(BagSession::kTidyLuckyStoreReply, list);
    });
}

void InstallWareHouse(GameServerStandIn& server, const std::function<void(const GameServerStandIn::Frame&)>& note) {
    // The server thread runs one frame at a time, so the warehouse needs no lock.
    auto ware = std::make_shared<WareHouse>();
    int32_t index = 0;
    // The increment comes before the use, so the first stack gets cell 1, as FreeCell expects.
    for (const BagSession::Stack& st : BagSession::kWareStacks) ware->cells.push_back({st, ++index});
    server.OnFrame(BagSession::kStorageGetList, [note, ware](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::S_STORAGE_GET_BACKPACK_LIST list;
        ware->FillList(list);
        s.SendMessage(BagSession::kStorageList, list);
    });
    server.OnFrame(BagSession::kTidyStorage, [note, ware](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        std::stable_sort(ware->cells.begin(), ware->cells.end(),
                         [](const WareHouse::Cell& a, const WareHouse::Cell& b) { return a.stack.itemId < b.stack.itemId; });
        // Renumbering after the sort closes the gaps that moves out have left: stacks in cells 1
        // and 3 end up in 1 and 2. Without it the stacks would be listed in the new order but keep
        // their old cells.
        int32_t i = 0;
        for (WareHouse::Cell& c : ware->cells) c.index = ++i;
        Com::Message::S_TIDY_STORAGE list;
        ware->FillList(list);
        s.SendMessage(BagSession::kTidyStorageReply, list);
    });
    server.OnFrame(BagSession::kStorageBuy, [note, ware](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_STORAGE_BUY req;
        req.ParseFromArray(f.payload.data(), int(f.payload.size()));
        if (req.gridnum() < 1) return;  // refused: no answer
        // The purchase is capped, not refused, at the maximum: 40 cells plus 100 asked gives 120.
        // The answer carries the resulting size, not the number of cells bought.
        ware->size = std::min(BagSession::kStorageMax, ware->size + req.gridnum());
        Com::Message::S_STORAGE_BUY reply;
        reply.set_storagesize(ware->size);
        s.SendMessage(BagSession::kStorageBuyReply, reply);
    });
    server.OnFrame(BagSession::kMoveBagToStorage, [note, ware](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_MOVE_ITEM_BAG_TO_STORAGE req;
        req.ParseFromArray(f.payload.data(), int(f.payload.size()));
        const auto* bag = std::find_if(std::begin(BagSession::kStacks), std::end(BagSession::kStacks),
                                       [&](const BagSession::Stack& st) { return st.backpackId == req.playerbackpackid(); });
        const int32_t cell = ware->FreeCell();
        if (bag == std::end(BagSession::kStacks) || cell == 0) return;  // no such stack or no room
        // The stack goes in whole, with the count it has in kStacks, and the part update names the
        // warehouse cell it received.
        ware->cells.push_back({*bag, cell});
        s.SendMessage(BagSession::kSynBackPackPart, *BagSession::Part(BagSession::kToWareHouse, bag->backpackId, cell, bag->num));
    });
    server.OnFrame(BagSession::kMoveStorageToBag, [note, ware](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_MOVE_ITEM_STORAGE_TO_BAG req;
        req.ParseFromArray(f.payload.data(), int(f.payload.size()));
        auto it = std::find_if(ware->cells.begin(), ware->cells.end(),
                               [&](const WareHouse::Cell& c) { return c.stack.backpackId == req.playerbackpackid(); });
        if (it == ware->cells.end()) return;
        // Copied before the erase, which invalidates the iterator; the answer still needs the bag
        // id and the count.
        const BagSession::Stack st = it->stack;
        ware->cells.erase(it);
        // The bag's cells after its own stacks.
        s.SendMessage(BagSession::kSynBackPackPart,
                      *BagSession::Part(BagSession::kFromWareHouse, st.backpackId, int32_t(std::size(BagSession::kStacks)), st.num));
    });
}

}  // namespace

// The count in the message is what the stack holds after the gain, not the amount gained. Receive
// and WorldScript both pass the new total.
std::shared_ptr<google::protobuf::Message> BagSession::Gain(int32_t from, const Stack& stack, int32_t itemIndex) {
    auto msg = std::make_shared<Com::Message::S_SYN_PLAYER_BACKPACK>();
    msg->set_from(from);
    Com::Message::PlayerBackpackMsg* rec = msg->add_backpacklist();
    Fill(rec, stack, itemIndex);
    rec->set_location(1);
    return msg;
}

// The count is the stack's new total. A count of 0 says the stack has left its cell, which is how
// the put-on handler reports it. Like the other builders here it only makes the message; storing
// the change and sending are up to the caller.
std::shared_ptr<google::protobuf::Message> BagSession::Part(int32_t from, int32_t backpackId, int32_t itemIndex,
                                                            int32_t num, int32_t location) {
    auto msg = std::make_shared<Com::Message::S_SYN_PLAYER_BACKPACK_PART>();
    msg->set_from(from);
    Com::Message::PlayerBackpackPartMsg* part = msg->add_pblist();
    part->set_playerbackpackid(backpackId);
    part->set_itemindex(itemIndex);
    part->set_num(num);
    part->set_location(location);
    return msg;
}

// Takes bag ids, not item ids. The callers that collect ids in a list send this only when the list
// is not empty.
std::shared_ptr<google::protobuf::Message> BagSession::Delete(std::vector<int32_t> ids) {
    auto msg = std::make_shared<Com::Message::S_SYN_PLAYER_BACKPACK_DELETE>();
    for (int32_t id : ids) msg->add_idlist(id);
    return msg;
}

// The record's item index carries the equipment slot here, as in the worn list. The avoid time is
// in seconds if it is to match that list.
std::shared_ptr<google::protobuf::Message> BagSession::EquipSync(const Stack& worn, int32_t slot, int32_t avoidTime) {
    auto msg = std::make_shared<Com::Message::S_SYN_PLAYER_EQUIP>();
    Com::Message::PlayerBackpackMsg* rec = msg->add_backpacklist();
    Fill(rec, worn, slot);
    rec->set_avoidtime(avoidTime);
    return msg;
}

std::shared_ptr<google::protobuf::Message> BagSession::UseReply(int32_t itemId, const char* items) {
    auto msg = std::make_shared<Com::Message::S_USE_BACKPACK_ITEM>();
    msg->set_itemid(itemId);
    msg->set_items(items);
    return msg;
}

std::vector<BagSession::Push> BagSession::WorldScript() {
    // The 5 is the new total of stack 301, which starts with 3, so the drop is worth 2 pieces. Bag
    // id and item are taken from kStacks so that the push raises the existing stack.
    const Stack raised{kStacks[0].backpackId, kStacks[0].itemId, 5};
    return {{2, kSynBackPack, Gain(kFromMonsterDrop, raised)}};
}

std::vector<BagSession::Push> BagSession::DemoScript() {
    // Builds on WorldScript, so a change to the monster drop reaches both scripts.
    std::vector<Push> script = WorldScript();
    script.push_back({3, kUseBackPackItemReply, UseReply(0, kUseReward)});
    return script;
}

namespace {

// Compose and decompose: the compose answer with a level sync, the decompose echo, the energy
// purchases counted over the session; the tail upgrade is recorded.
void InstallCompose(GameServerStandIn& server, const std::function<void(const GameServerStandIn::Frame&)>& note) {
    server.OnFrame(BagSession::kBlacksmithCompose, [note](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_BLACKSMITH_COMPOSE req;
        req.ParseFromArray(f.payload.data(), int(f.payload.size()));
        Com::Message::S_BLACKSMITH_COMPOSE reply;
        reply.set_composeid(req.composeid());
        // A composition succeeds in full: the number asked for comes back as the number made.
        reply.set_successnum(req.num());
        s.SendMessage(BagSession::kBlacksmithComposeReply, reply);
        Com::Message::S_SYN_COMPOSE_LEVEL level;
        level.set_composelevel(BagSession::kComposeLevel);
        // The experience is worked out from this request alone and is not summed over the session:
        // 3 compositions give 30, and a following single one gives 10.
        level.set_composeexp(BagSession::kComposeExpPerUse * req.num());
        s.SendMessage(BagSession::kSynComposeLevel, level);
    });
    server.OnFrame(BagSession::kBlacksmithDecompose, [note](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_BLACKSMITH_DECOMPOSE req;
        req.ParseFromArray(f.payload.data(), int(f.payload.size()));
        Com::Message::S_BLACKSMITH_DECOMPOSE reply;
        *reply.mutable_decomposeitem() = req.decomposeitem();
        s.SendMessage(BagSession::kBlacksmithDecomposeReply, reply);
    });
    // Lives as long as the handler that captures it, so purchases add up over the session. Buying
    // 2 and then 1 answers first with count 2 and energy 100, then with count 3 and energy 150.
    auto bought = std::make_shared<int32_t>(0);
    server.OnFrame(BagSession::kBuyComposeEnergy, [note, bought](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_BUY_COMPOSE_ENERGY req;
        req.ParseFromArray(f.payload.data(), int(f.payload.size()));
        *bought += req.cnt();
        Com::Message::S_BUY_COMPOSE_ENERGY reply;
        reply.set_composeenergybuycnt(*bought);
        reply.set_composeenergybuy(*bought * BagSession::kEnergyPerPurchase);
        s.SendMessage(BagSession::kBuyComposeEnergyReply, reply);
    });
    server.OnFrame(BagSession::kTailUpgrade, [note](GameServerStandIn&, const GameServerStandIn::Frame& f) { note(f); });
}

using Held = BagSession::Held;

// The first cell of the ordinary bag no held stack takes.
int32_t FreeIndex(const Held& h) {
    // Bag cells count from 0, unlike the warehouse's. The search has no upper limit and ignores
    // the open cell count; it ends because the held stacks are finite. A stack used down to 0
    // still occupies its cell. With cells 0, 1 and 3 taken the result is 2. The caller must hold
    // the record's lock.
    for (int32_t i = 0;; ++i)
        if (std::none_of(h.byId.begin(), h.byId.end(), [i](const auto& e) {
                return e.second.location == BagSession::kBagLocation && e.second.index == i;
            }))
            return i;
}

// Returns a reference into the record, so callers change the purse in place; they must hold the
// lock for as long as they use it. A key other than the bound and the plain diamonds selects the
// gold.
int64_t& Purse(Held& h, int32_t key) {
    if (key == BagSession::kKeyBound) return h.bound;
    if (key == BagSession::kKeyDiamonds) return h.diamonds;
    return h.gold;
}

// The values are the amounts now held, not differences. Several keys can travel in one message,
// which SendMoney uses.
void SendKeys(GameServerStandIn& s, const std::vector<std::pair<int32_t, int64_t>>& values) {
    Com::Message::S_SYN_PROPERTY property;
    for (const auto& [key, value] : values) {
        auto* m = property.add_mapmsg();
        m->set_key(key);
        m->set_intvalue(int32_t(value));
    }
    s.SendMessage(BagSession::kSynProperty, property);
}

// Fills the Held record from the layout and the script, then registers the handlers that work on
// it. Each handler takes the lock itself when its frame arrives.
void InstallUseAndPutOn(GameServerStandIn& server, const std::function<void(const GameServerStandIn::Frame&)>& note,
                        const BagSession::Layout& layout, const std::vector<BagSession::Push>& script) {
    // The server thread runs one frame at a time; the record's lock keeps the sessions of other
    // threads (a payment credited) apart.
    std::shared_ptr<Held> known = BagSession::Of(server);
    // Kept until the function returns, so a handler that needs this lock cannot see a half-filled
    // record.
    std::lock_guard<std::mutex> g(known->lock);
    // The numbering restarts for each location, because each one counts its own cells from 0. The
    // bag id alone is the key across all locations, so a later stack with the same id replaces the
    // earlier one.
    int32_t index = 0;
    for (const BagSession::Stack& st : layout.stacks) known->byId[st.backpackId] = {st.itemId, st.num, index++};
    index = 0;
    for (const BagSession::Stack& st : layout.signetStacks)
        known->byId[st.backpackId] = {st.itemId, st.num, index++, BagSession::kSignetLocation};
    index = 0;
    for (const BagSession::Stack& st : layout.suitStacks)
        known->byId[st.backpackId] = {st.itemId, st.num, index++, BagSession::kSuitLocation};
    index = 0;
    for (const BagSession::Stack& st : layout.holyEquipStacks)
        known->byId[st.backpackId] = {st.itemId, st.num, index++, BagSession::kHolyEquipLocation};
    // The record already wears kWorn in slot 1 and kWornClothes in slot 2; a layout piece for one
    // of these slots replaces the default there.
    for (const BagSession::Layout::WornPiece& piece : layout.worn) known->worn[piece.slot] = piece.stack;
    // The cast picks out the gain messages and yields null for other types and for an empty
    // message pointer. Gains are entered at install, before their push is sent: with DemoScript,
    // stack 301 already counts 5 here. They always land in the ordinary bag, the default location
    // of an entry.
    for (const BagSession::Push& p : script)
        if (const auto* gain = dynamic_cast<const Com::Message::S_SYN_PLAYER_BACKPACK*>(p.msg.get()))
            for (const auto& r : gain->backpacklist()) known->byId[r.playerbackpackid()] = {r.itemid(), r.num(), r.itemindex()};
    server.OnFrame(BagSession::kUseBackPackItem, [note, known](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_USE_BACKPACK_ITEM req;
        req.ParseFromArray(f.payload.data(), int(f.payload.size()));
        std::lock_guard<std::mutex> g(known->lock);
        auto it = known->byId.find(req.playerbackpackid());
        if (it == known->byId.end() || req.num() < 1) return;  // no such stack: no answer
        // Asking for more than is held empties the stack instead of failing: 5 out of 3 leaves 0.
        // The entry stays in the record with count 0, keeps its cell, and can be filled again by
        // Receive.
        it->second.num = std::max(0, it->second.num - req.num());
        s.SendMessage(BagSession::kSynBackPackPart,
                      *BagSession::Part(BagSession::kFromUseItem, it->first, it->second.index, it->second.num,
                                        it->second.location));
    });
    // A sale (bag id -> count, 0 for the whole stack): each stack bought back leaves the bag (the
    // delete message for a whole stack, the part update for a part) and its gold is paid; a sale
    // naming a stack not held or an item not bought back is refused with the error notice.
    server.OnFrame(BagSession::kSellBackPackItem, [note, known](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_SELL_BACKPACK_ITEM req;
        req.ParseFromArray(f.payload.data(), int(f.payload.size()));
        std::lock_guard<std::mutex> g(known->lock);
        int64_t paid = 0;
        std::vector<int32_t> gone;
        // This pass only checks. Since nothing has changed yet, one bad entry refuses the whole
        // sale and leaves bag and gold as they were.
        for (const auto& pair : req.playerbackpackmap()) {
            auto it = known->byId.find(pair.key());
            // Stays null both for a bag id that is not held and for an item without a price, so
            // one test covers the two refusals.
            const SellPrice* price = nullptr;
            if (it != known->byId.end())
                for (const SellPrice& p : kSellPrices)
                    if (p.itemId == it->second.itemId) price = &p;
            if (!price || pair.value() < 0 || pair.value() > it->second.num) return s.SendError(BagSession::kCannotSell);
        }
        for (const auto& pair : req.playerbackpackmap()) {
            auto it = known->byId.find(pair.key());
            if (it == known->byId.end()) continue;  // named twice: sold with the first
            // With 3 pieces of item 1001 at 5 gold, a count of 2 pays 10 and leaves 1 piece, while
            // a count of 0 pays 15 and removes the stack.
            const int32_t sold = pair.value() == 0 ? it->second.num : pair.value();
            for (const SellPrice& p : kSellPrices)
                if (p.itemId == it->second.itemId) paid += int64_t(p.gold) * sold;
            it->second.num -= sold;
            if (it->second.num > 0) {
                s.SendMessage(BagSession::kSynBackPackPart,
                              *BagSession::Part(0, it->first, it->second.index, it->second.num, it->second.location));
                continue;
            }
            // The id is saved before the erase ends the iterator. Emptied stacks are gathered so
            // that a single delete message names them together, after the part updates.
            gone.push_back(it->first);
            known->byId.erase(it);
        }
        if (!gone.empty()) s.SendMessage(BagSession::kSynBackPackDelete, *BagSession::Delete(gone));
        // Paid once for the whole sale, so the client gets one new gold total after the bag
        // changes.
        known->gold += paid;
        SendKeys(s, {{BagSession::kKeyGold, known->gold}});
    });
    server.OnFrame(BagSession::kEquipmentPutOn, [note, known](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_EQUIPMENT_PUT_ON req;
        req.ParseFromArray(f.payload.data(), int(f.payload.size()));
        std::lock_guard<std::mutex> g(known->lock);
        auto it = known->byId.find(req.playerbackpackid());
        if (it == known->byId.end()) return;
        // The put-on answer names the piece the slot held, which goes back to the bag in the cell
        // the new piece leaves.
        const BagSession::Stack held = known->worn.count(req.pos()) ? known->worn[req.pos()] : BagSession::Stack{0, 0, 0};
        Com::Message::S_EQUIPMENT_PUT_ON reply;
        reply.set_playerbackpackid(it->first);
        // An id of 0 says the slot was empty. The same 0 decides below whether a piece goes back
        // to the bag.
        reply.set_equipmentid(held.backpackId);
        reply.set_pos(req.pos());
        reply.set_type(req.type());
        s.SendMessage(BagSession::kEquipmentPutOnReply, reply);
        // A copy, because the item id, cell and location are still needed after the entry is
        // erased.
        const Held::Entry left = it->second;
        known->worn[req.pos()] = {it->first, left.itemId, 1};
        // Count 0 at the old cell takes the piece out of the client's bag.
        s.SendMessage(BagSession::kSynBackPackPart,
                      *BagSession::Part(BagSession::kFromPutOn, it->first, left.index, 0, left.location));
        // The erase comes first so that the cell is free for the piece taken off. Putting on 301
        // from bag cell 0 into slot 1 sends 401 to cell 0. If the new piece came from another
        // location, such as the signet bag, its cell number means nothing in the ordinary bag, and
        // the old piece takes the first free cell there.
        known->byId.erase(it);
        if (held.backpackId != 0)
            known->byId[held.backpackId] = {held.itemId, 1,
                                            left.location == BagSession::kBagLocation ? left.index : FreeIndex(*known)};
    });
    // A take-off: the piece goes to the first free cell of the bag, said by the part update.
    server.OnFrame(BagSession::kEquipmentPutDown, [note, known](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_EQUIPMENT_PUT_DOWN req;
        req.ParseFromArray(f.payload.data(), int(f.payload.size()));
        std::lock_guard<std::mutex> g(known->lock);
        // The request names the piece by bag id while the map is keyed by slot, hence the search
        // through the values.
        auto worn = std::find_if(known->worn.begin(), known->worn.end(),
                                 [&](const auto& e) { return e.second.backpackId == req.playerbackpackid(); });
        if (worn == known->worn.end()) return;  // not worn: nothing to take off
        const BagSession::Stack piece = worn->second;
        known->worn.erase(worn);
        // Found before the piece is entered, since its own entry would otherwise count as taking a
        // cell.
        const int32_t cell = FreeIndex(*known);
        known->byId[piece.backpackId] = {piece.itemId, 1, cell};
        s.SendMessage(BagSession::kSynBackPackPart, *BagSession::Part(BagSession::kFromTakeOff, piece.backpackId, cell, 1));
    });
    // The tidy of the ordinary bag: its stacks ordered by item id (then bag id) in cells from 0.
    server.OnFrame(BagSession::kTidyBackpack, [note, known](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_TIDY_BACKPACK req;
        req.ParseFromArray(f.payload.data(), int(f.payload.size()));
        if (req.location() != BagSession::kBagLocation) return;  // the stand-in sorts only the bag
        std::lock_guard<std::mutex> g(known->lock);
        // Holds pointers into the map, so the new cells written below go straight into the record.
        // They stay valid because the map gains and loses no entry here. Stacks with count 0 are
        // left out of both the ordering and the answer.
        std::vector<std::pair<int32_t, Held::Entry*>> bag;
        for (auto& [id, e] : known->byId)
            if (e.location == BagSession::kBagLocation && e.num > 0) bag.push_back({id, &e});
        std::stable_sort(bag.begin(), bag.end(), [](const auto& a, const auto& b) {
            return a.second->itemId != b.second->itemId ? a.second->itemId < b.second->itemId : a.first < b.first;
        });
        Com::Message::S_TIDY_BACKPACK reply;
        reply.set_location(BagSession::kBagLocation);
        int32_t cell = 0;
        for (auto& [id, e] : bag) {
            e->index = cell++;
            Com::Message::PlayerBackpackMsg* rec = reply.add_backpacklist();
            Fill(rec, {id, e->itemId, e->num}, e->index);
            rec->set_location(BagSession::kBagLocation);
        }
        s.SendMessage(BagSession::kTidyBackpackReply, reply);
    });
    // A revival on the spot spends one revive stone: the server takes it from the bag (the part
    // update at the stack's new count, the delete message for the last one) before the revival's
    // answer (the fight session's, when it is installed).
    GameServerStandIn::Script revive = server.ScriptOf(BagSession::kPlayerRevival);
    // The handler captured just above was read before this registration, so the earlier revival
    // answer is kept and runs last. With none set, only the bag messages go out. This handler does
    // not note the frame in the record.
    server.OnFrame(BagSession::kPlayerRevival, [known, revive](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_PLAYER_REVIVAL req;
        // A unique_lock because it must be released before the wrapped handler runs: that one may
        // take the same lock, and locking a std::mutex twice on one thread is not allowed.
        std::unique_lock<std::mutex> g(known->lock);
        if (req.ParseFromArray(f.payload.data(), int(f.payload.size())) && req.revivaltype() == BagSession::kReviveHere) {
            auto it = std::find_if(known->byId.begin(), known->byId.end(), [](const auto& e) {
                return e.second.itemId == BagSession::kReviveStone && e.second.num > 0 &&
                       e.second.location == BagSession::kBagLocation;
            });
            // The decrement happens inside the condition, so the next branch is reached with a
            // stack only when its count has just become 0. From 2 stones a part update reports 1;
            // from 1 stone the stack is deleted. Without a stone nothing is sent, and the revival
            // is still answered.
            if (it != known->byId.end() && --it->second.num > 0) {
                s.SendMessage(BagSession::kSynBackPackPart,
                              *BagSession::Part(0, it->first, it->second.index, it->second.num, it->second.location));
            } else if (it != known->byId.end()) {
                s.SendMessage(BagSession::kSynBackPackDelete, *BagSession::Delete({it->first}));
                known->byId.erase(it);
            }
        }
        g.unlock();
        if (revive) revive(s, f);
    });
}

}  // namespace

// Gives the record that the installed handlers and the functions below have in common. The caller
// must take its lock before reading or changing it.
std::shared_ptr<BagSession::Held> BagSession::Of(GameServerStandIn& server) { return server.Shared<Held>(); }

// Returns a copy made under the lock, so it does not follow later changes. A stack used down to 0
// is still found, with count 0.
std::optional<BagSession::Stack> BagSession::Find(GameServerStandIn& server, int32_t backpackId) {
    std::shared_ptr<Held> h = Of(server);
    std::lock_guard<std::mutex> g(h->lock);
    auto it = h->byId.find(backpackId);
    if (it == h->byId.end()) return std::nullopt;
    return Stack{it->first, it->second.itemId, it->second.num};
}

// Must not be called with the record's lock held, as it takes the lock itself. A stack that was
// used down to 0 counts as held and is filled again under its old bag id.
BagSession::Stack BagSession::Receive(GameServerStandIn& server, int32_t itemId, int32_t num, int32_t from) {
    std::shared_ptr<Held> h = Of(server);
    std::lock_guard<std::mutex> g(h->lock);
    auto it = std::find_if(h->byId.begin(), h->byId.end(), [itemId](const auto& e) {
        return e.second.itemId == itemId && e.second.location == kBagLocation;
    });
    if (it == h->byId.end()) {
        while (h->byId.count(h->nextId)) ++h->nextId;
        // The id has been moved past those already held, so no stack is overwritten. The new entry
        // starts at 0 and the addition below serves both cases. With only stack 301 in cell 0, the
        // first new item becomes stack 9001 in cell 1.
        it = h->byId.emplace(h->nextId++, Held::Entry{itemId, 0, FreeIndex(*h)}).first;
    }
    it->second.num += num;
    // The push carries the new total: 2 pieces added to a stack of 3 are sent as 5.
    const Stack now{it->first, itemId, it->second.num};
    server.SendMessage(kSynBackPack, *Gain(from, now, it->second.index));
    return now;
}

// Keeps the bag id it is given and never merges with a stack of the same item. An entry already
// held under that id is replaced.
void BagSession::ReceiveStack(GameServerStandIn& server, const Stack& stack, int32_t from) {
    std::shared_ptr<Held> h = Of(server);
    std::lock_guard<std::mutex> g(h->lock);
    const int32_t cell = FreeIndex(*h);
    h->byId[stack.backpackId] = {stack.itemId, stack.num, cell};
    server.SendMessage(kSynBackPack, *Gain(from, stack, cell));
}

void BagSession::Remove(GameServerStandIn& server, const std::vector<int32_t>& ids) {
    std::shared_ptr<Held> h = Of(server);
    std::lock_guard<std::mutex> g(h->lock);
    std::vector<int32_t> gone;
    // Works in every location. Ids not held are passed over, and an id given twice is reported
    // once, because the second erase finds nothing. If nothing was removed, nothing is sent.
    for (int32_t id : ids)
        if (h->byId.erase(id)) gone.push_back(id);
    if (!gone.empty()) server.SendMessage(kSynBackPackDelete, *Delete(gone));
}

bool BagSession::Spend(GameServerStandIn& server, int32_t itemId, int32_t num, int32_t from) {
    std::shared_ptr<Held> h = Of(server);
    std::lock_guard<std::mutex> g(h->lock);
    // The total is taken before any stack is touched, so a refusal leaves the bag unchanged.
    // Pieces in the other locations do not count.
    int32_t have = 0;
    for (const auto& [id, e] : h->byId)
        if (e.itemId == itemId && e.location == kBagLocation) have += e.num;
    if (have < num) return false;
    std::vector<int32_t> gone;
    // Stacks are drained in rising bag id order. Spending 5 from 301 with 3 and 9001 with 4
    // deletes 301 and leaves 2 in 9001. A matching stack already at 0 that is met on the way is
    // deleted too.
    for (auto it = h->byId.begin(); it != h->byId.end() && num > 0;) {
        Held::Entry& e = it->second;
        if (e.itemId != itemId || e.location != kBagLocation) {
            ++it;
            continue;
        }
        const int32_t taken = std::min(num, e.num);
        num -= taken;
        e.num -= taken;
        if (e.num > 0) {
            server.SendMessage(kSynBackPackPart, *Part(from, it->first, e.index, e.num));
            ++it;
            continue;
        }
        gone.push_back(it->first);
        // The erase returns the next entry, which keeps the walk valid; the id was saved on the
        // line before.
        it = h->byId.erase(it);
    }
    if (!gone.empty()) server.SendMessage(kSynBackPackDelete, *Delete(gone));
    return true;
}

bool BagSession::Charge(GameServerStandIn& server, int32_t key, int64_t amount) {
    std::shared_ptr<Held> h = Of(server);
    std::lock_guard<std::mutex> g(h->lock);
    int64_t& purse = Purse(*h, key);
    // A negative amount is refused because subtracting it would add money. An amount equal to the
    // purse is accepted and leaves 0. A refusal sends nothing.
    if (amount < 0 || purse < amount) return false;
    purse -= amount;
    SendKeys(server, {{key, purse}});
    return true;
}

// Check, change and push happen under one lock, so a payment credited from another thread cannot
// mix with a sale or a charge. The amount returned is the one that was pushed.
int64_t BagSession::Credit(GameServerStandIn& server, int32_t key, int64_t amount) {
    std::shared_ptr<Held> h = Of(server);
    std::lock_guard<std::mutex> g(h->lock);
    int64_t& purse = Purse(*h, key);
    purse += amount;
    SendKeys(server, {{key, purse}});
    return purse;
}

int64_t BagSession::Money(GameServerStandIn& server, int32_t key) {
    std::shared_ptr<Held> h = Of(server);
    std::lock_guard<std::mutex> g(h->lock);
    return Purse(*h, key);
}

void BagSession::SendMoney(GameServerStandIn& server) {
    std::shared_ptr<Held> h = Of(server);
    std::lock_guard<std::mutex> g(h->lock);
    // One lock covers the three reads, so the amounts belong to the same moment.
    SendKeys(server, {{kKeyGold, h->gold}, {kKeyBound, h->bound}, {kKeyDiamonds, h->diamonds}});
}

std::shared_ptr<BagSession::Record> BagSession::Install(GameServerStandIn& server, ServerClock clock,
                                                        std::vector<Push> script) {
    // A default Layout holds kBagSize cells and kStacks, and leaves the other bags and the extra
    // worn pieces empty.
    return Install(server, std::move(clock), Layout{}, std::move(script));
}

std::shared_ptr<BagSession::Record> BagSession::Install(GameServerStandIn& server, ServerClock clock, Layout layout,
                                                        std::vector<Push> script) {
    // Shared between the handlers and the caller. The server thread appends to it while the
    // session runs, so a reader must take its lock.
    auto record = std::make_shared<Record>();
    // The server thread runs one frame at a time, so the open count needs no lock.
    auto open = std::make_shared<int32_t>(layout.bagSize);
    // Captures the record by value, so each handler that copies this function keeps the record
    // alive even if the caller drops it.
    auto note = [record](const GameServerStandIn::Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    // The stacks are copied into the handler at install, so the list gives the layout's starting
    // content; only the open cell count follows later changes. Cells are numbered by position, in
    // the same way the Held record is filled.
    server.OnFrame(kGetBackPackList, [note, open, stacks = layout.stacks, signets = layout.signetStacks,
                                      suits = layout.suitStacks, holyEquips = layout.holyEquipStacks](
                                         GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::S_GET_BACKPACK_LIST list;
        list.set_backpacksize(*open);
        int32_t index = 0;
        for (const Stack& st : stacks) {
            Com::Message::PlayerBackpackMsg* rec = list.add_backpacklist();
            Fill(rec, st, index++);
            rec->set_location(kBagLocation);
        }
        index = 0;
        for (const Stack& st : signets) {
            Com::Message::PlayerBackpackMsg* rec = list.add_backpacklist();
            Fill(rec, st, index++);
            rec->set_location(kSignetLocation);
        }
        // Pairs of pointer and location let one loop body serve both bags without copying the
        // stacks.
        for (const auto& [side, location] : {std::pair{&suits, kSuitLocation}, std::pair{&holyEquips, kHolyEquipLocation}}) {
            index = 0;
            for (const Stack& st : *side) {
                Com::Message::PlayerBackpackMsg* rec = list.add_backpacklist();
                Fill(rec, st, index++);
                rec->set_location(location);
            }
        }
        s.SendMessage(kBackPackList, list);
    });
    server.OnFrame(kGetEquipmentList, [note, clock, worn = layout.worn](GameServerStandIn& s,
                                                                       const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::S_EQUIPMENT_GET_LIST list;
        Com::Message::PlayerBackpackMsg* rec = list.add_backpacklist();
        Fill(rec, kWorn, kWornSlot);
        // The clock gives milliseconds and the avoid time is in seconds: a clock of 10500 gives 10
        // - 1 = 9. It is worked out anew for each request, so the sword is already expired
        // whenever the list goes out.
        rec->set_avoidtime(int32_t(clock() / 1000) - kWornExpiredBy);
        Fill(list.add_backpacklist(), BagSession::kWornClothes, BagSession::kWornClothesSlot);
        for (const Layout::WornPiece& piece : worn) Fill(list.add_backpacklist(), piece.stack, piece.slot);
        s.SendMessage(kEquipmentList, list);
    });
    // Counts the expiry requests of the session; the script's pushes are timed by it.
    auto dues = std::make_shared<int32_t>(0);
    server.OnFrame(kEquipmentDue, [note, dues, script](GameServerStandIn& s,
                                                                         const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_EQUIPMENT_DUE req;
        req.ParseFromArray(f.payload.data(), int(f.payload.size()));
        // The answer names the expired pieces the server has taken back into the bag; the stand-in
        // leaves them worn, so it names only ids its bag lists.
        Com::Message::S_EQUIPMENT_DUE reply;
        // Ids outside kStacks are left out, so a request for the worn sword 401 gets an answer
        // with an empty list.
        for (int32_t id : req.playerbackpackid())
            for (const Stack& st : kStacks)
                if (st.backpackId == id) reply.add_playerbackpackid(id);
        s.SendMessage(kEquipmentDueReply, reply);
        // The server thread runs one frame at a time, so the count needs no lock.
        const int32_t n = ++*dues;
        // The count passes each value once, so a push goes out at most once. Pushes with the same
        // number go in script order, after the expiry answer. The count is at least 1 here, so a
        // push with afterDue 0 is not sent.
        for (const Push& p : script)
            if (p.afterDue == n && p.msg) s.SendMessage(p.id, *p.msg);
    });
    server.OnFrame(kOpenBackPackGrid, [note, open](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_OPEN_BACKPACK_GRID req;
        req.ParseFromArray(f.payload.data(), int(f.payload.size()));
        *open += req.opennum();
        Com::Message::S_OPEN_BACKPACK_GRID reply;
        // The answer gives the total of open cells: 5 opened on top of 60 gives 65. The next bag
        // list reports the same number.
        reply.set_backpacksize(*open);
        s.SendMessage(kOpenBackPackGridReply, reply);
    });
    // Gets the script as well as the layout, because the gains of the script are entered in the
    // Held record along with the layout's stacks.
    InstallUseAndPutOn(server, note, layout, script);
    for (int32_t id : kRecordedOnly)
        server.OnFrame(id, [note](GameServerStandIn&, const GameServerStandIn::Frame& f) { note(f); });
    InstallCompose(server, note);
    InstallWareHouse(server, note);
    InstallLuckyStore(server, note);
    return record;
}

}  // namespace peers
