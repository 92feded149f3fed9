/*
 * Keeps the flags of one red-dot check for an entry and offers the shared helpers for its limit,
 * caption and link. A check runs as Clear, then Add for each finding, then Check; the derived
 * entries read the same flags through Get to choose caption and page.
 */
#include "features/stronger/StrongBase.h"

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "features/stronger/BeStrongRed.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"

void StrongBase::Clear() {
    CORV_HOTFIX_HOOK(void, "__StrongBase__Clear_Void__Delegate", this);
    flags_.fill(Flag::None);
    count_ = 0;
}

// IsWork is virtual and is asked only after a set flag is found, so an entry with no set flag
// skips the limit lookup.
bool StrongBase::Check() {
    CORV_HOTFIX_HOOK(bool, "__StrongBase__Check_Boolean__Delegate", this);
    for (Flag flag : flags_)
        if (flag == Flag::On && IsWork()) return true;
    return false;
}

void StrongBase::Add(StrongEnum enumName, bool show) {
    CORV_HOTFIX_HOOK(void, "__StrongBase__Add_StrongEnum_Boolean_Void__Delegate", this, enumName, show);
    // A negative value becomes a huge size_t, so the one bound catches both ends. An enumerator
    // added past SHENGZHUANG_UP is rejected here until kFlags grows.
    const size_t i = size_t(enumName);
    if (i >= kFlags) {
        engine::LogError("be-stronger entry: flag " + std::to_string(int32_t(enumName)) + " is not a known flag");
        return;
    }
    // Adding false, true, false leaves the flag On with a count of 1: the count rises on the first
    // record, whatever its value.
    if (flags_[i] == Flag::None) {
        flags_[i] = show ? Flag::On : Flag::Off;
        ++count_;
    } else if (show) {
        flags_[i] = Flag::On;
    }
}

bool StrongBase::Get(StrongEnum enumName) const {
    CORV_HOTFIX_HOOK(bool, "__StrongBase__Get_Object_Boolean__Delegate", this, enumName);
    const size_t i = size_t(enumName);
    return i < kFlags && flags_[i] == Flag::On;
}

bool StrongBase::LimitAllows(int32_t id) {
    CORV_HOTFIX_HOOK(bool, "__StrongBase__LimitAllows_Int32_Boolean__Delegate", nullptr, id);
    // While the limit hook is unset, each entry relying on this stays disabled.
    return BeStrongRed::CheckStrongLimit && BeStrongRed::CheckStrongLimit(std::to_string(id));
}

std::string StrongBase::Caption(const std::string& key) {
    CORV_HOTFIX_HOOK(std::string, "__StrongBase__Caption_String_String__Delegate", nullptr, key);
    return common::GameTexts::Language("StrongBtnName", key);
}

void StrongBase::Follow(const std::string& link) {
    CORV_HOTFIX_HOOK(void, "__StrongBase__Follow_String_Void__Delegate", nullptr, link);
    if (!link.empty() && PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
