#pragma once
// The field list of a config record, in file order: one table per record type, generated
// from config/tables/records.def. The generic reader and writer walk it.
#include <cstddef>
#include <cstdint>
#include "hotfix/Hook.h"

namespace config {

enum class FieldKind : uint8_t {
    Int,         // int32
    String,      // int32 byte count + UTF-8
    Float,       // IEEE single
    SkipInt,     // an int32 column the record does not keep
    SkipString,  // a string column the record does not keep
    StringList,  // a string kept as its pieces split at ","
    Int64Text,   // a string kept as the int64 it spells (0 when it is not a number)
};

struct FieldDesc {
    const char* name;  // as the game names it; skipped columns are "_" + their 1-based column
    FieldKind kind;
    uint32_t offset;  // into the record; unused for skipped columns
};

struct RecordDesc {
    const char* name;       // T_base_item
    const char* container;  // T_base_itemContainer, "" when the record has none
    const FieldDesc* fields;
    uint32_t fieldCount;
    const char* keyRule;  // the key rule as written in records.def, for tools and tests

    // Each column takes at least four bytes in a file.
    size_t MinRowBytes() const {
        CORV_HOTFIX_HOOK(size_t, "__RecordDesc__MinRowBytes_Int32__Delegate", this);
        return size_t(fieldCount) * 4;
    }
    const FieldDesc* Find(const char* fieldName) const;
};

}  // namespace config
