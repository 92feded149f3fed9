#include "peers/gameserver/RankSession.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/achievement.pb.h"
#include "protocol/proto/rank.pb.h"
#include "protocol/proto/social.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;
namespace M = Com::Message;
namespace pb = google::protobuf;

// The ranking requests and the class of their reply (the reply id follows the request's;
// set equipment answers under its own id). The ranks the PvP and generic rank owners answer are
// left out.
struct RankReply {
    int32_t request;
    int32_t reply;
    // Must be the exact name of the reply class and begin with S: RankPage looks the class up by
    // this string at run time, so a misspelled name still compiles but leaves the request
    // unanswered.
    const char* name;
};
constexpr RankReply kRankReplies[] = {
    {4301, 4302, "S_GET_BATTLE_VALUE_RANK"}, {4303, 4304, "S_GET_PLAYER_LEVEL_RANK"},
    {4305, 4306, "S_GET_JCT_RANK"},          {4307, 4308, "S_GET_REALM_RANK"},
    {4309, 4310, "S_GET_FASHION_RANK"},      {4311, 4312, "S_GET_MARRY_RANK"},
    {4313, 4314, "S_GET_EQUIP_RANK"},        {4315, 4316, "S_GET_PARTNER_RANK"},
    {4317, 4318, "S_GET_GUILDVITALITY_RANK"}, {4319, 4320, "S_GET_JINJIE_RANK"},
    {4321, 4322, "S_GET_GUILDCOMBAT_RANK"},  {4323, 4324, "S_GET_GUILDLEVEL_RANK"},
    {4350, 4351, "S_GET_FISHING_RANK"},      {4352, 4353, "S_GET_HP_RANK"},
    {4354, 4355, "S_GET_ATTACK_RANK"},       {4356, 4357, "S_GET_DEF_RANK"},
    {4358, 4359, "S_GET_REDPACKET_RANK"},    {4360, 4361, "S_GET_STONELEVEL_RANK"},
    {4362, 4363, "S_GET_POINT_RANK"},        {4364, 4365, "S_GET_BIANSHEN_RANK"},
    {4366, 4367, "S_GET_MOUNT_RANK"},        {4368, 4369, "S_GET_CHARM_RANK"},
    {4370, 4371, "S_GET_FISHPT_RANK"},       {4374, 4375, "S_GET_PET_RANK"},
    {4376, 4377, "S_GET_ACHIEVEMENT_RANK"},  {4378, 4379, "S_GET_SPEED_RANK"},
    {4382, 4383, "S_GET_TAIL_VALUE_RANK"},   {4386, 4386, "S_GET_SHENGZHUANG_RANK"},
};

const char* const kNames[] = {"甲", "乙", "丙"};

// Writes by field name into whichever integer width the message declares. A name the message lacks
// is skipped, which lets FillRow and RankPage set one common list of fields on every ranking
// class.
void SetInt(pb::Message& m, const char* field, int64_t v) {
    const pb::FieldDescriptor* f = m.GetDescriptor()->FindFieldByName(field);
    // Reflection setters must not be called with a null or repeated field, so both end here.
    if (!f || f->is_repeated()) return;
    const pb::Reflection* r = m.GetReflection();
    switch (f->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32: r->SetInt32(&m, f, int32_t(v)); break;
        case pb::FieldDescriptor::CPPTYPE_INT64: r->SetInt64(&m, f, v); break;
        case pb::FieldDescriptor::CPPTYPE_UINT32: r->SetUInt32(&m, f, uint32_t(v)); break;
        case pb::FieldDescriptor::CPPTYPE_UINT64: r->SetUInt64(&m, f, uint64_t(v)); break;
        // Bool, enum and floating-point fields keep their defaults.
        default: break;
    }
}

void SetText(pb::Message& m, const char* field, const std::string& v) {
    const pb::FieldDescriptor* f = m.GetDescriptor()->FindFieldByName(field);
    if (f && !f->is_repeated() && f->cpp_type() == pb::FieldDescriptor::CPPTYPE_STRING)
        m.GetReflection()->SetString(&m, f, v);
}

