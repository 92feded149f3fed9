#pragma once
// One transformation of a mount: its model, state, star need, attributes and cost. The cost
// lists are its own; the pooled records go back to their pool with the entry.
#include <cstdint>
#include <optional>
#include <vector>

#include "common/OrderedMap.h"
#include "items/BagItemPtr.h"

class BaseItemInfo;

class MountTranfromData {
public:
    MountTranfromData() = default;
    ~MountTranfromData();
    MountTranfromData(const MountTranfromData&) = delete;
    MountTranfromData& operator=(const MountTranfromData&) = delete;

    int32_t BaseId = 0;   // CHANGE_ID
    int32_t modelId = 0;
    bool Active = false;
    bool IsWorking = false;
    float AnimationSpeend = 0;
    std::optional<std::vector<BagItemPtr>> NeedBagitem;
    std::optional<std::vector<BaseItemInfo*>> baseItemInfos;
    int32_t NeedStar = 0;
    common::OrderedMap<int32_t, int32_t> Pro;
};
