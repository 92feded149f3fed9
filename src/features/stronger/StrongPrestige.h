#pragma once
// The prestige entry: the realm can be raised, or a bed learned or raised; its button opens the
// prestige panel on that page.
#include <cstdint>
#include <string>

#include "features/stronger/StrongBase.h"
#include "hotfix/Hook.h"

class StrongPrestige : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 11;
    int32_t GetSortIndex() const override {
        CORV_HOTFIX_HOOK(int32_t, "__StrongPrestige__GetSortIndex_Int32__Delegate", this);
        return kSortIndex;
    }
    // Enabled where the role's be-stronger limit lists the entry id.
    bool IsWork() override;
    std::string GetBtnName() override;
    void LinkFun() override;
    std::string CaptionKey() const;
    // The text link LinkFun follows; empty when no flag is set.
    std::string Link() const;
};
