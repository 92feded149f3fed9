/*
 * Turns the text of a resource list into entries, one per line, and drops a bad line without
 * giving up the rest. The number helper reports failure as an empty optional, which the parser
 * treats as a reason to refuse the line. Accepted entries keep the order of the text, and all
 * carry the caller's useLocal value.
 */
#include "resources/downloads/GameFileVersionConfig.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/Paths.h"

namespace resources {

namespace {

std::optional<int> Int(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // A blank field counts as 0, so "a.ab,abc," is accepted with size 0.
    if (s.empty()) return 0;
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole field must be consumed: "12x" stops at the x and is refused, as is a number too
    // large for int.
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

std::vector<GameFileVersionConfig> ParseFileList(std::string_view text, int useLocal, size_t maxEntries) {
    std::vector<GameFileVersionConfig> out;
    if (text.substr(0, kVerHead.size()) == kVerHead) text.remove_prefix(kVerHead.size());
    // Lines, then fields: a line with 3 fields is an older list without priorities.
    size_t pos = 0;
    while (pos < text.size() && out.size() < maxEntries) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Steps over one break character only; CR LF therefore yields an empty line in between,
        // which the next check skips.
        pos = end + 1;
        if (line.empty()) continue;
        std::vector<std::string_view> f;
        size_t s = 0;
        // Reads up to one field more than allowed, so that "a,b,10,1,x" gives five fields and is
        // refused rather than cut to four.
        while (f.size() < GameFileVersionConfig::Length + 1) {
            size_t c = line.find(',', s);
            f.push_back(line.substr(s, c == std::string_view::npos ? std::string_view::npos : c - s));
            if (c == std::string_view::npos) break;
            s = c + 1;
        }
        if (f.size() < 3 || f.size() > size_t(GameFileVersionConfig::Length) || f[0].empty()) {
            engine::LogError("resource list line refused: " + std::string(line.substr(0, 200)));
            continue;
        }
        auto size = Int(f[2]);
        auto prio = f.size() > 3 ? Int(f[3]) : std::optional<int>(0);
        std::string name(f[0]);
        std::string rel = name.front() == '/' ? name.substr(1) : name;
        // The check runs on the name without its leading slash, while the entry keeps the name as
        // listed.
        if (!size || !prio || *size < 0 || !engine::paths::IsSafeRelativeName(rel)) {
            engine::LogError("resource list line refused: " + std::string(line.substr(0, 200)));
            continue;
        }
        GameFileVersionConfig e;
        e.filename = std::move(name);
        e.md5text = std::string(f[1]);
        e.fileSize = *size;
        e.priority = *prio;
        e.useLocal = useLocal;
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace resources
