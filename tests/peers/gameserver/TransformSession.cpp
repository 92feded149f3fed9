#include "peers/gameserver/TransformSession.h"

#include <map>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/role_records.pb.h"
#include "protocol/proto/skill.pb.h"
#include "protocol/proto/transform.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

struct Transform {
    int32_t star = -1, advanceLevel = 0, advanceExp = 0, talent = 0, buyNum = 0, proficiency = 0;
};

// What the session keeps between frames; the server thread runs one frame at a time.
struct State {
    std::map<int32_t, Transform> transforms{
        {TransformSession::kOwned,
         {TransformSession::kOwnedStar, 0, 0, TransformSession::kOwnedTalent, 0, TransformSession::kOwnedProficiency}},
        {TransformSession::kOther, {}}};
    int32_t equipped = 0;

    State() = default;
    explicit State(TransformSession::Options options) {
        if (!options.wornSpecial) return;
        transforms[TransformSession::kSpecial] = {TransformSession::kSpecialStar, 0, 0, TransformSession::kOwnedTalent, 0,
                                                  TransformSession::kSpecialProficiency};
        equipped = TransformSession::kSpecial;
    }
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

// The transformation a request names; null for one the rows lack (no answer then).
Transform* Find(State& st, int32_t id) {
    auto it = st.transforms.find(id);
    return it == st.transforms.end() ? nullptr : &it->second;
}

// The transformation records of the login data.
void Fill(Com::Message::PlayerPropertyMsg& property, const State& st) {
    for (const auto& [id, t] : st.transforms) {
        if (t.star < 0) continue;
        auto* star = property.add_transformmsglist();
        star->set_transformid(id);
        star->set_transformlevel(t.star);
        auto* point = property.add_bianshenpointmsglist();
        point->set_bianshenid(id);
        point->set_bianshenpoint(t.talent);
        point->set_buynum(t.buyNum);
        auto* advance = property.add_bianshenadvancemsglist();
        advance->set_bianshenid(id);
        advance->set_advancelevel(t.advanceLevel);
        advance->set_advanceexp(t.advanceExp);
    }
    property.set_bianshenid(st.equipped);
}

}  // namespace

void TransformSession::FillLoginData(Com::Message::PlayerPropertyMsg& property) { Fill(property, State{}); }

std::function<void(Com::Message::PlayerPropertyMsg&)> TransformSession::LoginDataFill(Options options) {
    return [options](Com::Message::PlayerPropertyMsg& property) { Fill(property, State(options)); };
}

std::shared_ptr<TransformSession::Record> TransformSession::Install(GameServerStandIn& server) {
    return Install(server, Options{});
}

