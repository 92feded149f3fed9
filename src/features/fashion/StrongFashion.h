#pragma once
// The fashion entry of the growth guide: a fashion can be activated or raised a star. It only
// works where the role's growth-guide limit lists it.
#include <cstdint>
#include <string>

#include "features/stronger/BeStrongRed.h"
#include "hotfix/Hook.h"

class StrongFashion : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 5;
    int32_t GetSortIndex() const override {
        CORV_HOTFIX_HOOK(int32_t, "__StrongFashion__GetSortIndex_Int32__Delegate", this);
        return kSortIndex;
    }
    bool IsWork() override;
    std::string GetBtnName() override;
    void LinkFun() override;
};
