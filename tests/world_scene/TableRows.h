#pragma once
// Config tables of the scene tests, built from rows of named values.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "../config/Fixture.h"
#include "config/LoadConfigManager.h"

namespace scene_test {

using Values = std::map<std::string, std::variant<int32_t, std::string>>;

inline int QueueNo(const char* field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

// Replaces the container of the field with these rows.
inline void Store(const char* field, const config::RecordDesc& d, const std::vector<Values>& rows) {
    config_test::Bytes b = config_test::Table(1, static_cast<int32_t>(rows.size()));
    for (auto& r : rows) config_test::Fill(b, d, r);
    ASSERT_TRUE(LoadConfigManager::StoreTable(QueueNo(field), b.b, field)) << field;
}

}  // namespace scene_test
