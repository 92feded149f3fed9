#include "common/GameTexts.h"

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

void GameTexts::SetLanguage(LanguageLookup f) { Lang() = std::move(f); }
void GameTexts::SetTextHint(ValueLookup f) { Hint() = std::move(f); }
void GameTexts::SetGeneral(ValueLookup f) { Gen() = std::move(f); }

std::string GameTexts::Language(std::string_view group, std::string_view key) {
    return Lang() ? Lang()(group, key) : std::string();
}
std::optional<std::string> GameTexts::TextHint(std::string_view key) {
    return Hint() ? Hint()(key) : std::nullopt;
}
std::optional<std::string> GameTexts::General(std::string_view key) { return Gen() ? Gen()(key) : std::nullopt; }

}  // namespace common
