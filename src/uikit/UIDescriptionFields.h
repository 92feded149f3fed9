#pragma once
// Field readers shared by the atlas and font description parsers (checked types and ranges).
#include <string>

#include <nlohmann/json.hpp>

#include <cstdint>

struct UIDescriptionFields {
    // A missing key leaves out as it is.
    static bool Int(const nlohmann::json& o, const char* key, int& out, std::string& error, int lo = -1000000, int hi = 1000000) {
        auto it = o.find(key);
        if (it == o.end()) return true;
        if (!it->is_number_integer()) {
            error = std::string("\"") + key + "\" is not an integer";
            return false;
        }
        int64_t v = it->get<int64_t>();
        if (v < lo || v > hi) {
            error = std::string("\"") + key + "\" out of range";
            return false;
        }
        out = int(v);
        return true;
    }
    static bool Str(const nlohmann::json& o, const char* key, std::string& out, std::string& error) {
        auto it = o.find(key);
        if (it == o.end()) return true;
        if (!it->is_string()) {
            error = std::string("\"") + key + "\" is not a text";
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

};
