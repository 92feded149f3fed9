#include "peers/gameserver/TransformSession.h"

#include <map>
#include <string>
#include <utility>

#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/role_records.pb.h"
#include "protocol/proto/skill.pb.h"
#include "protocol/proto/transform.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

struct Transform {
    int32_t star = -1, advanceLevel = 0, advanceExp = 0, talent = 0, buyNum = 0, proficiency = 0;
};

// The passive rows the upgrades follow (t_base_bd_skill: SKILL_ID, BASE_SKILL_ID, NEW_TYPE,
// MINI_TYPE, SKILL_LEVEL).
struct BdRow {
    int32_t id, base, newType, miniType, level;
};
constexpr BdRow kBdRows[] = {
    {1, 1, 1, 1, 1}, {2, 2, 2, 2, 1}, {3, 3, 3, 3, 1}, {1301, 1301, 3, 0, 1}, {1302, 1301, 3, 0, 2},
    {1401, 1401, 6, 1, 1}, {1402, 1401, 6, 1, 2}, {510101, 5101, 5, 1, 1}, {510102, 5101, 5, 1, 2},
    {510201, 5102, 5, 1, 1}, {520101, 5201, 5, 2, 1}, {530101, 5301, 5, 3, 1}, {4101, 4101, 4, 1, 1},
    {4102, 4101, 4, 1, 2}, {4201, 4201, 4, 1, 1}, {4202, 4201, 4, 1, 2}, {4301, 4301, 4, 2, 1},
    {4401, 4401, 4, 2, 1}, {4501, 4501, 4, 3, 1}, {4601, 4601, 4, 3, 1}, {1411, 1411, 6, 1, 1},
    {1412, 1412, 6, 1, 1}, {1413, 1413, 6, 1, 1}, {1414, 1414, 6, 1, 1}, {1415, 1415, 6, 1, 1},
    {1416, 1416, 6, 1, 1}, {1417, 1417, 6, 1, 1}, {1418, 1418, 6, 1, 1}, {1421, 1421, 6, 2, 1},
    {1422, 1422, 6, 2, 1}, {1423, 1423, 6, 2, 1}, {1424, 1424, 6, 2, 1}, {1425, 1425, 6, 2, 1},
    {1426, 1426, 6, 2, 1}, {1427, 1427, 6, 2, 1}, {1428, 1428, 6, 2, 1}, {1429, 1429, 6, 2, 1},
    {1431, 1431, 6, 3, 1}, {1432, 1432, 6, 3, 1}, {1433, 1433, 6, 3, 1}, {1434, 1434, 6, 3, 1},
    {1435, 1435, 6, 3, 1}, {1436, 1436, 6, 3, 1}, {1437, 1437, 6, 3, 1}, {1438, 1438, 6, 3, 1},
    {1439, 1439, 6, 3, 1}, {1440, 1440, 6, 3, 1}, {1441, 1441, 6, 3, 1}, {1451, 1451, 6, 4, 1},
    {1452, 1452, 6, 4, 1}, {1453, 1453, 6, 4, 1}, {1454, 1454, 6, 4, 1}, {1455, 1455, 6, 4, 1},
    {1456, 1456, 6, 4, 1}, {1457, 1457, 6, 4, 1}, {1458, 1458, 6, 4, 1}, {1459, 1459, 6, 4, 1},
    {1460, 1460, 6, 4, 1}, {1461, 1461, 6, 4, 1}, {1462, 1462, 6, 4, 1}, {1463, 1463, 6, 4, 1}};
constexpr int32_t kTalentType = 6, kGloveType = 5, kCardType = 4;
// Role property keys: the talent points earned; the numbered key of the points spent by talent type.
constexpr int32_t kSynProperty = 4002, kSynPropertyNew = 4004, kKeyTalentPoints = 27, kKeySpentByType = 402;

const BdRow* BdRowOf(int32_t id) {
    for (const BdRow& r : kBdRows)
        if (r.id == id) return &r;
    return nullptr;
}

// The row one level above, none at the top.
const BdRow* NextLevel(const BdRow& row) {
    for (const BdRow& r : kBdRows)
        if (r.base == row.base && r.level == row.level + 1) return &r;
    return nullptr;
}

