// The game-server stand-in as a process for the demo: listens on 127.0.0.1 (--port N, 0 for
// a free one, printed on the first line), answers heartbeats with the server time and
// reconnections with an empty reply, and runs until its standard input closes. With
// --session it also answers the login road: the role list on the game-server login, the
// role's data (the role in a guild), the map entry and the world around the player (a
// monster, another player, the monster's drops and their grants), the role's skills and pad
// slots, the trip to the guild's home, the role's titles, syncs and info answers, the role's
// tasks, the bag (its lists, the expiry answers and the drop gain it pushes), forging, the
// signets (worn, in the signet bag, the ShengYuan points, breakdowns and holy-soul uses) and the
// pets (the fighting pet, the init answer and the expedition collect). The role's skills are its
// career's (a role created in the session has its own career's); a monster's death grants the
// kill's experience and the levels it completes; the strike back that takes the player's last hit
// points kills it. With --death-after N the strike back of the
// Nth skill release kills the player (the bag then holds two revive stones, for a revival on
// the spot beside the one at the spawn point); --open-day N puts the server on the N-th day
// since its opening (the arena opens on the third). With --session the
// operator's services run beside it (HTTP on a free port, printed on the second line, and its
// HTTPS twin, on the third): the payment notice that credits a recharge on this server and the
// web service's card activities.
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/BossSession.h"
#include "peers/gameserver/CardSession.h"
#include "peers/gameserver/CampWarSession.h"
#include "peers/gameserver/CrossSession.h"
#include "peers/gameserver/TeamSession.h"
#include "peers/gameserver/ForgeSession.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/GloveSession.h"
#include "peers/gameserver/GrowthSession.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/GuildSessionFreight.h"
#include "peers/gameserver/GuildSessionHome.h"
#include "peers/gameserver/GuildSessionPages.h"
#include "peers/gameserver/GuildSessionAid.h"
#include "peers/gameserver/GuildSessionTasks.h"
#include "peers/gameserver/GuildSessionWelfare.h"
#include "peers/gameserver/SocialSessionChat.h"
#include "peers/gameserver/SocialSession.h"
#include "peers/gameserver/GuildSessionBoss2.h"
#include "peers/gameserver/GuildSessionBoss.h"
#include "peers/gameserver/GuildSessionEscort.h"
#include "peers/gameserver/GuildSessionShop.h"
#include "peers/gameserver/InstanceSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/ActivitySession.h"
#include "peers/gameserver/LotterySession.h"
#include "peers/gameserver/NewServerSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/gameserver/PetSession.h"
#include "peers/gameserver/PrestigeSession.h"
#include "peers/gameserver/PvpSession.h"
#include "peers/gameserver/PvpLineUpSession.h"
#include "peers/gameserver/WarBandSession.h"
#include "peers/gameserver/RankSession.h"
#include "peers/gameserver/RedPacketSession.h"
#include "peers/gameserver/HaoliSession.h"
#include "peers/gameserver/LivenessSession.h"
#include "peers/gameserver/MiniGameSession.h"
#include "peers/gameserver/WelfareSession.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/gameserver/TreasureHuntSession.h"
#include "peers/gameserver/MarketSession.h"
#include "peers/gameserver/RoleSession.h"
#include "peers/gameserver/SetsSession.h"
#include "peers/gameserver/SignetSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/TailSession.h"
#include "peers/gameserver/TrialSession.h"
#include "peers/gameserver/GuildEventSession.h"
#include "peers/gameserver/TaskSession.h"
#include "peers/gameserver/TransformSession.h"
#include "peers/gameserver/TransferSession.h"
#include "peers/gameserver/WorldSession.h"
#include "peers/gameserver/SocialSessionMail.h"
#include "protocol/proto/role.pb.h"
#include "peers/gameserver/MarrySession.h"
#include "peers/gameserver/MarrySessionCopy.h"
#include "peers/gameserver/MarrySessionBox.h"
#include "peers/gameserver/MarrySessionLock.h"
#include "peers/gameserver/MarrySessionChair.h"
#include "peers/gameserver/MarrySessionPartner.h"
#include "peers/services/ServicesStandIn.h"

