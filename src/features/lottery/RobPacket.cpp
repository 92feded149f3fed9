#include "features/lottery/RobPacket.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "protocol/proto/player_records.pb.h"

CORV_TYPE(RobPacket, engine::Behaviour);

void RobPacket::Show(bool show, int type) {
    CORV_HOTFIX_HOOK(void, "__RobPacket__Show_Boolean_Int32_Void__Delegate", this, show, type);
    if (show) this->type = type;
    shown = show;
    gameObject()->SetActive(show);
}

void RobPacket::SetPlayerMsg(const Com::Message::BasePlayerMsg& sender, int32_t packetId, int32_t id) {
    CORV_HOTFIX_HOOK(void, "__RobPacket__SetPlayerMsg_BasePlayerMsg_Int32_Int32_Void__Delegate", this, &sender, packetId,
                     id);
    playerMsg = std::make_shared<const Com::Message::BasePlayerMsg>(sender);
    PacketID = packetId;
    Id = id;
}
