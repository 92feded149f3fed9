/*
 * Splits config texts into groups, pairs, lists or maps of numbers. Each form cuts the text with
 * SplitKeep, once for entries and, where entries hold several values, again for those, then
 * converts pieces with ToInt. The functions share no state; they differ mainly in what an empty or
 * wrongly sized entry turns into, and callers that rely on positions need a form that keeps such
 * entries.
 */
#include "config/ConfigTextForms.h"

#include "common/ExtensionMethods.h"
#include "config/TextPieces.h"
#include "hotfix/Hook.h"

namespace config {

std::vector<ConfigStringDataBase> ConfigTextForms::NumberForm(std::string_view text, char entrySep, char valueSep) {
    CORV_HOTFIX_HOOK(std::vector<ConfigStringDataBase>, "__ConfigTextForms__NumberForm_String_Char_Char_List__Delegate",
                     nullptr, text, entrySep, valueSep);
    std::vector<ConfigStringDataBase> out;
    std::vector<std::string> values;
    int32_t i = 0;
    for (const std::string& entry : SplitKeep(text, entrySep)) {
        // "1,2;;3" gives index 0 with {1, 2}, index 1 with {0} and index 2 with {3}: the empty
        // entry still has one empty value, which converts to 0.
        ConfigStringDataBase g(i++);
        // The buffer is shared by all entries to save allocations. Everything in it goes into
        // g.data, so the call must leave just this entry's pieces there.
        SplitKeep(entry, valueSep, values);
        g.data.reserve(values.size());
        for (const std::string& v : values) g.data.push_back(ExtensionMethods::ToInt(v));
        out.push_back(std::move(g));
    }
    return out;
}

std::vector<ConfigStringDataBase> ConfigTextForms::TextForm(std::string_view text, char entrySep, char valueSep) {
    CORV_HOTFIX_HOOK(std::vector<ConfigStringDataBase>, "__ConfigTextForms__TextForm_String_Char_Char_List__Delegate",
                     nullptr, text, entrySep, valueSep);
    std::vector<ConfigStringDataBase> out;
    for (const std::string& entry : SplitKeep(text, entrySep)) {
        std::vector<std::string> values = SplitKeep(entry, valueSep);
        // The count has to be taken before values is moved away below. For "1,2;;3" the indexes
        // are 2, 1 and 1, so here index does not tell the entry's position.
        ConfigStringDataBase g(static_cast<int32_t>(values.size()), true);
        g.dataStr = std::move(values);
        out.push_back(std::move(g));
    }
    return out;
}

std::vector<ConfigTextForms::Pair> ConfigTextForms::PairArray(std::string_view text, char entrySep, char valueSep) {
    CORV_HOTFIX_HOOK(std::vector<ConfigTextForms::Pair>, "__ConfigTextForms__PairArray_String_Char_Char_List__Delegate",
                     nullptr, text, entrySep, valueSep);
    std::vector<Pair> out;
    std::vector<std::string> values;
    for (const std::string& entry : SplitKeep(text, entrySep)) {
        SplitKeep(entry, valueSep, values);
        // "7" becomes (0, 0), not (7, 0), and "1,2,9" becomes (1, 2). The filler pair keeps later
        // pairs at the position of their entry.
        if (values.size() >= 2)
            out.emplace_back(ExtensionMethods::ToInt(values[0]), ExtensionMethods::ToInt(values[1]));
        else
            out.emplace_back(0, 0);
    }
    return out;
}

std::vector<int32_t> ConfigTextForms::IntList(std::string_view text, char sep) {
    CORV_HOTFIX_HOOK(std::vector<int32_t>, "__ConfigTextForms__IntList_String_Char_List__Delegate", nullptr, text, sep);
    std::vector<int32_t> out;
    // An empty text still has one empty piece and so returns {0}; IntListOrNone exists for callers
    // that need no elements there.
    for (const std::string& v : SplitKeep(text, sep)) out.push_back(ExtensionMethods::ToInt(v));
    return out;
}

std::vector<int32_t> ConfigTextForms::IntListOrNone(std::string_view text, char sep) {
    CORV_HOTFIX_HOOK(std::vector<int32_t>, "__ConfigTextForms__IntListOrNone_String_Char_List__Delegate", nullptr, text,
                     sep);
    return text.empty() ? std::vector<int32_t>{} : IntList(text, sep);
}

std::map<int32_t, int32_t> ConfigTextForms::Positional(std::string_view text, int32_t firstKey) {
    using Result = std::map<int32_t, int32_t>;
    CORV_HOTFIX_HOOK(Result, "__ConfigTextForms__Positional_String_Int32_Dictionary__Delegate", nullptr, text,
                     firstKey);
    std::map<int32_t, int32_t> out;
    // firstKey is a local copy that moves on with each value, so "5,,6" from key 1 gives 1→5, 2→0,
    // 3→6.
    for (int32_t v : IntListOrNone(text)) out[firstKey++] = v;
    return out;
}

std::vector<ConfigTextForms::Pair> ConfigTextForms::ExactPairs(std::string_view text, char entrySep, char valueSep) {
    CORV_HOTFIX_HOOK(std::vector<ConfigTextForms::Pair>,
                     "__ConfigTextForms__ExactPairs_String_Char_Char_List__Delegate", nullptr, text, entrySep,
                     valueSep);
    std::vector<Pair> out;
    std::vector<std::string> values;
    for (const std::string& entry : SplitKeep(text, entrySep)) {
        SplitKeep(entry, valueSep, values);
        // Skipped entries leave no gap: "1,2;3;4,5" gives two pairs, and the second comes from the
        // third entry. Use PairArray when positions matter.
        if (values.size() == 2) out.emplace_back(ExtensionMethods::ToInt(values[0]), ExtensionMethods::ToInt(values[1]));
    }
    return out;
}

}  // namespace config
