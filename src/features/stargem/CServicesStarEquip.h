#pragma once
// Requests of CServicesStarEquip: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesStarEquip {
public:
    static void SendActiveStarEquip(int32_t StarpreciousID);
    static void SendDressStarEquip(int32_t PlayerStarpreciousID);
    static void SendInlayStarEquip(int32_t PlayerStarpreciousID, int32_t SpPos, int32_t PalyerBackBagID);
    static void SendInlayStarEquipClear(int32_t PlayerStarpreciousID, int32_t Pos);
    static void SendOffDressStarEquip(int32_t PlayerStarpreciousID);
    static void SendShowStarEquipInfo();
    static void SendComposeStarEquipItem(int32_t PlayerStarpreciousID, int32_t ComposeID, int32_t Pos, const std::vector<int32_t>& ItemList);
    static void SendStarEquipUpgradeSkill(int32_t playerstarequipID, int32_t skilid);
    static void SendUpLevelStarEquip(int32_t PlayerStarpreciousID, int32_t PalyerBackBagID);
    static void SendUpStepStarEquip(int32_t PlayerStarpreciousID);
};
