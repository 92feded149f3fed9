#pragma once
// Records of the welfare hall: one configured reward row as the pages show it, and the per-tab
// red flags.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"

struct SignAwardConfig {
    int32_t RewaedId = 0;
    // The row's requirement: sign count, online minutes, level, login days or instance id.
    int32_t SignNum = 0;
    int32_t LimitCnt = 0;
    int32_t EntetCnt = 0;
    int32_t LevelType = 0;
    int32_t RewardType = 0;
    std::string CostStr;
    std::vector<BagItemPtr> items;
    int32_t Viplevel = 0;  // doubles from this VIP level; 0: never
    int32_t HongLi = 0;
    int32_t MonthCard = 0;
};

// The welfare hall's tab dots, made anew by AwardData::CheckAllRedPoint.
struct NewWareRed {
    bool ResigerRed = false;
    std::vector<bool> LoginRed;
    bool LevelRed = false;
    bool OnLineRed = false;
    bool DailyTicketRed = false;
    std::map<int32_t, bool> ResourceRedDic;

    bool LoginCanRed() const {
        CORV_HOTFIX_HOOK(bool, "__NewWareRed__LoginCanRed_Boolean__Delegate", this);
        for (bool b : LoginRed)
            if (b) return true;
        return false;
    }
    bool ResourceRed() const {
        CORV_HOTFIX_HOOK(bool, "__NewWareRed__ResourceRed_Boolean__Delegate", this);
        for (const auto& [id, b] : ResourceRedDic)
            if (b) return true;
        return false;
    }
};
