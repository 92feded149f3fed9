#pragma once
// Requests of CServicesAuction: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesAuction {
public:
    static void SendBidAuction(int32_t AuctionID, int32_t Price);
    static void SendGetAuctionLast15();
    static void SendGetAuction(int32_t AuctionID);
};
