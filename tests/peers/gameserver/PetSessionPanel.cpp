/*
 * Registers one stateless handler that notes the frame, then answers from the request's own
 * fields.
 */
#include "peers/gameserver/PetSessionPanel.h"

#include <cstdint>
#include <utility>

#include "protocol/proto/pet.pb.h"

namespace peers {

void InstallPetPanelAnswers(GameServerStandIn& server, std::function<void(const GameServerStandIn::Frame&)> note) {
    server.OnFrame(kPetPutOn, [note = std::move(note)](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        note(f);
        Com::Message::C_PET_PUTON req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_PET_PUTON reply;
        reply.set_type(req.type());
        // Type 1 with id 7 answers 7; any other type answers 0, whatever id the request names.
        reply.set_id(req.type() == 1 ? req.id() : 0);
        s.SendMessage(kPetPutOnReply, reply);
    });
}

}  // namespace peers
