#pragma once
// One group of a split config text: its position and its values, as numbers or as texts.
#include <cstdint>
#include <string>
#include <vector>

struct ConfigStringDataBase {
    int32_t index = 0;
    std::vector<int32_t> data;
    std::vector<std::string> dataStr;

    explicit ConfigStringDataBase(int32_t index_) : index(index_) {}
    // The text form; the flag's value does not matter.
    ConfigStringDataBase(int32_t index_, bool) : index(index_) {}
};
