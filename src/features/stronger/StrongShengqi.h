#pragma once
// The artifact's entry of the growth guide: unsealing attempts left, or strengthening attempts
// left once the artifact is owned and unsealed.
#include "features/stronger/BeStrongRed.h"

class StrongShengqi : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 6;
    int32_t GetSortIndex() const override { return kSortIndex; }
};
