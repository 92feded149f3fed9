#pragma once
// The equipment-building data object (registry field "BuildEquip"). Partial: the refining count
// of the server's numbered property, the player's records of the worn positions and the
// position scores the item records read; the forging feature completes it.
#include <cstdint>
#include <string>
#include <utility>

#include "common/OrderedMap.h"
#include "protocol/proto/equip_slot_records.pb.h"
#include "ui/PadData_base.h"

class BagItem;

class Pad_BuildEquipData : public PadData_base {
public:
    Pad_BuildEquipData(std::string padName, std::string padMemu)
        : PadData_base(std::move(padName), std::move(padMemu)) {}

    // The player's record of a server equipment position; a new record with only Pos set (not
    // stored) when the player has none.
    Com::Message::playerPosInfoMsg GetPosInfo(int32_t pos) const;
    // Scores of a position's upgrade level, strengthen level and gems (0 until forging is built).
    int32_t GetCurrnPosEqpUpLevelCombpt(int32_t pos, int32_t level) const;
    int32_t GetCurrnPosEqpStrengthenCombpt(const BagItem& item, int32_t pos, int32_t level) const;
    int32_t GetCurrnPosEqpStoneCombpt(int32_t pos) const;

    int32_t SuccinctProNum = 0;
    // Server equipment position -> the player's record of it.
    common::OrderedMap<int32_t, Com::Message::playerPosInfoMsg> PlayerPosInfos;
};
