#include "config/tables/T_base_msrefit.h"

void T_base_msrefitContainer::OnRow(const T_base_msrefit& row) {
    if (filling_->ContainsKey(row.LEVEL)) filling_ = std::make_shared<LevelMap>();
    filling_->TryAdd(row.LEVEL, &row);
    Dic.TryAdd(row.ID, filling_);
}
