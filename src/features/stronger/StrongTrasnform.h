#pragma once
// The transformation's entry: its button opens the star-up tab, else the advance tab, else the
// transformation panel.
#include <cstdint>
#include <string>

#include "features/stronger/StrongBase.h"
#include "hotfix/Hook.h"

class StrongTrasnform : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 3;
    int32_t GetSortIndex() const override {
        CORV_HOTFIX_HOOK(int32_t, "__StrongTrasnform__GetSortIndex_Int32__Delegate", this);
        return kSortIndex;
    }
    // Enabled where the role's be-stronger limit lists the entry id.
    bool IsWork() override;
    std::string GetBtnName() override;
    void LinkFun() override;
    std::string CaptionKey() const;
    // The text link LinkFun follows.
    std::string Link() const;
};
