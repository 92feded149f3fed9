#pragma once
// Where a dumped widget stands on the screen, read from a dump taken with --screen-geometry: the
// UI root's centre plus the local positions along the object's path (all at scale 1), with the
// widget's size around it; and the clip a clipping panel of such a path draws its rows in.
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

struct Rect {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(const Rect& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};

inline std::string Text(const Rect& r) {
    std::ostringstream s;
    s << "(" << r.x0 << ".." << r.x1 << ", " << r.y0 << ".." << r.y1 << ")";
    return s.str();
}

namespace dumprects {

struct Entry {
    std::string name;
    float x = 0, y = 0, w = -1, h = -1;
    std::optional<Rect> clip;  // a clipping panel's region, local to the object
};

// The entries from the panel down to the object at path (names from the panel down); empty when
// the dump has no such object.
inline std::vector<Entry> PathOf(const std::string& screen, const std::vector<std::string>& path) {
    static const std::regex node(R"(^( *)([^ -].*)/$)"), pos(R"(pos=\((-?[0-9.]+), (-?[0-9.]+),)"),
        size(R"( size=([0-9.]+)x([0-9.]+))"),
        clip(R"(- panel .* clip=\((-?[0-9.]+), (-?[0-9.]+), ([0-9.]+), ([0-9.]+)\))");
    std::vector<Entry> stack;
    std::istringstream lines(screen);
    bool inside = false, found = false;
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, node)) {
            if (found) break;
            // Panels stand four spaces in, each child two more.
            const long depth = long(m[1].length()) / 2 - 2;
            if (depth <= 0) {
                stack.clear();
                inside = depth == 0 && m[2] == path[0];
                if (inside) stack.push_back({m[2]});
                continue;
            }
            if (!inside || long(stack.size()) < depth) continue;
            stack.resize(size_t(depth));
            stack.push_back({m[2]});
            found = stack.size() == path.size() &&
                    std::equal(path.begin(), path.end(), stack.begin(), [](const auto& a, const auto& b) { return a == b.name; });
        } else if (inside && !stack.empty()) {
            if (line.find("- geometry") != std::string::npos) {
                if (std::regex_search(line, m, pos)) stack.back().x = std::stof(m[1]), stack.back().y = std::stof(m[2]);
                if (std::regex_search(line, m, size)) stack.back().w = std::stof(m[1]), stack.back().h = std::stof(m[2]);
            } else if (std::regex_search(line, m, clip)) {
                const float cx = std::stof(m[1]), cy = std::stof(m[2]), w = std::stof(m[3]), h = std::stof(m[4]);
                stack.back().clip = Rect{cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2};
            }
        }
    }
    return found ? stack : std::vector<Entry>();
}

inline std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> out;
    std::istringstream names(path);
    for (std::string n; std::getline(names, n, '/');) out.push_back(n);
    return out;
}

}  // namespace dumprects

// The screen rectangle of the object at path; absent when the dump has no such object or no size
// for it.
inline std::optional<Rect> RectOf(const std::string& screen, const std::vector<std::string>& path) {
    const std::vector<dumprects::Entry> stack = dumprects::PathOf(screen, path);
    if (stack.empty() || stack.back().w < 0) return std::nullopt;
    float x = 640, y = 360;
    for (const dumprects::Entry& e : stack) x += e.x, y += e.y;
    const dumprects::Entry& e = stack.back();
    return Rect{x - e.w / 2, x + e.w / 2, y - e.h / 2, y + e.h / 2};
}

inline std::optional<Rect> RectOf(const std::string& screen, const std::string& path) {
    return RectOf(screen, dumprects::Split(path));
}

// The screen region the clipping panel at path clips its rows to; absent when the dump has no such
// object or it clips nothing.
inline std::optional<Rect> ClipOf(const std::string& screen, const std::string& path) {
    const std::vector<dumprects::Entry> stack = dumprects::PathOf(screen, dumprects::Split(path));
    if (stack.empty() || !stack.back().clip) return std::nullopt;
    float x = 640, y = 360;
    for (const dumprects::Entry& e : stack) x += e.x, y += e.y;
    const Rect& c = *stack.back().clip;
    return Rect{x + c.x0, x + c.x1, y + c.y0, y + c.y1};
}

// The named parts below base, each with its rectangle; those that overlap, as "A over B" lines;
// the parts the dump has no rectangle for are added to missing.
inline std::string Overlapping(const std::string& screen, std::vector<std::string> base,
                               const std::vector<std::string>& parts, std::string* missing) {
    std::map<std::string, Rect> at;
    for (const std::string& p : parts) {
        std::vector<std::string> path = base;
        for (const std::string& n : dumprects::Split(p)) path.push_back(n);
        if (const auto r = RectOf(screen, path)) at[p] = *r;
        else *missing += p + " ";
    }
    std::string out;
    for (auto a = at.begin(); a != at.end(); ++a)
        for (auto b = std::next(a); b != at.end(); ++b)
            if (a->second.Overlaps(b->second)) out += "    " + a->first + " over " + b->first + "\n";
    return out;
}

}  // namespace e2e
