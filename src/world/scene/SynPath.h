#pragma once
// The points of a received path (S_SYN_PATH): complete x, y pairs only, so that a path with an
// odd number of values or none is never read past its end.
#include <cstdint>
#include <vector>

#include <google/protobuf/repeated_field.h>

struct MapPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const MapPoint&) const = default;
};

class SynPath {
public:
    // Logs a path whose length is odd; the unpaired value is left out.
    static std::vector<MapPoint> Points(const google::protobuf::RepeatedField<int32_t>& path);
};
