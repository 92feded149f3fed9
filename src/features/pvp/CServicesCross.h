#pragma once
// Requests of cross-server play.

class CServicesCross {
public:
    static void SendGetPvpRank(int type);
};
