#pragma once
// The artifact's be-stronger entry: unsealing attempts left, or strengthening attempts left once
// the artifact is owned and unsealed. Without an artifact the unsealing button leads to the
// gift that grants one.
#include <cstdint>
#include <functional>
#include <string>

#include "features/stronger/StrongBase.h"
#include "hotfix/Hook.h"

class StrongShengqi : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 6;
    int32_t GetSortIndex() const override {
        CORV_HOTFIX_HOOK(int32_t, "__StrongShengqi__GetSortIndex_Int32__Delegate", this);
        return kSortIndex;
    }
    // Enabled where the role's be-stronger limit lists the entry id.
    bool IsWork() override;
    std::string GetBtnName() override;
    void LinkFun() override;
    std::string CaptionKey() const;
    // The text link LinkFun follows; empty when no flag is set.
    std::string Link() const;
    // The role owns an artifact (the artifact home sets it; unset, none is owned).
    static inline std::function<bool()> OwnsArtifact;
};
