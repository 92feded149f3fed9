/*
 * Keeps the marriage red flags and answers whether one is set; the constructor goes through Clear,
 * so both shared records exist from the start.
 */
#include "features/marry/MarryRed.h"

#include "features/partner/PartnerRed.h"
#include "hotfix/Hook.h"

MarryRed::MarryRed() { Clear(); }

MarryRed::~MarryRed() = default;

void MarryRed::Clear() {
    CORV_HOTFIX_HOOK(void, "__MarryRed__Clear_Void__Delegate", this);
    LockRed = ChairRed = CopyMapRed = DailyCopyMapRed = false;
    // A fresh array, not a reset in place, so whoever still holds the old one keeps its values.
    BoxReds = std::make_shared<std::array<bool, 2>>(std::array<bool, 2>{false, false});
    PartnerReds = std::make_shared<PartnerRed>();
}

bool MarryRed::CheckRed() const {
    CORV_HOTFIX_HOOK(bool, "__MarryRed__CheckRed_Boolean__Delegate", this);
    return LockRed || ChairRed || CopyMapRed || DailyCopyMapRed || CheckCopyRed() || (PartnerReds && PartnerReds->CheckRed());
}

bool MarryRed::CheckCopyRed() const {
    CORV_HOTFIX_HOOK(bool, "__MarryRed__CheckCopyRed_Boolean__Delegate", this);
    return BoxReds && ((*BoxReds)[0] || (*BoxReds)[1]);
}
