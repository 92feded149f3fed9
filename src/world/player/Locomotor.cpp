#include "world/player/Locomotor.h"

#include <algorithm>
#include <span>

#include "engine/Log.h"
#include "world/scene/CServicesMap.h"

void Locomotor::SplitAndSendMovePath(std::vector<int32_t> path) {
    if (path.size() % 2 != 0) {
        engine::LogWarningF("move path of {} values is not made of pairs; the last value is dropped", path.size());
        path.pop_back();
    }
    path_ = std::move(path);
    if (path_.empty()) return;
    SendChunk(0);
}

void Locomotor::OnSetOutForPoint(size_t index) {
    if (index == 0 || index % kPointsPerMessage != 0 || index >= PointCount()) return;
    SendChunk(index);
}

void Locomotor::SendChunk(size_t firstPoint) {
    const size_t last = std::min(PointCount(), firstPoint + kPointsPerMessage);
    std::span<const int32_t> piece(path_.data() + firstPoint * 2, (last - firstPoint) * 2);
    CServicesMap::SendSynPath(piece, 0);
}
