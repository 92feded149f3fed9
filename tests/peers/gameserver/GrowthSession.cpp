#include "peers/gameserver/GrowthSession.h"

#include <map>
#include <utility>

#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/GrowthSessionFashion.h"
#include "peers/gameserver/GrowthSessionWear.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/mount.pb.h"
#include "protocol/proto/pet_records.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// A demo mount's first saved wash attributes and the values every wash offers.
constexpr int32_t kWashAttKey = 1, kWashAttValue = 40, kWashedValue = 60;
constexpr int32_t kSkillBaseOfSlot1 = 9101;

// What the session keeps between frames; the server thread runs one frame at a time.
struct MountState {
    // The whole record as the client sees it: mount init and activation send it unchanged, so a
    // change made here shows up in the next init reply.
    Com::Message::PlayerMountMessage msg;
    // Change id answered when the mount is used; 0 until a transformation request of a type other
    // than 1 picks one.
    int32_t changeInUse = 0;
};
struct State {
    std::map<int32_t, MountState> mounts;  // by mount id
    // Record id for the next activated mount: the first activation gets 30, the second 31.
    int32_t nextRecordId = 30;
};

// Builds the record both for the starting mounts and for newly activated ones. Zero for the wash
// level or the change leaves that list empty.
MountState Owned(const GrowthSession::Mount& m) {
    MountState st;
    st.msg.set_id(m.id);
    st.msg.set_playerid(int32_t(LoginSession::kPlayerId));
    st.msg.set_mountid(m.mountId);
    st.msg.set_starlevel(m.starLevel);
    st.msg.set_reclevel(m.recLevel);
    if (m.recLevel > 0) {
        auto* pro = st.msg.add_recpro();
        pro->set_id(kWashAttKey);
        pro->set_value(kWashAttValue);
    }
    // The change starts with value 1, the same mark a type 1 transformation gives. changeInUse
    // stays 0.
    if (m.activeChange > 0) {
        auto* change = st.msg.add_mountchangeid();
        change->set_key(m.activeChange);
        change->set_value(1);
    }
    return st;
}

// False on a malformed payload; the callers then return without a reply.
template <class M>
bool Parse(M& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// Reads the earlier script once, at this call, so a session that is to be extended must be
// installed before. Both scripts then run for every frame of the id, the earlier one first, so
// each has to pick out its own request types.
void Extend(GameServerStandIn& server, int32_t id, GameServerStandIn::Script more) {
    GameServerStandIn::Script before = server.ScriptOf(id);
    server.OnFrame(id, [before = std::move(before), more = std::move(more)](GameServerStandIn& s, const Frame& f) {
        if (before) before(s, f);
        more(s, f);
    });
}

}  // namespace

