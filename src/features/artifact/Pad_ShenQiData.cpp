#include "features/artifact/Pad_ShenQiData.h"

Pad_ShenQiData& Pad_ShenQiData::Instance() {
    static Pad_ShenQiData data;
    return data;
}
