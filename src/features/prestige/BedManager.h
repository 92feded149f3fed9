#pragma once
// The manager of offline players' beds near the main player. Partial: the bed feature completes
// it (placing the beds of the bed data, its distance culling and the hand-over to the remote-
// player manager); so far the fighter ids it holds as offline beds, shown or waiting.
#include <set>
#include <string>

class BedManager {
public:
    // None until the bed feature makes the map's manager.
    static BedManager* Instance() { return _instance; }
    static void SetInstance(BedManager* manager) { _instance = manager; }

    bool IsOfflineBed(const std::string& fighterId) const { return OfflineBeds.count(fighterId) > 0; }

    std::set<std::string> OfflineBeds;

private:
    inline static BedManager* _instance = nullptr;
};
