#pragma once
// The remote-player record of one offline sleeper, made from its hand-over record when the bed
// manager's periodic check brings it into range. It keeps only the look a sleeper shows: no
// offline time, no fashion, no equipment positions.
#include <memory>

#include "hotfix/Hook.h"
#include "world/objects/RemotePlayerManager.h"

struct BedInfo;

struct BedRemoterPlayerInfo : RemotePlayerInfo {
    explicit BedRemoterPlayerInfo(const BedInfo& bedInfo);
    std::shared_ptr<BaseAttrInfo> Clone() const override {
        CORV_HOTFIX_HOOK(std::shared_ptr<BaseAttrInfo>, "__BedRemoterPlayerInfo__Clone_BaseAttrInfo__Delegate", this);
        return std::make_shared<BedRemoterPlayerInfo>(*this);
    }
};
