#pragma once
// Where the captions of a dumped panel stand: a dump taken with --screen-geometry gives each
// object's local position, so a label's place on the screen is the sum along its path. Captions
// that share one point (within two pixels) read as one smudge to a player; one text twice on a
// point (a tab's normal and selected looks) reads as one caption.
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

struct CaptionSpot {
    std::string path, text;
    float x = 0, y = 0;  // the label's centre
    float w = 0, h = 0;  // its widget's size, 0 when the dump gives none
};

// The labels with a text under the object named root (its first occurrence), each with its
// screen point relative to the screen's centre; with everyWidget also every other widget whose
// size the dump gives (a cell's frame, a button's plate), with an empty text.
inline std::vector<CaptionSpot> CaptionSpots(const std::string& screen, const std::string& root,
                                             bool everyWidget = false) {
    static const std::regex node(R"(^( *)([^ -].*)/$)"), pos(R"(pos=\((-?[0-9.]+), (-?[0-9.]+),)"),
        size(R"( size=([0-9.]+)x([0-9.]+))"), label(R"(^ *- label \"(.*)\"( fill=optional)?$)");
    struct Entry {
        std::string name;
        size_t indent = 0;
        float x = 0, y = 0;  // the object's screen point
    };
    std::vector<Entry> stack;
    std::vector<CaptionSpot> out;
    long pending = -1;  // the spot whose object's geometry line is still to come
    size_t rootIndent = std::string::npos;
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, node)) {
            pending = -1;
            const size_t indent = size_t(m[1].length());
            if (rootIndent == std::string::npos) {
                if (m[2] != root) continue;
                rootIndent = indent;
                stack.push_back({m[2], indent});
                continue;
            }
            if (indent <= rootIndent) break;
            while (!stack.empty() && stack.back().indent >= indent) stack.pop_back();
            Entry e{m[2], indent};
            if (!stack.empty()) e.x = stack.back().x, e.y = stack.back().y;
            stack.push_back(e);
            continue;
        }
        if (rootIndent == std::string::npos || stack.empty()) continue;
        if (std::regex_match(line, m, label) && !m[1].str().empty()) {
            std::string path;
            for (const Entry& e : stack) path += (path.empty() ? "" : "/") + e.name;
            out.push_back({path, m[1], stack.back().x, stack.back().y});
            pending = long(out.size()) - 1;
        } else if (line.find("- geometry") != std::string::npos) {
            if (pending < 0 && everyWidget && std::regex_search(line, m, size)) {
                std::string path;
                for (const Entry& e : stack) path += (path.empty() ? "" : "/") + e.name;
                out.push_back({path, "", stack.back().x, stack.back().y, std::stof(m[1]), std::stof(m[2])});
                pending = long(out.size()) - 1;
            }
            if (std::regex_search(line, m, pos)) {
                const float dx = std::stof(m[1]), dy = std::stof(m[2]);
                stack.back().x += dx;
                stack.back().y += dy;
                if (pending >= 0) out[size_t(pending)].x += dx, out[size_t(pending)].y += dy;
            }
            if (pending >= 0 && std::regex_search(line, m, size))
                out[size_t(pending)].w = std::stof(m[1]), out[size_t(pending)].h = std::stof(m[2]);
            pending = -1;
        }
    }
    return out;
}

// Whether two spots' rectangles (their widgets' sizes about their centres) share more than a
// pixel each way.
inline bool Overlap(const CaptionSpot& a, const CaptionSpot& b) {
    return std::fabs(a.x - b.x) < (a.w + b.w) / 2 - 1 && std::fabs(a.y - b.y) < (a.h + b.h) / 2 - 1;
}

// The captions under root that share a point with another one, one line per pair; empty when
// each caption stands on its own.
inline std::string PiledCaptions(const std::string& screen, const std::string& root) {
    const std::vector<CaptionSpot> spots = CaptionSpots(screen, root);
    std::string out;
    for (size_t i = 0; i < spots.size(); ++i)
        for (size_t j = i + 1; j < spots.size(); ++j)
            if (spots[i].text != spots[j].text && std::fabs(spots[i].x - spots[j].x) < 2 &&
                std::fabs(spots[i].y - spots[j].y) < 2)
                out += "    \"" + spots[i].text + "\" (" + spots[i].path + ") on \"" + spots[j].text + "\" (" +
                       spots[j].path + ") at (" + std::to_string(int(spots[i].x)) + ", " + std::to_string(int(spots[i].y)) +
                       ")\n";
    return out;
}

}  // namespace e2e
