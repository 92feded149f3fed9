#pragma once
// Settings of one extra damage word: which damage type it answers, the word kinds for the player and for others,
// and their curve groups.
#include <vector>

struct GeneralHeadWordsInfo {
    int DmgType = 0;
    int headType = 0;  // carried for the settings rows; no word reads it
    bool IsTargetType = false;
    int PlayerType = 0;
    int OtherType = 0;
    std::vector<int> PlayerCurveType{0, 0};
    std::vector<int> RemotePlayerCurveType{0, 0};
};
