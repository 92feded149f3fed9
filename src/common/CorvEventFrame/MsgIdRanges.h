#pragma once
// The UI message id enumerations: each runs from its Initial through its named ids, then its
// MaxValue (older ones leave spare, unregistered ids before MaxValue). Every member, Initial
// and MaxValue included, is registered by the receiver kind that owns the enumeration.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace CorvEventFrame {

struct MsgIdRange {
    std::string_view name;
    uint16_t initial;
    uint16_t lastNamed;
    uint16_t maxValue;

    // Initial, the named ids, MaxValue.
    std::vector<uint16_t> Members() const;
    bool IsMember(uint16_t id) const { return (id >= initial && id <= lastNamed) || id == maxValue; }
};

// The enumerations in declaration order.
std::span<const MsgIdRange> MsgIdRanges();
const MsgIdRange* FindMsgIdRange(std::string_view enumName);
// The range whose Initial and MaxValue are these (how an enumeration type is recognised).
const MsgIdRange* FindMsgIdRange(uint16_t initial, uint16_t maxValue);

}  // namespace CorvEventFrame
