#pragma once
// Requests of the trial and room instances.
#include <cstdint>
#include <span>
#include <string>

class CServicesSlzd {
public:
    static void SendEnterSlzdAuction(int mapId);
    static void SendQuitSlzdAuction();
    static void SendEnterMszcAuction(int homeid);
    static void SendEnterMszcWaitRoom(int homeid);
};
