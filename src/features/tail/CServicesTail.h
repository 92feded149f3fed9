#pragma once
// Requests of CServicesTail: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesTail {
public:
    static void SendTailAddWXPoint(int32_t Id);
    static void SendTailBless(int32_t Id);
    static void SendTailBuyPoint();
    static void SendTailFumo();
    static void SendTailSkillXilian();
    static void SendTailSkillXilianConfirm();
    static void SendTailUpgrade(int32_t CostType);
};
