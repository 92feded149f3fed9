#pragma once
// Small per-role play flags. Partial: the role feature completes it.
#include <functional>
#include <memory>
#include <vector>

struct BedInfo;
namespace Com::Message {
class S_OFFLINE_BED;
}

class PlayerFunData {
public:
    // The player is in a tower instance.
    bool InTower = false;
    // Offline players' beds waiting to be placed in the home map (handed over by the map).
    std::vector<std::shared_ptr<BedInfo>> BedInfos;
    // The offline players' beds of the server's list, shortest offline time first, each on a
    // bed point from the last row of the table backwards (row 0 stays free); then the map
    // places them.
    void SetBedData(const Com::Message::S_OFFLINE_BED* msg);
    // The player came online: its offline bed data goes (the world objects remove its bed
    // figure themselves).
    void RemoveBedData(int32_t playerId);

    // The player's data object of the run, and the map's placement of the pending beds (both
    // set at start-up).
    static inline std::function<PlayerFunData*()> Current;
    static inline std::function<void()> PlaceBeds;
};
