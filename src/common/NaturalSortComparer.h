#pragma once
// Orders strings so that runs of digits compare by value ("item2" before "item10"), in either
// direction. Spaces are ignored; each distinct string is split once per comparer. Other
// parts compare with the current culture's collation (case-sensitive).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "hotfix/Hook.h"

class NaturalSortComparer {
public:
    explicit NaturalSortComparer(bool inAscendingOrder = true);
    NaturalSortComparer(const NaturalSortComparer&) = delete;
    NaturalSortComparer& operator=(const NaturalSortComparer&) = delete;

    int Compare(std::string_view x, std::string_view y);
    bool operator()(std::string_view x, std::string_view y) { return Compare(x, y) < 0; }
    void Dispose() {
        CORV_HOTFIX_HOOK(void, "__NaturalSortComparer__Dispose_Void__Delegate", this);
        table_.clear();
    }

private:
    const std::vector<std::string>& Parts(std::string_view s);
    int ComparePart(const std::string& l, const std::string& r) const;

    bool isAscending_;
    std::unordered_map<std::string, std::vector<std::string>> table_;
};
