#include "language_scan/SourceScan.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace langscan {

namespace fs = std::filesystem;

std::string SourceDir() {
    if (const char* env = std::getenv("CORV_SOURCE_DIR"); env && *env) return env;
    return CORV_TREE_DIR;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string LanguageCsv() { return SourceDir() + "/assets/bundles/texture/database.corvpak/language.csv"; }

namespace {

bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Index just past the literal that opens at `at` (a '"' or '\'').
size_t SkipLiteral(const std::string& t, size_t at) {
    const char q = t[at];
    size_t i = at + 1;
    while (i < t.size() && t[i] != q) {
        if (t[i] == '\\') ++i;
        if (t[i] == '\n') break;  // an unterminated literal ends at its line
        ++i;
    }
    return i < t.size() ? i + 1 : i;
}

// A raw string literal R"d(...)d" opening at `at` (the 'R'); npos when it is not one.
size_t SkipRaw(const std::string& t, size_t at) {
    if (at + 1 >= t.size() || t[at] != 'R' || t[at + 1] != '"' || (at > 0 && IdentChar(t[at - 1]))) return std::string::npos;
    size_t open = t.find('(', at + 2);
    if (open == std::string::npos) return std::string::npos;
    const std::string close = ")" + t.substr(at + 2, open - at - 2) + "\"";
    size_t end = t.find(close, open);
    return end == std::string::npos ? t.size() : end + close.size();
}

// The value of an argument that is exactly one string literal (or adjacent ones); false otherwise.
bool LiteralValue(const std::string& arg, std::string& out) {
    out.clear();
    size_t i = 0;
    bool any = false;
    while (true) {
        while (i < arg.size() && std::isspace(static_cast<unsigned char>(arg[i]))) ++i;
        if (i == arg.size()) return any;
        if (arg[i] != '"') return false;
        ++i;
        while (i < arg.size() && arg[i] != '"') {
            if (arg[i] == '\\' && i + 1 < arg.size()) {
                ++i;
                switch (arg[i]) {
                    case 'n': out += '\n'; break;
                    case 't': out += '\t'; break;
                    default: out += arg[i];
                }
            } else {
                out += arg[i];
            }
            ++i;
        }
        if (i == arg.size()) return false;
        ++i;
        any = true;
    }
}

// The top-level arguments of the call whose '(' is at `open`; false when it does not close.
bool SplitArgs(const std::string& t, size_t open, std::vector<std::string>& args) {
    args.clear();
    int depth = 0;
    size_t start = open + 1;
    for (size_t i = open; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '"' || c == '\'') {
            if (size_t r = SkipRaw(t, i - 1); i > 0 && r != std::string::npos) {
                i = r - 1;
                continue;
            }
            i = SkipLiteral(t, i) - 1;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) {
                std::string last = t.substr(start, i - start);
                if (!args.empty() || last.find_first_not_of(" \t\r\n") != std::string::npos) args.push_back(last);
                return true;
            }
        } else if (c == ',' && depth == 1) {
            args.push_back(t.substr(start, i - start));
            start = i + 1;
        }
    }
    return false;
}

bool Applies(const Wrapper& w, const std::string& relPath, const std::string& text) {
    if (!*w.where || relPath == w.where) return true;
    const std::string where = w.where;
    if (where.size() < 2 || where.compare(where.size() - 2, 2, ".h") != 0) return false;
    return text.find("#include \"" + where + "\"") != std::string::npos;
}

}  // namespace

std::string StripComments(const std::string& text) {
    std::string t = text;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == 'R') {
            if (size_t r = SkipRaw(t, i); r != std::string::npos) {
                i = r - 1;
                continue;
            }
        }
        if (t[i] == '"' || (t[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(t[i - 1]))))) {
            i = SkipLiteral(t, i) - 1;
            continue;
        }
        if (t[i] == '/' && i + 1 < t.size() && t[i + 1] == '/') {
            while (i < t.size() && t[i] != '\n') t[i++] = ' ';
        } else if (t[i] == '/' && i + 1 < t.size() && t[i + 1] == '*') {
            while (i < t.size() && !(t[i] == '*' && i + 1 < t.size() && t[i + 1] == '/')) {
                if (t[i] != '\n') t[i] = ' ';
                ++i;
            }
            if (i + 1 < t.size()) t[i] = t[i + 1] = ' ';
        }
    }
    return t;
}

std::vector<TextRead> ScanSource(const std::string& relPath, const std::string& text,
                                 const std::vector<Wrapper>& wrappers) {
    std::vector<TextRead> reads;
    const std::string code = StripComments(text);
    std::vector<const Wrapper*> here;
    for (const Wrapper& w : wrappers)
        if (Applies(w, relPath, text)) here.push_back(&w);
    // Several wrappers may share a name (overloads): the argument count picks one.
    std::map<std::string, std::vector<const Wrapper*>> byName;
    for (const Wrapper* w : here) byName[w->name].push_back(w);
    std::vector<std::string> args;
    for (const auto& [name, ws] : byName) {
        for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
            if (at > 0 && (IdentChar(code[at - 1]) || code[at - 1] == '.' || code[at - 1] == '>')) continue;
            size_t open = at + name.size();
            if (open < code.size() && IdentChar(code[open])) continue;
            while (open < code.size() && (code[open] == ' ' || code[open] == '\t')) ++open;
            if (open >= code.size() || code[open] != '(') continue;
            if (!SplitArgs(code, open, args)) continue;
            for (const Wrapper* w : ws) {
                const int n = static_cast<int>(args.size());
                if (n < w->minArgs || n > w->maxArgs) continue;
                TextRead r;
                if (w->groupArg < 0 || w->groupArg >= n) {
                    r.group = w->group;
                } else if (!LiteralValue(args[static_cast<size_t>(w->groupArg)], r.group)) {
                    continue;
                }
                if (!LiteralValue(args[static_cast<size_t>(w->keyArg)], r.key)) continue;
                r.file = relPath;
                r.line = 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(at), '\n'));
                reads.push_back(std::move(r));
                break;
            }
        }
    }
    return reads;
}

std::vector<TextRead> ScanTree(const std::string& srcDir) {
    std::vector<TextRead> all;
    for (const auto& e : fs::recursive_directory_iterator(srcDir)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string rel = fs::relative(e.path(), srcDir).generic_string();
        auto reads = ScanSource(rel, ReadFile(e.path().string()), Wrappers());
        all.insert(all.end(), reads.begin(), reads.end());
    }
    return all;
}

std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

std::set<Pair> LoadLanguage(const std::string& csvPath) {
    std::set<Pair> rows;
    std::istringstream in(ReadFile(csvPath));
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (header) {
            header = false;
            continue;
        }
        auto f = SplitCsv(line);
        if (f.size() >= 2 && !f[1].empty()) rows.emplace(f[0], f[1]);
    }
    return rows;
}

}  // namespace langscan
