#include "platform/Pad_SystemSetData.h"

Pad_SystemSetData& Pad_SystemSetData::Instance() {
    static Pad_SystemSetData data;
    return data;
}
