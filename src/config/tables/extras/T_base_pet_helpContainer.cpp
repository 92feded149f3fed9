#include "config/ConfigTextForms.h"
#include "config/tables/T_base_pet_help.h"

// The generated repeat check has refused a repeated ID already.
void T_base_pet_helpContainer::OnRow(const T_base_pet_help& row) {
    recPets.Set(row.ID, config::ConfigTextForms::IntList(row.PARAM));
}
