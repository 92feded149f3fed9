#pragma once
// The mounts' entry of the growth guide: star-up and wash flags; its button opens the mount
// panel.
#include <cstdint>
#include <string>

#include "features/stronger/BeStrongRed.h"

class StrongMount : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 2;
    int32_t GetSortIndex() const override { return kSortIndex; }
    std::string GetBtnName() override;
    void LinkFun() override;
};
