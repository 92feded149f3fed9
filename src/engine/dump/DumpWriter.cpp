/*
 * Collects dump lines and drops groups that turn out empty. Open writes the group's line at once
 * and notes the line index and the content count; Line raises that count; Close compares it and,
 * if nothing was added, cuts the lines back to where the group began. Geometry fields gather in a
 * separate string until WriteGeometry turns them into one line, which does not raise the count.
 */
#include "engine/dump/DumpWriter.h"

#include <cmath>

#include <fmt/format.h>

namespace engine {

void DumpWriter::Line(std::string_view text) {
    std::string l(size_t(open_.size()) * 2, ' ');
    l += "- ";
    l += text;
    lines_.push_back(std::move(l));
    ++content_;
}

void DumpWriter::Open(std::string_view name) {
    std::string l(size_t(open_.size()) * 2, ' ');
    l += name;
    l += '/';
    open_.push_back(Group{lines_.size(), content_, false});
    lines_.push_back(std::move(l));
}

void DumpWriter::Close() {
    if (open_.empty()) return;
    Group g = open_.back();
    open_.pop_back();
    // The cut also takes a geometry line written inside. Nested groups without content vanish one
    // after the other, as dropping the inner one leaves the count alone.
    if (!g.keep && content_ == g.contentAtOpen) {
        lines_.resize(g.firstLine);
        return;
    }
    // A kept group counts as content of its parents.
    if (content_ == g.contentAtOpen) ++content_;
}

void DumpWriter::AddGeometry(std::string_view field) {
    if (!geometry_ || field.empty()) return;
    geometryFields_ += ' ';
    geometryFields_ += field;
}

void DumpWriter::WriteGeometry(std::string_view first) {
    std::string fields = std::move(geometryFields_);
    // A moved-from string has no guaranteed value. Clearing it before the early return keeps these
    // fields out of a later object's line.
    geometryFields_.clear();
    if (!geometry_ || (first.empty() && fields.empty())) return;
    std::string l(size_t(open_.size()) * 2, ' ');
    l += "- geometry";
    if (!first.empty()) {
        l += ' ';
        l += first;
    }
    l += fields;
    // Not content: an object whose only line this would be stays out, as without the option.
    lines_.push_back(std::move(l));
}

void DumpWriter::Rollback(const Mark& m) {
    if (lines_.size() > m.lines) lines_.resize(m.lines);
    if (open_.size() > m.depth) open_.resize(m.depth);
    if (geometryFields_.size() > m.geometry) geometryFields_.resize(m.geometry);
    content_ = m.content;
    // A skip request from the dropped output must not stay pending for TakeSkipChildren.
    skipChildren_ = false;
}

void DumpWriter::KeepGroup() {
    if (!open_.empty()) open_.back().keep = true;
}

std::string DumpWriter::Text() const {
    std::string out;
    for (const std::string& l : lines_) {
        out += l;
        out += '\n';
    }
    return out;
}

std::string DumpWriter::Num(float v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    std::string s = fmt::format("{:.2f}", double(v));
    // -0.004 rounds to "-0.00", which would differ from a plain zero when dumps are compared.
    if (s == "-0.00") s = "0.00";
    return s;
}

std::string DumpWriter::Vec(Vector2 v) { return "(" + Num(v.x) + ", " + Num(v.y) + ")"; }

std::string DumpWriter::Vec(Vector3 v) { return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ")"; }

std::string DumpWriter::Hex(Color c) { return fmt::format("{:08x}", c.ToRgba32()); }

std::string DumpWriter::Quote(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
        // bytes below 0x20.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f)
                    out += fmt::format("\\x{:02x}", unsigned(c));
                else
                    out += ch;
        }
    }
    out += '"';
    return out;
}

}  // namespace engine
