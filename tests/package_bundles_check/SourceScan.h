#pragma once
// Reading the tree's sources as the package checks do: a file's bytes, a name in lower case, a
// source with its comments blanked, the calls of a function and their top-level arguments and the cells of a CSV line.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace source_scan {

namespace fs = std::filesystem;

// The ASCII lower-case form of a name, as bundle paths are spelled.
inline std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

inline std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The source with comments blanked (strings kept), so commented-out calls name nothing.
inline std::string WithoutComments(const std::string& src) {
    std::string out = src;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '"' || out[i] == '\'') {
            const char q = out[i];
            for (++i; i < out.size() && out[i] != q; ++i)
                if (out[i] == '\\') ++i;
        } else if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const size_t end = out.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n') out[i] = ' ';
            --i;
        }
    }
    return out;
}

// Where each call of a function of that name opens its '(' in src (a longer name that ends so is
// no call of it).
inline std::vector<size_t> CallsOf(const std::string& src, std::string_view name) {
    std::vector<size_t> opens;
    for (size_t at = src.find(name); at != std::string::npos; at = src.find(name, at + 1)) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(src[at - 1])) || src[at - 1] == '_')) continue;
        size_t open = at + name.size();
        while (open < src.size() && src[open] == ' ') ++open;
        if (open < src.size() && src[open] == '(') opens.push_back(open);
    }
    return opens;
}

// The top-level arguments of the call whose '(' is at open (empty when it never closes).
inline std::vector<std::string> Arguments(const std::string& src, size_t open) {
    std::vector<std::string> args;
    std::string cur;
    int depth = 0;
    for (size_t i = open; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '"') {
            const size_t start = i;
            for (++i; i < src.size() && src[i] != '"'; ++i)
                if (src[i] == '\\') ++i;
            cur.append(src, start, i - start + 1);
            continue;
        }
        if (c == '(' || c == '[' || c == '{') {
            if (depth++ == 0) continue;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) {
                args.push_back(cur);
                return args;
            }
        } else if (c == ',' && depth == 1) {
            args.push_back(cur);
            cur.clear();
            continue;
        } else if (c == ';' && depth == 1) {
            return {};
        }
        cur.push_back(c);
    }
    return {};
}

// The cells of one CSV line (quoted cells may hold commas and doubled quotes).
inline std::vector<std::string> CsvCells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') cells.back() += '"', ++i;
            else if (c == '"') quoted = false;
            else cells.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return cells;
}

}  // namespace source_scan
