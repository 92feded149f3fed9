#pragma once
// Small per-role play flags. Partial: the role feature completes it.
#include <memory>
#include <vector>

struct BedInfo;

class PlayerFunData {
public:
    // The player is in a tower instance.
    bool InTower = false;
    // Offline players' beds waiting to be placed in the home map (handed over by the map).
    std::vector<std::shared_ptr<BedInfo>> BedInfos;
};
