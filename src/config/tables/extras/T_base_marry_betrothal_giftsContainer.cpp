#include "config/tables/T_base_marry_betrothal_gifts.h"

void T_base_marry_betrothal_giftsContainer::OnRow(const T_base_marry_betrothal_gifts&) {}
