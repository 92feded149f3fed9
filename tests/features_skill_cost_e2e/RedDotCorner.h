#pragma once
// Whether a red dot shown in a dump taken with --screen-geometry sits on its control's top-right
// corner: its centre lies within the dot's own size of that corner (a dot at the control's centre
// of a button wider than twice the dot fails).
#include <cmath>
#include <string>

#include "e2e_login/DumpRects.h"

namespace e2e {

// An empty text when the dot at dotPath is on the corner of the control at parentPath; else
// what was found.
inline std::string RedDotOffCorner(const std::string& screen, const std::string& parentPath,
                                   const std::string& dotPath) {
    const auto parent = RectOf(screen, parentPath);
    const auto dot = RectOf(screen, dotPath);
    if (!parent || !dot) return "no rectangle for " + std::string(parent ? dotPath : parentPath);
    const float cx = (dot->x0 + dot->x1) / 2, cy = (dot->y0 + dot->y1) / 2;
    const float w = dot->x1 - dot->x0, h = dot->y1 - dot->y0;
    if (std::fabs(cx - parent->x1) <= w && std::fabs(cy - parent->y1) <= h) return {};
    return "dot " + Text(*dot) + " off the top-right corner of " + Text(*parent);
}

}  // namespace e2e
