#include "peers/gameserver/MapSession.h"

#include <memory>
#include <mutex>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/scene.pb.h"
#include "protocol/proto/social.pb.h"

namespace peers {

namespace {

// Reply ids follow no single rule: 2021 is answered with 2022 but 2014 with 2018, and entering a
// map, changing line and changing map all share 2012.
constexpr int32_t kReqEnterMap = 2001, kChangeLine = 2010, kChangeMap = 2011, kMapTransfer = 2014;
constexpr int32_t kEnterMap = 2012, kMapTransferReply = 2018;
constexpr int32_t kReqAroundData = 2013, kSystemPrompt = 8402;
constexpr int32_t kChangePkMode = 2021, kChangePkModeReply = 2022;
// The PK modes a role may hold (peace, whole, team, school, force); another is refused with the
// error notice of the request's id.
constexpr int32_t kTopPkMode = 4;

// Where the server holds the player, one record per server: the map session's own moves and the
// map entries other sessions send (a battle map, an arena) change it.
struct Where {
    std::mutex lock;
    int32_t mapId = 1, line = 1, x = 1000, y = 1000;
    // Set by the first around-data request and not cleared by later map changes, so the greeting
    // goes out once per record.
    bool greeted = false;
    int32_t pkMode = 0;
};

// Returns a pointer into the static table, or null for an id without a row; callers must test it.
const MapSession::MapRow* FindMap(int32_t id) {
    for (const auto& m : MapSession::kMaps)
        if (m.mapId == id) return &m;
    return nullptr;
}

// Fields the payload leaves out read as their protobuf defaults, so an empty PK-mode request asks
// for mode 0. M appears only as the return type and must be named at the call.
template <class M>
M Parse(const GameServerStandIn::Frame& f) {
    M m;
    m.ParseFromArray(f.payload.data(), int(f.payload.size()));
    return m;
}

// Takes no lock itself: the caller must hold w.lock, so that the map, line and position sent
// belong together.
void Enter(GameServerStandIn& s, Where& w) {
    Com::Message::S_ENTER_MAP enter;
    enter.set_mapid(w.mapId);
    enter.set_line(w.line);
    enter.set_posx(w.x);
    enter.set_posy(w.y);
    enter.set_battletype(1);
    s.SendMessage(kEnterMap, enter);
}

// Into map id at its spawn point on line 1; an unknown map keeps the player where it is.
bool MoveTo(Where& w, int32_t mapId) {
    const MapSession::MapRow* m = FindMap(mapId);
    if (!m) return false;
    w.mapId = m->mapId;
    w.line = 1;
    w.x = m->spawnX;
    w.y = m->spawnY;
    return true;
}

}  // namespace

void MapSession::SendGreeting(GameServerStandIn& server) {
    Com::Message::S_SYSTEM_PROMPT_INFO prompt;
    prompt.set_id(kGreetingPromptId);
    prompt.set_promptinfo(kGreetingValues);
    server.SendMessage(kSystemPrompt, prompt);
}

// Only records the entry; sending the map entry message is left to the caller. The id is not
// looked up in kMaps, so a map without a row can be stored; line changes are then ignored there.
void MapSession::Entered(GameServerStandIn& server, int32_t mapId, int32_t x, int32_t y) {
    std::shared_ptr<Where> where = server.Shared<Where>();
    std::lock_guard<std::mutex> g(where->lock);
    where->mapId = mapId;
    where->line = 1;
    where->x = x;
    where->y = y;
}

int32_t MapSession::MapOf(GameServerStandIn& server) {
    std::shared_ptr<Where> where = server.Shared<Where>();
    std::lock_guard<std::mutex> g(where->lock);
    return where->mapId;
}

// Copies all three values under one lock, so the coordinates belong to the map returned with them.
MapSession::Spot MapSession::SpotOf(GameServerStandIn& server) {
    std::shared_ptr<Where> where = server.Shared<Where>();
    std::lock_guard<std::mutex> g(where->lock);
    return Spot{where->mapId, where->x, where->y};
}

int32_t MapSession::PkModeOf(GameServerStandIn& server) {
    std::shared_ptr<Where> where = server.Shared<Where>();
    std::lock_guard<std::mutex> g(where->lock);
    return where->pkMode;
}

void MapSession::Install(GameServerStandIn& server, std::function<void(GameServerStandIn&)> afterGreeting,
                         std::function<void(GameServerStandIn&, int32_t)> laterAround) {
    std::shared_ptr<Where> where = server.Shared<Where>();
    // The role's PK mode is the server's: a request in range is granted and confirmed.
    server.OnFrame(kChangePkMode, [where](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        const auto req = Parse<Com::Message::C_CHANGE_PK_MODE>(f);
        // Modes 0 to 4 pass; 5 or -1 gets the error notice and leaves the stored mode as it was.
        if (req.pkmode() < 0 || req.pkmode() > kTopPkMode) return s.SendError(kChangePkMode);
        {
            std::lock_guard<std::mutex> g(where->lock);
            where->pkMode = req.pkmode();
        }
        Com::Message::S_CHANGE_PK_MODE granted;
        granted.set_pkmode(req.pkmode());
        s.SendMessage(kChangePkModeReply, granted);
    });
    server.OnFrame(kReqAroundData, [where, afterGreeting = std::move(afterGreeting),
                                    laterAround = std::move(laterAround)](GameServerStandIn& s,
                                                                          const GameServerStandIn::Frame&) {
        // The values are copied out so that the lock is released before the callbacks run. The
        // mutex is not recursive: a callback that calls MapOf, SpotOf or Entered would otherwise
        // block on it forever.
        int32_t mapId = 0;
        bool later = false;
        {
            std::lock_guard<std::mutex> g(where->lock);
            mapId = where->mapId;
            later = where->greeted;
            where->greeted = true;
        }
        if (later) {
            if (laterAround) laterAround(s, mapId);
            return;
        }
        SendGreeting(s);
        if (afterGreeting) afterGreeting(s);
    });
    server.OnFrame(kReqEnterMap, [where](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        std::lock_guard<std::mutex> g(where->lock);
        const auto req = Parse<Com::Message::C_ENTER_MAP>(f);
        // Asking for the current map keeps the line and position, such as a spot set through
        // Entered. The entry is sent in either case, so an unknown id is answered with the place
        // the player already holds.
        if (req.mapid() != where->mapId) MoveTo(*where, req.mapid());
        Enter(s, *where);
    });
    server.OnFrame(kChangeLine, [where](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        std::lock_guard<std::mutex> g(where->lock);
        const auto req = Parse<Com::Message::C_CHANGE_LINE>(f);
        const MapRow* m = FindMap(where->mapId);
        // Lines run from 1 to the row's count; anything else gets no reply. A valid change keeps
        // the position and sends a fresh map entry.
        if (!m || req.line() < 1 || req.line() > m->lines) return;
        where->line = req.line();
        Enter(s, *where);
    });
    server.OnFrame(kChangeMap, [where](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        std::lock_guard<std::mutex> g(where->lock);
        if (MoveTo(*where, Parse<Com::Message::C_CHANGE_MAP>(f).mapid())) Enter(s, *where);
    });
    server.OnFrame(kMapTransfer, [where](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        std::lock_guard<std::mutex> g(where->lock);
        const auto req = Parse<Com::Message::C_MAP_TRANSFER>(f);
        // Must be read before the move, which overwrites mapId.
        const int32_t before = where->mapId;
        bool moved = false;
        // Type 0 names an NPC and lands at its transfer point; type 1 names a map and lands at its
        // spawn point. Any other type moves nobody but is still answered.
        if (req.type() == 0) {
            for (const NpcRow& n : kNpcs)
                if (n.npcId == req.objid()) {
                    where->mapId = n.mapId;
                    where->line = 1;
                    where->x = n.transferX;
                    where->y = n.transferY;
                    moved = true;
                }
        } else if (req.type() == 1) {
            moved = MoveTo(*where, req.objid());
        }
        Com::Message::S_MAP_TRANSFER reply;
        reply.set_objid(req.objid());
        reply.set_type(req.type());
        reply.set_transfertype(req.transfertype());
        s.SendMessage(kMapTransferReply, reply);
        // The map entry follows the transfer reply, and only when the map differs. A transfer to
        // an NPC on the same map updates the stored position and line, and the reply alone tells
        // the client.
        if (moved && where->mapId != before) Enter(s, *where);
    });
}

}  // namespace peers
