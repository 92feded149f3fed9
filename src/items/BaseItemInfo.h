#pragma once
// A small item record of costs and rewards, pooled.
#include <cstdint>

class BaseItemInfo {
public:
    // A record from the pool, or a new one; `cnt` 1 either way.
    static BaseItemInfo* Allocate();
    static void Release(BaseItemInfo* info);

    int32_t id = 0;
    uint32_t tpid = 0;
    bool bnd = false;
    uint32_t cnt = 1;
    int32_t expire = 0;
    bool pick = false;
    int32_t qual = 0;
    int32_t index = 0;
};
