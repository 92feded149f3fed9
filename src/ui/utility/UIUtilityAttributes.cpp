// Attribute lists, value texts, combat power and attribute rows.
#include <cmath>

#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "config/ConfigStringDataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_mount_recombine_colour.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "ui/utility/TextSplit.h"
#include "ui/utility/UIConst.h"
#include "ui/widgets/AttControl.h"
#include "uikit/UIGrid.h"
#include "uikit/UIScrollView.h"

namespace {

using ui_utility::Split;

// A config number that does not parse is logged and its entry skipped.
std::optional<int32_t> Int(std::string_view s, std::string_view where) {
    auto v = common::NumberFormat::ParseInt32(s);
    if (!v) engine::LogErrorF("{}: \"{}\" is not an integer; entry skipped", where, s);
    return v;
}
std::optional<float> Float(std::string_view s, std::string_view where) {
    auto v = common::NumberFormat::ParseFloat(s);
    if (!v) engine::LogErrorF("{}: \"{}\" is not a number; entry skipped", where, s);
    return v;
}

// Gives null both while the property table is not loaded and when the id has no row, so callers
// need just one check.
const T_base_fighter_property* Property(int32_t id) {
    const auto* t = LoadConfigManager::FighterPropertyContainer;
    return t ? t->dictInt.Get(id) : nullptr;
}

// BATTLE_RATE of a row read once per loaded table (panels sum power every refresh); none
// when the text is no number (logged once).
std::optional<float> Weight(const T_base_fighter_property* row) {
    // Weights are kept by row position in the table's list. The table pointer, the address of its
    // rows and the row count together identify the load they were read from.
    struct Cache {
        const void* table = nullptr;
        const void* rows = nullptr;
        size_t count = 0;
        std::vector<std::optional<float>> weights;
        std::vector<bool> known;
    };
    static Cache c;
    const auto* t = LoadConfigManager::FighterPropertyContainer;
    // A row outside the table's own storage has no position to cache under, so its text is parsed
    // on each call and a bad one is logged each time.
    if (!t || t->list.empty() || row < t->list.data() || row >= t->list.data() + t->list.size())
        return Float(row->BATTLE_RATE, "BATTLE_RATE");
    // A difference in any of the three marks means the table was loaded again. Both vectors are
    // then replaced at the new size, so a position never reads a weight from the old rows.
    if (c.table != t || c.rows != t->list.data() || c.count != t->list.size()) {
        c = Cache{t, t->list.data(), t->list.size(), std::vector<std::optional<float>>(t->list.size()),
                  std::vector<bool>(t->list.size(), false)};
    }
    const size_t i = size_t(row - t->list.data());
    // The known flag tells "not read yet" apart from "read, but not a number". Without it an empty
    // weight would be parsed and logged again at every refresh.
    if (!c.known[i]) {
        c.weights[i] = Float(row->BATTLE_RATE, "BATTLE_RATE");
        c.known[i] = true;
    }
    return c.weights[i];
}

// value x BATTLE_RATE in single precision, truncated; 0 without a row or a readable weight.
int32_t PowerOf(int32_t id, float value) {
    const T_base_fighter_property* row = Property(id);
    // Remembers the row of the latest lookup, null included. After a sum over several attributes
    // it therefore holds the row of the last id.
    UIUtility::_combptProperty = row;
    if (!row) return 0;
    auto w = Weight(row);
    if (!w) return 0;
    const float p = value * *w;
    // Converting a float outside the int32 range is undefined in C++, so infinities, NaN and
    // anything of magnitude 2^31 or more count as 0 before the cast is reached.
    if (!std::isfinite(p) || std::fabs(p) >= 2147483648.0f) return 0;
    // The cast cuts towards zero: a value of 43 with weight 0.3 is worth 12, not 13.
    return static_cast<int32_t>(p);
}

// Keeps the low 32 bits as a signed number, so a sum one above 2147483647 becomes -2147483648.
// Going through unsigned types avoids signed overflow.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

}  // namespace

