#include "peers/gameserver/TreasureHuntSession.h"

#include <map>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/shop.pb.h"
#include "protocol/proto/treasure_hunt.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// One good of the hunt shop: its NPC and the clue it sells (0: no hunt clue).
struct Good {
    // A purchase adds `num` to the clue's count, so 6001 gives one of 3401. With clue 0, as for
    // 6003, the good is marked sold and no clue is added.
    int32_t shopId, npc, clue, num;
};
constexpr Good kGoods[] = {{6001, 39001, 3401, 1}, {6002, 39001, 3402, 1}, {6003, 39001, 0, 2}, {6004, 39002, 3403, 1}};

// Shared by the scripts through a shared_ptr, so it outlives Install. A shop id absent from `sold`
// counts as unsold, and `readied` 0 means that no item is readied.
struct State {
    std::mutex lock;
    // Shop id to 1 once bought.
    std::map<int32_t, int32_t> sold{{6003, 1}};
    std::map<int32_t, int32_t> clues;
    int32_t refreshes = 0;
    int32_t readied = 0;
};

// False means that the bytes did not parse; callers then send no reply of their own.
template <class M>
bool Parse(M& m, const Frame& f) {
    return m.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

void AddPair(google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>* list, int32_t key, int32_t value) {
    Com::Message::IntIntMapMsg* p = list->Add();
    p->set_key(key);
    p->set_value(value);
}

// Lists the NPC's goods in table order with 1 for sold and 0 otherwise: at first 39001 gives
// 6001:0, 6002:0, 6003:1. The caller holds the state's lock.
void Offer(const State& st, int32_t npc, google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>* list) {
    for (const Good& g : kGoods)
        if (g.npc == npc) {
            auto it = st.sold.find(g.shopId);
            AddPair(list, g.shopId, it == st.sold.end() ? 0 : it->second);
        }
}

// The caller holds the state's lock. A clue spent to 0 keeps its entry and is still sent, with
// count 0.
void Clues(const State& st, google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>* list) {
    for (const auto& [id, n] : st.clues) AddPair(list, id, n);
}

// The pointer refers to the constant table, so it stays valid; an unknown shop id gives nullptr.
const Good* FindGood(int32_t shopId) {
    for (const Good& g : kGoods)
        if (g.shopId == shopId) return &g;
    return nullptr;
}

}  // namespace

