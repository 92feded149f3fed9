#pragma once
// Base of every be-stronger entry: the feature's flags of one red-dot check. Within one check
// the first true of a flag wins over a later false; Clear starts the next check from nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "features/stronger/IStrong.h"
#include "features/stronger/StrongEnum.h"
#include "hotfix/Hook.h"

class StrongBase : public IStrong {
public:
    void Clear() override;
    // Some flag is true and the entry is enabled.
    bool Check() override;
    bool IsWork() override {
        CORV_HOTFIX_HOOK(bool, "__StrongBase__IsWork_Boolean__Delegate", this);
        return true;
    }
    int32_t GetSortIndex() const override {
        CORV_HOTFIX_HOOK(int32_t, "__StrongBase__GetSortIndex_Int32__Delegate", this);
        return 0;
    }
    std::string GetBtnName() override {
        CORV_HOTFIX_HOOK(std::string, "__StrongBase__GetBtnName_String__Delegate", this);
        return {};
    }
    void LinkFun() override { CORV_HOTFIX_HOOK(void, "__StrongBase__LinkFun_Void__Delegate", this); }

    // A true value sets the flag; a false value is only recorded when the flag is new.
    void Add(StrongEnum enumName, bool show);
    // The flag; a missing flag reads as not set.
    bool Get(StrongEnum enumName) const;
    // How many flags the current check recorded.
    size_t Count() const {
        CORV_HOTFIX_HOOK(size_t, "__StrongBase__Count_Int32__Delegate", this);
        return count_;
    }

protected:
    // The role's be-stronger limit admits the entry id (its decimal text).
    static bool LimitAllows(int32_t id);
    // The caption of language group "StrongBtnName" under key.
    static std::string Caption(const std::string& key);
    // Hands one link to the text-link dispatcher with the default open type.
    static void Follow(const std::string& link);

private:
    // Each flag of the current check, by its number: not recorded, false or true (the game's
    // StrongBools map). A fixed table rather than a map, so that a red-dot pass allocates nothing.
    enum class Flag : uint8_t { None, Off, On };
    static constexpr size_t kFlags = size_t(StrongEnum::SHENGZHUANG_UP) + 1;
    std::array<Flag, kFlags> flags_{};
    size_t count_ = 0;
};