// Row i (1-based): its player (or guild) at rank i, every other number of the row 1000 * i.
void FillRow(pb::Message& row, int i) {
    const pb::Descriptor* d = row.GetDescriptor();
    const pb::Reflection* r = row.GetReflection();
    for (int k = 0; k < d->field_count(); ++k) {
        const pb::FieldDescriptor* f = d->field(k);
        if (f->is_repeated()) continue;
        if (f->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE) {
            // The nested message gets the same i, so a player block inside a row agrees with the
            // row around it. The recursion ends only because no row type may contain itself
            // through singular fields.
            FillRow(*r->MutableMessage(&row, f), i);
            continue;
        }
        if (f->cpp_type() == pb::FieldDescriptor::CPPTYPE_STRING)
            r->SetString(&row, f, i <= 3 ? std::string(kNames[i - 1]) : "玩家" + std::to_string(i));
    }
    // Gives every integer field a value first; the named fields below then replace theirs, so this
    // loop has to run before them. Row 2 ends up with player 102, guild 202, rank 2, level 32 and
    // 2000 in the integer fields not named below.
    for (int k = 0; k < d->field_count(); ++k) {
        const pb::FieldDescriptor* f = d->field(k);
        if (!f->is_repeated() && f->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE &&
            f->cpp_type() != pb::FieldDescriptor::CPPTYPE_STRING)
            SetInt(row, f->name().c_str(), 1000 * i);
    }
    SetInt(row, "PlayerID", 100 + i);
    SetInt(row, "GuildID", 200 + i);
    SetInt(row, "Rank", i);
    SetInt(row, "RankAll", i);
    SetInt(row, "Career", i);
    SetInt(row, "Camp", 1);
    SetInt(row, "Gender", 1);
    SetInt(row, "Level", 30 + i);
    SetInt(row, "ZzLevel", 0);
    SetInt(row, "SeverNo", 1);
    SetInt(row, "PlayerCustomHeadShow", 0);
    SetInt(row, "WearHeadShowID", 0);
    SetInt(row, "WearHeadShowFramID", 0);
    // The string pass above put the player's name here too, so it is cleared again.
    SetText(row, "Logo", "");
}

// Reads only singular int32 fields; a missing field or one of another type gives 0.
int64_t GetInt(const pb::Message& m, const char* field) {
    const pb::FieldDescriptor* f = m.GetDescriptor()->FindFieldByName(field);
    if (!f || f->is_repeated() || f->cpp_type() != pb::FieldDescriptor::CPPTYPE_INT32) return 0;
    return m.GetReflection()->GetInt32(m, f);
}

