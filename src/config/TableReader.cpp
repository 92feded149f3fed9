/*
 * Builds the ResReadError texts that TableReader raises; row 0 stands for the version and row
 * count ahead of the rows.
 */
#include "config/TableReader.h"

#include <fmt/core.h>

namespace config {

void ThrowRowError(size_t row, const char* what) {
    if (row == 0) throw ResReadError(fmt::format("header: {}", what));
    throw ResReadError(fmt::format("row {}: {}", row, what));
}

void ThrowRepeatedKey(size_t row, const std::string& key) {
    throw ResReadError(fmt::format("row {}: repeated key {}", row, key));
}

}  // namespace config
