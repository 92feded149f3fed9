#pragma once
// The lucky-bag data (the registry's "LuckyBagData"): the bag of the player's level tier (the
// last row of the lucky table whose level the player has reached), the discount drawn for it
// and its end, whether the main screen shows the entry and its red dot, and the draw and
// purchase replies.
#include <cstdint>
#include <string>

#include "hotfix/Hook.h"
#include "protocol/proto/shop.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadData_base.h"

struct T_base_lucky;

class Pad_LuckyBagData : public PadData_base {
public:
    static constexpr auto kShowLuckyBag = MainGuiEvents::ShowLuckyBag;  // main screen event, with whether to show

    Pad_LuckyBagData(std::string padName, std::string padMemu);
    // The registry's object; null only before the registry is up.
    static Pad_LuckyBagData* Get();

    // The bag of the tier drawn last, its discount in tenths (0: none, or bought), and its end in
    // server seconds (the purchase time once bought).
    int32_t CurID = 0, CurDiscount = 0;
    int32_t CurEndTime = 0;
    // Until the panel is first shown.
    bool ShowRed = true;

    // The row of the player's level: the last in table order whose LEVEL is reached (a negative
    // LEVEL always is); null when none.
    static const T_base_lucky* GetCurLuckyData();
    // The discount drawn for the current row's bag; 0 when none was drawn for it.
    int32_t GetCurDiscount() const;
    // Shows the main screen's entry while the current tier is undrawn or its drawn offer runs;
    // hides it otherwise.
    void CheckShow();
    void SetRedPoint();
    void HandleGetXYLBDiscount(const Com::Message::S_GET_XYLB_DISCOUNT& msg);
    void HandleBuyXylb(const Com::Message::S_BUY_XYLB& msg);
    bool IsRunningAt(int32_t now) const {
        CORV_HOTFIX_HOOK(bool, "__Pad_LuckyBagData__IsRunningAt_Int32_Boolean__Delegate", this, now);
        return CurEndTime > 0 && now < CurEndTime;
    }
};
