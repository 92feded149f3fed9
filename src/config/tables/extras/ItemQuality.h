#pragma once
// The markup colours and names of item qualities 1..7, read by the item table and the UI alike.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/GameTexts.h"

namespace ItemQuality {

// The three colour sets: item names, tips, chat links.
enum class Colours { Name = 0, Tips = 1, Chat = 2 };

// The colour markup of quality 1..7 in the given set; "" for any other quality.
inline std::string Colour(int32_t qual, Colours set) {
    static constexpr std::array<std::string_view, 7> kName = {
        "[FFFFFF]", "[76ff39]", "[3fb0ff]", "[d07eff]", "[ff9936]", "[ff4b4b]", "[ff7391]"};
    static constexpr std::array<std::string_view, 7> kTips = {
        "[ffffff]", "[76ff39]", "[3fb0ff]", "[d07eff]", "[ff9936]", "[ff4b4b]", "[ff7391]"};
    static constexpr std::array<std::string_view, 7> kChat = {
        "[a1a1a1]", "[76ff39]", "[3fb0ff]", "[d07eff]", "[ff9936]", "[ff4b4b]", "[ff7391]"};
    if (qual < 1 || qual > 7) return {};
    const auto& t = set == Colours::Name ? kName : set == Colours::Tips ? kTips : kChat;
    return std::string(t[static_cast<size_t>(qual - 1)]);
}

// The language text "qual_<quality>" of group "common".
inline std::string Label(int32_t qual) { return common::GameTexts::Language("common", "qual_" + std::to_string(qual)); }

}  // namespace ItemQuality
