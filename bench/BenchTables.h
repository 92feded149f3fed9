#pragma once
// Config tables for the benchmarks: a table's rows from a CSV text, stored under its container
// field as the loader stores a downloaded table.
#include <string>
#include <string_view>

#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"

namespace bench_tables {

// The load-queue number of a container field (0 for none).
inline int QueueNo(std::string_view field) {
#define CORV_QUEUE_NO(n, file, record, container, f) \
    if (std::string_view(#f) == field) return n;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

template <class Record>
void Store(std::string_view field, const std::string& csv) {
    LoadConfigManager::StoreTable(QueueNo(field), config::WriteResFromCsv(Record::Desc(), csv), field);
}

}  // namespace bench_tables