// Turns config entries of the form (id, value) into a map, with modulus as a factor in
// thousandths: 1000 keeps the values, 500 halves them. A null list gives an empty map.
UIUtility::AttMap UIUtility::GetAtt(const std::vector<ConfigStringDataBase>* pro, int32_t modulus) {
    CORV_HOTFIX_HOOK(AttMap, "__UIUtility__GetAtt_List_Int32_Dictionary__Delegate", nullptr, pro, modulus);
    AttMap out;
    if (!pro) return out;
    const float k = float(modulus) / 1000.0f;
    for (const ConfigStringDataBase& g : *pro) {
        // The text pair takes precedence and may hold fractions. The integer pair is used just
        // when the texts are missing or empty; a text pair that fails to parse is dropped and does
        // not fall back to the integers.
        if (g.dataStr.size() == 2 && !g.dataStr[0].empty() && !g.dataStr[1].empty()) {
            auto id = Int(g.dataStr[0], "attribute id");
            auto v = Float(g.dataStr[1], "attribute value");
            // The first readable entry of an id wins and later duplicates are ignored, here and
            // for the integer pairs below.
            if (id && v && !out.ContainsKey(*id)) out.Set(*id, k * *v);
        } else if (g.data.size() == 2) {
            if (!out.ContainsKey(g.data[0])) out.Set(g.data[0], k * float(g.data[1]));
        }
    }
    return out;
}

// Reads "id,value" pieces split by semicolons, without any scaling. For example "1,50;2,30;1,99"
// gives 1 = 50 and 2 = 30, because the first entry of an id is kept.
UIUtility::AttMap UIUtility::GetAtt(std::string_view pro) {
    CORV_HOTFIX_HOOK(AttMap, "__UIUtility__GetAtt_String_Dictionary__Delegate", nullptr, std::string(pro));
    AttMap out;
    if (pro.empty()) return out;
    for (std::string_view piece : Split(pro, ';')) {
        // A closing semicolon leaves an empty piece, which is no entry.
        if (piece.empty()) continue;
        auto f = Split(piece, ',');
        // A piece with the wrong number of fields is dropped without a log line, unlike a field
        // that is no number.
        if (f.size() != 2) continue;
        auto id = Int(f[0], "attribute id");
        auto v = Float(f[1], "attribute value");
        if (id && v && !out.ContainsKey(*id)) out.Set(*id, *v);
    }
    return out;
}

// Maps the position of each three-field piece to its last two fields in reverse order.
// "7,8,9;x;1,2,3" gives 0 = {9, 8} and 2 = {3, 2}; position 1 is absent.
common::OrderedMap<int32_t, std::vector<int32_t>> UIUtility::GetAttByThreeGroup(std::string_view pro) {
    using Result = common::OrderedMap<int32_t, std::vector<int32_t>>;
    CORV_HOTFIX_HOOK(Result, "__UIUtility__GetAttByThreeGroup_String_Dictionary__Delegate", nullptr, pro);
    common::OrderedMap<int32_t, std::vector<int32_t>> out;
    if (pro.empty()) return out;
    int32_t i = 0;
    for (std::string_view piece : Split(pro, ';')) {
        auto f = Split(piece, ',');
        if (f.size() == 3) {
            // The third field comes first in the result and the second follows. The first field is
            // not read, so it need not be a number.
            auto a = Int(f[2], "attribute group"), b = Int(f[1], "attribute group");
            if (a && b) out.Set(i, {*a, *b});
        }
        // Counts skipped pieces too, which keeps each key equal to the piece's place in the text.
        ++i;
    }
    return out;
}

namespace {
// The one result map behind both GetFinalAtt forms. It lives for the whole run, which is why they
// can return it by reference.
UIUtility::AttMap& MinusAtt() {
    static UIUtility::AttMap minusAtt;
    return minusAtt;
}
}  // namespace

// Combines two attribute maps under the ids of nextPro. With pro {1: 10, 3: 5} and nextPro {1: 15,
// 2: 4}, subtracting gives {1: 5, 2: 4}: id 3 is left out and id 2 passes unchanged. The next call
// overwrites the result, so a caller that needs it longer must copy it.
const UIUtility::AttMap& UIUtility::GetFinalAtt(const AttMap* pro, const AttMap* nextPro, bool minusFlag) {
    CORV_HOTFIX_HOOK(const UIUtility::AttMap&,
                     "__UIUtility__GetFinalAtt_Dictionary_Dictionary_Boolean_Dictionary__Delegate", nullptr, pro,
                     nextPro, minusFlag);
    AttMap& out = MinusAtt();
    // Clearing comes before the inputs are read, so neither argument may be the map an earlier
    // call returned.
    out.Clear();
    if (!nextPro) return out;
    for (const auto& [id, next] : *nextPro) {
        const float* cur = pro ? pro->Find(id) : nullptr;
        // An id without a current value keeps its next value in both modes, as if the current one
        // were 0.
        out.Set(id, cur ? (minusFlag ? next - *cur : next + *cur) : next);
    }
    return out;
}

