#include "config/tables/T_base_bd_skill.h"
#include "config/tables/extras/SkillXinFaData.h"

std::shared_ptr<SkillXinFaData> T_base_bd_skillContainer::NewSkillXinFaData() {
    return std::make_shared<::SkillXinFaData>();
}

void T_base_bd_skillContainer::OnRow(const T_base_bd_skill& row) { SkillXinFaData->SetData(row); }
