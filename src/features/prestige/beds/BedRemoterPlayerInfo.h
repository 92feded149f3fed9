#pragma once
// The remote-player record of one offline sleeper, made from its hand-over record when the bed
// manager's periodic check brings it into range. It keeps only the look a sleeper shows: no
// offline time, no fashion, no equipment positions.
#include <memory>

#include "world/objects/RemotePlayerManager.h"

struct BedInfo;

struct BedRemoterPlayerInfo : RemotePlayerInfo {
    explicit BedRemoterPlayerInfo(const BedInfo& bedInfo);
    std::shared_ptr<BaseAttrInfo> Clone() const override { return std::make_shared<BedRemoterPlayerInfo>(*this); }
};