// Converts both lists and hands them to the map form. The local maps may end with this call
// because the result is held in the shared map.
const UIUtility::AttMap& UIUtility::GetFinalAtt(const std::vector<ConfigStringDataBase>* pro,
                                                const std::vector<ConfigStringDataBase>* nextPro, bool minusFlag) {
    CORV_HOTFIX_HOOK(const UIUtility::AttMap&, "__UIUtility__GetFinalAtt_List_List_Boolean_Dictionary__Delegate",
                     nullptr, pro, nextPro, minusFlag);
    // A modulus of 1000 is a factor of 1, so the values stay as configured. A null list becomes an
    // empty map.
    const AttMap a = GetAtt(pro, 1000);
    const AttMap b = GetAtt(nextPro, 1000);
    return GetFinalAtt(&a, &b, minusFlag);
}

// Writes a value in the unit its row asks for, and also leaves that row in _combptProperty. An
// unknown id or an unknown IS_RATE gives an empty text.
std::string UIUtility::GetAttStrByKey(int32_t key, float value) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetAttStrByKey_Int32_Single_String__Delegate", nullptr, key, value);
    const T_base_fighter_property* row = Property(key);
    _combptProperty = row;
    if (!row) return {};
    switch (row->IS_RATE) {
        // IS_RATE 1 stores tenths of a percent: 125 shows as 12.5%.
        case 1: return common::StringFormat::Format("{0:###0.#}%", value * 0.1f);
        // IS_RATE 2 stores hundredths of a percent: 1234 shows as 12.34%.
        case 2: return common::StringFormat::Format("{0:###0.##}%", value * 0.01f);
        case 0: return common::NumberFormat::ToString(value);
        default: return {};
    }
}

// Does the same for a row the caller already holds and leaves _combptProperty alone.
std::string UIUtility::GetAttStrByData(const T_base_fighter_property* data, float value, bool force) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetAttStrByData_T_base_fighter_property_Single_Boolean_String__Delegate",
                     nullptr, data, value, force);
    if (!data) return {};
    switch (data->IS_RATE) {
        case 1: return common::StringFormat::Format("{0:###0.#}%", value * 0.1f);
        case 2: return common::StringFormat::Format("{0:###0.##}%", value * 0.01f);
        case 0:
            // The force flag matters just for plain values: it reads them as tenths of a percent,
            // so 50 shows as 5% instead of 50.
            return force ? common::StringFormat::Format("{0:###0.#}%", value * 0.1f) : common::NumberFormat::ToString(value);
        default: return {};
    }
}

// Here the number is already in percent and is not scaled: with IS_RATE 1, 12 shows as 12%, where
// GetAttStrByData would show 1.2%. Plain values stay without a sign.
std::string UIUtility::GetAttStrForcePer(const T_base_fighter_property* data, int32_t value) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetAttStrForcePer_T_base_fighter_property_Int32_String__Delegate", nullptr,
                     data, value);
    if (!data) return {};
    switch (data->IS_RATE) {
        case 1: return common::StringFormat::Format("{0:####.#}%", value);
        case 2: return common::StringFormat::Format("{0:####.##}%", value);
        case 0: return std::to_string(value);
        default: return {};
    }
}

// Adds the power of each attribute, null giving 0. Each share is truncated before it is added, so
// two attributes worth 10.6 each make 20, not 21.
int32_t UIUtility::GetCpmbpt(const AttMap* dic) {
    if (!dic) return 0;
    int64_t sum = 0;
    // Wrapping after each addition keeps the running sum within 32 bits, so the final conversion
    // loses nothing.
    for (const auto& [id, v] : *dic) sum = Wrap(sum + PowerOf(id, v));
    return int32_t(sum);
}

int32_t UIUtility::GetCpmbpt(const AttIntMap* dic) {
    if (!dic) return 0;
    int64_t sum = 0;
    for (const auto& [id, v] : *dic) sum = Wrap(sum + PowerOf(id, float(v)));
    return int32_t(sum);
}

// A list may name an id more than once, and each occurrence adds its own share.
int32_t UIUtility::GetCpmbpt(const std::vector<std::pair<int32_t, int32_t>>* dic) {
    if (!dic) return 0;
    int64_t sum = 0;
    for (const auto& [id, v] : *dic) sum = Wrap(sum + PowerOf(id, float(v)));
    return int32_t(sum);
}

int32_t UIUtility::GetOneAttCombtp(int32_t key, int32_t val) {
    CORV_HOTFIX_HOOK(int32_t, "__UIUtility__GetOneAttCombtp_Int32_Int32_Int32__Delegate", nullptr, key, val);
    return PowerOf(key, float(val));
}

