// Owned-item checks and amount texts.
#include <algorithm>
#include <limits>

#include "common/WrapInt.h"
#include "common/ItemServices.h"
#include "common/NumberFormat.h"
#include "common/RewardCell.h"
#include "common/StringFormat.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "items/BagConst.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"

namespace {

// Counts as 0 until the bag service is installed, so cost checks then fail for any positive need.
int64_t BagCount(int32_t tpid) {
    const auto& s = RewardCell::services();
    return s.bagCount ? s.bagCount(tpid) : 0;
}

// Without a role every amount is 0. The default branch also gives 0, so callers ask IsRoleCurrency
// first.
int64_t RoleAmount(int32_t tpid) {
    const auto role = common::ItemServices::Role();
    if (!role) return 0;
    switch (tpid) {
        case BagConst::GOLD_TPID: return role->gold;
        case BagConst::BND_DIAMOND_TPID: return role->bndyb;
        case BagConst::DIAMOND_TPID: return role->yb;
        default: return 0;
    }
}

// Must name the same ids as the switch in RoleAmount. An id added just here would read as 0, and
// one added just there would be looked up in the bag.
bool IsRoleCurrency(int32_t tpid) {
    return tpid == BagConst::GOLD_TPID || tpid == BagConst::BND_DIAMOND_TPID || tpid == BagConst::DIAMOND_TPID;
}

// A 64-bit amount read as the 32-bit count it is compared with: its low 32 bits, signed, as the
// game's unchecked conversion reads it (a hoard above 2^31 - 1 reads negative).
int32_t Low32(int64_t v) { return common::WrapInt::ToInt32(v); }

}  // namespace

// Picks the source by item id: role currencies, then the equipment energy, then the bag. The
// amounts are compared in 64 bits, so large holdings are not cut.
bool UIUtility::HasEngouchItem(int32_t tpid, int32_t cnt) {
    CORV_HOTFIX_HOOK(bool, "__UIUtility__HasEngouchItem_Int32_Int32_Boolean__Delegate", nullptr, tpid, cnt);
    if (IsRoleCurrency(tpid)) return RoleAmount(tpid) >= cnt;
    // Without the installed reader the energy is 0, so just a need of 0 or less passes.
    if (tpid == BagConst::EQUIP_ENERGY) return (UIUtilityHost::RoleEnergy ? UIUtilityHost::RoleEnergy() : 0) >= cnt;
    return BagCount(tpid) >= cnt;
}

// True for a null or empty list. Each entry is checked by itself against the full holding: with 5
// owned, two entries of 3 for the same item both pass.
bool UIUtility::HasEngouchItem(const std::vector<BagItemPtr>* items) {
    CORV_HOTFIX_HOOK(bool, "__UIUtility__HasEngouchItem_List_Boolean__Delegate", nullptr, items);
    if (!items) return true;
    size_t considered = 0, passed = 0;
    for (BagItemPtr it : *items) {
        if (!it) {
            engine::LogError("HasEngouchItem: a cost list holds an empty entry; it is skipped");
            // A skipped entry is left out of both counters and so cannot make the check fail. The
            // loop does not stop at the first lack, so all empty entries are logged.
            continue;
        }
        ++considered;
        // the skill pages compare the XinFa energy themselves
        if (it->ItemId == BagConst::XINFA_ENERGY || HasEngouchItem(it->ItemId, it->Num)) ++passed;
    }
    return passed == considered;
}

// Same counting for the other item type, but without a log line for null entries and without the
// XINFA_ENERGY exception.
bool UIUtility::HasEngouchItem(const std::vector<BaseItemInfo*>* items) {
    CORV_HOTFIX_HOOK(bool, "__UIUtility__HasEngouchItem_IEnumerable_Boolean__Delegate", nullptr, items);
    if (!items) return true;
    size_t considered = 0, passed = 0;
    for (const BaseItemInfo* it : *items) {
        if (!it) continue;
        ++considered;
        if (HasEngouchItem(int32_t(it->tpid), int32_t(it->cnt))) ++passed;
    }
    return passed == considered;
}

// Also reports which item is lacking, the first one in list order, and stops there.
bool UIUtility::HasEngouchItem(const std::vector<BagItemPtr>* items, int32_t* itemId) {
    // Reset before anything else, so the caller reads 0 whenever the result is true. The pointer
    // itself may be null.
    if (itemId) *itemId = 0;
    if (!items) return true;
    for (BagItemPtr it : *items) {
        if (!it) continue;
        if (it->ItemId == BagConst::XINFA_ENERGY) continue;  // the skill pages compare it themselves
        if (!HasEngouchItem(it->ItemId, it->Num)) {
            if (itemId) *itemId = it->ItemId;
            return false;
        }
    }
    return true;
}

