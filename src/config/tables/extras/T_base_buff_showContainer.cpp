#include "config/tables/T_base_buff_show.h"

void T_base_buff_showContainer::OnRow(const T_base_buff_show&) {}