int32_t UIUtility::GetEqpCpmbpt(const AttIntMap* dic) {
    CORV_HOTFIX_HOOK(int32_t, "__UIUtility__GetEqpCpmbpt_Dictionary_Int32__Delegate", nullptr, dic);
    return GetCpmbpt(dic);
}

// Fills the rows by position, in the map's order. A null map returns at once and leaves the rows
// as they were; an empty one hides them all.
void UIUtility::SetAttControls(const AttMap* dic, const std::vector<AttControl*>& controls, bool showIcon,
                               UIGrid* grid, UIScrollView* view, const AttMap* next) {
    if (!dic) return;
    // Visibility is settled for all rows first, so rows left over from a longer list disappear.
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i]) controls[i]->gameObject()->SetActive(i < dic->size());
    if (dic->size() > controls.size())
        engine::LogErrorF("SetAttControls: {} attributes for {} rows; the extra ones are not shown", dic->size(),
                          controls.size());
    size_t i = 0;
    for (const auto& [id, v] : *dic) {
        if (i >= controls.size()) break;
        // Stays 0 when there is no next map or it lacks this id.
        int32_t nextValue = 0;
        if (next)
            if (const float* n = next->Find(id)) nextValue = int32_t(*n);
        // Values are cut to whole numbers for display. A null control still uses up its attribute,
        // since the index moves on either way.
        if (controls[i]) controls[i]->SetInfo(id, int32_t(v), nextValue, showIcon);
        ++i;
    }
    // Layout comes last, once the rows have been switched on or off and filled; the view then
    // returns to its start.
    if (grid) grid->Reposition();
    if (view) view->SetDragAmount(0, 0, false);
}

std::string UIUtility::GetAttName(int32_t id) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetAttName_Int32_String__Delegate", nullptr, id);
    return common::GameTexts::Language("AttName", std::to_string(id));
}
std::string UIUtility::GetSpeicalAttName(int32_t id) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetSpeicalAttName_Int32_String__Delegate", nullptr, id);
    return common::GameTexts::Language("MountRecombine", std::to_string(id));
}
std::string UIUtility::GetAttDes(std::string_view id) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetAttDes_String_String__Delegate", nullptr, std::string(id));
    return common::GameTexts::Language("AttDes", id);
}
// Builds the sprite name from the id alone: 5 gives "pro_5". Whether such a sprite exists is not
// checked.
std::string UIUtility::GetAttIconName(int32_t id) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetAttIconName_Int32_String__Delegate", nullptr, id);
    return "pro_" + std::to_string(id);
}
// Takes the colour of the first row, in table order, whose group and attribute match and whose
// range holds the value, both ends included. Where ranges overlap, the order of the table
// therefore decides.
std::string UIUtility::GetAttColor(int32_t group, int32_t attKey, int32_t attValue) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetAttColor_Int32_Int32_Int32_String__Delegate", nullptr, group,
                     attKey, attValue);
    if (const auto* t = LoadConfigManager::MountRecombineColourContainer)
        for (const auto& row : t->list)
            if (row.REC_PRO_GROUP == group && row.PRO == attKey && row.REC_PRO_MIN <= attValue &&
                attValue <= row.REC_PRO_MMAX)
                return row.COLOUR;
    // Also reached when the colour table is not loaded, so the caller gets a colour code either
    // way.
    return std::string(UIConst::Font_C2);
}
std::string UIUtility::GetBagPadStr(std::string_view str) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetBagPadStr_String_String__Delegate", nullptr, std::string(str));
    return common::GameTexts::Language("character", str);
}
// The name, the description and the parameter description of a skill share the same decimal id as
// key and differ just in the text group.
std::string UIUtility::GetSkillName(uint32_t skid) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetSkillName_UInt32_String__Delegate", nullptr, skid);
    return common::GameTexts::Language("skillname", std::to_string(skid));
}
std::string UIUtility::GetSkillDesc(uint32_t skid) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetSkillDesc_UInt32_String__Delegate", nullptr, skid);
    return common::GameTexts::Language("skilldesc", std::to_string(skid));
}
std::string UIUtility::GetSkillDescCludeParam(uint32_t skid) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetSkillDescCludeParam_UInt32_String__Delegate", nullptr, skid);
    return common::GameTexts::Language("skillParamDesc", std::to_string(skid));
}
std::string UIUtility::GetSkillPanelTxt(std::string_view txt) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetSkillPanelTxt_String_String__Delegate", nullptr, std::string(txt));
    return common::GameTexts::Language("skillpanel", txt);
}
