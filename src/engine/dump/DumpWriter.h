#pragma once
// Builds the lines of a screen dump. Object and group lines end with '/', content lines
// start with "- "; each level indents by two spaces. A group that ends without any content
// line below it is dropped, so the dump shows only what carries something visible.
// Numbers always go through Num (fixed two decimals, "-0.00" written "0.00"), so dumps are
// the same on every machine.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class DumpWriter {
public:
    // A content line at the current level.
    void Line(std::string_view text);
    // Opens a group (an object or a hook's own grouping) one level down.
    void Open(std::string_view name);
    // Closes the innermost group; it is dropped when nothing was written inside it.
    void Close();
    // Keeps the innermost group even when empty (an object shown for itself).
    void KeepGroup();
    // Called by a component hook: the dump does not walk the object's children (the hook
    // wrote them itself, e.g. panels sorted by depth).
    void SkipChildren() { skipChildren_ = true; }

    int depth() const { return int(open_.size()); }

    // The geometry option (see ScreenDump.h): component hooks add the fields of their object
    // that differ from the defaults ("size=200x30"), and the dump writes them in the object's
    // geometry line. Without the option AddGeometry does nothing.
    bool geometry() const { return geometry_; }
    void SetGeometry(bool on) { geometry_ = on; }
    void AddGeometry(std::string_view field);
    // For ScreenDump: the line "geometry FIELD..." of `first` and of the fields added since the
    // last call, none when there are none. It shows with its group's content and keeps no
    // group by itself.
    void WriteGeometry(std::string_view first);

    // The writer's state, to drop what a failing hook wrote.
    struct Mark {
        size_t lines, content, depth, geometry;
    };
    Mark GetMark() const { return {lines_.size(), content_, open_.size(), geometryFields_.size()}; }
    void Rollback(const Mark& m);
    const std::vector<std::string>& lines() const { return lines_; }
    std::string Text() const;

    static std::string Num(float v);
    static std::string Vec(Vector2 v);
    static std::string Vec(Vector3 v);
    // Lower-case hex RRGGBBAA of the 8-bit channels.
    static std::string Hex(Color c);
    // Double-quoted with \\ \" \n \r \t and \xNN for other control bytes; UTF-8 kept.
    static std::string Quote(std::string_view text);

    // For ScreenDump.
    bool TakeSkipChildren() {
        bool s = skipChildren_;
        skipChildren_ = false;
        return s;
    }

private:
    struct Group {
        size_t firstLine;
        size_t contentAtOpen;
        bool keep;
    };
    std::vector<std::string> lines_;
    std::vector<Group> open_;
    size_t content_ = 0;
    bool skipChildren_ = false;
    bool geometry_ = false;
    std::string geometryFields_;  // " name=value" each
};

}  // namespace engine