namespace {

constexpr int32_t kHeartBeat = 4021, kReconnection = 1033;

// A whole decimal number, nothing after it.
bool Whole(const std::string& value, int& out) {
    size_t used = 0;
    try {
        out = std::stoi(value, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == value.size();
}

int Usage(const std::string& why) {
    std::cerr << why << "\nusage: game_server_standin [--port N] [--session] [--skill-passives] [--transform-worn] [--role-level N] [--open-day N] [--no-roles] [--death-after N] [--start-time SECONDS] [--fail MSGID=KIND[:N]]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The shared fault options first (PATH is a message id); the rest are this stand-in's own.
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::vector<std::string> all = args;
    {
        peers::PeerFaults check;
        std::string error;
        if (!check.TakeOptions(args, error)) return Usage(error);
    }
    const int count = int(args.size());
    int port = 0;
    bool session = false;
    bool skillPassives = false;
    peers::TransformSession::Options transforms;  // --transform-worn: the special one worn
    int roleLevel = 0;  // 0: the session role's own level
    int openDay = 0;    // 0: the server opened a day ago
    bool noRoles = false;  // --no-roles: a new account, its login lists no role
    int deathAfter = 0;  // --death-after N: the Nth release's strike back kills the player
    int64_t startMs = peers::StandInClock::WallMs();
    for (int i = 0; i < count; ++i) {
        const std::string opt = args[i];
        if (opt == "--session") {
            session = true;
        } else if (opt == "--skill-passives") {
            skillPassives = true;
        } else if (opt == "--transform-worn") {
            transforms.wornSpecial = true;
        } else if (opt == "--no-roles") {
            noRoles = true;
        } else if (opt == "--role-level" && i + 1 < count) {
            const std::string value = args[++i];
            if (!Whole(value, roleLevel) || roleLevel < 1 || roleLevel > 999) return Usage("bad role level " + value);
        } else if (opt == "--death-after" && i + 1 < count) {
            const std::string value = args[++i];
            if (!Whole(value, deathAfter) || deathAfter < 1) return Usage("bad release count " + value);
        } else if (opt == "--open-day" && i + 1 < count) {
            // The server's day since its opening (1: its first day); the arena opens on the third.
            const std::string value = args[++i];
            if (!Whole(value, openDay) || openDay < 1 || openDay > 9999) return Usage("bad open day " + value);
        } else if (opt == "--start-time" && i + 1 < count) {
            // Seconds since 1970-01-01 UTC, in 64 bits (dates past 2038 included).
            const std::string value = args[++i];
            size_t used = 0;
            long long seconds = 0;
            try {
                seconds = std::stoll(value, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != value.size() || seconds < 0 || seconds > 253402300799LL)
                return Usage("bad start time " + value + " (seconds since 1970, up to the year 9999)");
            startMs = seconds * 1000;
        } else if (opt == "--port" && i + 1 < count) {
            const std::string value = args[++i];
            if (!Whole(value, port) || port < 0 || port > 65535) return Usage("bad port " + value);
        } else {
            return Usage("unknown option " + opt);
        }
    }
    peers::GameServerStandIn server{static_cast<uint16_t>(port)};
    // The server's clock, which every session reads: from --start-time on, or from the wall
    // clock at start-up.
    server.clock().SetStartMs(startMs);
    const peers::SessionClock NowMs = server.Clock();
    {
        std::vector<std::string> again = all;
        std::string error;
        server.faults().TakeOptions(again, error);
    }
    std::unique_ptr<peers::ServicesStandIn> services;
    if (session) {
        services = std::make_unique<peers::ServicesStandIn>();
        // The feedback page's list of the role's own questions, one answered.
        services->SetFeedbackList("英雄", R"([{"time":"2026-12-01","title":"无法组队","state":"2","context":"已修复"}])");
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        role.titles = {peers::RoleSession::kTitleId};
        role.withServerTime = true;
        // The server opened a day ago, so the new-server activities of its first week show;
        // --open-day puts the server on another day of its life.
        role.openServerDateMs = openDay > 0 ? peers::NewServerSession::OpenDateMs(NowMs(), openDay)
                                            : NowMs() - 24LL * 3600 * 1000;
        // The demo's role was made an hour ago: the role-day windows (the server lottery) are open.
        role.createdAgo = 3600;
        if (roleLevel > 0) role.level = roleLevel;
        role.noRoles = noRoles;
        role.petUseId = peers::PetSession::kFightingPet;
        role.fillProperty = peers::TransformSession::LoginDataFill(transforms);
        role.fillProperty = peers::PrestigeSession::FillLoginData(role.fillProperty);
        // The demo's role is on a transfer path (career 11 at transfer level 4, stars of its next
        // chart lit), so the transfer pages show its careers, bonuses and star requirements.
        role.fillProperty = [before = std::move(role.fillProperty)](Com::Message::PlayerPropertyMsg& property) {
            if (before) before(property);
            peers::TransferSession::FillLoginData(property, peers::TransferSession::DemoStars());
        };
        peers::LoginSession::Install(server, NowMs, role);
        // The main task's row walks the player to its monster and fights it; a monster killed
        // comes back after its respawn time.
        {
            peers::WorldSession::Options world;
            world.sceneMonsterId = peers::WorldSession::kMainTaskMonster;
            world.respawn = true;
            peers::WorldSession::Install(server, world);
        }
        peers::GuildSession::Install(server);
        {
            peers::FightSession::Options fight;
            fight.deathAfterReleases = deathAfter;
            fight.killExp = peers::FightSession::kWolfExp;
            // The level the role plays at: its own, or the one the role burst sets.
            fight.roleLevel = roleLevel > 0 ? roleLevel : peers::RoleSession::kLevel;
            peers::FightSession::Install(server, fight);
        }
        peers::SkillSession::Install(server, peers::SkillSession::Options{skillPassives, roleLevel, role.career});
        peers::RoleSession::Install(server, NowMs);
        peers::TaskSession::Install(server);
        // The demo's bag also holds the two baits of the fishing panel and the rod that goes on
        // while the player fishes.
        peers::BagSession::Layout bag = peers::SetsSession::BagLayout(peers::SignetSession::BagLayout());
        bag.stacks.push_back({871, 2011, 5});
        bag.stacks.push_back({872, 2012, 2});
        bag.stacks.push_back({873, 1011, 1});
        // A player the monster may kill can revive on the spot with a revive stone.
        if (deathAfter > 0) bag.stacks.push_back({874, peers::FightSession::kReviveStone, 2});
        peers::BagSession::Install(server, NowMs, bag, peers::BagSession::WorldScript());
        peers::ForgeSession::Install(server);
        peers::SignetSession::Install(server);
        peers::GuildSessionFreight::Install(server);
        peers::GuildSessionHome::Install(server);
        peers::GuildSessionPages::Install(server, NowMs);
        peers::GuildSessionTasks::Install(server);
        peers::GuildSessionBoss::Install(server);
        // The demo's pets, without the gained-pet push (it would close the demo's panels).
        peers::PetSession::Install(server, NowMs, peers::PetSession::Options{0});
        peers::GloveSession::Install(server);
        peers::SetsSession::Install(server);
        peers::GrowthSession::Install(server);
        peers::TailSession::Install(server);
        peers::TrialSession::Install(server, NowMs);
        peers::GuildEventSession::Install(server, NowMs);
        peers::TransformSession::Install(server, transforms);
        peers::CardSession::Install(server);
        peers::LotterySession::Install(server);
        peers::NewServerSession::Install(server, NowMs);
        peers::ActivitySession::Install(server, NowMs);
        // After the app list's answer: the packet offered once after map entry follows it.
        peers::RedPacketSession::Install(server, NowMs);
        peers::GuildSessionAid::Install(server, NowMs);
        peers::GuildSessionWelfare::Install(server);
        peers::SocialSessionChat::Install(server);
        peers::GuildSessionBoss2::Install(server, NowMs);
        peers::GuildSessionEscort::Install(server, NowMs);
        peers::GuildSessionShop::Install(server);
        // An arena challenge is fought in the arena instance to its result.
        {
            std::shared_ptr<peers::PvpSession::Record> pvp = peers::PvpSession::Install(server);
            std::lock_guard<std::mutex> g(pvp->lock);
            pvp->arenaFights = true;
        }
        peers::WarBandSession::Install(server);
        peers::PvpLineUpSession::Install(server);
        peers::CampWarSession::Install(server, NowMs);
        peers::CrossSession::Install(server);
        peers::TeamSession::Install(server);
        peers::InstanceSession::Install(server);
        peers::TransferSession::Install(server, peers::TransferSession::DemoStars());
        peers::PrestigeSession::Install(server);
        peers::SocialSession::Install(server, NowMs);
        peers::SocialSessionMail::Install(server, NowMs);
        peers::RankSession::Install(server);
        peers::ShopSession::Install(server, peers::HaoliSession::kVipLevel);
        // After the shops: the hunt shop's goods take their exchange, the others pass on.
        peers::TreasureHuntSession::Install(server);
        peers::HaoliSession::Install(server);
        peers::HaoliSession::ServePayments(server, *services);
        peers::LivenessSession::Install(server);
        peers::MiniGameSession::Install(server, NowMs);
        peers::WelfareSession::Install(server);
        // The bosses answer only: the demo's screens get no auction or rank pushed over them.
        peers::BossSession::Install(server, NowMs);
        // After the bosses: a query about a friend answers with the friend's own level and online
        // state, as the friend list shows them.
        peers::SocialSession::AnswerPlayerQueries(server);
        // After the bosses: a pick of the nearby player keeps their answer and adds his trade
        // request.
        peers::MarketSession::Install(server);
        if (roleLevel > 0) {
            // The role session's burst after the title page levels the role to its own demo
            // level; a role of a chosen level is set back to it right after.
            constexpr int32_t kGetTitleData = 7420, kSynProperty = 4002, kKeyLevel = 21;
            auto titles = server.ScriptOf(kGetTitleData);
            server.OnFrame(kGetTitleData, [titles, roleLevel](peers::GameServerStandIn& s,
                                                              const peers::GameServerStandIn::Frame& f) {
                if (titles) titles(s, f);
                Com::Message::S_SYN_PROPERTY property;
                auto* level = property.add_mapmsg();
                level->set_key(kKeyLevel);
                level->set_intvalue(roleLevel);
                s.SendMessage(kSynProperty, property);
            });
        }
        // The demo's own script taps on: the sit-together invitation only on its chat cue.
        peers::MarrySession::Options marry;
        marry.sweetOnFirstMove = false;
        peers::MarrySession::Install(server, NowMs, marry);
        peers::MarrySessionCopy::Install(server, NowMs);
        peers::MarrySessionBox::Install(server, NowMs);
        peers::MarrySessionLock::Install(server, NowMs);
        peers::MarrySessionChair::Install(server, NowMs);
        peers::MarrySessionPartner::Install(server, NowMs);
    } else {
        server.OnFrame(kHeartBeat, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            peers::LoginSession::SendHeartbeatReply(s, s.NowMs());
        });
        server.OnFrame(kReconnection, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            peers::LoginSession::SendReconnectionReply(s);
        });
    }
    // The web service's HTTPS twin of the services (the client posts its forms over HTTPS only),
    // with the login stand-in's test certificate.
    if (services && !services->ServeTls(CORV_LOGIN_CERT_FILE, CORV_LOGIN_KEY_FILE)) {
        std::cerr << "the services' https twin cannot listen\n";
        return 1;
    }
    // All ports in one write: a reader of the first line finds the others beside it.
    if (services)
        std::cout << server.port() << "\n" << services->port() << "\n" << services->tlsPort() << std::endl;
    else
        std::cout << server.port() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
