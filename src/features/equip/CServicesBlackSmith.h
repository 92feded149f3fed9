/*
 * Declares a stateless group of static senders, so callers need no instance. Arguments are mostly
 * plain int32_t values whose order differs from sender to sender and from the same-named functions
 * of CServicesBuildEquip, so check the parameter names before calling.
 */
#pragma once
// Requests of CServicesBlackSmith: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Com::Message {
// A forward declaration is enough for the reference parameter below and keeps the protobuf headers
// out of this one. Code that builds such a list has to include the message's own header.
class IntIntMapMsg;
}  // namespace Com::Message

class CServicesBlackSmith {
public:
    static void SendBlackSmithBesetClear(int32_t playerBackpackID_, int32_t location, int32_t hole);
    static void SendBlackSmithbeset(int32_t equipPlayerBackbacjId_, int32_t pos0_, int32_t pos_, int32_t gemId_);
    static void SendBlackSmithbesetReplace(int32_t PlayerBackpackID, int32_t Location, int32_t Pos, int32_t TargetItemID);
    static void SendBlackSmithAscription(int32_t PlayerBackpackID, int32_t Location);
    static void SendBlackSmithAscriptionClear(int32_t PlayerBackpackID, int32_t Location);
    static void SendBlackSmithAscriptionUpLevel(int32_t PlayerBackpackID, int32_t Location);
    static void SendBlackSmithEnchant(int32_t PlayerBackpackID, int32_t Location);
    static void SendBlackSmithEnchantClear(int32_t PlayerBackpackID, int32_t Location);
    static void SendWashEquipConfirmMsg(int32_t PlayerBackpackID, int32_t Location);
    static void SendBlackSmithPetChangeJob(int32_t PlayerBackpackID, int32_t Location);
    static void SendWashEquipMsg(int32_t PlayerBackpackID, int32_t Location, int32_t Idx);
    static void SendBlacksmithCompose(int32_t ComposeID, int32_t Types_, const std::vector<Com::Message::IntIntMapMsg>& ItemList, int32_t Num, int32_t IsBind);
    static void SendBuyComposeEnergy(int32_t Cnt);
    // Chosen when the only argument is a list of pairs; it sends a decompose request, not a
    // compose one.
    static void SendBlacksmithCompose(const std::vector<std::pair<int32_t, int32_t>>& dics);
    static void SendBlackSmithOpenHole(int32_t playerBackpackID_, int32_t pos0_, int32_t pos_);
    static void SendBlacksmithStrong(int32_t playerBackpackId_, int32_t pos_);
};
