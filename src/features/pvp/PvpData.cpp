#include "features/pvp/PvpData.h"

PvpData& PvpData::Instance() {
    static PvpData data;
    return data;
}

std::string PvpData::GetBossBelong(const std::string& fightid) const {
    auto it = BossBelong.find(fightid);
    return it == BossBelong.end() ? std::string() : it->second;
}
