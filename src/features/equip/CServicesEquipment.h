#pragma once
// Requests of CServicesEquipment: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesEquipment {
public:
    static void SendEquipmentDevelop();
    static void SendEquipmentDue(const std::vector<int32_t>& PlayerBackpackID);
    static void SendEquipmentGetList();
    static void SendEquipmentPutDown(int32_t PlayerBackpackID);
    static void SendEquipmentPutOn(int32_t PlayerBackpackID, int32_t Pos, int32_t Type);
    static void SendEquipmentUpLevel(int32_t PreLevel);
};
