#pragma once
// The pets' entry of the growth guide: feeding, levelling and star flags; its button opens the
// pet page with something to do.
#include <cstdint>
#include <string>

#include "features/stronger/BeStrongRed.h"

class StrongPet : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 4;
    int32_t GetSortIndex() const override { return kSortIndex; }
    std::string GetBtnName() override;
    void LinkFun() override;
    // The text link LinkFun follows.
    std::string Link() const;
};
