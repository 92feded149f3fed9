#pragma once
// The holy suit's entry of the growth guide: a holy-suit bag piece beats a worn one, or a worn
// piece can be strengthened.
#include "features/stronger/BeStrongRed.h"

class StrongShengzhuang : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 12;
    int32_t GetSortIndex() const override { return kSortIndex; }
};
