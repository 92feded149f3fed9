#pragma once
// The CSV reader of the client tables (on libcsv): UTF-8 with an optional byte-order mark,
// "," between values, records ending at CR, LF or CR LF, double quotes around values that hold
// separators or line breaks ("" inside them is one quote), blanks and tabs around unquoted
// values dropped. Also the banned-word list format (ReadShieldRecord).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace config {

class CsvReader {
public:
    using Record = std::vector<std::string>;
    // Every record in order; empty lines give no record. Throws std::runtime_error when
    // the parser runs out of memory.
    static std::vector<Record> ReadAll(std::span<const uint8_t> data);
    static std::vector<Record> ReadAll(std::string_view text);

    // The list format: one record of values separated by ","; "?" ends it; quotes and line
    // breaks are ordinary; blanks and tabs at both ends of each value dropped; a text ending
    // in "," has one more, empty, value; an empty text gives none. Line breaks that end the
    // record are no part of its last value (a saved text file ends in one).
    static std::vector<std::string> ReadShieldRecord(std::string_view text);
};

}  // namespace config
