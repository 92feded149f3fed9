/*
 * Keeps the state of the red-packet grab tip, which SetPlayerMsg fills and Show switches on or
 * off, and prints it in the screen dump.
 */
#include "features/lottery/RobPacket.h"

#include <string>

#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "protocol/proto/player_records.pb.h"

CORV_TYPE(RobPacket, engine::Behaviour);

namespace {
// The grab tip in the screen dump: the packet it stands for and who sent it.
const int kDumpHook = engine::DumpHooks::Register<RobPacket>([](const RobPacket& r, engine::DumpWriter& w) {
    // The dump can run before SetPlayerMsg, so a missing sender prints as a dash.
    w.Line("red packet " + std::to_string(r.PacketID) + " id " + std::to_string(r.Id) + " from " +
           (r.playerMsg ? r.playerMsg->name() : std::string("-")) + (r.type == 0 ? " waiting" : " opened"));
});
}  // namespace

void RobPacket::Show(bool show, int type) {
    CORV_HOTFIX_HOOK(void, "__RobPacket__Show_Boolean_Int32_Void__Delegate", this, show, type);
    // Hiding ignores the type argument, so the last shown type stays readable.
    if (show) this->type = type;
    shown = show;
    gameObject()->SetActive(show);
}

void RobPacket::SetPlayerMsg(const Com::Message::BasePlayerMsg& sender, int32_t packetId, int32_t id) {
    CORV_HOTFIX_HOOK(void, "__RobPacket__SetPlayerMsg_BasePlayerMsg_Int32_Int32_Void__Delegate", this, &sender, packetId,
                     id);
    // A new record is made each time rather than changing the old one, so other holders of the
    // earlier pointer keep their data.
    playerMsg = std::make_shared<const Com::Message::BasePlayerMsg>(sender);
    PacketID = packetId;
    Id = id;
}
