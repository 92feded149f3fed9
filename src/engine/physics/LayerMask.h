#pragma once
// The project's layer table (the names of the 32 object layers) and masks made from names.
// Unnamed layers have the name "".
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayerMask {
    int value = 0;

    // The layer number of a name; -1 for a name the table does not hold.
    static int NameToLayer(std::string_view name);
    // The name of a layer; "" for an unnamed layer or one out of 0..31.
    static std::string_view LayerToName(int layer);
    // A mask with the bit of each named layer set; unknown names add nothing (logged).
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);
};

}  // namespace engine
