#pragma once
// Requests of CServicesJct: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

namespace Com::Message {
class PetPlayMsg;
}  // namespace Com::Message

class CServicesJct {
public:
    static void SendPetPlay(int32_t OpType, const std::vector<int32_t>& Type, const std::vector<Com::Message::PetPlayMsg>& PetPlayList);
};
