#include "peers/gameserver/PetSessionGrow.h"

#include <algorithm>
#include <map>
#include <memory>

#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/PetSession.h"
#include "protocol/proto/pet.pb.h"

namespace peers {

namespace {

struct Grown {
    int32_t petId = 0, baseId = 0, level = 1, exp = 0, zzLevel = 0, zzId = 0, starId = 0, starLevel = 0;
};

// The demo pets as the server keeps them; the server thread runs one frame at a time.
std::shared_ptr<std::map<int32_t, Grown>> DemoPets() {
    auto pets = std::make_shared<std::map<int32_t, Grown>>();
    for (const PetSession::Pet& p : PetSession::kPets)
        (*pets)[p.id] = Grown{p.petId, p.baseId, p.level, 0, 0, 0, p.starId, p.starLevel};
    return pets;
}

// The currency of a level bought: the experience still needed (the demo's level rows of
// t_base_pet_level.csv need 100 times the level) per thousand times the constant "1415" (50),
// rounded up, paid in diamonds.
constexpr int64_t kPerThousand = 50;
int64_t NeedExp(int32_t level) { return 100LL * level; }
int64_t LevelCost(int64_t exp) { return (exp * kPerThousand + 999) / 1000; }

template <class M>
bool Parse(M& msg, const GameServerStandIn::Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

}  // namespace

void PetSessionGrow::Install(GameServerStandIn& server, std::function<void(const GameServerStandIn::Frame&)> note) {
    auto pets = DemoPets();
    server.OnFrame(kUpLevel, [note, pets](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_PET_UPGRADE_LEVEL req;
        if (!Parse(req, f)) return;
        auto it = pets->find(req.id());
        if (it == pets->end()) return;
        Grown& pet = it->second;
        switch (req.type()) {
            case 1:  // items: their experience, a level per full bar, never past the role's level
                pet.exp += kItemExp * std::max(req.cnt(), 0);
                while (pet.exp >= kLevelExp && pet.level < kRoleLevel) {
                    pet.exp -= kLevelExp;
                    ++pet.level;
                }
                break;
            case 2: {  // one level for currency: the diamonds are taken first, a role short of them gets none
                if (pet.level >= kRoleLevel) return;
                if (!BagSession::Charge(s, BagSession::kKeyDiamonds, LevelCost(NeedExp(pet.level + 1) - pet.exp)))
                    return s.SendError(kNoDiamonds);
                ++pet.level;
                pet.exp = 0;
                break;
            }
            case 3: {  // every level the role allows, paid the same way
                int64_t exp = -pet.exp;
                for (int32_t l = pet.level + 1; l <= kRoleLevel; ++l) exp += NeedExp(l);
                if (pet.level >= kRoleLevel) return;
                if (!BagSession::Charge(s, BagSession::kKeyDiamonds, LevelCost(exp))) return s.SendError(kNoDiamonds);
                pet.level = kRoleLevel;
                pet.exp = 0;
                break;
            }
            default:
                return;
        }
        Com::Message::S_PET_UPGRADE_LEVEL reply;
        reply.set_id(req.id());
        reply.set_type(req.type());
        reply.set_petid(pet.petId);
        reply.set_exp(pet.exp);
        reply.set_level(pet.level);
        s.SendMessage(kUpLevelReply, reply);
    });
    server.OnFrame(kUpZz, [note, pets](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_PET_UPGRADE_ZZ req;
        if (!Parse(req, f)) return;
        auto it = pets->find(req.id());
        if (it == pets->end() || req.type() != 1) return;
        Grown& pet = it->second;
        ++pet.zzLevel;
        pet.zzId = pet.baseId * 100 + pet.zzLevel;
        Com::Message::S_PET_UPGRADE_ZZ reply;
        reply.set_id(req.id());
        reply.set_type(1);
        reply.set_petid(pet.petId);
        reply.set_zzid(pet.zzId);
        reply.set_zzlevel(pet.zzLevel);
        reply.set_exp(pet.exp);
        reply.set_level(pet.level);
        s.SendMessage(kUpZzReply, reply);
    });
    server.OnFrame(kUpStar, [note, pets](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_PET_UPGRADE_STAR req;
        if (!Parse(req, f)) return;
        auto it = pets->find(req.id());
        if (it == pets->end() || req.type() != 1) return;
        Grown& pet = it->second;
        ++pet.starLevel;
        pet.starId = pet.baseId * 100 + pet.starLevel;
        Com::Message::S_PET_UPGRADE_STAR reply;
        reply.set_id(req.id());
        reply.set_petid(pet.petId);
        reply.set_starid(pet.starId);
        reply.set_starlevel(pet.starLevel);
        reply.set_type(1);
        s.SendMessage(kUpStarReply, reply);
    });
}

}  // namespace peers
