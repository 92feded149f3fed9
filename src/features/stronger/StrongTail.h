#pragma once
// The tail's be-stronger entry: the tail level can be raised; its button opens the tail panel.
#include <cstdint>
#include <string>

#include "features/stronger/StrongBase.h"
#include "hotfix/Hook.h"

class StrongTail : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 8;
    int32_t GetSortIndex() const override {
        CORV_HOTFIX_HOOK(int32_t, "__StrongTail__GetSortIndex_Int32__Delegate", this);
        return kSortIndex;
    }
    // Enabled where the role's be-stronger limit lists the entry id.
    bool IsWork() override;
    std::string GetBtnName() override;
    void LinkFun() override;
    // The text link LinkFun follows.
    std::string Link() const;
};
