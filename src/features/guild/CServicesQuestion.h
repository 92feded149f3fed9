#pragma once
// Requests of CServicesQuestion: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesQuestion {
public:
    static void SendGetGuildQuestionMsg();
    static void SendGiveQuestionMsg(int32_t anID, int32_t choice, int32_t double_);
    static void SendGetQuestionAwdMsg(int32_t type);
    static void SendGetQuestionRankMsg(int32_t page);
};
