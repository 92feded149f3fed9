/*
 * Finds the (group, key) pairs that C++ sources pass as literals to text lookup calls, and reads
 * the language table they are compared with. ScanTree hands each source file to ScanSource, which
 * blanks the comments, collects the file's literal constants, searches for the names of the
 * wrappers that apply, splits each call's arguments and resolves them to literals. Comments go
 * first because the later steps do not recognise them and would report calls that are commented
 * out. The work is done on characters and brackets, not on parsed C++, and no changing state is
 * shared between files.
 */
#include "language_scan/SourceScan.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace langscan {

namespace fs = std::filesystem;

std::string SourceDir() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("CORV_SOURCE_DIR"); env && *env) return env;
    return CORV_TREE_DIR;
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the bytes as they are, including any '\r' before a newline, which SplitCsv
    // drops later. A file that cannot be opened comes back as an empty string, without an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string LanguageCsv() { return SourceDir() + "/assets/bundles/texture/database.corvpak/language.csv"; }

namespace {

// The cast matters for UTF-8 text: std::isalnum is undefined for a negative char.
bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Index just past the literal that opens at `at` (a '"' or '\'').
size_t SkipLiteral(const std::string& t, size_t at) {
    const char q = t[at];
    size_t i = at + 1;
    while (i < t.size() && t[i] != q) {
        // Stepping onto the escaped character keeps \" from ending the literal.
        if (t[i] == '\\') ++i;
        if (t[i] == '\n') break;  // an unterminated literal ends at its line
        ++i;
    }
    return i < t.size() ? i + 1 : i;
}

// A raw string literal R"d(...)d" opening at `at` (the 'R'); npos when it is not one.
size_t SkipRaw(const std::string& t, size_t at) {
    // An R that ends a longer identifier does not open a raw string.
    if (at + 1 >= t.size() || t[at] != 'R' || t[at + 1] != '"' || (at > 0 && IdentChar(t[at - 1]))) return std::string::npos;
    size_t open = t.find('(', at + 2);
    if (open == std::string::npos) return std::string::npos;
    // The delimiter is part of the end mark: for R"x(a)"b)x" it is )x", so the )" after the a does
    // not end the literal.
    const std::string close = ")" + t.substr(at + 2, open - at - 2) + "\"";
    size_t end = t.find(close, open);
    // An unclosed raw string runs to the end of the text.
    return end == std::string::npos ? t.size() : end + close.size();
}

// The value of an argument that is exactly one string literal (or adjacent ones); false otherwise.
bool LiteralValue(const std::string& arg, std::string& out) {
    // Adjacent literals are joined, so "ab" "cd" gives abcd. On false, `out` may hold a partial
    // value: "k_" + n leaves k_ there before the '+' is refused. Use it only after true.
    out.clear();
    size_t i = 0;
    bool any = false;
    while (true) {
        while (i < arg.size() && std::isspace(static_cast<unsigned char>(arg[i]))) ++i;
        // A blank argument gets here with no literal seen and is refused; an empty literal "" is
        // accepted.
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

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// True when `s` is wholly one bracketed group "( ... )".
bool WhollyParenthesised(const std::string& s) {
    if (s.size() < 2 || s.front() != '(' || s.back() != ')') return false;
    int depth = 0;
    // Matching first and last brackets are not enough: in (a) + (b) the depth is back to 0 at the
    // first ')', with text still to come, so the outer pair must not be peeled off.
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"' || s[i] == '\'') {
            // One less than the index past the literal, because the loop's ++i adds it back.
            i = SkipLiteral(s, i) - 1;
            continue;
        }
        if (s[i] == '(') ++depth;
        else if (s[i] == ')' && --depth == 0 && i + 1 < s.size()) return false;
    }
    return true;
}

// The values an argument can take: one literal, or `cond ? a : b` whose branches are each such
// an argument (nested and bracketed forms too); the condition is not read. False otherwise.
// A name bound in the file to a literal (`constexpr const char* kGroup = "pet";`) reads as it.
using Constants = std::map<std::string, std::string>;

bool LiteralValues(const std::string& argIn, std::vector<std::string>& out, const Constants& constants) {
    out.clear();
    std::string arg = Trim(argIn);
    while (WhollyParenthesised(arg)) arg = Trim(arg.substr(1, arg.size() - 2));
    std::string one;
    if (LiteralValue(arg, one)) {
        out.push_back(one);
        return true;
    }
    // The whole trimmed argument is looked up, so a constant written with a namespace prefix is
    // not found here.
    if (const auto c = constants.find(arg); c != constants.end()) {
        out.push_back(c->second);
        return true;
    }
    // The top-level '?' and the ':' that closes it (nested conditionals and "::" skipped).
    int depth = 0, open = 0;
    size_t question = std::string::npos;
    for (size_t i = 0; i < arg.size(); ++i) {
        const char c = arg[i];
        if (c == '"' || c == '\'') {
            i = SkipLiteral(arg, i) - 1;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        else if (c == ')' || c == ']' || c == '}') --depth;
        // Only a conditional outside all brackets is split: in f(a ? 1 : 2) ? "x" : "y" the first
        // '?' is passed over.
        if (depth != 0) continue;
        // Without this, the "::" in on ? ns::kA : "b" would be taken for the ':' that ends the
        // first branch.
        if (c == ':' && i + 1 < arg.size() && arg[i + 1] == ':') {
            ++i;
            continue;
        }
        if (c == '?') {
            // Only the outermost '?' is remembered. In a ? b ? "x" : "y" : "z" the count goes 1,
            // 2, then 1 at the first ':' and 0 at the second, so the split falls before "z" and
            // the recursion takes b ? "x" : "y" apart.
            if (open++ == 0) question = i;
        } else if (c == ':' && open > 0 && --open == 0) {
            std::vector<std::string> a, b;
            // One unresolved branch refuses the whole argument, and `out` stays empty.
            if (!LiteralValues(arg.substr(question + 1, i - question - 1), a, constants) ||
                !LiteralValues(arg.substr(i + 1), b, constants))
                return false;
            out = a;
            out.insert(out.end(), b.begin(), b.end());
            return true;
        }
    }
    return false;
}

// The top-level arguments of the call whose '(' is at `open`; false when it does not close.
bool SplitArgs(const std::string& t, size_t open, std::vector<std::string>& args) {
    args.clear();
    // The '(' at `open` raises the depth to 1, so commas at depth 1 separate arguments and those
    // inside nested brackets do not.
    int depth = 0;
    size_t start = open + 1;
    for (size_t i = open; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '"' || c == '\'') {
            // The loop has already passed the R as a plain character, so the raw string test
            // starts one back from the quote.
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
                // A call with nothing between its brackets has no arguments, not one blank one.
                // Arguments are stored untrimmed; LiteralValues trims them.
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

// The file's constants of literal text: `constexpr const char* NAME = "..."` and the
// `std::string_view` / `char NAME[]` forms.
Constants FileConstants(const std::string& code) {
    Constants out;
    // Static, so the pattern is compiled once and not again for each file scanned.
    static const std::regex decl(
        R"(constexpr\s+(?:const\s+char\s*\*\s*(?:const\s+)?|(?:std::)?string_view\s+|(?:const\s+)?char\s+)([A-Za-z_]\w*)\s*(?:\[\s*\])?\s*=\s*(\"(?:[^\"\\\n]|\\.)*\")\s*;)");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), decl); it != std::sregex_iterator(); ++it) {
        std::string value;
        // A name declared more than once in the file keeps its last value.
        if (LiteralValue((*it)[2].str(), value)) out[(*it)[1].str()] = value;
    }
    return out;
}

bool Applies(const Wrapper& w, const std::string& relPath, const std::string& text) {
    if (!*w.where || relPath == w.where) return true;
    const std::string where = w.where;
    // Only a header can make its wrapper visible elsewhere, through an include that spells the
    // same path. The size test keeps size() - 2 from wrapping round.
    if (where.size() < 2 || where.compare(where.size() - 2, 2, ".h") != 0) return false;
    return text.find("#include \"" + where + "\"") != std::string::npos;
}

}  // namespace

