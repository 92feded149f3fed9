#include "config/tables/T_base_delaydamageshow.h"

// GetDamageShow, the row under an id, lies in the container's .inc.
void T_base_delaydamageshowContainer::OnRow(const T_base_delaydamageshow&) {}
