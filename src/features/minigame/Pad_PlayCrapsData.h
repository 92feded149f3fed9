#pragma once
// The dice board's data object (registry field "PlayCarpsData"): the board state as the server
// last reported it (position, group and level, throws bought, the die's last value, the grade
// rewards claimed) and the purchase rows of ext constant 113 with their bought counts. The
// server decides every throw; the board panel redraws from here on the messages posted.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "features/haoli/PlayCarpBuyInfo.h"
#include "google/protobuf/repeated_field.h"
#include "hotfix/Hook.h"
#include "protocol/proto/hunt_roll.pb.h"
#include "ui/PadData_base.h"

// The board panel's message family.
enum class PadPlayCrapsEvents : uint16_t {
    Initial = 40414,
    GetPlayCrapsInfo = 40415,
    DoCrapsRes = 40416,
    GetCrapsAwd = 40417,
    MaxValue = 40418,
};

class Pad_PlayCrapsData : public PadData_base {
public:
    Pad_PlayCrapsData(std::string padName, std::string padMemu)
        : PadData_base(std::move(padName), std::move(padMemu)) {}
    static Pad_PlayCrapsData* Get();

    int32_t PlayerPos = 0;
    int32_t PlayerGroup = 0;
    int32_t PlayerLevel = 0;
    int32_t LeftCnt = 0;
    int32_t RandomNum = 0;
    // Claimed grade rewards as group * 10 + level; never cleared (readers test membership).
    std::vector<int32_t> GroupAwdState;
    // Purchase rows by key: Type 1 bound diamonds, 2 diamonds, 3 recharge, 4 free throws.
    std::map<int32_t, PlayCarpBuyInfo> BuyInfo;
    int32_t FreeUseCnt = 0;
    int32_t FreeMaxCnt = 0;

    // Bought throws left plus the free ones not used; negative when the server counts more used.
    int32_t AvailableThrows() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_PlayCrapsData__AvailableThrows_Int32__Delegate", this);
        return LeftCnt + FreeMaxCnt - FreeUseCnt;
    }
    bool HasAwd(int32_t id) const;

    // The purchase rows of ext constant 113 ("key,type,money,_,limit;..."); pieces of another
    // shape are skipped.
    void GetLocalData();
    bool CanShowRed() const;
    void GetPlayCrapsInfo(const Com::Message::S_SHOW_DRAGON_HUNT_INFO& msg);
    void DoCrapsRes(const Com::Message::S_START_DRAGON_HUNT& msg);
    void GetCrapsAwd(const Com::Message::S_GET_DRAGON_REWARD& msg);
    void SetBuyCnt(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& times);
    void GetGroupAwd(const google::protobuf::RepeatedField<int32_t>& ids);
};
