#pragma once
// Regular expressions with the behaviour the game's texts rely on: Split keeps the text of
// capture groups as parts of their own, Replace expands "$1", "${1}", "$&" and "$$" (an
// unknown group stays literal). An invalid pattern is logged and matches nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "hotfix/Hook.h"

namespace common {

class Regex {
public:
    explicit Regex(std::string_view pattern, bool ignoreCase = false);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    bool Valid() const;
    bool IsMatch(std::string_view text) const;
    std::vector<std::string> Split(std::string_view text) const;
    // count < 0: every match.
    std::string Replace(std::string_view text, std::string_view replacement, int count = -1) const;

    static std::vector<std::string> Split(std::string_view text, std::string_view pattern, bool ignoreCase = false) {
        CORV_HOTFIX_HOOK(std::vector<std::string>, "__Regex__Split_String_String_Boolean_List__Delegate", nullptr, text,
                         pattern, ignoreCase);
        return Regex(pattern, ignoreCase).Split(text);
    }
    static std::string Replace(std::string_view text, std::string_view pattern, std::string_view replacement,
                               int count = -1) {
        CORV_HOTFIX_HOOK(std::string, "__Regex__Replace_String_String_String_Int32_String__Delegate", nullptr, text,
                         pattern, replacement, count);
        return Regex(pattern).Replace(text, replacement, count);
    }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace common
