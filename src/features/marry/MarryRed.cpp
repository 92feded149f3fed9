#include "features/marry/MarryRed.h"

#include "features/partner/PartnerRed.h"

MarryRed::MarryRed() { Clear(); }

MarryRed::~MarryRed() = default;

void MarryRed::Clear() {
    LockRed = ChairRed = CopyMapRed = DailyCopyMapRed = false;
    BoxReds = std::make_shared<std::array<bool, 2>>(std::array<bool, 2>{false, false});
    PartnerReds = std::make_shared<PartnerRed>();
}

bool MarryRed::CheckRed() const {
    return LockRed || ChairRed || CopyMapRed || DailyCopyMapRed || CheckCopyRed() || (PartnerReds && PartnerReds->CheckRed());
}

bool MarryRed::CheckCopyRed() const { return BoxReds && ((*BoxReds)[0] || (*BoxReds)[1]); }
