/*
 * Rewrites a payload whose texts are malformed so that the strict parser accepts it. ParseTolerant
 * first tries the bytes as they are; when that fails, RepairTexts walks the wire form against the
 * class's descriptor, mends the texts through ValidUtf8 and copies the other fields byte for byte,
 * and the result is parsed again. Nothing is shared between calls, and a broken wire form ends the
 * walk with false.
 */
#include "protocol/TolerantParse.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace Com::Message {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
// Records nest far less deep than this; a deeper payload is refused rather than recursed.
constexpr int kMaxDepth = 64;

// Takes at most ten bytes, seven bits from each, lowest first: AC 02 gives 0x2C + (2 << 7) = 300.
// On false, pos has already moved over the bytes read.
bool ReadVarint(std::span<const uint8_t> b, size_t& pos, uint64_t& v) {
    v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (pos >= b.size()) return false;
        const uint8_t c = b[pos++];
        v |= uint64_t(c & 0x7F) << shift;
        if (!(c & 0x80)) return true;
    }
    return false;
}

void WriteVarint(std::string& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(char(uint8_t(v) | 0x80));
        v >>= 7;
    }
    out.push_back(char(v));
}

// The UTF-8 sequence at s[i]: how many bytes it takes and whether they form a character
// (overlong forms, surrogates and values past U+10FFFF do not). A malformed sequence takes
// its maximal well-formed prefix, so each one becomes one U+FFFD as the runtime's decoder has it.
struct Sequence {
    size_t length;
    bool valid;
};

// Needs i < s.size(). E2 82 41 gives {2, false}: 82 continues the sequence, 41 does not, so 41 is
// read next as a character of its own.
Sequence ReadSequence(std::string_view s, size_t i) {
    const uint8_t c = uint8_t(s[i]);
    if (c < 0x80) return {1, true};
    size_t n;
    uint8_t lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // The narrowed bounds apply to the second byte alone: E0 80 would be overlong and ED A0 a
        // surrogate, so both stop after one byte.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else
        return {1, false};
    size_t k = 1;
    for (; k < n && i + k < s.size(); ++k) {
        const uint8_t d = uint8_t(s[i + k]);
        if (d < (k == 1 ? lo : 0x80) || d > (k == 1 ? hi : 0xBF)) break;
    }
    return {k, k == n};
}

bool Repair(const Descriptor& type, std::span<const uint8_t> b, std::string& out, int depth) {
    if (depth > kMaxDepth) return false;
    size_t pos = 0;
    while (pos < b.size()) {
        const size_t tagStart = pos;
        uint64_t tag;
        if (!ReadVarint(b, pos, tag)) return false;
        const auto append = [&](size_t end) { out.append(reinterpret_cast<const char*>(b.data()) + tagStart, end - tagStart); };
        switch (tag & 7) {
        case 0: {
            uint64_t v;
            if (!ReadVarint(b, pos, v)) return false;
            append(pos);
            break;
        }
        case 1:
        case 5: {
            const size_t n = (tag & 7) == 1 ? 8 : 4;
            if (b.size() - pos < n) return false;
            pos += n;
            append(pos);
            break;
        }
        case 2: {
            uint64_t len;
            if (!ReadVarint(b, pos, len) || len > b.size() - pos) return false;
            const auto body = b.subspan(pos, size_t(len));
            pos += size_t(len);
            const FieldDescriptor* f = type.FindFieldByNumber(int(tag >> 3));
            if (f && f->type() == FieldDescriptor::TYPE_STRING) {
                // The length is taken from the mended text because mending can lengthen it: a
                // single stray FF becomes three bytes.
                WriteVarint(out, tag);
                const std::string text = ValidUtf8({reinterpret_cast<const char*>(body.data()), body.size()});
                WriteVarint(out, text.size());
                out += text;
            } else if (f && f->type() == FieldDescriptor::TYPE_MESSAGE) {
                // The record goes into its own buffer first, as its length must precede it and is
                // known only after its texts are mended.
                std::string inner;
                if (!Repair(*f->message_type(), body, inner, depth + 1)) return false;
                WriteVarint(out, tag);
                WriteVarint(out, inner.size());
                out += inner;
            } else {
                // Byte fields, packed numbers and fields the class does not know are copied as
                // they stand; they need not be UTF-8.
                append(pos);
            }
            break;
        }
        default:  // groups are not part of this protocol
            return false;
        }
    }
    return true;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const Sequence seq = ReadSequence(text, i);
        if (seq.valid) out.append(text.substr(i, seq.length));
        else out += kReplacement;
        // The length is at least 1 even for a malformed sequence, so the loop moves on.
        i += seq.length;
    }
    return out;
}

bool RepairTexts(const google::protobuf::Descriptor& type, std::span<const uint8_t> bytes, std::string& out) {
    out.clear();
    return Repair(type, bytes, out, 0);
}

bool ParseTolerant(google::protobuf::Message& msg, std::span<const uint8_t> bytes) {
    msg.Clear();
    if (msg.ParseFromArray(bytes.data(), int(bytes.size()))) return true;
    std::string repaired;
    if (!RepairTexts(*msg.GetDescriptor(), bytes, repaired)) return false;
    msg.Clear();
    return msg.ParseFromString(repaired);
}

}  // namespace Com::Message
