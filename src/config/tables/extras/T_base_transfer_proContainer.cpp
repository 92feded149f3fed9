#include "config/tables/T_base_transfer_pro.h"
#include "config/tables/extras/TransferData.h"

std::shared_ptr<TransferData> T_base_transfer_proContainer::NewSplitData() { return std::make_shared<TransferData>(); }

// The generated repeat check has refused a repeated (CAREER, TRANSFER_CARR, LEVEL) already.
void T_base_transfer_proContainer::OnRow(const T_base_transfer_pro& row) {
    Dic.GetOrAdd(row.CAREER).GetOrAdd(row.TRANSFER_CARR).Set(row.LEVEL, &row);
    SplitData->SetData(row);
}
