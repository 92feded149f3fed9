#pragma once
// The transformations of one mount, in CHANGE_ID order; absent when it has none.
#include <memory>
#include <optional>
#include <vector>

#include "features/mount/MountTranfromData.h"

class MountTransfromInfo {
public:
    std::optional<std::vector<std::unique_ptr<MountTranfromData>>> TransInfos;
};
