#pragma once
// The language texts and the few config values the helpers of this layer show. The config
// layer sits above this one, so start-up installs the lookups (DataBase.GetLanguagePark, the
// text-hint and general tables); until then every text is empty and every value missing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace common {

class GameTexts {
public:
    using LanguageLookup = std::function<std::string(std::string_view group, std::string_view key)>;
    using ValueLookup = std::function<std::optional<std::string>(std::string_view key)>;

    static void SetLanguage(LanguageLookup f);
    // CONTENT of a T_base_text_hint row.
    static void SetTextHint(ValueLookup f);
    // VALUE of a T_base_general row.
    static void SetGeneral(ValueLookup f);

    // A missing text is the empty text.
    static std::string Language(std::string_view group, std::string_view key);
    static std::optional<std::string> TextHint(std::string_view key);
    static std::optional<std::string> General(std::string_view key);
};

}  // namespace common
