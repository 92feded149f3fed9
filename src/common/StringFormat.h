#pragma once
// Composite formatting of the game's texts: "{0}", "{1:d2}", "{0:0.##}", "{0,5}", "{{" and
// "}}". A malformed item or a missing argument never throws: the item is left in the text as
// written and one error is logged.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace common {

class FormatArg {
public:
    FormatArg(int v) : v_(int64_t(v)) {}
    FormatArg(long v) : v_(int64_t(v)) {}
    FormatArg(long long v) : v_(int64_t(v)) {}
    FormatArg(unsigned v) : v_(uint64_t(v)) {}
    FormatArg(unsigned long v) : v_(uint64_t(v)) {}
    FormatArg(unsigned long long v) : v_(uint64_t(v)) {}
    FormatArg(short v) : v_(int64_t(v)) {}
    FormatArg(unsigned short v) : v_(uint64_t(v)) {}
    FormatArg(float v) : v_(v) {}
    FormatArg(double v) : v_(v) {}
    FormatArg(bool v) : v_(v) {}
    FormatArg(const char* v) : v_(std::string_view(v ? v : "")) {}
    FormatArg(std::string_view v) : v_(v) {}
    FormatArg(const std::string& v) : v_(std::string_view(v)) {}

    // The argument's text under a format pattern (empty pattern: the default text).
    std::string Text(std::string_view pattern) const;

private:
    std::variant<int64_t, uint64_t, float, double, bool, std::string_view> v_;
};

class StringFormat {
public:
    // String.Format. Arguments are referenced, not copied: use within the full expression.
    static std::string Format(std::string_view format, std::initializer_list<FormatArg> args);
    template <class... A>
    static std::string Format(std::string_view format, const A&... args) {
        return Format(format, {FormatArg(args)...});
    }
    // Whether `format` fills with `argc` arguments as String.Format would take it, without an
    // error: "{{" and "}}" are literal braces; any other brace opens or closes an item whose
    // index is a whole number below argc, with an optional whole-number alignment and a format
    // text free of braces. One lone brace or item beyond the arguments spoils the whole text.
    static bool Formats(std::string_view format, size_t argc);
};

}  // namespace common
