/*
 * Keeps a small state per demo pet and changes it by feeding, evolving or converting. Types 1 and
 * 3 fall out of the switch to the shared reply below it, while type 4 replies on its own.
 */
#include "peers/gameserver/PetSessionFeed.h"

#include <map>
#include <memory>
#include <utility>

#include "peers/gameserver/PetSession.h"
#include "protocol/proto/pet.pb.h"
#include "protocol/proto/pet_records.pb.h"

namespace peers {

namespace {

struct PetState {
    int32_t petId = 0;
    int32_t orderLevel = 0;
    int32_t orderExp = 0;
};

// The experience one food gives; foods the stand-in does not know give nothing.
int32_t FoodExp(const Com::Message::FoodItem& f) {
    // Three pieces of the demo food give 30; a count of zero or less gives nothing, so experience
    // cannot fall.
    if (f.itemid() != PetSessionFeed::kFoodItem || f.cnt() <= 0) return 0;
    return PetSessionFeed::kFoodExp * f.cnt();
}

}  // namespace

void PetSessionFeed::Install(GameServerStandIn& server, Note note) {
    // The demo pets as the init answer gives them; the server thread runs one frame at a time.
    auto pets = std::make_shared<std::map<int32_t, PetState>>();
    // Feeding state starts at zero for each pet and is kept apart from the other pet parts.
    for (const PetSession::Pet& p : PetSession::kPets) (*pets)[p.id] = {p.petId, 0, 0};
    server.OnFrame(kPetUpgrade, [note, pets](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_PET_UPGRADE req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        auto it = pets->find(req.id());
        if (it == pets->end()) return;
        PetState& pet = it->second;
        Com::Message::S_PET_UPGRADE reply;
        reply.set_id(req.id());
        reply.set_type(req.type());
        switch (req.type()) {
            case 1:
                for (const auto& food : req.fooditem()) pet.orderExp += FoodExp(food);
                break;
            case 3:
                // Without a form to turn into, the pet stays as it was and no reply goes out.
                if (req.petid() <= 0) return;
                pet = {req.petid(), 0, 0};
                break;
            case 4:
                // Erasing ends the life of the pet reference, so this case must return before the
                // shared reply reads it.
                pets->erase(it);
                s.SendMessage(kPetUpgradeReply, reply);
                return;
            default:
                return;
        }
        reply.set_petid(pet.petId);
        reply.set_orderlevel(pet.orderLevel);
        reply.set_orderexp(pet.orderExp);
        s.SendMessage(kPetUpgradeReply, reply);
    });
}

}  // namespace peers
