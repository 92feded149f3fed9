#pragma once
// What the item records read of the layers above them: the forging data of the worn positions
// (the equipment home sets these) and whether the player wears a bag id (the bag's home).
#include <cstdint>
#include <functional>

namespace Com::Message {
class playerPosInfoMsg;
}
class BagItem;

struct ItemLinks {
    static ItemLinks& Get();

    // EquipConst.GetEquipSvrPosBySubType / GetSuitEquipSvrPosBySubType.
    std::function<int32_t(int32_t subType)> equipSvrPos;
    std::function<int32_t(int32_t subType)> suitEquipSvrPos;
    // Pad_BuildEquipData.GetPosInfo: the player's record of a position (only Pos set when none).
    std::function<Com::Message::playerPosInfoMsg(int32_t pos)> posInfo;
    // Pad_BuildEquipData scores of a position's upgrade, strengthen and gems.
    std::function<int32_t(int32_t pos, int32_t level)> upLevelScore;
    std::function<int32_t(const BagItem& item, int32_t pos, int32_t level)> strengthenScore;
    std::function<int32_t(int32_t pos)> stoneScore;
    // BagPacks.GetItemInfoFromBody: the worn equipment holds this bag id.
    std::function<bool(int32_t playerBackpackId)> isWorn;
};
