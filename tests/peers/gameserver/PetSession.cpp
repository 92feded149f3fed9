/*
 * Answers the pet init, collect and help-queue requests itself, then lets the other pet parts
 * install their scripts on the same server. Its scripts share one State, so a collect drops runs
 * that the last init set up and a changed help queue is seen by the next question. Requests are
 * noted before they are parsed, so malformed ones are recorded too. The expedition part wraps the
 * script installed here and therefore has to come after it.
 */
#include "peers/gameserver/PetSession.h"

#include <algorithm>
#include <map>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/PetSessionPanel.h"
#include "peers/gameserver/PetSessionExpedition.h"
#include "peers/gameserver/PetSessionGrow.h"
#include "peers/gameserver/PetSessionLoft.h"
#include "peers/gameserver/PetSessionSkill.h"
#include "peers/gameserver/PetSessionFeed.h"
#include "protocol/proto/item_records.pb.h"
#include "protocol/proto/pet.pb.h"
#include "protocol/proto/pet_home.pb.h"
#include "protocol/proto/pet_records.pb.h"

namespace peers {

namespace {

// Shared by the init list and the gained-pet push, so a pet has the same fields in both.
void Fill(Com::Message::PlayerPetMessage* msg, const PetSession::Pet& pet) {
    msg->set_id(pet.id);
    msg->set_playerid(9001);
    msg->set_petid(pet.petId);
    msg->set_petbaseid(pet.baseId);
    msg->set_level(pet.level);
    msg->set_starid(pet.starId);
    msg->set_starlevel(pet.starLevel);
}

// What the session keeps between frames; the server thread runs one frame at a time.
struct State {
    // runs holds the init's expeditions that are not collected yet. collects counts collect
    // requests since Install; another init does not reset it.
    std::vector<Com::Message::PlayerExpeditionMsg> runs;
    int32_t collects = 0;
    // The help queues by help type, each in its order.
    std::map<int32_t, std::vector<int32_t>> help{
        {PetSession::kHelpType, std::vector<int32_t>(std::begin(PetSession::kHelpQueue), std::end(PetSession::kHelpQueue))}};
};

}  // namespace

std::shared_ptr<PetSession::Record> PetSession::Install(GameServerStandIn& server, ServerClock clock) {
    // The default options send the gained-pet push after the first collect.
    return Install(server, std::move(clock), Options{});
}

std::shared_ptr<PetSession::Record> PetSession::Install(GameServerStandIn& server, ServerClock clock, Options options) {
    auto record = std::make_shared<Record>();
    // The record is handed to the caller, so writing it takes the lock; State is touched only by
    // the scripts and has none.
    auto note = [record](const GameServerStandIn::Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto state = std::make_shared<State>();
    server.OnFrame(kPetInit, [note, state, clock](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::S_PET_INIT reply;
        for (const Pet& pet : kPets) Fill(reply.add_playerpetlist(), pet);
        auto* home = reply.add_pethomelist();
        home->set_playerbackpackid(kHomeBackpackId);
        home->set_playerid(9001);
        home->set_itemid(kHomeItemId);
        home->set_num(1);
        home->set_newpetid(kHomePet);
        // Every init starts over with the one ended run.
        const int32_t now = int32_t(clock() / 1000);
        Com::Message::PlayerExpeditionMsg run;
        run.set_id(kExpeditionRun);
        run.set_putpetid(kExpeditionPet);
        run.set_expeditionid(kExpeditionRow);
        // The run lasted an hour and is over: with now at 10000 it started at 6340 and ended at
        // 9940, so the first collect already names it.
        run.set_endtime(now - kEndedAgo);
        run.set_starttime(now - kEndedAgo - 3600);
        state->runs = {run};
        *reply.add_petexpeditionlist() = run;
        s.SendMessage(kPetInitReply, reply);
    });
    server.OnFrame(kPetExpedition, [note, state, clock, options](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_PET_EXPEDITION req;
        // Types other than 2 get no answer here; the expedition part, which calls this script
        // first, goes on to handle them.
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size())) || req.type() != 2) return;
        // A collect: every run that has ended is named once and dropped.
        const int32_t now = int32_t(clock() / 1000);
        Com::Message::S_PET_EXPEDITION reply;
        reply.set_type(2);
        auto& runs = state->runs;
        // Naming and dropping use the same now and the same test, so exactly the runs named are
        // removed; the ids must be read before the erase.
        for (const auto& run : runs)
            if (run.endtime() <= now) reply.add_idlist(run.id());
        runs.erase(std::remove_if(runs.begin(), runs.end(), [now](const auto& r) { return r.endtime() <= now; }),
                   runs.end());
        // The answer goes out even when no run has ended, with an empty id list.
        s.SendMessage(kPetExpeditionReply, reply);
        // The counter is raised first, so the first collect compares as 1 and an option of 0 never
        // matches. The push follows the reply on the wire.
        if (++state->collects == options.synAfterCollect) SendSyn(s, kGained);
    });
    // The help queues: asked (play type 1) for the types named, or set (2) by the records sent;
    // either way the answer holds the named types' queues, each pet with its place from 1.
    server.OnFrame(kPetPlay, [note, state](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_PETPLAY req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        if (req.optype() == 2)
            for (const auto& rec : req.petplaylist()) {
                // In a record's entries the key is the pet and the value its place. Putting the
                // place first makes the sort order by it: entries (8, 2) and (9, 1) become (1, 9)
                // and (2, 8), giving the queue 9, 8. Equal places fall back to the lower pet id.
                std::vector<std::pair<int32_t, int32_t>> placed;
                for (const auto& e : rec.id()) placed.emplace_back(e.value(), e.key());
                std::sort(placed.begin(), placed.end());
                std::vector<int32_t>& queue = state->help[rec.type()];
                // A set replaces the whole queue, so a record without entries empties it.
                queue.clear();
                for (const auto& [place, pet] : placed) queue.push_back(pet);
            }
        Com::Message::S_PETPLAY reply;
        reply.set_optype(req.optype());
        // The answer follows the types the request names, not the records it carried, and reads
        // the queues after any change.
        for (int32_t type : req.type()) {
            auto* rec = reply.add_petplaylist();
            rec->set_type(type);
            const auto it = state->help.find(type);
            // A type without a queue still gets its record, with no pets in it. Using find keeps a
            // mere question from creating a queue.
            if (it == state->help.end()) continue;
            for (size_t i = 0; i < it->second.size(); ++i) {
                auto* e = rec->add_id();
                e->set_key(it->second[i]);
                e->set_value(int32_t(i) + 1);
            }
        }
        s.SendMessage(kPetPlayReply, reply);
    });
    InstallPetPanelAnswers(server, note);
    // Takes no note: the script it wraps already records each expedition request, and a second
    // note would record it twice.
    PetSessionExpedition::Install(server, clock);
    PetSessionGrow::Install(server, note);
    PetSessionLoft::Install(server, note, {kHomeBackpackId});
    PetSessionSkill::Install(server, note);
    PetSessionFeed::Install(server, note);
    // These ids get a script that notes the frame and sends nothing back.
    for (int32_t id : kRecordedOnly)
        server.OnFrame(id, [note](GameServerStandIn&, const GameServerStandIn::Frame& f) { note(f); });
    return record;
}

// Only sends the message: the pet is not added to the init list or to the other parts' pets.
void PetSession::SendSyn(GameServerStandIn& server, const Pet& pet) {
    Com::Message::S_PET_SYN push;
    push.set_type(1);
    Fill(push.mutable_pet(), pet);
    server.SendMessage(kPetSyn, push);
}

}  // namespace peers
