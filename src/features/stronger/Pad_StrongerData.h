#pragma once
// The become-stronger guide's data (the registry's "_strongerData"). Partial: what the main
// screen asks of it; the growth-guide feature completes it with its sources and their scores.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/PadData_base.h"

class Pad_StrongerData : public PadData_base {
public:
    Pad_StrongerData(std::string padName, std::string padMemu);
    // The registry's object; null only before the registry is up.
    static Pad_StrongerData* Get();

    // Recomputes the combat score of every be-stronger type from the guide's scorers (the
    // growth feature registers one per type; none is registered yet, so the scores stay empty).
    void RefreshAllFightValue();
    std::map<int32_t, std::function<int64_t()>> FightValueScorers;
    // The guide's red dot: firstStrongerRed; empties ListRed.
    bool CheckSingleRed() override;
    // The be-stronger types whose guide rows show a red mark (nothing adds to it yet).
    std::vector<int32_t> ListRed;

    // The scores by be-stronger type, as the last refresh found them.
    std::map<int32_t, int64_t> FightValues;
    // The guide has something the player has not looked at yet.
    bool firstStrongerRed = false;
};
