#include "config/TableReader.h"
#include "config/tables/T_base_thief.h"

void T_base_thiefContainer::OnRow(const T_base_thief& row) {
    // The generated repeat check of (type, START_HOUR) has refused a repeat already.
    dictType.GetOrAdd(row.type).TryAdd(config::DecKey(row.START_HOUR), &row);
}
