/*
 * Runs the day's freight from a fixed task table and one FreightState that Install creates and its
 * handlers share. Both queries send the table joined with the current states, so a submit or a
 * help request shows in the next query. Task numbers on the wire start at 1 and are checked before
 * they index the states. Finishing the day depends on the submits that came before: submit-all
 * counts the completed tasks.
 */
#include "peers/gameserver/GuildSessionFreight.h"

#include <array>
#include <memory>
#include <mutex>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/guild_task.pb.h"

namespace peers {

namespace {

// Each task's five values: kind, then what the kind reads (a fixed item, a count of one item,
// equipment, gems, a sub type).
constexpr std::array<std::array<int32_t, 5>, GuildSessionFreight::kTaskCount> kTasks = {{
    {1, 0, 0, 0, 1001},
    {2, 1001, 1, 0, 1001},
    {3, 1, 1, 0, 1101},
    {4, 0, 0, 0, 1005},
    {5, 101, 0, 0, 1002},
    {6, 0, 0, 0, 1001},
    {1, 0, 0, 0, 1002},
    {2, 1005, 2, 0, 1005},
}};

// A task's state is 0 when open, 1 when asking for help and 2 when complete. carryAll turns 1 when
// the day's freight is finished, and no handler clears it.
struct FreightState {
    std::mutex lock;
    std::array<int32_t, GuildSessionFreight::kTaskCount> states{};
    int32_t helpCount = 0;
    int32_t carryAll = 0;
};

// Joins row i of kTasks with states[i] and sends the pair as idx i + 1, so table and states must
// keep the same order. The caller holds the lock. It is a template because the two query replies
// are separate types with the same repeated field.
template <class Msg>
void FillTasks(Msg& msg, const FreightState& st) {
    for (int i = 0; i < GuildSessionFreight::kTaskCount; ++i) {
        Com::Message::GuildCarrySelectItemMsg* t = msg.add_selectitems();
        for (int32_t v : kTasks[size_t(i)]) t->add_item(v);
        t->set_awardid(GuildSessionFreight::kAwardId);
        t->set_state(st.states[size_t(i)]);
        t->set_idx(i + 1);
    }
}

template <class Req>
bool Parse(Req& req, const GameServerStandIn::Frame& f) {
    return req.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

}  // namespace

void GuildSessionFreight::Install(GameServerStandIn& server) { Install(server, Options{}); }

// Each call makes its own state, starting from the given number of helps; the handlers hold it by
// shared pointer, so it outlives this function.
void GuildSessionFreight::Install(GameServerStandIn& server, Options options) {
    auto st = std::make_shared<FreightState>();
    st->helpCount = options.helpCount;
    server.OnFrame(kSelect, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_GUILD_CARRY_SELECT reply;
        std::lock_guard<std::mutex> g(st->lock);
        reply.set_carryall(st->carryAll);
        FillTasks(reply, *st);
        s.SendMessage(kSelectReply, reply);
    });
    server.OnFrame(kGetSelect, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_GUILD_CARRY_GET_SELECT req;
        if (!Parse(req, f)) return;
        Com::Message::S_GUILD_CARRY_GET_SELECT reply;
        std::lock_guard<std::mutex> g(st->lock);
        // The id asked for is echoed back, but the tasks and counts are the same whichever player
        // it names.
        reply.set_theplayerid(req.theplayerid());
        reply.set_carryhelpcount(st->helpCount);
        reply.set_carryall(st->carryAll);
        FillTasks(reply, *st);
        s.SendMessage(kGetSelectReply, reply);
    });
    server.OnFrame(kSubmitOne, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_GUILD_CARRY_SUBMIT_ONE req;
        // The range check has to come before the index below: idx 1 reaches states[0] and idx 8
        // states[7], while 0 or 9 is dropped without a reply.
        if (!Parse(req, f) || req.idx() < 1 || req.idx() > kTaskCount) return;
        Com::Message::S_GUILD_CARRY_SUBMIT_ONE reply;
        std::lock_guard<std::mutex> g(st->lock);
        // A submit for another member counts as one of the day's helps.
        if (req.toplayerid() != 0) ++st->helpCount;
        else st->states[size_t(req.idx() - 1)] = 2;
        reply.set_idx(req.idx());
        // State 2 is reported also for a submit made for another member, though the role's own
        // task keeps its state then and just helpCount rises.
        reply.set_state(2);
        reply.set_carryhelpcount(st->helpCount);
        s.SendMessage(kSubmitOneReply, reply);
    });
    server.OnFrame(kWantHelp, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_GUILD_CARRY_WANT_HELP req;
        if (!Parse(req, f) || req.idx() < 1 || req.idx() > kTaskCount) return;
        Com::Message::S_GUILD_CARRY_WANT_HELP reply;
        std::lock_guard<std::mutex> g(st->lock);
        // Marks the role's own task; unlike a submit, a help request leaves helpCount alone.
        st->states[size_t(req.idx() - 1)] = 1;
        reply.set_idx(req.idx());
        reply.set_state(1);
        s.SendMessage(kWantHelpReply, reply);
    });
    server.OnFrame(kSubmitAll, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_GUILD_CARRY_SUBMIT_ALL reply;
        std::lock_guard<std::mutex> g(st->lock);
        int complete = 0;
        // The comparison adds 1 for each task in state 2, so tasks that merely ask for help do not
        // count.
        for (int32_t v : st->states) complete += v == 2;
        // Five of the eight tasks are enough. With four complete carryAll stays 0, and the reply
        // still goes out to say so.
        if (complete >= 5) st->carryAll = 1;
        reply.set_carryall(st->carryAll);
        s.SendMessage(kSubmitAllReply, reply);
    });
}

}  // namespace peers
