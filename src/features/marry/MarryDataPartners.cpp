// The marriage data's partner side: the fighting partner's combat value and the partner reds.
#include "features/marry/MarryData.h"

int32_t MarryData::GetPartnerData() const { return 0; }

bool MarryData::CheckPartner() const { return false; }

void MarryData::CheckAllPartnerRed(PartnerRed&) const {}

void MarryData::AddToRed(PartnerRed&, int32_t, int32_t, bool) {}
