/*
 * Wraps the expedition script already on the server: each frame first goes to that script, then to
 * the switch here. Runs started here live in a list of their own, apart from the init's run, and
 * their ids never meet because these count up from kFirstRun. A collect can therefore bring two
 * replies, one from each list. Speed-up and completion find only runs started here.
 */
#include "peers/gameserver/PetSessionExpedition.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/pet_home.pb.h"
#include "protocol/proto/pet_records.pb.h"

namespace peers {

namespace {

// The runs in progress and the id the next start gets; ids are not reused after a run is
// collected.
struct Runs {
    std::vector<Com::Message::PlayerExpeditionMsg> list;
    int32_t next = PetSessionExpedition::kFirstRun;
};

// The table's duration for a row, such as 7200 for row 102; an unlisted row like 200 gets
// kDefaultSeconds.
int32_t SecondsOf(int32_t expeditionId) {
    for (const PetSessionExpedition::Row& row : PetSessionExpedition::kRows)
        if (row.expeditionId == expeditionId) return row.seconds;
    return PetSessionExpedition::kDefaultSeconds;
}

Com::Message::S_PET_EXPEDITION Reply(int32_t type) {
    Com::Message::S_PET_EXPEDITION reply;
    reply.set_type(type);
    return reply;
}

}  // namespace

void PetSessionExpedition::Install(GameServerStandIn& server, PetSession::ServerClock clock) {
    GameServerStandIn::Script before = server.ScriptOf(PetSession::kPetExpedition);
    auto runs = std::make_shared<Runs>();
    server.OnFrame(PetSession::kPetExpedition, [before, runs, clock](GameServerStandIn& s,
                                                                      const GameServerStandIn::Frame& f) {
        // The pet session records the request and answers the collect of its own runs.
        if (before) before(s, f);
        Com::Message::C_PET_EXPEDITION req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        const int32_t now = int32_t(clock() / 1000);
        auto& list = runs->list;
        // Looked up before the switch, but only types 4 and 5 use it. A start appends to the list,
        // which can invalidate this iterator.
        auto run = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.id() == req.id(); });
        switch (req.type()) {
        case 1: {
            Com::Message::PlayerExpeditionMsg& started = list.emplace_back();
            started.set_id(runs->next++);
            started.set_expeditionid(req.expeditionid());
            started.set_putpetid(req.putpetid());
            started.set_starttime(now);
            started.set_endtime(now + SecondsOf(req.expeditionid()));
            auto reply = Reply(1);
            reply.set_id(started.id());
            reply.set_expeditionid(started.expeditionid());
            reply.set_putpetid(started.putpetid());
            reply.set_starttime(started.starttime());
            reply.set_endtime(started.endtime());
            s.SendMessage(PetSession::kPetExpeditionReply, reply);
            return;
        }
        case 2: {
            auto reply = Reply(2);
            for (const auto& r : list)
                if (r.endtime() <= now) reply.add_idlist(r.id());
            // The wrapped script has already answered this collect, so with nothing to add no
            // second, empty reply is sent.
            if (reply.idlist_size() == 0) return;
            list.erase(std::remove_if(list.begin(), list.end(), [now](const auto& r) { return r.endtime() <= now; }),
                       list.end());
            s.SendMessage(PetSession::kPetExpeditionReply, reply);
            return;
        }
        case 4: {
            if (run == list.end()) return;
            // The end never moves before now: with now at 5000, an end of 5900 becomes 5300 and an
            // end of 5300 becomes 5000. A run brought down to now counts as ended for the next
            // collect.
            run->set_endtime(std::max(now, run->endtime() - kSpeedUpSeconds));
            auto reply = Reply(4);
            reply.set_id(run->id());
            reply.set_endtime(run->endtime());
            s.SendMessage(PetSession::kPetExpeditionReply, reply);
            return;
        }
        case 5: {
            if (run == list.end()) return;
            auto reply = Reply(5);
            // The id is read before the erase, which invalidates the iterator. Once erased, the
            // run is not named by a later collect.
            reply.add_idlist(run->id());
            list.erase(run);
            s.SendMessage(PetSession::kPetExpeditionReply, reply);
            return;
        }
        default:
            return;
        }
    });
}

}  // namespace peers
