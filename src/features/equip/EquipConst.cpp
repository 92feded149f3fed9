#include "features/equip/EquipConst.h"

#include <iterator>
#include <utility>

namespace {

// Bag-page slot n holds server position kSlotPositions[n - 1].
constexpr int kSlotPositions[] = {1, 11, 2, 4, 5, 6, 13, 110, 18, 3, 7, 10, 9, 14, 17};

constexpr std::pair<int, int> kBodyPositions[] = {
    {100, 1},  {200, 2},   {300, 3},   {310, 4},  {400, 5},  {500, 6},   {700, 7},   {600, 9},
    {610, 10}, {1500, 11}, {1900, 13}, {2000, 14}, {110, 17}, {111, 17}, {1800, 18}, {1801, 18}, {2600, 110},
};

// Signet sub types 11001-11011 in order; 11007 and 11011 swap the last positions.
constexpr int kSignetPositions[] = {120, 121, 122, 123, 124, 125, 130, 127, 128, 129, 126};

}  // namespace

int EquipConst::GetEquipSvrPosBySubType(int subType) {
    for (const auto& [sub, pos] : kBodyPositions)
        if (sub == subType) return pos;
    return 0;
}

int EquipConst::GetSuitEquipSvrPosBySubType(int subType) {
    if (subType >= 20001 && subType <= 20010) return 40 + (subType - 20001);
    if (subType >= 11001 && subType <= 11011) return kSignetPositions[subType - 11001];
    return 0;
}

int EquipConst::GetEquipPosBySvrPos(int svrPos) {
    for (int i = 0; i < int(std::size(kSlotPositions)); ++i)
        if (kSlotPositions[i] == svrPos) return i + 1;
    return 0;
}

int EquipConst::GetEquipByIndex(int slot) {
    if (slot < 1 || slot > int(std::size(kSlotPositions))) return 0;
    return kSlotPositions[slot - 1];
}
