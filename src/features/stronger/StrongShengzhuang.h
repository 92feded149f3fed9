#pragma once
// The holy suit's be-stronger entry: a holy-suit bag piece beats a worn one, or a worn piece can
// be strengthened.
#include <cstdint>
#include <string>

#include "features/stronger/StrongBase.h"
#include "hotfix/Hook.h"

class StrongShengzhuang : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 12;
    int32_t GetSortIndex() const override {
        CORV_HOTFIX_HOOK(int32_t, "__StrongShengzhuang__GetSortIndex_Int32__Delegate", this);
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
