#pragma once
// Reading the login service's JSON the way the client needs it: a missing or odd value reads
// as 0 or "", never throws. For the readers of the login replies only (includes the full JSON).
#include <charconv>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace corv::jsonfields {

using Json = nlohmann::json;

// Numbers as they are (fractions cut), texts read as decimal, booleans as 0/1; anything else,
// a number beyond the 64-bit range included, 0.
inline int64_t AsInt(const Json& v) {
    if (v.is_number_integer() || v.is_number_unsigned()) return v.get<int64_t>();
    if (v.is_number_float()) {
        // A number beyond the 64-bit range is as odd as a missing one (the cast is undefined).
        const double d = v.get<double>();
        return d > -9223372036854775808.0 && d < 9223372036854775808.0 ? int64_t(d) : 0;
    }
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        int64_t n = 0;
        std::from_chars(s.data(), s.data() + s.size(), n);
        return n;
    }
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    return 0;
}

inline int64_t IntField(const Json& obj, const char* key) {
    if (!obj.is_object()) return 0;
    auto it = obj.find(key);
    return it == obj.end() ? 0 : AsInt(*it);
}

// Texts as they are, other values as their JSON text; "" when missing or null.
inline std::string TextField(const Json& obj, const char* key) {
    if (!obj.is_object()) return {};
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

inline const Json& ArrayField(const Json& obj, const char* key) {
    static const Json empty = Json::array();
    if (!obj.is_object()) return empty;
    auto it = obj.find(key);
    return it != obj.end() && it->is_array() ? *it : empty;
}

}  // namespace corv::jsonfields
