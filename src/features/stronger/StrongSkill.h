#pragma once
// The skills' be-stronger entry: a normal skill, a talent or a mental method can be raised. Its
// button follows every link whose flag is set, in a fixed order.
#include <cstdint>
#include <string>
#include <vector>

#include "features/stronger/StrongBase.h"
#include "hotfix/Hook.h"

class StrongSkill : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 0;
    int32_t GetSortIndex() const override {
        CORV_HOTFIX_HOOK(int32_t, "__StrongSkill__GetSortIndex_Int32__Delegate", this);
        return kSortIndex;
    }
    // Enabled where the role's be-stronger limit lists the entry id.
    bool IsWork() override;
    std::string GetBtnName() override;
    void LinkFun() override;
    // The caption key of group "StrongBtnName".
    std::string CaptionKey() const;
    // The links one press follows, in order; none without a set flag.
    std::vector<std::string> Links() const;
};
