#pragma once
// What the role record and its syncs share: the gain font's bonus text of experience.
#include <cstdint>
#include <string>

#include "common/NumberFormat.h"

namespace RolePosts {

// " +" then "g" before each character of ExpAdd x 0.1 in its default text, then "%" (ExpAdd is
// in tenths of a percent: 15 gives " +g1g.g5%"); empty below 1.
inline std::string BonusText(int32_t expAdd) {
    if (expAdd < 1) return {};
    const std::string pct = common::NumberFormat::ToString(static_cast<float>(expAdd) * 0.1f);
    std::string out = " +";
    for (char c : pct) {
        out += 'g';
        out += c;
    }
    return out + '%';
}

}  // namespace RolePosts