// Call this after the general exchange script is installed, because the script found now is the
// one that gets the other exchange rows.
std::shared_ptr<TreasureHuntSession::Record> TreasureHuntSession::Install(GameServerStandIn& server) {
    auto record = std::make_shared<Record>();
    auto st = std::make_shared<State>();
    // Takes and releases the record's lock within the call, so it is not held together with the
    // state's lock.
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    server.OnFrame(kShowShop, [note, st](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_SHOW_TANBAO_SHOP reply;
        std::lock_guard<std::mutex> g(st->lock);
        for (int32_t npc : {kNpc, kOtherNpc}) {
            Com::Message::tanbaoShopMsg* m = reply.add_shopmsg();
            m->set_type(npc);
            m->set_refreshnum(st->refreshes);
            Offer(*st, npc, m->mutable_itemmsg());
        }
        s.SendMessage(kShowShopReply, reply);
    });
    // Purchases of the hunt's goods; other exchange rows go to whoever answered before.
    GameServerStandIn::Script exchangeBefore = server.ScriptOf(kExchange);
    server.OnFrame(kExchange, [note, st, exchangeBefore](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_SHOP_EXCHANGE req;
        const Good* good = Parse(req, f) ? FindGood(req.shopid()) : nullptr;
        // Rows that are not hunt goods are passed on before `note`, so they do not enter this
        // record.
        if (!good) {
            if (exchangeBefore) exchangeBefore(s, f);
            return;
        }
        note(f);
        std::lock_guard<std::mutex> g(st->lock);
        // A good already bought gets no reply; 6003 starts this way until a refresh of its NPC.
        if (st->sold[good->shopId] == 1) return;
        st->sold[good->shopId] = 1;
        if (good->clue) st->clues[good->clue] += good->num;
        Com::Message::S_SHOP_EXCHANGE reply;
        reply.set_shopid(good->shopId);
        reply.set_newnum(1);
        s.SendMessage(kExchangeReply, reply);
    });
    server.OnFrame(kBuy, [note, st](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BUY_TANBAO_ITEM req;
        const Good* good = Parse(req, f) ? FindGood(req.shopid()) : nullptr;
        // The good must belong to the NPC named: 6004 asked of 39001 gets no reply.
        if (!good || good->npc != req.npcid()) return;
        std::lock_guard<std::mutex> g(st->lock);
        st->sold[good->shopId] = 1;
        if (good->clue) st->clues[good->clue] += good->num;
        Com::Message::S_BUY_TANBAO_ITEM reply;
        reply.set_npcid(req.npcid());
        Offer(*st, req.npcid(), reply.mutable_shopmsg());
        Clues(*st, reply.mutable_itemmsg());
        s.SendMessage(kBuyReply, reply);
    });
    server.OnFrame(kRefresh, [note, st](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_REFRESH_TANBAO_ITEM req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        ++st->refreshes;
        // Erasing the entries puts only this NPC's goods back on sale, 6003 included, while the
        // refresh count is common to both NPCs.
        for (const Good& good : kGoods)
            if (good.npc == req.npcid()) st->sold.erase(good.shopId);
        Com::Message::S_REFRESH_TANBAO_ITEM reply;
        reply.set_npcid(req.npcid());
        reply.set_refreshnum(st->refreshes);
        Offer(*st, req.npcid(), reply.mutable_shopmsg());
        s.SendMessage(kRefreshReply, reply);
    });
    server.OnFrame(kReady, [note, st](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_READY_TANBAO req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        st->readied = req.itemid();
        Com::Message::S_READY_TANBAO reply;
        reply.set_tanbaostate(1);
        s.SendMessage(kReadyReply, reply);
    });
    server.OnFrame(kStart, [note, st](GameServerStandIn& s, const Frame& f) {
        note(f);
        std::lock_guard<std::mutex> g(st->lock);
        Com::Message::S_START_TANBAO reply;
        // Without a readied item the reply carries state 0 and id 0, and no clues are spent.
        reply.set_tanbaostate(st->readied ? 2 : 0);
        reply.set_tanbaoid(st->readied);
        // The hunt spends the readied item's clues.
        if (st->readied) st->clues[st->readied] = 0;
        Clues(*st, reply.mutable_itemmsg());
        s.SendMessage(kStartReply, reply);
    });
    // The box, the give-up and the sweep end the hunt.
    const std::pair<int32_t, int32_t> ends[] = {{kBox, kBoxReply}, {kGiveUp, kGiveUpReply}, {kSweep, kSweepReply}};
    for (const auto& [id, replyId] : ends) {
        // A plain copy for the lambda to capture by value, since `replyId` refers into an array
        // that is gone once Install returns.
        const int32_t answer = replyId;
        server.OnFrame(id, [note, st, answer](GameServerStandIn& s, const Frame& f) {
            note(f);
            std::lock_guard<std::mutex> g(st->lock);
            // A start after this answers state 0 until another item is readied. Clues already
            // spent are not given back.
            st->readied = 0;
            Com::Message::S_GET_TANBAO_BOX reply;  // every end reply carries only the state
            reply.set_tanbaostate(0);
            s.SendMessage(answer, reply);
        });
    }
    // Keeps no state: the request's type comes back with its item marked 1.
    server.OnFrame(kMount, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_MOUNT_TANBAO req;
        if (!Parse(req, f)) return;
        Com::Message::S_MOUNT_TANBAO reply;
        reply.set_type(req.type());
        AddPair(reply.mutable_shoucangstate(), req.itemid(), 1);
        s.SendMessage(kMountReply, reply);
    });
    return record;
}

}  // namespace peers
