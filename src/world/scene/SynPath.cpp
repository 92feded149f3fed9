/*
 * Turns a flat list of coordinates into points.
 */
#include "world/scene/SynPath.h"

#include "engine/Log.h"
#include "hotfix/Hook.h"

std::vector<MapPoint> SynPath::Points(const google::protobuf::RepeatedField<int32_t>& path) {
    CORV_HOTFIX_HOOK(std::vector<MapPoint>, "__SynPath__Points_List_List__Delegate", nullptr, path);
    if (path.size() % 2 != 0) engine::LogWarningF("path of {} values is not made of pairs; the last is left out", path.size());
    std::vector<MapPoint> out;
    out.reserve(size_t(path.size() / 2));
    // Testing i + 1 keeps both reads in range: 5, 6, 7 gives only the point (5, 6).
    for (int i = 0; i + 1 < path.size(); i += 2) out.push_back({path.Get(i), path.Get(i + 1)});
    return out;
}
