#pragma once
// The NPC data object (registry field "_npcData"): the level ranges of the underground-palace
// NPCs (NPC type 2) and the pick of one of them for a player level. Scripts call both.
#include <cstdint>
#include <string>
#include <array>
#include <utility>

#include "common/OrderedMap.h"
#include "ui/PadData_base.h"

class pad_npcdata : public PadData_base {
public:
    static constexpr int32_t kUnderPalaceType = 2;

    pad_npcdata(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // NPC id as decimal text -> [MIN_LVL, MAX_LVL], in the NPC table's order.
    common::OrderedMap<std::string, std::array<int32_t, 2>> UPLevelInterval;

    // Adds the underground-palace NPCs not listed yet.
    void GetUPLevelInfo();
    // A random one of the NPCs whose range holds the level (a negative lower bound is no
    // bound, a negative upper bound excludes the NPC); empty when none does.
    std::string GetUnderPalaceID(uint32_t playerlvl) const;
};
