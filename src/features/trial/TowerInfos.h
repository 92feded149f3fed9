#pragma once
// The player's standing in the challenge tower, built from each tower-data reply: the current,
// cleared and next floors, the clear records of the next floor, today's sweeps, and the gift
// state of every floor. The instance data keeps one (and replaces it with every reply).
#include <cstdint>
#include <map>
#include <string>

#include "protocol/proto/challenge_tower.pb.h"

struct T_base_jct;

class TowerInfos {
public:
    int32_t step = 0;
    int32_t floor = 0;
    int32_t index = 0;
    int32_t id = 0;
    int32_t finishedId = 0;
    int32_t nextJctId = 0;
    int32_t quickTime = 0;
    int32_t slowTime = 0;
    int32_t SdJctNum = 0;
    int32_t SdJctBuyNum = 0;
    std::string quickNames;
    std::string slowName;
    std::string firstName;
    int32_t FirstPlayerId = 0;
    int32_t cardNum = 0;
    // Floor id -> gift state (1 ready, 2 claimed), in reply order; a floor listed twice keeps its
    // last state.
    std::map<int32_t, int32_t> monsterGift;
    // The floors whose gift is ready, ascending.
    std::map<int32_t, int32_t> needRewad;
    int32_t stepGift = 0;
    int32_t sweepState = 0;
    const T_base_jct* curConfig = nullptr;

    void InitData(const Com::Message::S_REQ_JCT_DATA& data);
    void SetNeedRewadData();
    // The tower position of the first floor whose gift is ready, else the current floor's.
    int32_t GetRewadIndex() const;
    // The tower position of the next floor (floors cleared); 0 when it is not in the table.
    int32_t GetNowIndex() const;
};
