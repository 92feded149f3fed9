/*
 * Maps each row's SKILL_NUM to its LEVEL as the table is read.
 */
#include "config/tables/T_base_partner_genlvl.h"

void T_base_partner_genlvlContainer::OnRow(const T_base_partner_genlvl& row) { dicRe.Set(row.SKILL_NUM, row.LEVEL); }
