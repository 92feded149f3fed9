#include "peers/gameserver/SignetSession.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/equip_signet.pb.h"
#include "protocol/proto/equip_strengthen.pb.h"
#include "protocol/proto/role.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// What the server holds of the signets for the session. The server thread runs one frame at a
// time, so it needs no lock.
struct SignetState {
    std::map<int32_t, BagSession::Stack> bag;    // the signet bag by backpack id
    std::map<int32_t, BagSession::Stack> souls;  // the holy-soul stacks of the main bag
    std::map<int32_t, int32_t> used;           // holy soul -> used count
    int32_t shengYuan = SignetSession::kShengYuan;
};

int32_t YieldOf(int32_t itemId) {
    for (const SignetSession::Yield& y : SignetSession::kYields)
        if (y.itemId == itemId) return y.value;
    return 0;
}

bool IsHolySoul(int32_t itemId) {
    // The holy souls are the items of the yield table without a yield.
    for (const SignetSession::Yield& y : SignetSession::kYields)
        if (y.itemId == itemId) return y.value == 0;
    return false;
}

void SendProperty(GameServerStandIn& s, int32_t key, int32_t value, const std::string& text) {
    Com::Message::S_SYN_PROPERTY_NEW sync;
    auto* e = sync.add_propertylist();
    e->set_key(key);
    e->set_value(value);
    e->set_strvalue(text);
    s.SendMessage(SignetSession::kSynPropertyNew, sync);
}

// The frame goes to the script installed before (when there is one), then to more.
void Extend(GameServerStandIn& server, int32_t id, std::function<void(GameServerStandIn&, const Frame&)> more) {
    GameServerStandIn::Script before = server.ScriptOf(id);
    server.OnFrame(id, [before = std::move(before), more = std::move(more)](GameServerStandIn& s, const Frame& f) {
        if (before) before(s, f);
        more(s, f);
    });
}

}  // namespace

std::string SignetSession::UsedText(const std::map<int32_t, int32_t>& used) {
    std::string out;
    for (const auto& [itemId, count] : used) {
        if (!out.empty()) out += ';';
        out += std::to_string(itemId) + "," + std::to_string(count);
    }
    return out;
}

BagSession::Layout SignetSession::BagLayout(BagSession::Layout base) {
    base.signetStacks.insert(base.signetStacks.end(), std::begin(kSignetBag), std::end(kSignetBag));
    base.stacks.insert(base.stacks.end(), std::begin(kHolySouls), std::end(kHolySouls));
    for (const Worn& w : kWorn) base.worn.push_back({w.stack, w.slot});
    return base;
}

std::shared_ptr<SignetSession::Record> SignetSession::Install(GameServerStandIn& server) {
    auto record = std::make_shared<Record>();
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto state = std::make_shared<SignetState>();
    for (const BagSession::Stack& st : kSignetBag) state->bag[st.backpackId] = st;
    for (const BagSession::Stack& st : kHolySouls) state->souls[st.backpackId] = st;
    for (const Used& u : kUsed) state->used[u.itemId] = u.count;

    Extend(server, kReqEnterMap, [state](GameServerStandIn& s, const Frame&) {
        SendProperty(s, kHolySoulKey, 0, UsedText(state->used));
        SendProperty(s, kShengYuanKey, state->shengYuan, "");
    });
    server.OnFrame(kFuYinDescompose, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_FUYIN_DESCOMPOSE req;
        Com::Message::S_FUYIN_DESCOMPOSE reply;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) {
            s.SendMessage(kFuYinDescomposeReply, reply);  // result 0: nothing taken
            return;
        }
        std::vector<int32_t> taken;
        int32_t gain = 0;
        for (int32_t id : req.playerbackidlist()) {
            const auto it = state->bag.find(id);
            if (it == state->bag.end()) continue;  // not in the signet bag (or named twice)
            gain += YieldOf(it->second.itemId) * it->second.num;
            taken.push_back(id);
            state->bag.erase(it);
        }
        if (!taken.empty()) {
            s.SendMessage(BagSession::kSynBackPackDelete, *BagSession::Delete(taken));
            state->shengYuan += gain;
            SendProperty(s, kShengYuanKey, state->shengYuan, "");
            reply.set_result(1);
        }
        s.SendMessage(kFuYinDescomposeReply, reply);
    });
    // The bag session answers the stack; a holy soul's use also raises its used count.
    Extend(server, kUseBackPackItem, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_USE_BACKPACK_ITEM req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size())) || req.num() < 1) return;
        const auto it = state->souls.find(req.playerbackpackid());
        if (it == state->souls.end() || !IsHolySoul(it->second.itemId) || it->second.num < req.num()) return;
        it->second.num -= req.num();
        state->used[it->second.itemId] += req.num();
        SendProperty(s, kHolySoulKey, 0, UsedText(state->used));
    });
    // The forging session answers every slot; the signet slots' requests are recorded here too.
    Extend(server, kStrong, [note](GameServerStandIn&, const Frame& f) {
        Com::Message::C_BLACKSMITH_STRONG req;
        if (req.ParseFromArray(f.payload.data(), int(f.payload.size())) && req.pos() >= kFirstSlot &&
            req.pos() <= kLastSlot)
            note(f);
    });
    return record;
}

}  // namespace peers
