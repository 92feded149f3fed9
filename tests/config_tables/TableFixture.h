#pragma once
// Containers built from CSV sources through the table writer, and stored into the table
// manager's fields for the lookups that read those.
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "config/ByteArray.h"
#include "config/LoadConfigManager.h"
#include "config/ResWriter.h"

namespace config_tables_test {

template <class Container, class Record>
std::unique_ptr<Container> Build(std::string_view csv) {
    ByteArray bytes(config::WriteResFromCsv(Record::Desc(), csv));
    return std::make_unique<Container>(bytes);
}

inline int QueueNo(std::string_view field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

template <class Record>
void Store(std::string_view field, std::string_view csv) {
    auto bytes = config::WriteResFromCsv(Record::Desc(), csv);
    ASSERT_TRUE(LoadConfigManager::StoreTable(QueueNo(field), bytes, field)) << field;
}

// Drops every stored table before and after each test.
class StoredTables : public ::testing::Test {
protected:
    void SetUp() override { LoadConfigManager::ResetTables(); }
    void TearDown() override { LoadConfigManager::ResetTables(); }
};

}  // namespace config_tables_test
