#pragma once
// The table writer of the tools: builds a .res file from a readable source (a CSV text whose
// header names the record's fields; columns may come in any order and may be left out, which
// writes 0 or ""; an optional first record "#version,N" sets the version), and the reverse,
// each row of a .res file as texts in file order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/ByteArray.h"
#include "config/RecordDesc.h"

namespace config {

struct ResTable {
    int32_t version = 0;
    std::vector<std::vector<std::string>> rows;  // every column in file order, as text
};

// Throws ResReadError naming the source row (1-based, data rows) and the field.
std::vector<uint8_t> WriteResFromCsv(const RecordDesc& desc, std::string_view csv, int32_t defaultVersion = 1);
// Rows as texts (ints and floats in decimal, strings as they are); throws ResReadError.
ResTable ReadResRows(ByteArray& bytes, const RecordDesc& desc);
// One row of `desc` as texts.
std::vector<std::string> ReadRowTexts(ByteArray& bytes, const RecordDesc& desc);

}  // namespace config
