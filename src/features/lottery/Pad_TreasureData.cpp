#include "features/lottery/Pad_TreasureData.h"

#include "common/TimerManager.h"

Pad_TreasureData& Pad_TreasureData::Instance() {
    static Pad_TreasureData data;
    return data;
}

bool Pad_TreasureData::CheckCanOpen() const { return CheckCanOpenAt(TimerManager::Main().GetServerSeconds()); }
