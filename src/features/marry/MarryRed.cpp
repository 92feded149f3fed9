#include "features/marry/MarryRed.h"

MarryRed::MarryRed() { Clear(); }

MarryRed::~MarryRed() = default;

void MarryRed::Clear() {
    LockRed = ChairRed = CopyMapRed = DailyCopyMapRed = false;
    BoxReds = std::make_shared<std::array<bool, 2>>(std::array<bool, 2>{false, false});
}

bool MarryRed::CheckRed() const { return LockRed || ChairRed || CopyMapRed || DailyCopyMapRed || CheckCopyRed(); }

bool MarryRed::CheckCopyRed() const { return BoxReds && ((*BoxReds)[0] || (*BoxReds)[1]); }