std::shared_ptr<TransformSession::Record> TransformSession::Install(GameServerStandIn& server, Options options) {
    auto record = std::make_shared<Record>();
    auto state = std::make_shared<State>(options);
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };

    // Activation of a transformation not owned, else one star more.
    server.OnFrame(kUpLevel, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BIANSHEN_UPLEVEL req;
        Transform* t = Parse(req, f) ? Find(*state, req.bianshenid()) : nullptr;
        if (!t) return;
        t->star = t->star < 0 ? 0 : t->star + 1;
        Com::Message::S_BIANSHEN_UPLEVEL reply;
        reply.set_bianshenid(req.bianshenid());
        reply.set_level(t->star);
        reply.set_point(t->talent);
        s.SendMessage(kUpLevel + 1, reply);
    });
    server.OnFrame(kEquip, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BIANSHEN_EQUIPMENT req;
        if (!Parse(req, f)) return;
        // Equipping the equipped one takes it off.
        state->equipped = req.bianshenid() == state->equipped ? 0 : req.bianshenid();
        Com::Message::S_BIANSHEN_EQUIPMENT reply;
        reply.set_bianshenid(state->equipped);
        s.SendMessage(kEquip + 1, reply);
    });
    // Each fed item gives 10 experience; the one-key feed (type 2) gives 50; 100 make a level.
    server.OnFrame(kAdvance, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BIANSHEN_ADVANCE req;
        Transform* t = Parse(req, f) ? Find(*state, req.bianshenid()) : nullptr;
        if (!t) return;
        t->advanceExp += req.type() == 2 ? 50 : 10 * req.itemnum();
        t->advanceLevel += t->advanceExp / 100;
        t->advanceExp %= 100;
        Com::Message::S_BIANSHEN_ADVANCE reply;
        reply.set_bianshenid(req.bianshenid());
        reply.set_advancelevel(t->advanceLevel);
        reply.set_exp(t->advanceExp);
        s.SendMessage(kAdvance + 1, reply);
    });
    // The next level's row follows the current one in the skill rows (id + 1).
    server.OnFrame(kSkillUpLevel, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BIANSHEN_SKILL_UPLEVEL req;
        Transform* t = Parse(req, f) ? Find(*state, req.bianshenid()) : nullptr;
        if (!t) return;
        if (req.type() == 2) {
            if (t->talent <= 0) return;
            --t->talent;
        }
        Com::Message::S_BIANSHEN_SKILL_UPLEVEL reply;
        reply.set_bianshenid(req.bianshenid());
        reply.set_skillid(req.skillid());
        reply.set_nextskillid(req.skillid() + 1);
        reply.set_type(req.type());
        reply.set_point(t->talent);
        s.SendMessage(kSkillUpLevel + 1, reply);
    });
    server.OnFrame(kBuyPoint, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BIANSHEN_BUY_SKILLPOINT req;
        Transform* t = Parse(req, f) ? Find(*state, req.bianshenid()) : nullptr;
        if (!t) return;
        ++t->buyNum;
        ++t->talent;
        Com::Message::S_BIANSHEN_BUY_SKILLPOINT reply;
        reply.set_bianshenid(req.bianshenid());
        reply.set_skillpoint(t->talent);
        reply.set_buynum(t->buyNum);
        s.SendMessage(kBuyPoint + 1, reply);
    });
    server.OnFrame(kResetPoint, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_RESET_SKILLPOINT req;
        Transform* t = Parse(req, f) ? Find(*state, req.bianshenid()) : nullptr;
        if (!t) return;
        t->talent = kOwnedTalent + t->buyNum;
        Com::Message::S_RESET_SKILLPOINT reply;
        reply.set_bianshenid(req.bianshenid());
        reply.set_skillpoint(t->talent);
        s.SendMessage(kResetPoint + 1, reply);
    });
    // The full proficiency state of every owned transformation.
    server.OnFrame(kSynShulian, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_SYN_BIANSHEN_SHULIAN reply;
        reply.set_type(1);
        for (const auto& [id, t] : state->transforms) {
            if (t.star < 0) continue;
            auto* e = reply.add_shulianmsg();
            e->set_key(id);
            e->set_value(t.proficiency);
        }
        s.SendMessage(kSynShulian + 1, reply);
    });
    server.OnFrame(kShulianAward, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BIANSHEN_SHULIAN_GETAWD req;
        if (!Parse(req, f)) return;
        Com::Message::S_BIANSHEN_SHULIAN_GETAWD reply;
        reply.set_bianshenid(req.bianshenid());
        s.SendMessage(kShulianAward + 1, reply);
    });
    // A passive skill one level up: the next row's id.
    Extend(server, kBdUpgrade, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BD_SKILL_UPGRADE req;
        if (!Parse(req, f)) return;
        Com::Message::S_BD_SKILL_UPGRADE reply;
        reply.set_skillid(req.skillid());
        reply.set_newskillid(req.skillid() + 1);
        s.SendMessage(kBdUpgrade + 1, reply);
    });
    // The card skills' reset; other types stay with the scripts before.
    Extend(server, kBdReset, [note](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_BD_SKILL_RESET req;
        if (!Parse(req, f) || req.type() != kCardReset) return;
        note(f);
        Com::Message::S_BD_SKILL_RESET reply;
        reply.set_type(kCardReset);
        reply.set_skillpoint(0);
        s.SendMessage(kBdReset + 1, reply);
    });
    return record;
}

}  // namespace peers
