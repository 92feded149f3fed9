#pragma once
// A bit test and the lookups of the common price table.
#include <cstdint>

class CommomUtil {
public:
    // 1 when bit (pos - 1) of value is set (shift taken modulo 32) and the masked value is > 0.
    static int32_t GetValueByPosition(int32_t value, int32_t pos);
    // PRICE of the first row with these CATEGORY, TYPE and NUM; -1 when none or not loaded.
    static int32_t GetCommonNumPrice(int32_t category_, int32_t type_, int32_t num_);
    // Number of rows with TYPE = type in the instance category; 0 when not loaded.
    static int32_t GetCommonCopyNumTimes(int32_t type);
};
