#include "peers/gameserver/SkillSession.h"

#include <algorithm>
#include <map>

#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/skill.pb.h"
#include "protocol/proto/skill_records.pb.h"

namespace peers {

namespace {

constexpr int32_t kGetSkillData = 6301, kSkillData = 6302, kGetPosData = 6325, kPosData = 6326;
constexpr int32_t kZdUpgrade = 6307, kZdUpgradeReply = 6308, kFzUpgrade = 6311, kFzUpgradeReply = 6312;
// What a level costs (COST_MONEY and COST_ITEM of its row in assets/config t_base_zd_skill.csv),
// for the rows of kRows that cost anything: gold, and pieces of one item.
struct LevelCost {
    int32_t skillId;
    int64_t gold;
    int32_t itemId, items;
};
constexpr LevelCost kLevelCosts[] = {
    {1003, 500, 1001, 5}, {1102, 200, 0, 0}, {1502, 300, 0, 0}, {1503, 600, 0, 0}, {1602, 300, 0, 0}, {1603, 600, 0, 0},
    {2203, 500, 1001, 5}, {2302, 200, 0, 0}, {2502, 300, 0, 0}, {2503, 600, 0, 0}, {2602, 300, 0, 0}, {2603, 600, 0, 0},
    {3503, 500, 1001, 5}, {3602, 200, 0, 0}, {3702, 300, 0, 0}, {3703, 600, 0, 0}, {3902, 300, 0, 0}, {3903, 600, 0, 0},
    {4703, 500, 1001, 5}, {4802, 200, 0, 0}, {4902, 300, 0, 0}, {4903, 600, 0, 0}, {4002, 300, 0, 0}, {4003, 600, 0, 0}};
// The error notices of an upgrade the role cannot pay (the shops' gold and the item texts).
constexpr int32_t kNoGold = 7502, kNoItems = 6030;
constexpr int32_t kPutOn = 6322, kPutOnReply = 6323, kDown = 6320, kDownReply = 6321;

template <class M>
M Parse(const GameServerStandIn::Frame& f) {
    M m;
    m.ParseFromArray(f.payload.data(), int(f.payload.size()));
    return m;
}

// Same skill: ids of one skill differ only in their last two digits.
bool SameSkill(int32_t a, int32_t b) { return a / 100 == b / 100; }

struct State {
    std::map<int32_t, int32_t> learned;  // row id -> level
    std::vector<int32_t> passives;       // learned passive rows
    std::map<int32_t, std::pair<int32_t, int32_t>> slots;  // pos -> (type, row id)
};

// What a role of the career at the level knows: its first two skills, the first on slot 1, the
// skill of every slot its level has opened, on that slot, and its career's passive skill.
void Teach(State& state, int32_t career, int32_t roleLevel) {
    const SkillSession::CareerSkills& skills = SkillSession::SkillsOf(career);
    state.learned.clear();
    state.slots.clear();
    state.passives.clear();
    for (const SkillSession::CareerPassive& p : SkillSession::kCareerPassives)
        if (p.career == career && std::max(roleLevel, 1) >= p.level) state.passives.push_back(p.skill);
    state.learned[skills.slots[0].skill] = 1;
    state.learned[skills.slots[1].skill] = 1;
    state.slots[1] = {1, skills.slots[0].skill};
    for (const SkillSession::SlotSkill& s : skills.slots)
        if (roleLevel >= s.level) {
            state.learned[s.skill] = 1;
            state.slots[s.pos] = {1, s.skill};
        }
}

}  // namespace

const SkillSession::CareerSkills& SkillSession::SkillsOf(int32_t career) {
    for (const CareerSkills& c : kCareers)
        if (c.career == career) return c;
    return kCareers[0];
}

std::shared_ptr<SkillSession::Record> SkillSession::Install(GameServerStandIn& server) {
    return Install(server, Options{});
}

std::shared_ptr<SkillSession::Record> SkillSession::Install(GameServerStandIn& server, Options options) {
    auto record = std::make_shared<Record>();
    auto state = std::make_shared<State>();
    Teach(*state, options.career, options.roleLevel);
    auto note = [record](int32_t id, int32_t a, int32_t b, int32_t c) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({id, a, b, c});
    };

