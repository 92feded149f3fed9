#pragma once
// The photograph data object. Partial: the caption text of a caption row.
#include <cstdint>
#include <string>

#include "ui/PadData_base.h"

class Pad_PhotoData : public PadData_base {
public:
    using PadData_base::PadData_base;
    // The text "Photo"/"des_" + id with every "|" replaced by ",".
    static std::string DeleteStr(int32_t id);
};
