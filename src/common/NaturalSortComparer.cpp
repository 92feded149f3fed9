/*
 * Compares two strings part by part: Compare gets the split form of both from Parts, walks them in
 * step, and lets ComparePart decide at the first pair that differs. The split forms are kept in
 * table_, which grows with each new string until Dispose clears it.
 */
#include "common/NaturalSortComparer.h"

#include "common/CultureCompare.h"
#include "common/NumberFormat.h"
#include "common/Regex.h"
#include "hotfix/Hook.h"

NaturalSortComparer::NaturalSortComparer(bool inAscendingOrder) : isAscending_(inAscendingOrder) {}

const std::vector<std::string>& NaturalSortComparer::Parts(std::string_view s) {
    CORV_HOTFIX_HOOK(const std::vector<std::string>&, "__NaturalSortComparer__Parts_String_List__Delegate", this, s);
    // The key is the string with its spaces, so "a b" and "ab" take two entries that hold equal
    // parts and compare as 0.
    auto it = table_.find(std::string(s));
    if (it != table_.end()) return it->second;
    std::string noSpaces;
    for (char c : s)
        if (c != ' ') noSpaces.push_back(c);
    static const common::Regex kDigits("([0-9]+)");
    return table_.emplace(std::string(s), kDigits.Split(noSpaces)).first->second;
}

int NaturalSortComparer::ComparePart(const std::string& l, const std::string& r) const {
    CORV_HOTFIX_HOOK(int, "__NaturalSortComparer__ComparePart_String_String_Int32__Delegate", this, l, r);
    auto a = common::NumberFormat::ParseInt32(l);
    auto b = common::NumberFormat::ParseInt32(r);
    // ParseInt32 also takes a sign and surrounding white space, so the digit test is needed as
    // well. Runs too large for 32 bits fail to parse and compare as text.
    bool digitsOnly = !l.empty() && !r.empty() && l.find_first_not_of("0123456789") == std::string::npos &&
                      r.find_first_not_of("0123456789") == std::string::npos;
    if (a && b && digitsOnly) return *a < *b ? -1 : (*a > *b ? 1 : 0);
    return common::CultureCompare(l, r);
}

int NaturalSortComparer::Compare(std::string_view x, std::string_view y) {
    CORV_HOTFIX_HOOK(int, "__NaturalSortComparer__Compare_String_String_Int32__Delegate", this, x, y);
    if (x == y) return 0;
    const std::vector<std::string> px = Parts(x);  // copies: the cache may rehash
    const std::vector<std::string>& py = Parts(y);
    int sign = isAscending_ ? 1 : -1;
    size_t n = std::min(px.size(), py.size());
    for (size_t i = 0; i < n; ++i)
        if (px[i] != py[i]) return sign * ComparePart(px[i], py[i]);
    if (py.size() > px.size()) return sign * 1;
    if (px.size() > py.size()) return sign * -1;
    return 0;
}
