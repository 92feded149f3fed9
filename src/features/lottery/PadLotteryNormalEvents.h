#pragma once
// UI messages of the server lottery panel. LotteryRes carries the draw results
// (MsgOneParam<const LuckDrawList*>), ExchangeRes the exchanged offer
// (MsgOneParam<const Com::Message::LuckDrawExchangeMsg*>); the others carry nothing. The panel
// registers for every id from Initial to MaxValue.
#include <cstdint>

#include <google/protobuf/repeated_ptr_field.h>

namespace Com::Message {
class LuckDrawMsg;
}

enum class PadLotteryNormalEvents : uint16_t {
    Initial = 40409,
    LotteryRes = 40410,
    ExchangeRes = 40411,
    CheckCntAwdRes = 40412,
    MaxValue = 40413,
};

using LuckDrawList = google::protobuf::RepeatedPtrField<Com::Message::LuckDrawMsg>;
