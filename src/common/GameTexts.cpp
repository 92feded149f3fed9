#include "common/GameTexts.h"
#include "hotfix/Hook.h"

namespace common {

namespace {
GameTexts::LanguageLookup& Lang() {
    static GameTexts::LanguageLookup f;
    return f;
}
GameTexts::ValueLookup& Hint() {
    static GameTexts::ValueLookup f;
    return f;
}
GameTexts::ValueLookup& Gen() {
    static GameTexts::ValueLookup f;
    return f;
}
}  // namespace

void GameTexts::SetLanguage(LanguageLookup f) {
    CORV_HOTFIX_HOOK(void, "__GameTexts__SetLanguage_Func_Void__Delegate", nullptr, f);
    Lang() = std::move(f);
}
void GameTexts::SetTextHint(ValueLookup f) {
    CORV_HOTFIX_HOOK(void, "__GameTexts__SetTextHint_Func_Void__Delegate", nullptr, f);
    Hint() = std::move(f);
}
void GameTexts::SetGeneral(ValueLookup f) {
    CORV_HOTFIX_HOOK(void, "__GameTexts__SetGeneral_Func_Void__Delegate", nullptr, f);
    Gen() = std::move(f);
}

std::string GameTexts::Language(std::string_view group, std::string_view key) {
    CORV_HOTFIX_HOOK(std::string, "__GameTexts__Language_String_String_String__Delegate", nullptr, group, key);
    return Lang() ? Lang()(group, key) : std::string();
}
std::optional<std::string> GameTexts::TextHint(std::string_view key) {
    CORV_HOTFIX_HOOK(std::optional<std::string>, "__GameTexts__TextHint_String_String__Delegate", nullptr, key);
    return Hint() ? Hint()(key) : std::nullopt;
}
std::optional<std::string> GameTexts::General(std::string_view key) {
    CORV_HOTFIX_HOOK(std::optional<std::string>, "__GameTexts__General_String_String__Delegate", nullptr, key);
    return Gen() ? Gen()(key) : std::nullopt;
}

}  // namespace common
