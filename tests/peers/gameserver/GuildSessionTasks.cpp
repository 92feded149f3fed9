/*
 * Install deals a fixed set of tasks into one TaskState, and its five handlers move the role's own
 * tasks through their states under that state's lock. A task can be claimed only after it was
 * accepted, and shared only once complete; a request that comes out of turn gets no reply and
 * changes nothing. Find searches the role's own tasks alone, so the offered task is listed but
 * cannot be acted on.
 */
#include "peers/gameserver/GuildSessionTasks.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/guild_task.pb.h"

namespace peers {

namespace {

using Com::Message::GuildTaskMsg;

constexpr int32_t kNotAccept = 0, kCanGet = 2, kComplete = 3;

// trackinfo is three comma-separated fields with the target in the middle and the progress last,
// so task 501 begins as "1,5,0". A complete task gets none, so its target argument goes unused.
GuildTaskMsg MakeTask(int32_t id, int32_t guildTask, int32_t star, int32_t state, int32_t target, int32_t reward) {
    GuildTaskMsg t;
    t.set_playertaskid(id);
    t.set_guildtaskid(guildTask);
    t.set_star(star);
    t.set_state(state);
    t.set_rewardid(reward);
    if (state != kComplete) t.set_trackinfo("1," + std::to_string(target) + ",0");
    return t;
}

struct TaskState {
    std::mutex lock;
    std::vector<GuildTaskMsg> own;
    std::vector<GuildTaskMsg> offers;
    int32_t finished = 0, redeals = 0, nextId = 600;
};

template <class Req>
bool Parse(Req& req, const GameServerStandIn::Frame& f) {
    return req.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// The result points into st.own, so use it only while holding the lock and before the vector is
// resized.
GuildTaskMsg* Find(TaskState& st, int32_t id) {
    for (GuildTaskMsg& t : st.own)
        if (t.playertaskid() == id) return &t;
    return nullptr;
}

void SendState(GameServerStandIn& s, const GuildTaskMsg& t) {
    Com::Message::S_SYN_GUILD_TASK_STATE out;
    auto* e = out.add_taskstatelist();
    e->set_playertaskid(t.playertaskid());
    e->set_state(t.state());
    e->set_trackinfo(t.trackinfo());
    s.SendMessage(GuildSessionTasks::kSynState, out);
}

}  // namespace

void GuildSessionTasks::Install(GameServerStandIn& server) {
    auto st = std::make_shared<TaskState>();
    st->own = {MakeTask(kFirstTask, kFirstGuildTask, 3, kNotAccept, kTarget, 101),
               MakeTask(502, 9002, 2, kNotAccept, 3, 101), MakeTask(503, 9003, 4, kComplete, 0, 102)};
    GuildTaskMsg offer = MakeTask(504, 9004, 4, kNotAccept, 2, 102);
    offer.set_type(1);
    offer.set_shareid(31);
    st->offers = {offer};

    server.OnFrame(kGetList, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_GUILD_TASK_GET_LIST reply;
        std::lock_guard<std::mutex> g(st->lock);
        for (const GuildTaskMsg& t : st->own) *reply.add_tasklist() = t;
        for (const GuildTaskMsg& t : st->offers) *reply.add_sharetasklist() = t;
        reply.set_finishnum(st->finished);
        reply.set_resetnum(st->redeals);
        s.SendMessage(kListReply, reply);
    });
    server.OnFrame(kAccept, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_GUILD_TASK_ACCEPT req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        GuildTaskMsg* t = Find(*st, req.playertaskid());
        if (!t || t->state() != kNotAccept) return;
        t->set_state(kAccept);
        SendState(s, *t);
        // The goal is reached at once: the stand-in has no world to carry the task out in.
        const std::string& track = t->trackinfo();
        // Takes the text between the first and last comma: in "1,5,0" they stand at 1 and 3, so
        // one character is taken from index 2, giving "5". It has to be a copy, since track refers
        // to the message's own string, which set_trackinfo overwrites.
        const std::string target = track.substr(track.find(',') + 1, track.rfind(',') - track.find(',') - 1);
        t->set_state(kCanGet);
        t->set_trackinfo("1," + target + "," + target);
        SendState(s, *t);
    });
    server.OnFrame(kSubmit, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_GUILD_TASK_SUBMIT req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        GuildTaskMsg* t = Find(*st, req.playertaskid());
        if (!t || t->state() != kCanGet) return;
        t->set_state(kComplete);
        Com::Message::S_GUILD_TASK_SUBMIT done;
        // The count rises before it is sent, so the first claim reports 1.
        done.set_finishnum(++st->finished);
        s.SendMessage(kSubmitReply, done);
        SendState(s, *t);
    });
    server.OnFrame(kRefresh, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        std::lock_guard<std::mutex> g(st->lock);
        ++st->redeals;
        Com::Message::S_SYN_GUILD_TASK out;
        for (GuildTaskMsg& t : st->own) {
            // Only tasks not yet accepted get a new id. On a first re-deal with both still open
            // they become 601 and 602, and their old ids no longer match in Find.
            if (t.state() == kNotAccept) t.set_playertaskid(++st->nextId);
            *out.add_guildtasklist() = t;
        }
        s.SendMessage(kSynTasks, out);
    });
    server.OnFrame(kShare, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_SHARE_GUILD_TASK req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        GuildTaskMsg* t = Find(*st, req.playertaskid());
        // Task 503, complete with four stars, passes; 502 with two stars never does. The mark is
        // set before the task is copied into the reply, so the client receives it already marked,
        // and a second share is ignored.
        if (!t || t->state() != kComplete || t->star() < 4 || t->sharestate() == 1) return;
        t->set_sharestate(1);
        Com::Message::S_SHARE_GUILD_TASK out;
        *out.mutable_taskmsg() = *t;
        s.SendMessage(kShareReply, out);
    });
}

}  // namespace peers
