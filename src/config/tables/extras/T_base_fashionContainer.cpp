#include "config/ConfigTextForms.h"
#include "config/tables/T_base_fashion.h"

// The generated repeat check has refused a repeated ID already.
void T_base_fashionContainer::OnRow(const T_base_fashion& row) {
    _costItem.Set(row.ID, config::ConfigTextForms::TextForm(row.COST_ITEM));
}

const T_base_fashionContainer::TextMap& T_base_fashionContainer::GetAllPros() const {
    if (_pros.empty())
        for (const T_base_fashion& row : list) _pros.TryAdd(row.ID, config::ConfigTextForms::TextForm(row.PRO));
    return _pros;
}
