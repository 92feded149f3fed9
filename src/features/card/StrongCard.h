#pragma once
// The card collection's entry of the growth guide: an ability skill can be learned or raised. It
// only works where the role's growth-guide limit lists it; its button opens the card panel.
#include <cstdint>
#include <string>

#include "features/stronger/BeStrongRed.h"
#include "hotfix/Hook.h"

class StrongCard : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 10;
    int32_t GetSortIndex() const override {
        CORV_HOTFIX_HOOK(int32_t, "__StrongCard__GetSortIndex_Int32__Delegate", this);
        return kSortIndex;
    }
    bool IsWork() override;
    std::string GetBtnName() override;
    void LinkFun() override;
};