    // A role created in the session starts with its own career's skills of its first level.
    LoginSession::OnRoleCreated(server, [record, state](GameServerStandIn&, const Com::Message::C_SELECT_GENDER& ask) {
        std::lock_guard<std::mutex> g(record->lock);
        Teach(*state, ask.career(), LoginSession::kCreatedLevel);
    });
    server.OnFrame(kGetSkillData, [record, state, note, options](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        note(kGetSkillData, 0, 0, 0);
        Com::Message::S_GET_SKILL_DATA reply;
        std::lock_guard<std::mutex> g(record->lock);
        for (const auto& [id, level] : state->learned) {
            auto* z = reply.add_zdskillmsg();
            z->set_skillid(id);
            z->set_level(level);
        }
        for (int32_t id : state->passives) {
            auto* b = reply.add_bdskillmsg();
            b->set_skillid(id);
            b->set_level(1);
        }
        if (options.passives) {
            for (int32_t id : {kCardSkill, kGloveTalent}) {
                auto* b = reply.add_bdskillmsg();
                b->set_skillid(id);
                b->set_level(1);
            }
            auto* t = reply.add_bdskillmsg();
            t->set_skillid(kTransformSkill);
            t->set_level(1);
            t->set_bianshenid(kTransform);
            for (auto [id, type] : {std::pair{kPetSkill, 1}, std::pair{kMountSkill, 3}}) {
                auto* o = reply.add_otherskillmsg();
                o->set_skillid(id);
                o->set_level(1);
                o->set_othertype(type);
            }
        }
        for (const Options::Fly& fly : options.fly) {
            auto* a = reply.add_skillambitmsg();
            a->set_ambitid(fly.ambit);
            a->set_baseskillid(fly.baseSkill);
            a->set_level(fly.level);
        }
        s.SendMessage(kSkillData, reply);
    });
    server.OnFrame(kGetPosData, [record, state, note](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        note(kGetPosData, 0, 0, 0);
        Com::Message::S_GET_SKILL_POS_DATA reply;
        std::lock_guard<std::mutex> g(record->lock);
        for (const auto& [pos, slot] : state->slots) {
            auto* p = reply.add_posmsg();
            p->set_pos(pos);
            p->set_type(slot.first);
            p->set_targetid(slot.second);
        }
        s.SendMessage(kPosData, reply);
    });
    auto upgrade = [record, state, note](int32_t requestId, int32_t replyId) {
        return [=](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
            auto req = Parse<Com::Message::C_ZD_SKILL_UPGRADE>(f);
            note(requestId, req.skillid(), req.type(), 0);
            const auto isRow = [](int32_t id) { return std::find(std::begin(kRows), std::end(kRows), id) != std::end(kRows); };
            if (!isRow(req.skillid())) return;  // no skill of this server's: nothing to answer
            // A skill the role has no level of is learned at the asked (first) row; a learned one
            // goes to its next row.
            bool known = false, learning = false;
            {
                std::lock_guard<std::mutex> g(record->lock);
                known = state->learned.count(req.skillid()) > 0;
                learning = !known && std::none_of(state->learned.begin(), state->learned.end(),
                                                  [&](const auto& e) { return SameSkill(e.first, req.skillid()); });
            }
            if (!known && !learning) return;  // a level the role has left behind: nothing to answer
            const int32_t next = learning ? req.skillid() : req.skillid() + 1;
            if (!learning && (!isRow(next) || !SameSkill(next, req.skillid()))) return s.SendError(kAtTopLevel);
            // The next level's cost is taken first: a role short of it keeps the level it has.
            for (const LevelCost& c : kLevelCosts) {
                if (c.skillId != next) continue;
                if (BagSession::Money(s, BagSession::kKeyGold) < c.gold) return s.SendError(kNoGold);
                if (c.items > 0 && !BagSession::Spend(s, c.itemId, c.items)) return s.SendError(kNoItems);
                if (c.gold > 0) BagSession::Charge(s, BagSession::kKeyGold, c.gold);
            }
            {
                std::lock_guard<std::mutex> g(record->lock);
                const int32_t level = state->learned.count(req.skillid()) ? state->learned[req.skillid()] : 0;
                state->learned.erase(req.skillid());
                state->learned[next] = level + 1;
            }
            Com::Message::S_ZD_SKILL_UPGRADE reply;
            reply.set_skillid(req.skillid());
            reply.set_newskillid(next);
            s.SendMessage(replyId, reply);
        };
    };
    server.OnFrame(kZdUpgrade, upgrade(kZdUpgrade, kZdUpgradeReply));
    server.OnFrame(kFzUpgrade, upgrade(kFzUpgrade, kFzUpgradeReply));
    server.OnFrame(kPutOn, [record, state, note](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        auto req = Parse<Com::Message::C_PUT_ON_SKILL_POS>(f);
        note(kPutOn, req.pos(), req.type(), req.targetid());
        if (req.pos() < 1 || req.pos() > 5) return;
        {
            std::lock_guard<std::mutex> g(record->lock);
            state->slots[req.pos()] = {req.type(), req.targetid()};
        }
        Com::Message::S_PUT_ON_SKILL_POS reply;
        auto* p = reply.add_posmsg();
        p->set_pos(req.pos());
        p->set_type(req.type());
        p->set_targetid(req.targetid());
        s.SendMessage(kPutOnReply, reply);
    });
    server.OnFrame(kDown, [record, state, note](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        auto req = Parse<Com::Message::C_DOWN_SKILL_POS>(f);
        note(kDown, req.pos(), 0, 0);
        {
            std::lock_guard<std::mutex> g(record->lock);
            state->slots.erase(req.pos());
        }
        Com::Message::S_DOWN_SKILL_POS reply;
        reply.set_pos(req.pos());
        s.SendMessage(kDownReply, reply);
    });
    return record;
}

}  // namespace peers
