#pragma once
// The developer's comparison of two versions of the item table: items of the larger table
// missing from the smaller one, and fields whose values differ. Results go to the error log
// (three lines) and are returned for the tool to print.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CheckDiffRes {
public:
    struct Result {
        std::vector<int32_t> missing;
        std::vector<std::string> missingLines;
        std::vector<std::string> diffLines;
        std::string Text() const;
    };
    // Reads both files as item tables (throws config::ResReadError when one does not read).
    static Result Compare(std::span<const uint8_t> local, std::span<const uint8_t> old);
};
