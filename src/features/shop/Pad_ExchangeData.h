#pragma once
// The general exchange shop's data (registry field "ExchangeData"). Partial: the purchase log of
// the exchange shop, which the shop-log reply of type 8 brings.
#include <cstdint>
#include <map>
#include <string>

#include "ui/PadData_base.h"

namespace Com::Message {
class S_SHOP_GET_EXCHANGE_LOG;
}

class Pad_ExchangeData : public PadData_base {
public:
    Pad_ExchangeData(std::string padName, std::string padMemu);

    // The object of the running session, null before the data objects exist.
    static Pad_ExchangeData* Get();

    // Shop id -> how often the member bought it.
    std::map<int32_t, int32_t> ExchangeLog;
    // Replaces the purchase log with the reply's.
    void SetShopInfo(const Com::Message::S_SHOP_GET_EXCHANGE_LOG& msg);
};
