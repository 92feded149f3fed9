/*
 * Answers the requests on equipment slots from one map of slot messages, which Install fills from
 * the options and the handlers then share. A handler records the frame first, then changes the
 * slot's message and replies with the new values, so later requests build on earlier ones.
 * Requests that name a slot are dropped without a reply when they don't parse or the position is
 * below 1, yet they stay in the record. The holes of a slot live in one text, holes split by ';'
 * and fields by ',', and the gem handlers change it through EditHole.
 */
#include "peers/gameserver/ForgeSession.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/equip_refine.pb.h"
#include "protocol/proto/equip_signet.pb.h"
#include "protocol/proto/equip_slot_records.pb.h"
#include "protocol/proto/equip_socket.pb.h"
#include "protocol/proto/equip_strengthen.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;
using Note = std::function<void(const Frame&)>;

// Empty parts are kept: "a;;b" gives "a", "" and "b", and a trailing separator adds an empty last
// part. Only an empty text gives no parts at all, so a slot without holes counts as zero entries.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

std::string Join(const std::vector<std::string>& parts, char sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

// Text that is no number or is out of range makes stoi throw and counts as 0, which the gem edits
// read as an empty hole. Leading digits are enough: "12x" gives 12.
int32_t ToInt(const std::string& s) {
    try {
        return std::stoi(s);
    } catch (const std::exception&) {
        return 0;
    }
}

// Applies edit to the fields (gem, extraction, spare) of hole `hole`; holes up to it are added
// as empty ones. A negative hole leaves the text as it is.
template <class Edit>
std::string EditHole(const std::string& beset, int32_t hole, Edit edit) {
    if (hole < 0) return beset;
    // Hole is a zero-based index. With "5,0,0" and hole 2, two empty holes are added first, giving
    // "5,0,0;0,0,0;0,0,0", and then the third is edited.
    std::vector<std::string> entries = Split(beset, ';');
    while (int32_t(entries.size()) <= hole) entries.emplace_back("0,0,0");
    // An entry with fewer than three fields is filled up with "0", so an edit may index the first
    // three without a check. Further fields are kept as they are.
    std::vector<std::string> fields = Split(entries[size_t(hole)], ',');
    while (fields.size() < 3) fields.emplace_back("0");
    edit(fields);
    entries[size_t(hole)] = Join(fields, ',');
    return Join(entries, ';');
}

template <class M>
bool Parse(M& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// The session's slots, by server position. The server thread runs one frame at a time, so
// they need no lock.
using Slots = std::map<int32_t, Com::Message::playerPosInfoMsg>;

// A position seen for the first time gets a fresh message here, so its number must be set before
// the message is sent. References into a std::map stay valid when other slots are added.
Com::Message::playerPosInfoMsg& SlotOf(Slots& slots, int32_t pos) {
    Com::Message::playerPosInfoMsg& rec = slots[pos];
    rec.set_pos(pos);
    return rec;
}

void InstallLevels(GameServerStandIn& server, const Note& note, const std::shared_ptr<Slots>& slots) {
    server.OnFrame(ForgeSession::kGetPlayerPosInfo, [note, slots](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_GET_PLAYERPOS_INFO list;
        // The map is ordered, so the slots go out by ascending position.
        for (const auto& [pos, rec] : *slots) *list.add_playerposinfomsglist() = rec;
        s.SendMessage(ForgeSession::kPlayerPosInfo, list);
    });
    server.OnFrame(ForgeSession::kLevelUp, [note, slots](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BLACK_SMITH_LEVELUP req;
        if (!Parse(req, f) || req.pos() <= 0) return;  // refused: no answer
        Com::Message::playerPosInfoMsg& rec = SlotOf(*slots, req.pos());
        rec.set_level(rec.level() + 1);
        Com::Message::S_BLACK_SMITH_LEVELUP reply;
        reply.set_pos(req.pos());
        reply.set_level(rec.level());
        reply.set_type(req.type());
        s.SendMessage(ForgeSession::kLevelUpReply, reply);
    });
    server.OnFrame(ForgeSession::kAvgLevelUp, [note, slots](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_BLACKSMITH_AVG_LEVELUP reply;
        // The request's content isn't read: each slot known so far gains one level, and with no
        // slots the reply goes out empty.
        for (auto& [pos, rec] : *slots) {
            rec.set_level(rec.level() + 1);
            Com::Message::IntIntMapMsg* entry = reply.add_poslevelmsg();
            entry->set_key(pos);
            entry->set_value(rec.level());
        }
        s.SendMessage(ForgeSession::kAvgLevelUpReply, reply);
    });
    server.OnFrame(ForgeSession::kStrong, [note, slots](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BLACKSMITH_STRONG req;
        if (!Parse(req, f) || req.pos() <= 0) return;
        Com::Message::playerPosInfoMsg& rec = SlotOf(*slots, req.pos());
        rec.set_stronglevel(rec.stronglevel() + 1);
        // Level and count rise together by one on each request, while the experience is sent back
        // as stored.
        rec.set_strongnum(rec.strongnum() + 1);
        Com::Message::S_BLACKSMITH_STRONG reply;
        reply.set_pos(req.pos());
        reply.set_stronglevel(rec.stronglevel());
        reply.set_num(rec.strongnum());
        reply.set_type(req.type());
        reply.set_strongexp(rec.strongexp());
        reply.set_strongtype(req.strongtype());
        s.SendMessage(ForgeSession::kStrongReply, reply);
    });
    server.OnFrame(ForgeSession::kActivatePos, [note, slots](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_ACTIVATE_POS req;
        if (!Parse(req, f) || req.pos() <= 0) return;
        Com::Message::playerPosInfoMsg& rec = SlotOf(*slots, req.pos());
        rec.set_posstate(1);
        Com::Message::S_ACTIVATE_POS reply;
        reply.set_pos(req.pos());
        reply.set_posstate(rec.posstate());
        s.SendMessage(ForgeSession::kActivatePosReply, reply);
    });
}

// The reply types differ only in their class, as each takes the position and the whole hole text,
// not just the hole that changed.
template <class Reply>
void SendBeset(GameServerStandIn& s, int32_t id, const Com::Message::playerPosInfoMsg& rec) {
    Reply reply;
    reply.set_pos(rec.pos());
    reply.set_beset(rec.beset());
    s.SendMessage(id, reply);
}

void InstallGems(GameServerStandIn& server, const Note& note, const std::shared_ptr<Slots>& slots,
                 std::vector<ForgeSession::Gem> gems) {
    server.OnFrame(ForgeSession::kOpenHole, [note, slots](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BLACKSMITH_OPEN_HOLE req;
        if (!Parse(req, f) || req.pos() <= 0) return;
        Com::Message::playerPosInfoMsg& rec = SlotOf(*slots, req.pos());
        rec.set_holenum(rec.holenum() + 1);
        // The count is one-based and the index zero-based: the first opening makes holenum 1 and
        // edits hole 0. The empty edit only makes sure the entry exists, so a gem already there
        // stays.
        rec.set_beset(EditHole(rec.beset(), rec.holenum() - 1, [](std::vector<std::string>&) {}));
        Com::Message::S_BLACKSMITH_OPEN_HOLE reply;
        reply.set_pos(req.pos());
        reply.set_gezi(req.gezi());
        reply.set_holenum(rec.holenum());
        s.SendMessage(ForgeSession::kOpenHoleReply, reply);
    });
    server.OnFrame(ForgeSession::kBeset, [note, slots, gems = std::move(gems)](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BLACKSMITH_BESET req;
        if (!Parse(req, f) || req.pos() <= 0) return;
        const auto gem = std::find_if(gems.begin(), gems.end(),
                                      [&](const ForgeSession::Gem& g) { return g.backpackId == req.gemid(); });
        if (gem == gems.end()) return;  // no such gem in the bag
        Com::Message::playerPosInfoMsg& rec = SlotOf(*slots, req.pos());
        // The request names the gem by its place in the bag, but the hole stores the item id. The
        // gem list isn't changed, so the same gem can be set again.
        rec.set_beset(ForgeSession::SetGem(rec.beset(), req.gezi(), gem->itemId));
        SendBeset<Com::Message::S_BLACKSMITH_BESET>(s, ForgeSession::kBesetReply, rec);
    });
    server.OnFrame(ForgeSession::kBesetClear, [note, slots](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BLACK_SMITH_BESET_CLEAR req;
        if (!Parse(req, f) || req.pos() <= 0) return;
        Com::Message::playerPosInfoMsg& rec = SlotOf(*slots, req.pos());
        // Gem 0 marks the hole as empty; the entry itself stays, so the holes after it keep their
        // index.
        rec.set_beset(ForgeSession::SetGem(rec.beset(), req.gezi(), 0));
        SendBeset<Com::Message::S_BLACK_SMITH_BESET_CLEAR>(s, ForgeSession::kBesetClearReply, rec);
    });
    server.OnFrame(ForgeSession::kStoneLevelUp, [note, slots](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_STONE_LEVELUP req;
        if (!Parse(req, f) || req.pos() <= 0) return;
        Com::Message::playerPosInfoMsg& rec = SlotOf(*slots, req.pos());
        // An empty hole gains no gem here, but the request is still answered with the slot's
        // current text.
        rec.set_beset(ForgeSession::UpGem(rec.beset(), req.gezi()));
        SendBeset<Com::Message::S_STONE_LEVELUP>(s, ForgeSession::kStoneLevelUpReply, rec);
    });
    server.OnFrame(ForgeSession::kStoneCuiQu, [note, slots](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_STONE_CUIQU req;
        if (!Parse(req, f) || req.pos() <= 0) return;
        Com::Message::playerPosInfoMsg& rec = SlotOf(*slots, req.pos());
        rec.set_beset(ForgeSession::UpExtraction(rec.beset(), req.gezi()));
        SendBeset<Com::Message::S_STONE_CUIQU>(s, ForgeSession::kStoneCuiQuReply, rec);
    });
}

}  // namespace

std::string ForgeSession::SetGem(const std::string& beset, int32_t hole, int32_t gem) {
    // The extraction count starts again at 0 with each new gem and the third field is kept:
    // "7,2,1" set to gem 9 becomes "9,0,1".
    return EditHole(beset, hole, [gem](std::vector<std::string>& fields) {
        fields[0] = std::to_string(gem);
        fields[1] = std::to_string(0);
    });
}

std::string ForgeSession::UpGem(const std::string& beset, int32_t hole) {
    return EditHole(beset, hole, [](std::vector<std::string>& fields) {
        const int32_t gem = ToInt(fields[0]);
        // The next level of a gem is the item id raised by a fixed step; 0 is left alone, as
        // adding the step would turn an empty hole into a gem.
        if (gem != 0) fields[0] = std::to_string(gem + kGemLevelStep);
    });
}

std::string ForgeSession::UpExtraction(const std::string& beset, int32_t hole) {
    return EditHole(beset, hole, [](std::vector<std::string>& fields) {
        // Extraction counts only for a hole with a gem: "7,2,0" becomes "7,3,0", while "0,2,0"
        // stays unchanged.
        if (ToInt(fields[0]) != 0) fields[1] = std::to_string(ToInt(fields[1]) + 1);
    });
}

std::shared_ptr<ForgeSession::Record> ForgeSession::Install(GameServerStandIn& server) { return Install(server, Options{}); }

std::shared_ptr<ForgeSession::Record> ForgeSession::Install(GameServerStandIn& server, Options options) {
    auto record = std::make_shared<Record>();
    // The handlers hold copies of this closure and so keep the record alive. Unlike the slots it
    // needs a lock, since the caller gets it back and may read it while frames arrive.
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto slots = std::make_shared<Slots>();
    for (const Slot& slot : options.slots) {
        // Two options with the same position share one message, and the later one overwrites the
        // earlier.
        Com::Message::playerPosInfoMsg& rec = SlotOf(*slots, slot.pos);
        rec.set_level(slot.level);
        rec.set_stronglevel(slot.strongLevel);
        rec.set_holenum(slot.holeNum);
        // A null text is stored as an empty one, which means no holes.
        rec.set_beset(slot.beset ? slot.beset : "");
        rec.set_posstate(slot.posState);
        rec.set_isputon(1);
    }
    InstallLevels(server, note, slots);
    InstallGems(server, note, slots, std::move(options.gems));
    return record;
}

}  // namespace peers
