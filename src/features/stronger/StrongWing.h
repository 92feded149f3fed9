#pragma once
// The wing's entry of the growth guide: the wing level can be raised, or an orb blessed.
#include <cstdint>
#include <string>

#include "features/stronger/BeStrongRed.h"

class StrongWing : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 9;
    int32_t GetSortIndex() const override { return kSortIndex; }
    void LinkFun() override;
    // The text link LinkFun follows.
    std::string Link() const;
};
