/*
 * Plays the guild home from the Options given to Install, with members and guilds computed from
 * their index instead of stored. The one thing the home itself remembers is the notice, kept in a
 * locked HomeState. Each query first asks InGuild, which also watches the dissolved flag shared
 * across the server, so its answers can change between two requests. Inside a guild the role gets
 * information, member pages and notice updates; outside it gets an empty information reply and a
 * list of guilds.
 */
#include "peers/gameserver/GuildSessionHome.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/guild.pb.h"

namespace peers {

namespace {

constexpr int64_t kHourMs = 3600 * 1000;

struct HomeState {
    std::mutex lock;
    std::string notice;
};

// Member i (0 the role): level, position, contribution and the moment it went offline (0 online).
void FillMember(Com::Message::GuildPlayerMsg& m, const GuildSessionHome::Options& o, int i) {
    // Member 0 is the role under its own id, narrowed to the message's 32 bits; the others count
    // from 5001.
    m.set_playerid(i == 0 ? int32_t(o.playerId) : 5000 + i);
    m.set_guildid(o.guildId);
    m.set_playername(i == 0 ? "掌门" : "成员" + std::to_string(i));
    // The remainder spreads levels over 30 to 40 out of list order: member 1 has 37, member 2 has
    // 33, member 3 has 40.
    m.set_playerlevel(30 + (i * 7) % 11);
    m.set_career(1 + i % 3);
    // The role holds position 1, the next member 2 and the rest 5.
    m.set_position(i == 0 ? 1 : (i == 1 ? 2 : 5));
    m.set_totalcontribution(100 * i + 50);
    m.set_contribution(10 * i);
    // The odd members are offline since i hours before a fixed moment; the list order puts
    // offline members ahead of online ones, so the page's online-first sort shows.
    m.set_onlinetime(i % 2 == 1 ? 1767225600000LL - i * kHourMs : 0);
}

// The page's members in the order the server sends them: offline first.
void FillPage(google::protobuf::RepeatedPtrField<Com::Message::GuildPlayerMsg>& out, const GuildSessionHome::Options& o,
              int32_t page) {
    std::vector<int> order;
    for (int i = 0; i < GuildSessionHome::kPopulation; ++i) order.push_back(i);
    // Odd indexes come first and each half keeps its order, giving 1, 3, 5 and so on, then 0, 2,
    // 4. The order is rebuilt the same way for each request, so pages neither overlap nor leave
    // gaps.
    std::stable_partition(order.begin(), order.end(), [](int i) { return i % 2 == 1; });
    // Pages count from 1: page 1 starts at entry 0, page 2 at kPageSize. Page 0 or below is read
    // as page 1, and a page past the end adds no members.
    const int32_t first = std::max(page - 1, 0) * GuildSessionHome::kPageSize;
    for (int32_t k = first; k < first + GuildSessionHome::kPageSize && k < int32_t(order.size()); ++k)
        FillMember(*out.Add(), o, order[size_t(k)]);
}

template <class Req>
bool Parse(Req& req, const GameServerStandIn::Frame& f) {
    return req.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// A dissolved guild is gone for the rest of the server's run.
bool InGuild(GameServerStandIn& s, const GuildSessionHome::Options& o) {
    // The flag is read again for each request, so a dissolution takes effect at the next one. It
    // is atomic and needs no HomeState lock.
    return o.inGuild && !s.Shared<GuildSession::Dissolved>()->gone;
}

}  // namespace

void GuildSessionHome::Install(GameServerStandIn& server) { Install(server, Options{}); }

void GuildSessionHome::Install(GameServerStandIn& server, Options o) {
    // Has to come before the handlers are made, as each captures its own copy of o.
    if (o.playerId == 0) o.playerId = LoginSession::kPlayerId;
    auto st = std::make_shared<HomeState>();
    server.OnFrame(kGetInfo, [o, st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_GUILD_GET_INFO info;
        // Outside a guild the reply is still sent, with the guild left unset; the member and
        // notice requests get no answer at all then.
        if (InGuild(s, o)) {
            auto* g = info.mutable_guild();
            g->set_guildid(o.guildId);
            g->set_guildname(o.guildName);
            g->set_level(kLevel);
            g->set_populationnum(kPopulation);
            g->set_populationmax(kPopulationMax);
            g->set_chairmanid(int32_t(o.playerId));
            g->set_chairmanname("掌门");
            g->set_guildlogo("gicon_1");
            g->set_guildtotalcontribution(300);
            {
                // The lock covers just the copy of the notice; the rest of the reply is built from
                // o and constants.
                std::lock_guard<std::mutex> lock(st->lock);
                g->set_guildnotice(st->notice);
            }
            FillPage(*info.mutable_guildplayerlist(), o, 1);
            // The role's own record goes separately, since the offline-first order puts the role
            // behind the odd members in the list.
            FillMember(*info.mutable_playermsg(), o, 0);
        }
        s.SendMessage(kGetInfoReply, info);
    });
    server.OnFrame(kGetMembers, [o](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_GUILD_GET_MEMBER_LIST req;
        if (!InGuild(s, o) || !Parse(req, f)) return;
        Com::Message::S_GUILD_GET_MEMEBER_LIST reply;
        FillPage(*reply.mutable_guildplayerlist(), o, req.page());
        // The size is the whole population, not the number of members on this page.
        reply.set_size(kPopulation);
        s.SendMessage(kGetMembersReply, reply);
    });
    server.OnFrame(kUpdateNotice, [o, st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_GUILD_UPDATE_NOTICE req;
        if (!InGuild(s, o) || !Parse(req, f)) return;
        {
            std::lock_guard<std::mutex> lock(st->lock);
            // Kept so that the next information reply shows the new text; the echo below is built
            // from the request and needs no lock.
            st->notice = req.notice();
        }
        Com::Message::S_GUILD_UPDATE_NOTICE echo;
        echo.set_notice(req.notice());
        s.SendMessage(kUpdateNoticeReply, echo);
    });
    server.OnFrame(kGetGuildList, [o](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_GUILD_GET_GUILD_LIST reply;
        // The list is filled for a role without a guild; a member gets an empty list with size 0.
        // The sixth entry, i = 5, has level 2, five more people than the first, and the second
        // logo.
        if (!InGuild(s, o))
            for (int i = 0; i < kGuildCount; ++i) {
                Com::Message::GuildMsg* g = reply.add_guildlist();
                g->set_guildid(kFirstListedGuild + i);
                g->set_guildname("帮会" + std::to_string(i + 1));
                g->set_level(1 + i % 4);
                g->set_chairmanname("帮主" + std::to_string(i + 1));
                g->set_populationnum(5 + i);
                g->set_populationmax(30);
                g->set_guildlogo("gicon_" + std::to_string(1 + i % 2));
                g->set_sex(i % 2);
            }
        reply.set_size(int32_t(reply.guildlist_size()));
        s.SendMessage(kGetGuildListReply, reply);
    });
    // Applications stay in the received frames.
    server.OnFrame(kJoin, [](GameServerStandIn&, const GameServerStandIn::Frame&) {});
}

}  // namespace peers
