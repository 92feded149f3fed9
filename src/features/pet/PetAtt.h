#pragma once
// The wash page's form of one attribute value.
#include <cstdint>

class PetAtt {
public:
    int32_t Att = 0;
    int32_t Value = 0;
};
