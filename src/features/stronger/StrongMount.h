#pragma once
// The mounts' be-stronger entry: star-up and wash flags; its button opens the mount panel.
#include <cstdint>
#include <string>

#include "features/stronger/StrongBase.h"
#include "hotfix/Hook.h"

class StrongMount : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 2;
    int32_t GetSortIndex() const override {
        CORV_HOTFIX_HOOK(int32_t, "__StrongMount__GetSortIndex_Int32__Delegate", this);
        return kSortIndex;
    }
    // Enabled where the role's be-stronger limit lists the entry id.
    bool IsWork() override;
    std::string GetBtnName() override;
    void LinkFun() override;
    // The text link LinkFun follows.
    std::string Link() const;
};
