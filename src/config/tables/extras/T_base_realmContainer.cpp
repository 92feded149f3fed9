/*
 * Passes each row to a RealmData and turns a realm id into its display name.
 */
#include "common/GameTexts.h"
#include "config/tables/T_base_realm.h"
#include "config/tables/extras/RealmData.h"

std::shared_ptr<RealmData> T_base_realmContainer::NewSplitData() { return std::make_shared<RealmData>(); }

void T_base_realmContainer::OnRow(const T_base_realm& row) { SplitData->SetData(row); }

// NAME is a key into the "RealmName" texts, not the shown name; an unknown id gives an empty
// string.
std::string T_base_realmContainer::GetRealmName(int32_t baseId) const {
    const T_base_realm* row = dict.Get(baseId);
    return row ? common::GameTexts::Language("RealmName", row->NAME) : std::string();
}
