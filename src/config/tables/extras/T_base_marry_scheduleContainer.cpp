#include "config/TableReader.h"
#include "config/tables/T_base_marry_schedule.h"

void T_base_marry_scheduleContainer::OnRow(const T_base_marry_schedule&) {}

const T_base_marry_schedule* T_base_marry_scheduleContainer::GetScheduleData(int32_t id) const {
    return dict.Get(config::DecKey(id));
}
