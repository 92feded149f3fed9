#pragma once
// The lucky-bag data (the registry's "LuckyBagData"). Partial: the running bag's end and the
// main screen's entry; the lucky-bag feature completes it from the server's bag messages.
#include <cstdint>
#include <string>

#include "ui/PadData_base.h"

class Pad_LuckyBagData : public PadData_base {
public:
    static constexpr uint16_t kShowLuckyBag = 39119;  // main screen event, with whether to show

    Pad_LuckyBagData(std::string padName, std::string padMemu);
    // The registry's object; null only before the registry is up.
    static Pad_LuckyBagData* Get();

    // The current lucky bag, its discount, and its end in server seconds (0: none).
    int32_t CurID = 0, CurDiscount = 0;
    int32_t CurEndTime = 0;

    // Shows the main screen's lucky-bag entry while a bag runs (by the server clock) and
    // hides it otherwise.
    void CheckShow();
    bool IsRunningAt(int32_t now) const { return CurEndTime > 0 && now < CurEndTime; }
};
