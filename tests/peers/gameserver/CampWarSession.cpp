/*
 * Plays a camp war as a small state machine driven by the client's frames: the entry request arms
 * it, the next request for surroundings delivers the entry and ranking, and two position reports
 * bring a refresh and then the end. The state lives in the shared record; each script decides its
 * step under the lock and sends after releasing it. Install has to run after the scripts it chains
 * to on the surroundings and position ids, since it looks them up once.
 */
#include "peers/gameserver/CampWarSession.h"

#include <string>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/camp_war.pb.h"
#include "protocol/proto/scene.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;
namespace M = Com::Message;

constexpr int32_t kEnterMap = 2012, kReqAroundData = 2013, kSynPos = 2004;

// The frame goes to the script installed before (when there is one), then to more.
void Chain(GameServerStandIn& server, int32_t id, GameServerStandIn::Script more) {
    // Looked up before the new script is registered under the same id, so it is the earlier one
    // that gets wrapped.
    GameServerStandIn::Script before = server.ScriptOf(id);
    server.OnFrame(id, [before = std::move(before), more = std::move(more)](GameServerStandIn& s, const Frame& f) {
        if (before) before(s, f);
        more(s, f);
    });
}

// The ranking's first rows: places 1.., the camps alternating, points falling by 100.
template <class Msg>
void Figures(Msg& m, int32_t rows) {
    m.set_myrank(CampWarSession::kMyRank);
    m.set_mypoint(CampWarSession::kMyPoint);
    m.set_camp0point(CampWarSession::kCamp0Point);
    m.set_camp1point(CampWarSession::kCamp1Point);
    // Row 1 is camp 1 with 900 points, row 8 camp 0 with 200.
    for (int32_t i = 1; i <= rows; ++i) {
        M::CampWarPointRankMsg* row = m.add_rankmsg();
        row->set_rank(i);
        row->set_camp(i % 2);
        row->set_playername("势力" + std::to_string(i));
        row->set_point(1000 - 100 * i);
    }
}

}  // namespace

std::shared_ptr<CampWarSession::Record> CampWarSession::Install(GameServerStandIn& server, ServerClock clock) {
    // An empty clock is replaced by the server's own, so the scripts can call it unchecked.
    if (!clock) clock = server.Clock();
    auto record = std::make_shared<Record>();
    server.OnFrame(kEnterWar, [record](GameServerStandIn& s, const Frame& f) {
        {
            std::lock_guard<std::mutex> g(record->lock);
            record->requests.push_back({f.id, f.payload});
            // A new entry request rewinds the whole run, so the war can be played again; the
            // recorded requests are kept.
            record->entering = true;
            record->inside = false;
            record->cues = 0;
            record->overSent = false;
        }
        M::S_ENTER_MAP enter;
        enter.set_mapid(kWarMap);
        enter.set_line(1);
        enter.set_posx(500);
        enter.set_posy(500);
        s.SendMessage(kEnterMap, enter);
    });
    // The war's map loaded: the entry and the first refresh follow the world's surroundings.
    Chain(server, kReqAroundData, [record, clock](GameServerStandIn& s, const Frame&) {
        {
            std::lock_guard<std::mutex> g(record->lock);
            // Surroundings asked for at other times get just the earlier script's answer. Clearing
            // the flag below limits the war's entry to one per entry request.
            if (!record->entering) return;
            record->entering = false;
            record->inside = true;
        }
        M::S_ENTER_CAMP_WAR entry;
        Figures(entry, kFirstRows);
        // In milliseconds: 3725 seconds add 3,725,000 to the clock.
        entry.set_endtime(clock() + int64_t(kWarSeconds) * 1000);
        s.SendMessage(kEnterWarReply, entry);
        M::S_REFRESH_CAMP_WAR_RANK refresh;
        Figures(refresh, kFirstRows);
        s.SendMessage(kRefreshRank, refresh);
    });
    Chain(server, kSynPos, [record](GameServerStandIn& s, const Frame&) {
        int32_t cue = 0;
        {
            std::lock_guard<std::mutex> g(record->lock);
            // Reports before the map has loaded or after the end are not counted.
            if (!record->inside || record->overSent) return;
            cue = ++record->cues;
            // Set together with the count, so a third report cannot end the war again.
            if (cue >= 2) record->overSent = true;
        }
        if (cue == 1) {
            M::S_REFRESH_CAMP_WAR_RANK refresh;
            Figures(refresh, kLaterRows);
            s.SendMessage(kRefreshRank, refresh);
            return;
        }
        M::S_CAMP_ACT_OVER over;
        over.set_result(kResult);
        over.set_getexp(kExp);
        over.set_getmoney(kMoney);
        s.SendMessage(kActOver, over);
    });
    return record;
}

}  // namespace peers
