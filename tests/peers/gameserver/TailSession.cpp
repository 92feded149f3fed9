/*
 * Answers the tail requests from a small TailState that the handlers share, and logs each tail
 * request in the Record handed back to the caller. A request is noted before its handler decides
 * on an answer, so refused ones are in the log as well. The around-data and level-up frames may
 * already have a script, which is fetched and run first; sessions whose scripts should survive
 * must therefore be installed earlier. TailState needs no lock because only frame handlers use it,
 * while the Record has one for readers outside them.
 */
#include "peers/gameserver/TailSession.h"

#include <array>
#include <string>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/tail.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// What the server holds of the tail; the server thread runs one frame at a time.
struct TailState {
    int32_t level = TailSession::kTailLevel;
    int32_t fumo = TailSession::kEnchantLevel;
    int32_t wxPoint = TailSession::kWxPoint;
    // Heart id n is bit n - 1.
    int32_t blessFlags = 0;
    // Points spent per element; request ids 1 to 5 map to indexes 0 to 4.
    std::array<int32_t, 5> points{};
    bool synced = false;
};

template <class M>
M Parse(const Frame& f) {
    M m;
    m.ParseFromArray(f.payload.data(), int(f.payload.size()));
    return m;
}

std::string PointsText(const std::array<int32_t, 5>& points) {
    std::string out;
    // The separator is left out only while the text is still empty, so five unspent elements give
    // "0,0,0,0,0".
    for (int32_t p : points) out += (out.empty() ? "" : ",") + std::to_string(p);
    return out;
}

void SendTail(GameServerStandIn& s, const TailState& st) {
    Com::Message::S_SYN_PROPERTY_NEW sync;
    // Keys 38 and 42 carry their content as text and leave the number 0; the others use the number
    // and leave the text empty.
    auto add = [&sync](int32_t key, int32_t value, std::string text) {
        auto* e = sync.add_propertylist();
        e->set_key(key);
        e->set_value(value);
        e->set_strvalue(std::move(text));
    };
    add(36, st.level, "");
    add(37, 0, "");
    add(38, 0, TailSession::kCurSkills);
    add(39, st.blessFlags, "");
    add(40, st.fumo, "");
    add(41, st.wxPoint, "");
    add(42, 0, PointsText(st.points));
    s.SendMessage(TailSession::kSynPropertyNew, sync);
}

// The refine preview and its confirmation both use this one pair, so what is saved equals what was
// offered.
void AddSkill(google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list) {
    auto* e = list.Add();
    e->set_key(TailSession::kRefinedSkill);
    e->set_value(TailSession::kRefinedLevel);
}

}  // namespace

std::shared_ptr<TailSession::Record> TailSession::Install(GameServerStandIn& server) {
    auto record = std::make_shared<Record>();
    // Copies the frame's id and bytes, so the log does not depend on the frame living on.
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto state = std::make_shared<TailState>();

    // The world session's own tail level goes out at the first around-data request: the role's
    // tail follows it.
    GameServerStandIn::Script around = server.ScriptOf(kReqAroundData);
    server.OnFrame(kReqAroundData, [around = std::move(around), state](GameServerStandIn& s, const Frame& f) {
        if (around) around(s, f);
        // The earlier script runs on every request, the tail sync only on the first.
        if (state->synced) return;
        state->synced = true;
        SendTail(s, *state);
    });
    GameServerStandIn::Script bagUpgrade = server.ScriptOf(kUpgrade);
    server.OnFrame(kUpgrade, [bagUpgrade = std::move(bagUpgrade), note, state](GameServerStandIn& s, const Frame& f) {
        if (bagUpgrade) bagUpgrade(s, f);
        note(f);
        // From level 1, two requests are answered with 2 and 3; a third is logged but changes
        // nothing.
        if (state->level >= kTopLevel) return;  // refused: no answer
        ++state->level;
        Com::Message::S_TAIL_UPGRADE reply;
        reply.set_playerid(int32_t(LoginSession::kPlayerId));
        reply.set_level(state->level);
        s.SendMessage(kUpgradeReply, reply);
    });
    server.OnFrame(kXilian, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_TAIL_SKILL_XILIAN reply;
        AddSkill(*reply.mutable_xilianpremap());
        s.SendMessage(kXilianReply, reply);
    });
    server.OnFrame(kXilianConfirm, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_TAIL_SKILL_XILIAN_CONFIRM reply;
        AddSkill(*reply.mutable_xilianmap());
        s.SendMessage(kXilianConfirmReply, reply);
    });
    server.OnFrame(kBless, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        const auto req = Parse<Com::Message::C_TAIL_BLESS>(f);
        // The range keeps the shift between 0 and 30, clear of the sign bit.
        if (req.id() < 1 || req.id() > 31) return;
        // Heart 3 sets 1 << 2, which is 4. Lighting it again leaves the flags alone and is still
        // answered.
        state->blessFlags |= 1 << (req.id() - 1);
        Com::Message::S_TAIL_BLESS reply;
        reply.set_id(req.id());
        s.SendMessage(kBlessReply, reply);
    });
    server.OnFrame(kFumo, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        // An enchant step also yields a free point: the first request moves step 1 with 2 points
        // to step 2 with 3.
        ++state->fumo;
        ++state->wxPoint;
        Com::Message::S_TAIL_FUMO reply;
        reply.set_fumo(state->fumo);
        reply.set_wxpoint(state->wxPoint);
        reply.set_succ(1);
        s.SendMessage(kFumoReply, reply);
    });
    server.OnFrame(kBuyPoint, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_TAIL_BUY_POINT reply;
        reply.set_wxpoint(++state->wxPoint);
        s.SendMessage(kBuyPointReply, reply);
    });
    server.OnFrame(kAddPoint, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        const auto req = Parse<Com::Message::C_TAIL_ADD_WX_POINT>(f);
        Com::Message::S_TAIL_ADD_WX_POINT reply;
        reply.set_id(req.id());
        if (req.id() == 0) {
            // Id 0 takes all points back: spent points 2,0,1,0,0 return 3 to the free ones and
            // become zeros.
            for (int32_t& p : state->points) state->wxPoint += p, p = 0;
        } else if (req.id() >= 1 && req.id() <= 5 && state->wxPoint > 0) {
            // With 2 free points, spending on id 2 leaves 1 free and makes points[1] 1, which the
            // reply reports.
            --state->wxPoint;
            reply.set_point(++state->points[size_t(req.id() - 1)]);
        } else {
            // An id outside 0 to 5, or no free point left, gets no answer.
            return;
        }
        reply.set_wxpoint(state->wxPoint);
        s.SendMessage(kAddPointReply, reply);
    });
    return record;
}

}  // namespace peers
