/*
 * Creates the SystemOpenData behind SplitData and passes every row on to it.
 */
#include "config/tables/T_base_systemopen.h"
#include "config/tables/extras/SystemOpenData.h"

std::shared_ptr<SystemOpenData> T_base_systemopenContainer::NewSplitData() {
    return std::make_shared<SystemOpenData>();
}

void T_base_systemopenContainer::OnRow(const T_base_systemopen& row) { SplitData->SetData(row); }