// Builds the reply for one ranking request, or returns null when the reply class is not
// registered. A request whose class is unknown or whose bytes do not parse still gets a reply,
// just without the echoed fields.
std::unique_ptr<pb::Message> RankPage(const RankReply& kind, const Frame& f, int32_t rankNum) {
    const pb::Descriptor* d = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(std::string("Com.Message.") + kind.name);
    if (!d) return nullptr;
    std::unique_ptr<pb::Message> reply(pb::MessageFactory::generated_factory()->GetPrototype(d)->New());
    // The request's page, career and kind come back as they were asked.
    std::string request = kind.name;
    // The request class differs from the reply class only in its first letter: S_GET_HP_RANK is
    // asked by C_GET_HP_RANK.
    request[0] = 'C';
    if (const pb::Descriptor* cd = pb::DescriptorPool::generated_pool()->FindMessageTypeByName("Com.Message." + request)) {
        std::unique_ptr<pb::Message> req(pb::MessageFactory::generated_factory()->GetPrototype(cd)->New());
        if (req->ParseFromArray(f.payload.data(), int(f.payload.size()))) {
            const pb::Reflection* rr = req->GetReflection();
            for (int k = 0; k < cd->field_count(); ++k) {
                const pb::FieldDescriptor* cf = cd->field(k);
                if (cf->cpp_type() == pb::FieldDescriptor::CPPTYPE_INT32 && !cf->is_repeated())
                    SetInt(*reply, cf->name().c_str(), rr->GetInt32(*req, cf));
            }
        }
    }
    // Set after the echo, so a request field of the same name cannot replace these totals.
    SetInt(*reply, "RankNum", rankNum);
    SetInt(*reply, "PlayerRank", RankSession::kPlayerRank);
    SetInt(*reply, "RankValue", RankSession::kRankValue);
    for (int k = 0; k < d->field_count(); ++k) {
        const pb::FieldDescriptor* list = d->field(k);
        if (!list->is_repeated() || list->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        // The asked page's places (a page below 1 is the first).
        const int32_t first = int32_t(std::max<int64_t>(GetInt(*reply, "Page") - 1, 0)) * RankSession::kPageRows;
        // With 45 places, page 2 starts after 20 and holds ranks 21 to 40, page 3 holds 41 to 45,
        // and page 4 stays empty. The page is read from the reply, so a reply class without an
        // int32 Page field always gets the first page.
        for (int i = first + 1; i <= std::min(first + RankSession::kPageRows, rankNum); ++i)
            FillRow(*reply->GetReflection()->AddMessage(reply.get(), list), i);
        // Only the first repeated message field is taken as the row list; later ones stay empty.
        break;
    }
    return reply;
}

template <class T>
bool Parse(T& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

}  // namespace

// Returns copies in order of arrival, so the caller can read them after the lock is released. The
// mutex is not recursive: do not call this while holding it.
std::vector<RankSession::Request> RankSession::Record::Of(int32_t id) {
    std::lock_guard<std::mutex> g(lock);
    std::vector<Request> out;
    for (const Request& r : requests)
        if (r.id == id) out.push_back(r);
    return out;
}

std::shared_ptr<RankSession::Record> RankSession::Install(GameServerStandIn& server, int32_t rankNum) {
    // Keeps the generated classes of the replies linked in and registered.
    M::S_GET_BATTLE_VALUE_RANK::descriptor();
    auto record = std::make_shared<Record>();
    // Each handler keeps a copy of this lambda and with it a share of the record, which therefore
    // outlives the caller's pointer if need be. The lock covers only the append and is free again
    // before a reply is sent.
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    for (const RankReply& kind : kRankReplies) {
        server.OnFrame(kind.request, [note, kind, rankNum](GameServerStandIn& s, const Frame& f) {
            note(f);
            // Without a page nothing is sent, but the request is already recorded.
            if (std::unique_ptr<pb::Message> page = RankPage(kind, f, rankNum)) s.SendMessage(kind.reply, *page);
        });
    }
    // The list is fixed: a claim does not alter it, so asking again still shows the first
    // achievement unclaimed.
    server.OnFrame(kGetAchievement, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_GET_ACHIEVEMENT_DATA reply;
        auto* open = reply.add_achievementmsglist();
        open->set_aimid(kOpenAchievement);
        open->add_trackinfo(10);
        open->add_trackinfo(10);
        open->set_awardstate(0);
        auto* done = reply.add_achievementmsglist();
        done->set_aimid(kClaimedAchievement);
        done->add_trackinfo(1);
        done->add_trackinfo(1);
        done->set_awardstate(1);
        s.SendMessage(kGetAchievement + 1, reply);
    });
    // Any achievement id is confirmed, even one not in the list. A request that does not parse is
    // recorded but gets no answer.
    server.OnFrame(kClaimAchievement, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_RECEIVE_ACHIEVEMENT_REWARD req;
        if (!Parse(req, f)) return;
        M::S_RECEIVE_ACHIEVEMENT_REWARD reply;
        reply.set_aimid(req.aimid());
        reply.set_succ(1);
        s.SendMessage(kClaimAchievement + 1, reply);
    });
    server.OnFrame(kAskPhoto, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_ASK_PHOTO_INFO reply;
        reply.add_id(kPhotoFrame);
        reply.set_lastid(kPhotoFrame);
        s.SendMessage(kAskPhoto + 1, reply);
    });
    // The choice is echoed but not stored, so a later photo request still names kPhotoFrame as the
    // last one.
    server.OnFrame(kChoosePhoto, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_CHOOSE_PHOTO req;
        if (!Parse(req, f)) return;
        M::S_CHOOSE_PHOTO reply;
        reply.set_id(req.id());
        s.SendMessage(kChoosePhoto + 1, reply);
    });
    return record;
}

}  // namespace peers
