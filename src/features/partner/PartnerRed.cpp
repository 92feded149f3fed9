/*
 * Tells whether a red dot is due by scanning the nested flag maps and stopping at the first true
 * flag, with CheckRed asking CheckListRed about one sub type after another.
 */
#include "features/partner/PartnerRed.h"

#include "hotfix/Hook.h"

bool PartnerRed::CheckListRed(const IdRed& list) {
    CORV_HOTFIX_HOOK(bool, "__PartnerRed__CheckListRed_Dictionary_Boolean__Delegate", nullptr, list);
    for (const auto& [id, red] : list)
        if (red) return true;
    return false;
}

bool PartnerRed::CheckRed() const {
    CORV_HOTFIX_HOOK(bool, "__PartnerRed__CheckRed_Boolean__Delegate", this);
    for (const auto& [subType, list] : RedDic)
        if (CheckListRed(list)) return true;
    return false;
}
