#pragma once
// The arena and PvP data. Partial: the owner names of cross-server bosses, which the main
// screen's boss bar shows; the PvP subsystem completes the rest and records the owners.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class PvpData {
public:
    static PvpData& Instance();

    // The arena opponent's fighter id (the around data sets it; giving the fight up sends it).
    std::string OtherFithtId;
    // Boss fighter id -> the name of the player who owns it.
    std::map<std::string, std::string> BossBelong;
    // The kind of the match queue the player waits in (1, 2, 3: the three arenas; 0: none).
    int32_t StartType = 0;

    // The owner name recorded for a cross-server boss, else the empty text.
    std::string GetBossBelong(const std::string& fightid) const;

    // The multiplayer PvP's transformation order (the login data gives it).
    std::vector<int32_t> BianShenOrder;
    static constexpr uint16_t kPvpBianShenChange = 39871, kPvpPageRefresh = 39877;
    // Replaces the order, tells the player in a middle tip and the PvP panel by its two
    // messages (the second with page 3).
    void UpDataBianShenData(std::vector<int32_t> order);
};