std::shared_ptr<GrowthSession::Record> GrowthSession::Install(GameServerStandIn& server) {
    auto record = std::make_shared<Record>();
    // The lock is for readers of the returned record, which the server thread keeps appending to.
    // Most scripts call this before parsing, so refused and malformed requests are recorded too.
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto state = std::make_shared<State>();
    for (const Mount& m : kMounts) state->mounts[m.mountId] = Owned(m);

    server.OnFrame(kMountInit, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_MOUNT_INIT reply;
        for (const auto& [id, m] : state->mounts) *reply.add_playermountlist() = m.msg;
        // The skill list is fixed: one mount with slot 1 filled, whatever skill requests came
        // before.
        auto* skills = reply.add_playermountskilllist();
        skills->set_id(kRiddenMount);
        skills->set_mountid(kRiddenMount);
        auto* slot = skills->add_mountskillmap();
        slot->set_key(1);
        slot->set_value(kSkillBaseOfSlot1);
        s.SendMessage(kMountInitReply, reply);
    });
    server.OnFrame(kMountActivate, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_MOUNT_ACTIVATE req;
        // A mount already owned is left as it is and gets no reply, so activating twice cannot
        // reset its stars.
        if (!Parse(req, f) || req.mountid() < 1 || state->mounts.count(req.mountid())) return;
        MountState& m = state->mounts[req.mountid()] = Owned({state->nextRecordId++, req.mountid(), 0, 0, 0});
        Com::Message::S_MOUNT_ACTIVATE reply;
        *reply.mutable_playermount() = m.msg;
        s.SendMessage(kMountActivateReply, reply);
    });
    server.OnFrame(kMountUpStar, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_MOUNT_UPGRADE_STAR req;
        if (!Parse(req, f)) return;
        auto it = state->mounts.find(req.mountid());
        // An unknown mount or one at the top star gets silence, unlike a shortage below, which
        // gets an error notice.
        if (it == state->mounts.end() || it->second.msg.starlevel() >= kMaxStar) return;
        // The next star's cost (its row of the star table: 100 gold and one item 1001 per star
        // level) is taken first; a role short of it keeps its star.
        const int32_t next = it->second.msg.starlevel() + 1;
        // Gold is only checked here and charged after the items are spent, so a role short of
        // either loses neither. Going from star 2 to 3 takes three items and three times
        // kStarGold.
        if (BagSession::Money(s, BagSession::kKeyGold) < kStarGold * next) return s.SendError(kNoGold);
        if (!BagSession::Spend(s, kStarItem, next)) return s.SendError(kNoItems);
        BagSession::Charge(s, BagSession::kKeyGold, kStarGold * next);
        it->second.msg.set_starlevel(next);
        Com::Message::S_MOUNT_UPGRADE_STAR reply;
        reply.set_mountid(req.mountid());
        reply.set_starlevel(it->second.msg.starlevel());
        s.SendMessage(kMountUpStarReply, reply);
    });
    server.OnFrame(kMountTransform, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_MOUNT_TRANSFORMATION req;
        if (!Parse(req, f)) return;
        auto it = state->mounts.find(req.mountid());
        if (it == state->mounts.end()) return;
        auto& changes = *it->second.msg.mutable_mountchangeid();
        // Type 1 adds the change with value 1; any other type puts a change in use.
        if (req.type() == 1) {
            auto* change = changes.Add();
            change->set_key(req.changeid());
            change->set_value(1);
        } else {
            // Value 2 marks the one change in use and the rest drop to 1: with changes 5 and 7
            // held, a request for 7 leaves 5 at 1 and 7 at 2.
            for (auto& change : changes) change.set_value(change.key() == req.changeid() ? 2 : 1);
            it->second.changeInUse = req.changeid();
        }
        Com::Message::S_MOUNT_TRANSFORMATION reply;
        reply.set_type(req.type());
        reply.set_mountid(req.mountid());
        reply.set_changeid(req.changeid());
        reply.set_fighterid(LoginSession::kFighterId);
        s.SendMessage(kMountTransformReply, reply);
    });
    server.OnFrame(kMountWash, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_MOUNT_RECOMBINE req;
        if (!Parse(req, f)) return;
        // The request's id is matched against mount ids, the key of the map, not against the
        // record ids.
        auto it = state->mounts.find(req.id());
        if (it == state->mounts.end() || req.type() < 1 || req.type() > 3) return;
        Com::Message::PlayerMountMessage& m = it->second.msg;
        Com::Message::S_MOUNT_RECOMBINE reply;
        reply.set_type(req.type());
        reply.set_id(req.id());
        // Type 1 only offers: the new value 60 goes out in the copy list while the saved one
        // stays, and the wash experience grows by 10.
        if (req.type() == 1) {
            auto* washed = reply.add_recprocopy();
            washed->set_id(kWashAttKey);
            washed->set_value(kWashedValue);
            m.set_recexp(m.recexp() + 10);
        } else if (req.type() == 2) {
            // Saving replaces the old attributes; without the clear, each save would add another
            // entry under the same key.
            m.clear_recpro();
            auto* saved = m.add_recpro();
            saved->set_id(kWashAttKey);
            saved->set_value(kWashedValue);
        } else {
            m.set_recnum(m.recnum() + 1);
        }
        *reply.mutable_recpro() = m.recpro();
        // These totals are read after the branches, so the reply carries the state this request
        // left behind.
        reply.set_recexp(m.recexp());
        reply.set_reclevel(m.reclevel());
        reply.set_recnum(m.recnum());
        s.SendMessage(kMountWashReply, reply);
    });
    // Echoes the request and keeps nothing.
    server.OnFrame(kMountSkillInfo, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_MOUNT_SKILL_INFO req;
        if (!Parse(req, f)) return;
        Com::Message::S_MOUNT_SKILL_INFO reply;
        reply.set_type(req.type());
        reply.set_skillbaseid(req.skillbaseid());
        reply.set_idx(req.idx());
        reply.set_mountid(req.mountid());
        s.SendMessage(kMountSkillInfoReply, reply);
    });
    server.OnFrame(kMountUsed, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_MOUNT_USED req;
        if (!Parse(req, f)) return;
        auto it = state->mounts.find(req.mountid());
        // Mount id 0 passes without an owned mount and is answered with change 0.
        if (req.mountid() != 0 && it == state->mounts.end()) return;
        Com::Message::S_MOUNT_USED reply;
        reply.set_mountid(req.mountid());
        reply.set_changeid(it == state->mounts.end() ? 0 : it->second.changeInUse);
        reply.set_fighterid(LoginSession::kFighterId);
        s.SendMessage(kMountUsedReply, reply);
    });
    // Types 4 (learn: the level-1 row comes as it is) and 5 (raise: the next row id); the pets
    // keep types 1 to 3.
    Extend(server, kOtherSkillUpgrade, [note](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_OTHER_SKILL_UPGRADE req;
        // This filter stands before the recording, so frames of other types, already handled by
        // the earlier script, do not enter this record.
        if (!Parse(req, f) || (req.type() != 4 && req.type() != 5)) return;
        note(f);
        Com::Message::S_OTHER_SKILL_UPGRADE reply;
        reply.set_type(req.type());
        reply.set_skillid(req.skillid());
        // Skill 7 is answered with 7 for type 4 and with 8 for type 5.
        reply.set_newskillid(req.type() == 4 ? req.skillid() : req.skillid() + 1);
        s.SendMessage(kOtherSkillUpgradeReply, reply);
    });
    // Both get the same record that is returned here, so one list can serve all three.
    GrowthWear::Install(server, record);
    GrowthFashion::Install(server, record);
    return record;
}

}  // namespace peers