// What the session keeps between frames; the server thread runs one frame at a time.
struct State {
    std::map<int32_t, Transform> transforms{
        {TransformSession::kOwned,
         {TransformSession::kOwnedStar, 0, 0, TransformSession::kOwnedTalent, 0, TransformSession::kOwnedProficiency}},
        {TransformSession::kOther, {}}};
    int32_t equipped = 0;
    // The talents learned (base skill -> row), the talent points earned and those spent by type.
    std::map<int32_t, int32_t> talents;
    int32_t talentPoints = 0;
    std::map<int32_t, int32_t> spentByType;
    int32_t Spent() const {
        int32_t n = 0;
        for (const auto& [type, spent] : spentByType) n += spent;
        return n;
    }

    State() = default;
    explicit State(TransformSession::Options options) : talentPoints(options.talentPoints) {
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

// The talent points earned (property 27) and those spent by type (numbered property 402, "type,n"
// pairs joined by ";"), from which the client counts the points left.
void SendTalentPoints(GameServerStandIn& s, const State& st) {
    Com::Message::S_SYN_PROPERTY left;
    auto* e = left.add_mapmsg();
    e->set_key(kKeyTalentPoints);
    e->set_intvalue(st.talentPoints);
    s.SendMessage(kSynProperty, left);
    std::string spent;
    for (const auto& [type, n] : st.spentByType) {
        if (!spent.empty()) spent += ";";
        spent += std::to_string(type) + "," + std::to_string(n);
    }
    Com::Message::S_SYN_PROPERTY_NEW numbered;
    auto* p = numbered.add_propertylist();
    p->set_key(kKeySpentByType);
    p->set_strvalue(spent);
    s.SendMessage(kSynPropertyNew, numbered);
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
    // A passive skill one level up: the next row of its base skill; a row at its top level, or one
    // the rows lack, is refused with the error notice of the request. A talent (category 6) not
    // learned yet is taken at its first row; one learned goes up from the row learned; each level
    // takes one of the points earned not spent yet, and the points spent by type are synced.
    Extend(server, kBdUpgrade, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BD_SKILL_UPGRADE req;
        if (!Parse(req, f)) return;
        const BdRow* row = BdRowOf(req.skillid());
        // The gauntlet and card sessions answer their own rows.
        if (row && (row->newType == kGloveType || row->newType == kCardType)) return;
        if (!row) return s.SendError(kBdUpgrade);
        const BdRow* next = nullptr;
        if (row->newType != kTalentType) {
            next = NextLevel(*row);
        } else {
            auto learned = state->talents.find(row->base);
            if (learned == state->talents.end())
                next = row->level == 1 ? row : nullptr;
            else if (learned->second == row->id)
                next = NextLevel(*row);
        }
        if (!next) return s.SendError(kBdUpgrade);
        if (next->newType == kTalentType) {
            if (state->Spent() >= state->talentPoints) return s.SendError(kNoTalentPoint);
            ++state->spentByType[next->miniType];
            state->talents[next->base] = next->id;
        }
        // The points first: the page counts what is left when the reply comes.
        if (next->newType == kTalentType) SendTalentPoints(s, *state);
        Com::Message::S_BD_SKILL_UPGRADE reply;
        reply.set_skillid(req.skillid());
        reply.set_newskillid(next->id);
        s.SendMessage(kBdUpgrade + 1, reply);
    });
    // The talents' reset (type 6), which takes kTalentResetItem from the bag (the cost row 51 of
    // the extra constants) and gives every spent point back; other types (the card abilities' with
    // the card session) stay with the scripts before.
    Extend(server, kBdReset, [note, state](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_BD_SKILL_RESET req;
        if (!Parse(req, f) || req.type() != kTalentReset) return;
        note(f);
        if (!BagSession::Spend(s, kTalentResetItem, 1)) return s.SendError(kBdReset);
        state->spentByType.clear();
        state->talents.clear();
        SendTalentPoints(s, *state);
        Com::Message::S_BD_SKILL_RESET reply;
        reply.set_type(req.type());
        reply.set_skillpoint(state->talentPoints);
        s.SendMessage(kBdReset + 1, reply);
    });
    return record;
}

}  // namespace peers