bool UIUtility::HasEngouchItem(const std::vector<BaseItemInfo*>* items, int32_t* itemId) {
    if (itemId) *itemId = 0;
    if (!items) return true;
    for (const BaseItemInfo* it : *items) {
        if (!it) continue;
        // The count is read as a signed 32-bit number before it is widened for the comparison.
        if (!HasEngouchItem(int32_t(it->tpid), int64_t(int32_t(it->cnt)))) {
            if (itemId) *itemId = int32_t(it->tpid);
            return false;
        }
    }
    return true;
}

// Looks at the bag alone: currencies, energies and XINFA_ENERGY get no special handling here,
// unlike in HasEngouchItem. Null lists and null entries pass.
bool UIUtility::CheckGetEnoutgItem(const std::vector<BagItemPtr>* items) {
    CORV_HOTFIX_HOOK(bool, "__UIUtility__CheckGetEnoutgItem_List_Boolean__Delegate", nullptr, items);
    if (!items) return true;
    for (BagItemPtr it : *items)
        if (it && BagCount(it->ItemId) < it->Num) return false;
    return true;
}

bool UIUtility::CheckGetEnoutgItem(const std::vector<BaseItemInfo*>* items) {
    CORV_HOTFIX_HOOK(bool, "__UIUtility__CheckGetEnoutgItem_IEnumerable_Boolean__Delegate", nullptr, items);
    if (!items) return true;
    for (const BaseItemInfo* it : *items)
        if (it && BagCount(int32_t(it->tpid)) < int64_t(int32_t(it->cnt))) return false;
    return true;
}

bool UIUtility::GetOwnItemBool(int32_t tpid, int32_t needCnt) {
    CORV_HOTFIX_HOOK(bool, "__UIUtility__GetOwnItemBool_Int32_Int32_Boolean__Delegate", nullptr, tpid, needCnt);
    // Compares the same 32-bit reading that GetOwnItemStr uses for its colour, so the answer and
    // the colour agree.
    if (IsRoleCurrency(tpid)) return Low32(RoleAmount(tpid)) >= needCnt;
    // This id is read from the set-equipment data, not from the bag, and counts as 0 until the
    // reader is installed.
    if (tpid == BagConst::FUYIN_SHENGYUAN)
        return (UIUtilityHost::ShengYuanNum ? UIUtilityHost::ShengYuanNum() : 0) >= needCnt;
    return BagCount(tpid) >= needCnt;
}

// Puts the colour for "enough or not" before the amounts. Currencies show just the need; other
// items show both, so 3 owned of 5 with "/" reads "3/5".
std::string UIUtility::GetOwnItemStr(int32_t tpid, int32_t needCnt, std::string_view symbol) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetOwnItemStr_Int32_Int32_String_String__Delegate", nullptr, tpid,
                     needCnt, std::string(symbol));
    if (IsRoleCurrency(tpid)) return GetColor(Low32(RoleAmount(tpid)), needCnt) + std::to_string(needCnt);
    const int64_t own = BagCount(tpid);
    // Just the colour choice uses the 32-bit reading; the number shown is the full 64-bit count.
    return GetColor(Low32(own), needCnt) + std::to_string(own) + std::string(symbol) + std::to_string(needCnt);
}

// Shortens with at most one decimal: 12345 gives 1.2 of the smaller unit, 250000000 gives 2.5 of
// the larger. Below 10000, negatives included, the number is written out.
std::string UIUtility::GetSuitBagItemNum(int64_t num) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetSuitBagItemNum_Int64_String__Delegate", nullptr, num);
    if (num < 10000) return std::to_string(num);
    if (num < 100000000)
        return common::NumberFormat::Format(float(num) / 10000.0f, "0.#") + common::GameTexts::Language("common", "wan");
    return common::NumberFormat::Format(float(num) / 100000000.0f, "0.#") + common::GameTexts::Language("common", "yi");
}

std::string UIUtility::GetPrintfString(std::string_view txt, const std::vector<std::string>& t) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetPrintfString_String_String_arr__String__Delegate", nullptr,
                     std::string(txt), t);
    // Each element fills the first "%s" still in the text, one an element may have brought in
    // included.
    std::string out(txt);
    // "%s of %s" with {"3", "5"} gives "3 of 5". Surplus elements are ignored, and marks without
    // an element stay in the text.
    for (const std::string& v : t) {
        const size_t p = out.find("%s");
        if (p == std::string::npos) break;
        out.replace(p, 2, v);
    }
    return out;
}
