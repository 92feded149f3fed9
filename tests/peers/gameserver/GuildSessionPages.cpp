#include "peers/gameserver/GuildSessionPages.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/guild.pb.h"

namespace peers {

namespace {

struct Applicant {
    int32_t id;
    const char* name;
    int32_t level, career, online;
};
constexpr Applicant kApplicants[] = {{GuildSessionPages::kFirstApplicant, "云中客", 35, 1, 1},
                                     {2001, "青衫", 28, 2, 0},
                                     {2002, "白羽", 41, 3, 1}};

// The log: (days ago, kind, parameters), kinds as the client formats them (7 joined, 3 level).
struct LogLine {
    int days;
    int32_t type;
    const char* param;
};
constexpr LogLine kLogLines[] = {{0, 7, "云中客"}, {0, 3, "龙门,3"}, {1, 7, "青衫"}, {2, 8, "白羽"}};
constexpr int64_t kDayMs = 86400000;

// pending holds the ids of applications still open, and skills maps a skill type to its level; m
// guards both.
struct State {
    std::mutex m;
    std::vector<int32_t> pending;
    std::map<int32_t, int32_t> skills{{101, 1}, {102, 0}, {201, 0}, {301, 0}};
};

template <class T>
bool Parse(const GameServerStandIn::Frame& f, T& out) {
    return out.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

}  // namespace

void GuildSessionPages::Install(GameServerStandIn& server, ServerClock clock) {
    auto state = std::make_shared<State>();
    for (const Applicant& a : kApplicants) state->pending.push_back(a.id);

    server.OnFrame(kGetAppList, [state](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_GUILD_GET_APP_LIST out;
        std::lock_guard<std::mutex> lock(state->m);
        // Walking the table rather than pending keeps the table's order and gives the name and
        // level with the id; an applicant whose id has left pending is skipped.
        for (const Applicant& a : kApplicants) {
            bool open = false;
            for (int32_t id : state->pending) open = open || id == a.id;
            if (!open) continue;
            auto* app = out.add_appinvmsglist();
            app->set_playerid(a.id);
            app->set_playername(a.name);
            app->set_playerlevel(a.level);
            app->set_career(a.career);
            app->set_state(a.online);
        }
        out.set_size(out.appinvmsglist_size());
        s.SendMessage(kGetAppListReply, out);
    });
    server.OnFrame(kDealApp, [state](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_GUILD_DEAL_APP req;
        if (!Parse(f, req)) return;
        Com::Message::S_GUILD_DEAL_APP out;
        out.set_playerid(req.playerid());
        out.set_flag(req.flag());
        {
            std::lock_guard<std::mutex> lock(state->m);
            bool found = false;
            // Whatever the flag says, the id is removed, so dealing with 1234 twice gives rlt 0
            // and then 1. The break is needed because erase invalidates the iterator.
            for (auto it = state->pending.begin(); it != state->pending.end(); ++it)
                if (*it == req.playerid()) {
                    state->pending.erase(it);
                    found = true;
                    break;
                }
            out.set_rlt(found ? 0 : 1);
        }
        // The name comes from the table, not from pending, so it is filled in even for an
        // applicant already dealt with; an unknown id leaves it unset.
        for (const Applicant& a : kApplicants)
            if (a.id == req.playerid()) out.set_playername(a.name);
        s.SendMessage(kDealAppReply, out);
    });
    server.OnFrame(kLog, [clock](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_GUILD_LOG out;
        const int64_t now = clock ? clock() : 0;
        for (const LogLine& l : kLogLines) {
            auto* r = out.add_loglist();
            r->set_type(l.type);
            r->set_param(l.param);
            // kDayMs is 64-bit, so the product is too: a line two days old lies 172800000 ms
            // before now. With an empty clock now is 0, and older lines get negative times.
            r->set_createtime(now - l.days * kDayMs);
        }
        out.set_size(out.loglist_size());
        s.SendMessage(kLogReply, out);
    });
    server.OnFrame(kSkill, [state](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_GUILD_SKILL out;
        std::lock_guard<std::mutex> lock(state->m);
        for (const auto& [type, level] : state->skills) {
            auto* e = out.add_skillmsg();
            e->set_key(type);
            e->set_value(level);
        }
        s.SendMessage(kSkillReply, out);
    });
    server.OnFrame(kSkillUplevel, [state](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_GUILD_SKILL_UPLEVEL req;
        if (!Parse(f, req)) return;
        Com::Message::S_GUILD_SKILL_UPLEVEL out;
        {
            std::lock_guard<std::mutex> lock(state->m);
            auto it = state->skills.find(req.type());
            // Skill 101 starts at 1, so two upgrades bring it to 3 and a third is refused. Using
            // find keeps an unknown type from creating a row.
            if (it == state->skills.end() || it->second >= kTopSkillLevel) return;  // refused: no answer
            ++it->second;
            out.set_type(it->first);
            out.set_level(it->second);
        }
        s.SendMessage(kSkillUplevelReply, out);
    });
}

}  // namespace peers
