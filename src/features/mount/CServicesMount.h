#pragma once
// Requests of CServicesMount: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

namespace Com::Message {
class recProValue;
}  // namespace Com::Message

class CServicesMount {
public:
    static void SendActiveMountMsg(int32_t MountID);
    static void SendInitMountMsg();
    static void SendWashMountMsg(int32_t Type, int32_t ID, const std::vector<Com::Message::recProValue>& LockIdx);
    static void SendPutMountSkillMsg(int32_t Type, int32_t SkillBaseID, int32_t Idx, int32_t MountID);
    static void SendTransferMountMsg(int32_t Type, int32_t MountID, int32_t ChangeID);
    static void SendUpStarMountMsg(int32_t MountID);
    static void SendEquipMount(int32_t MountID);
    static void SendMountSkillUp(int32_t Type, int32_t ID, int32_t SkillID);
};
