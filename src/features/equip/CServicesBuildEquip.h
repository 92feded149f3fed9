#pragma once
// Requests of CServicesBuildEquip: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Com::Message {
class IntIntMapMsg;
}  // namespace Com::Message

class CServicesBuildEquip {
public:
    static void SendBlackSmithbeset(int32_t Pos, int32_t Gezi, int32_t GemID);
    // Slot, hole, then the bag id the removed gem goes back to.
    static void SendBlackSmithBesetClear(int32_t Pos, int32_t Gezi, int32_t PlayerBackpackID);
    static void SendBlackSmithAvgLevelupInfo();
    static void SendBlackSmithLevelupInfo(int32_t Pos, int32_t Type);
    static void SendEquipMentG(int32_t Pos, int32_t ItemID, const std::vector<Com::Message::IntIntMapMsg>& ItemList);
    static void SendPlayerposInfo();
    static void SendEquipMentGComfirm(int32_t Pos);
    static void SendStoneCuiQu(int32_t Pos, int32_t Gezi);
    static void SendStoneUpLevel(int32_t Pos, int32_t Gezi, int32_t Type);
    // The strengthen kind comes first, then the slot, as the forging panels call it.
    static void SendBlacksmithStrong(int32_t Type, int32_t Pos, int32_t StrongType);
    static void SendActivatePos(int32_t Pos);
    static void SendEquipHuanCai(int32_t Pos, int32_t HuancaiID, const std::vector<int32_t>& PlayerbackIDList);
    static void SendEquipHuanCaiDecompose(int32_t PlayerBackID);
    static void SendFuYinChaiFen(int32_t PlayerBackpackID);
    static void SendFuYinDescompose(const std::vector<std::pair<int32_t, int32_t>>& playerPackId);
    static void SendSuccinctHighPro(int32_t Pos, int32_t SelcetCost);
    static void SendSuccinctOpenHole(int32_t Pos);
    static void SendSuccinctPro(int32_t Pos, int32_t Select, const std::vector<int32_t>& LockProList);
    static void SendBlackSmithOpenHole(int32_t pos, int32_t index);
};
