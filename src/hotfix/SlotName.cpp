#include "hotfix/SlotName.h"

#include <array>
#include <utility>

namespace hotfix {
namespace {

// C# keywords and their runtime type names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kKeywordTypes{{
    {"bool", "Boolean"}, {"byte", "Byte"},     {"sbyte", "SByte"},   {"char", "Char"},     {"short", "Int16"},
    {"ushort", "UInt16"}, {"int", "Int32"},    {"uint", "UInt32"},   {"long", "Int64"},    {"ulong", "UInt64"},
    {"float", "Single"}, {"double", "Double"}, {"decimal", "Decimal"}, {"string", "String"}, {"object", "Object"},
    {"void", "Void"},    {"", "Void"},
}};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string SimpleTypeName(std::string_view typeName) {
    std::string_view t = Trim(typeName);

    // Trailing array ranks ("[]", "[,]"), outermost last.
    int ranks = 0;
    while (!t.empty() && t.back() == ']') {
        size_t open = t.rfind('[');
        if (open == std::string_view::npos) break;
        std::string_view inner = t.substr(open + 1, t.size() - open - 2);
        if (inner.find_first_not_of(", ") != std::string_view::npos) break;  // generic arguments, not a rank
        ++ranks;
        t = Trim(t.substr(0, open));
    }

    // Generic arguments: "List<int>", "List`1[[System.Int32, ...]]", "List`1".
    size_t cut = t.find_first_of("<`[");
    if (cut != std::string_view::npos) t = Trim(t.substr(0, cut));

    // Namespace and outer types.
    size_t sep = t.find_last_of(".+");
    if (sep != std::string_view::npos) t = t.substr(sep + 1);

    std::string out(t);
    for (auto& [keyword, name] : kKeywordTypes) {
        if (t == keyword) {
            out = name;
            break;
        }
    }
    for (int i = 0; i < ranks; ++i) out += "_arr_";
    return out;
}

std::string SlotName(std::string_view className, std::string_view methodName,
                     std::span<const std::string_view> paramTypeNames, std::string_view resultTypeName) {
    std::string out = "__";
    for (char c : className) out += c == '.' ? '_' : c;
    out += "__";
    for (char c : methodName) out += (c == '<' || c == '>') ? '_' : c;
    for (std::string_view p : paramTypeNames) {
        out += '_';
        out += SimpleTypeName(p);
    }
    out += '_';
    out += SimpleTypeName(resultTypeName);
    out += "__Delegate";
    return out;
}

}  // namespace hotfix
