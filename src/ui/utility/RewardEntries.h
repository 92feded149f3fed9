#pragma once
// The items of reward texts and split config cells read one at a time, without building a list:
// the same items UIUtility::GetItemByString and GetItemIdByString give, for the checks that run
// on every red-dot pass and only ask whether the items are owned.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigStringDataBase.h"

namespace ui_utility {

struct RewardEntry {
    bool ok = false;  // false: the slot stays empty (a malformed group or entry)
    uint32_t tpid = 0, cnt = 0;
};

// The item of one group, as slot i of GetItemByString(groups) holds it.
RewardEntry ItemOfGroup(const ConfigStringDataBase& g);
// The item of one ";" piece of a reward text, as GetItemByString(text) holds it.
RewardEntry ItemOfEntry(std::string_view entry);
// "", "0": a reward text without items.
inline bool NoRewardItems(std::string_view text) { return text.empty() || text == "0"; }
// One id of a group's texts, as GetItemIdByString reads it; none (logged) when it is no count.
std::optional<uint32_t> ItemIdOf(std::string_view text);

// test(entry) holds for every item of the groups that reads; no groups: no items.
template <class Test>
bool AllItemsOf(const std::vector<ConfigStringDataBase>* groups, Test test) {
    if (!groups) return true;
    for (const ConfigStringDataBase& g : *groups)
        if (const RewardEntry e = ItemOfGroup(g); e.ok && !test(e)) return false;
    return true;
}

// The same over the ";" pieces of a reward text.
template <class Test>
bool AllItemsOf(std::string_view text, Test test) {
    if (NoRewardItems(text)) return true;
    for (size_t start = 0;;) {
        const size_t end = text.find(';', start);
        const RewardEntry e = ItemOfEntry(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (e.ok && !test(e)) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

// test(id) holds for some id GetItemIdByString(groups) gives (the first group's).
template <class Test>
bool AnyItemIdOf(const std::vector<ConfigStringDataBase>* groups, Test test) {
    if (!groups || groups->empty()) return false;
    const ConfigStringDataBase& g = (*groups)[0];
    if (!g.data.empty()) {
        for (int32_t id : g.data)
            if (test(uint32_t(id))) return true;
        return false;
    }
    for (const std::string& text : g.dataStr)
        if (const std::optional<uint32_t> id = ItemIdOf(text); id && test(*id)) return true;
    return false;
}

}  // namespace ui_utility
