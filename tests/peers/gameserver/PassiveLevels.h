#pragma once
// The level rule the stand-ins share for passive rows learned one level at a time (card abilities,
// gauntlet talents): a Row has id, base (its skill), before (the prerequisite row, 0: none) and
// level; learned maps a skill to the row learned.
#include <cstddef>
#include <cstdint>
#include <map>

namespace peers {

template <class Row, size_t N>
const Row* PassiveRowOf(const Row (&rows)[N], int32_t id) {
    for (const Row& r : rows)
        if (r.id == id) return &r;
    return nullptr;
}

// The row an upgrade asking from `asked` grants: the skill's first row when it is not learned,
// the row after the one learned; none for any other row asked, or at the top level.
template <class Row, size_t N>
const Row* NextPassiveRow(const Row (&rows)[N], const std::map<int32_t, int32_t>& learned, const Row& asked) {
    const auto held = learned.find(asked.base);
    if (held == learned.end()) return asked.level == 1 ? &asked : nullptr;
    if (held->second != asked.id) return nullptr;
    for (const Row& r : rows)
        if (r.base == asked.base && r.level == asked.level + 1) return &r;
    return nullptr;
}

// Whether the row's prerequisite skill is learned at the prerequisite row's level.
template <class Row, size_t N>
bool PrerequisiteHeld(const Row (&rows)[N], const std::map<int32_t, int32_t>& learned, const Row& row) {
    if (row.before == 0) return true;
    const Row* pre = PassiveRowOf(rows, row.before);
    const auto held = pre ? learned.find(pre->base) : learned.end();
    const Row* have = held == learned.end() ? nullptr : PassiveRowOf(rows, held->second);
    return pre && have && have->level >= pre->level;
}

}  // namespace peers