std::string StripComments(const std::string& text) {
    std::string t = text;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == 'R') {
            // Tried before ordinary quotes, since a raw string may hold quotes and comment marks
            // of its own.
            if (size_t r = SkipRaw(t, i); r != std::string::npos) {
                i = r - 1;
                continue;
            }
        }
        // An apostrophe after a hex digit is taken as a digit separator, as in 1'000; read as an
        // opening quote it would hide the code after it. Literals are skipped so that a // inside
        // a string stays.
        if (t[i] == '"' || (t[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(t[i - 1]))))) {
            i = SkipLiteral(t, i) - 1;
            continue;
        }
        if (t[i] == '/' && i + 1 < t.size() && t[i + 1] == '/') {
            while (i < t.size() && t[i] != '\n') t[i++] = ' ';
        } else if (t[i] == '/' && i + 1 < t.size() && t[i + 1] == '*') {
            while (i < t.size() && !(t[i] == '*' && i + 1 < t.size() && t[i + 1] == '/')) {
                // Newlines survive because ScanSource counts them to get line numbers.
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
    const Constants constants = FileConstants(code);
    std::vector<const Wrapper*> here;
    for (const Wrapper& w : wrappers)
        if (Applies(w, relPath, text)) here.push_back(&w);
    // Several wrappers may share a name (overloads): the argument count picks one.
    std::map<std::string, std::vector<const Wrapper*>> byName;
    for (const Wrapper* w : here) byName[w->name].push_back(w);
    std::vector<std::string> args;
    for (const auto& [name, ws] : byName) {
        for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
            // Refuses longer names and member calls: MyText(, obj.Tip( and label->Text(. A ':'
            // before the name is accepted, so skillui::Text( is read.
            if (at > 0 && (IdentChar(code[at - 1]) || code[at - 1] == '.' || code[at - 1] == '>')) continue;
            size_t open = at + name.size();
            if (open < code.size() && IdentChar(code[open])) continue;
            while (open < code.size() && (code[open] == ' ' || code[open] == '\t')) ++open;
            if (open >= code.size() || code[open] != '(') continue;
            if (!SplitArgs(code, open, args)) continue;
            for (const Wrapper* w : ws) {
                const int n = static_cast<int>(args.size());
                if (n < w->minArgs || n > w->maxArgs) continue;
                // A group or key chosen by a condition is read as each of its branches.
                std::vector<std::string> groups, keys;
                // A group argument that is fixed (-1) or left out of the call falls back to the
                // wrapper's own group. With groupArg 1 and group "boss", Tip("noTimes") reads from
                // boss, while Tip("k", "common") reads from common.
                if (w->groupArg < 0 || w->groupArg >= n) {
                    groups.push_back(w->group);
                } else if (!LiteralValues(args[static_cast<size_t>(w->groupArg)], groups, constants)) {
                    continue;
                }
                // keyArg is not checked against the argument count here, so each wrapper must keep
                // keyArg below minArgs.
                if (!LiteralValues(args[static_cast<size_t>(w->keyArg)], keys, constants)) continue;
                const int line = 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(at), '\n'));
                // Each group is paired with each key: two groups and three keys give six reads,
                // all on the line of the call.
                for (const std::string& g : groups)
                    for (const std::string& k : keys) reads.push_back(TextRead{g, k, relPath, line});
                // The first wrapper that fits the count and resolves takes the call, so overloads
                // do not report it twice.
                break;
            }
        }
    }
    return reads;
}

std::vector<TextRead> ScanTree(const std::string& srcDir) {
    std::vector<TextRead> all;
    // A directory that does not exist throws here instead of giving an empty list.
    for (const auto& e : fs::recursive_directory_iterator(srcDir)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        // Forward slashes on every platform, so that the path can equal Wrapper::where.
        const std::string rel = fs::relative(e.path(), srcDir).generic_string();
        auto reads = ScanSource(rel, ReadFile(e.path().string()), Wrappers());
        all.insert(all.end(), reads.begin(), reads.end());
    }
    return all;
}

std::vector<std::string> SplitCsv(const std::string& line) {
    // There is at least one field, even for an empty line; callers check the size before they use
    // the key.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // The doubled quote has to be tested before the closing one. In "a, ""b""" each pair
            // adds one quote and the last single quote closes the field, giving a, "b".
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
        // The first line is dropped whatever it holds.
        if (header) {
            header = false;
            continue;
        }
        auto f = SplitCsv(line);
        // Rows without a key are left out, and repeated pairs collapse in the set.
        if (f.size() >= 2 && !f[1].empty()) rows.emplace(f[0], f[1]);
    }
    return rows;
}

}  // namespace langscan
