#pragma once
// One run of an instance sweep as the results tip shows it: the drops summed by item, best
// quality first, the card-flip rewards, and the run's gold and experience.
#include <cstdint>
#include <utility>
#include <vector>

#include "protocol/proto/combat_records.pb.h"

struct SaoDangData {
    int32_t Times = 1;
    // Item id and count, in display order (higher quality first).
    std::vector<std::pair<int32_t, int32_t>> dropItems;
    std::vector<Com::Message::SweepItem> fanPaiItems;
    int32_t gold = 0;
    int32_t exp = 0;

    // The QUALITY of an item's row, 0 for an item the table does not hold.
    static int32_t Quality(int32_t itemId);
    // The ordering key of a drop (item id, count): its item's quality.
    static int32_t SortItemTarget(const std::pair<int32_t, int32_t>& pair);
    // Compares two item ids for a list with the highest quality first (the quality of b against that of a).
    static int SortItemData(int32_t a, int32_t b);
};
