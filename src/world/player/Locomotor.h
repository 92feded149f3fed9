#pragma once
// The main player's walker. Partial: sending a computed path in pieces of at most 50 points.
#include <cstddef>
#include <cstdint>
#include <vector>

class Locomotor {
public:
    static constexpr size_t kPointsPerMessage = 50;

    // A new path (flat x, y pairs in map units, the start left out): the first piece goes out
    // at once; an empty path sends nothing. An odd trailing value is dropped (logged).
    void SplitAndSendMovePath(std::vector<int32_t> path);
    // The walker sets out for point index: at every multiple of 50 the next piece goes out.
    void OnSetOutForPoint(size_t index);

    size_t PointCount() const { return path_.size() / 2; }

private:
    void SendChunk(size_t firstPoint);
    std::vector<int32_t> path_;
};
