#include "config/tables/T_base_modelshow.h"

void T_base_modelshowContainer::OnRow(const T_base_modelshow&) {}
