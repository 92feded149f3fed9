#pragma once
// Requests of cross-server play.
#include <cstdint>
#include <span>
#include <string>

class CServicesCross {
public:
    static void SendGetPvpRank(int type);
};
