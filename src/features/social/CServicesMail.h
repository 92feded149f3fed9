#pragma once
// Requests of CServicesMail: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesMail {
public:
    static void SendDeleteMailByIds(int32_t mailId);
    static void SendDeleteMailByIds(const std::vector<int32_t>& mailInboxIDs);
    static void SendGetInboxPageList(int32_t page);
    static void SendReadInboxMail(int32_t mailInboxID);
    static void SendReceiveAttachemntByIds(int32_t mailInboxIDs);
    static void SendReceiveAttachemntByIds(const std::vector<int32_t>& mailInboxIDs);
};
