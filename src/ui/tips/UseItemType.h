#pragma once
// How the item-use dialog uses the item it is opened with; the openers (item tip, quick-use
// tip) pass None to let the dialog decide, the sale buttons Sale.
#include <cstdint>

enum class UseItemType : int32_t {
    None = 0,
    Default = 1,
    SelectPacket = 2,
    RandomPacket = 3,
    LinkItem = 4,
    Sale = 5,
    Special = 6,
    AutoUse = 7,
    NeedKeyPacket = 8,
};
