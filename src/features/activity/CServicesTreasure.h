#pragma once
// Requests of the secret treasure.
#include <cstdint>
#include <span>
#include <string>

class CServicesTreasure {
public:
    static void SendGetPlayerSecretTreasure();
    static void SendGetPlayerSecretTreasureAwd(int tp, int id, int type);
};
