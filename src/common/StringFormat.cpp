/*
 * Expands numbered items such as {0,5:d2} in a text. Format walks the text once, copies the
 * literal parts, splits each item into index, alignment and pattern, and asks the argument at that
 * index for its text. FormatArg::Text then picks a conversion by the type held: numbers go to
 * NumberFormat with the pattern, while bools and strings ignore it. Formats is a separate scan
 * that builds no output and answers only whether a text is well formed for a given argument count.
 */
#include "common/StringFormat.h"

#include "common/NumberFormat.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"

#include <string>

namespace common {

std::string FormatArg::Text(std::string_view pattern) const {
    CORV_HOTFIX_HOOK(std::string, "__FormatArg__Text_String_String__Delegate", this, pattern);
    struct Visitor {
        std::string_view pattern;
        std::string operator()(int64_t v) const { return NumberFormat::Format(v, pattern); }
        std::string operator()(uint64_t v) const {
            // Values up to INT64_MAX share the signed path. Larger ones would turn negative in
            // that cast, so they print their exact digits without a pattern, or go through double
            // with one.
            if (v <= uint64_t(INT64_MAX)) return NumberFormat::Format(int64_t(v), pattern);
            return pattern.empty() ? std::to_string(v) : NumberFormat::Format(double(v), pattern, 19);
        }
        std::string operator()(float v) const { return NumberFormat::Format(v, pattern); }
        std::string operator()(double v) const { return NumberFormat::Format(v, pattern); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(std::string_view v) const { return std::string(v); }
    };
    return std::visit(Visitor{pattern}, v_);
}

std::string StringFormat::Format(std::string_view f, std::initializer_list<FormatArg> args) {
    CORV_HOTFIX_HOOK(std::string, "__StringFormat__Format_String_List_String__Delegate", nullptr, f, args);
    std::string out;
    out.reserve(f.size() + 16);
    const FormatArg* argv = args.begin();
    size_t argc = args.size();
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        // A pair of closing braces prints one, and so does a lone one: "a}}b" and "a}b" both give
        // "a}b".
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') ++i;
            out.push_back('}');
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        // Must come before the search for a closing brace, or "{{0}}" would be read as an item
        // instead of giving "{0}".
        if (i + 1 < f.size() && f[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        size_t close = f.find('}', i + 1);
        // With no closing brace left, the rest of the text is kept as written and the scan ends.
        if (close == std::string_view::npos) {
            engine::LogErrorF("format text has an unclosed item: \"{}\"", f);
            out.append(f.substr(i));
            break;
        }
        std::string_view item = f.substr(i + 1, close - i - 1);
        std::string_view pattern;
        // The pattern is cut off before the comma is looked for, so the comma in "{0:#,##0}" stays
        // in the pattern. "1,5:d2" splits into pattern "d2", alignment 5 and index "1".
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            pattern = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int align = 0;
        bool alignOk = true;
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            auto a = NumberFormat::ParseInt32(item.substr(comma + 1));
            // The bound limits the padding and keeps the negation of align further down from
            // overflowing.
            alignOk = a.has_value() && *a > -10000 && *a < 10000;
            align = a.value_or(0);
            item = item.substr(0, comma);
        }
        auto index = NumberFormat::ParseInt32(item);
        // Blanks and signs in the index are refused whatever ParseInt32 makes of them, so "{+0}"
        // stays in the text. The sign test on the index precedes its cast to size_t.
        if (!alignOk || !index || *index < 0 || size_t(*index) >= argc ||
            item.find_first_of(" \t+-") != std::string_view::npos) {
            engine::LogErrorF("format item {{{}}} has no argument ({} given) in \"{}\"",
                              f.substr(i + 1, close - i - 1), argc, f);
            out.append(f.substr(i, close - i + 1));
            i = close;
            continue;
        }
        std::string text = argv[*index].Text(pattern);
        // Positive alignment pads on the left, negative on the right: "42" with 5 gets three
        // spaces before it, with -5 three after. Longer text is not cut.
        if (align > 0 && int(text.size()) < align) out.append(size_t(align) - text.size(), ' ');
        out += text;
        if (align < 0 && int(text.size()) < -align) out.append(size_t(-align) - text.size(), ' ');
        i = close;
    }
    return out;
}

bool StringFormat::Formats(std::string_view f, size_t argc) {
    CORV_HOTFIX_HOOK(bool, "__StringFormat__Formats_String_Int32_Boolean__Delegate", nullptr, f, argc);
    // Strips blanks at both ends, then wants digits only, after one optional minus if sign is set.
    // An empty rest, as from "-", fails.
    const auto whole = [](std::string_view t, bool sign) {
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        if (sign && !t.empty() && t.front() == '-') t.remove_prefix(1);
        return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] == '}') {
            if (i + 1 >= f.size() || f[i + 1] != '}') return false;
            ++i;
            continue;
        }
        if (f[i] != '{') continue;
        if (i + 1 < f.size() && f[i + 1] == '{') {
            ++i;
            continue;
        }
        const size_t close = f.find('}', i + 1);
        if (close == std::string_view::npos) return false;
        std::string_view item = f.substr(i + 1, close - i - 1);
        // The search for the closing brace runs past any opening one, so "{0{1}" arrives here as
        // the item "0{1".
        if (item.find('{') != std::string_view::npos) return false;
        if (const size_t colon = item.find(':'); colon != std::string_view::npos) item = item.substr(0, colon);
        if (const size_t comma = item.find(','); comma != std::string_view::npos) {
            if (!whole(item.substr(comma + 1), true)) return false;
            item = item.substr(0, comma);
        }
        if (item.empty() || item.front() == ' ' || !whole(item, false)) return false;
        const std::string_view digits = item.substr(0, item.find(' '));
        // Nine digits fit any unsigned long, so the length test, which runs first, keeps
        // std::stoul from throwing. With argc 2, index 1 passes and 2 fails.
        if (digits.size() > 9 || size_t(std::stoul(std::string(digits))) >= argc) return false;
        i = close;
    }
    return true;
}

}  // namespace common
