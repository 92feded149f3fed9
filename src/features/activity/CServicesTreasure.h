#pragma once
// Requests of the secret treasure.

class CServicesTreasure {
public:
    static void SendGetPlayerSecretTreasure();
    static void SendGetPlayerSecretTreasureAwd(int tp, int id, int type);
};
