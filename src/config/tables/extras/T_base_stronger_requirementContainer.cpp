/*
 * Turns requirement texts such as "[10,20)" into range objects and finds the table row whose range
 * holds a given number. OnRow parses each text once into RequireDic through GetRequirement, which
 * reads every bound with GetRequireBase. GetRequireResult then tests the ranges with RequireFunc
 * and fetches the row by the key that matched. The parsing shares one scratch object,
 * requirementTemp, so its results must be copied before the next bound is read.
 */
#include <string_view>

#include "common/ExtensionMethods.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_stronger_requirement.h"

using Container = T_base_stronger_requirementContainer;

void Container::OnRow(const T_base_stronger_requirement& row) {
    // A repeated KEY keeps the requirement parsed first.
    if (!RequireDic.ContainsKey(row.KEY)) RequireDic.Set(row.KEY, GetRequirement(row.REQUIREMENT));
}

// The bracket gives the kind of bound and is cut off before the number is read: "[10" becomes
// LeftClose with 10, "20)" RightOpen with 20. The result is the shared requirementTemp, which the
// next call overwrites.
const Container::OneSplitRequire& Container::GetRequireBase(const std::string& Requirease) {
    std::string_view text = Requirease;
    RequireType type;
    if (text.starts_with('[')) {
        type = RequireType::LeftClose;
        text.remove_prefix(1);
    } else if (text.starts_with('(')) {
        type = RequireType::LeftOpen;
        text.remove_prefix(1);
    } else if (text.ends_with(']')) {
        type = RequireType::RightClose;
        text.remove_suffix(1);
    } else if (text.ends_with(')')) {
        type = RequireType::RightOpen;
        text.remove_suffix(1);
    } else {
        return requirementTemp;
    }
    requirementTemp.One = ExtensionMethods::ToFloat(text);
    requirementTemp.type = type;
    return requirementTemp;
}

// A text without a comma is a single bound. With one, "[10,20)" splits into "[10" and "20)" and
// becomes LeftCloseRightOpen with One 10 and two 20.
std::unique_ptr<Container::SplitRequireBase> Container::GetRequirement(const std::string& require) {
    if (require.find(',') == std::string::npos) {
        auto one = std::make_unique<OneSplitRequire>();
        const OneSplitRequire& bound = GetRequireBase(require);
        one->type = bound.type;
        one->One = bound.One;
        return one;
    }
    auto parts = config::SplitKeep(require, ',');
    auto two = std::make_unique<TwoSplitRequire>();
    const OneSplitRequire& lower = GetRequireBase(parts[0]);
    // Type and value are copied before the second call, because lower and upper refer to the same
    // object and lower would then show the upper bound.
    RequireType lowerType = lower.type;
    two->One = lower.One;
    const OneSplitRequire& upper = GetRequireBase(parts[1]);
    two->two = upper.One;
    // Pairs that make no interval test only the lower value, as a closed lower bound.
    two->type = RequireType::LeftClose;
    if (lowerType == RequireType::LeftClose && upper.type == RequireType::RightClose)
        two->type = RequireType::LeftCloseRightClose;
    else if (lowerType == RequireType::LeftClose && upper.type == RequireType::RightOpen)
        two->type = RequireType::LeftCloseRightOpen;
    else if (lowerType == RequireType::LeftOpen && upper.type == RequireType::RightClose)
        two->type = RequireType::LeftOpenRightClose;
    else if (lowerType == RequireType::LeftOpen && upper.type == RequireType::RightOpen)
        two->type = RequireType::LeftOpenRightOpen;
    return two;
}

// The casts guard the fields: a requirement whose class lacks the bounds its type needs is false
// instead of being misread.
bool Container::RequireFunc(float info, const SplitRequireBase& require) {
    const auto* one = dynamic_cast<const OneSplitRequire*>(&require);
    const auto* two = dynamic_cast<const TwoSplitRequire*>(&require);
    switch (require.type) {
    case RequireType::LeftClose: return one && info >= one->One;
    case RequireType::RightClose: return one && info <= one->One;
    case RequireType::LeftOpen: return one && info > one->One;
    case RequireType::RightOpen: return one && info < one->One;
    case RequireType::LeftOpenRightOpen: return two && two->One < info && info < two->two;
    case RequireType::LeftOpenRightClose: return two && two->One < info && info <= two->two;
    case RequireType::LeftCloseRightOpen: return two && two->One <= info && info < two->two;
    case RequireType::LeftCloseRightClose: return two && two->One <= info && info <= two->two;
    }
    return true;
}

// Where ranges overlap, the first in RequireDic's order wins; when none accepts the value, the row
// of key 1 is used.
const T_base_stronger_requirement* Container::GetRequireResult(float indata) const {
    int32_t key = 1;
    for (const auto& [k, range] : RequireDic) {
        if (RequireFunc(indata, *range)) {
            key = k;
            break;
        }
    }
    return dic.Get(key);
}

// The container keeps ownership of the requirement; an unknown key gives null.
const Container::SplitRequireBase* Container::GetSplitRequireByKey(int32_t key) const {
    const auto* range = RequireDic.Find(key);
    return range ? range->get() : nullptr;
}

// Gives 0 for an unknown key.
float Container::GetNowRequireInfo(int32_t nowKey) const {
    const auto* one = dynamic_cast<const OneSplitRequire*>(GetSplitRequireByKey(nowKey));
    return one ? one->One : 0.0f;
}

float Container::GetNextRequireInfo(int32_t nowKey) const {
    // The game's int arithmetic wraps.
    return GetNowRequireInfo(static_cast<int32_t>(static_cast<uint32_t>(nowKey) + 1u));
}
