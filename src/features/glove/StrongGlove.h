#pragma once
// The gauntlet entry of the growth guide: the worn gauntlet can be upgraded, forged or given
// talent points. It only works where the role's growth-guide limit lists it; its button opens
// the first gauntlet tab with something to do.
#include <cstdint>
#include <string>

#include "features/stronger/BeStrongRed.h"
#include "hotfix/Hook.h"

class StrongGlove : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 7;
    int32_t GetSortIndex() const override {
        CORV_HOTFIX_HOOK(int32_t, "__StrongGlove__GetSortIndex_Int32__Delegate", this);
        return kSortIndex;
    }
    bool IsWork() override;
    std::string GetBtnName() override;
    void LinkFun() override;
    // The text link LinkFun follows.
    std::string Link() const;
};
