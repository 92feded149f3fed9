#pragma once
// What every mount record has: the server's record id and the mount.
#include <cstdint>
#include <string>

class BaseMountInfo {
public:
    virtual ~BaseMountInfo() = default;

    int32_t Id = 0;
    int32_t MountId = 0;
    std::string IconName;  // kept for scripts; nothing fills it
};
