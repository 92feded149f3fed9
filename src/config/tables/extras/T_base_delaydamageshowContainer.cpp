#include "config/tables/T_base_delaydamageshow.h"

void T_base_delaydamageshowContainer::OnRow(const T_base_delaydamageshow&) {}
