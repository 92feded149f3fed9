#include "config/TableReader.h"
#include "config/tables/T_base_marry_schedule_time.h"

void T_base_marry_schedule_timeContainer::OnRow(const T_base_marry_schedule_time&) {}

const T_base_marry_schedule_time* T_base_marry_schedule_timeContainer::GetScheduleTmData(int32_t id) const {
    return dict.Get(config::DecKey(id));
}
