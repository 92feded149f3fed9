// The marriage data's partner side: the fighting partner's combat value and the partner reds.
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_partner.h"
#include "config/tables/T_base_partner_pro.h"
#include "engine/Log.h"
#include "features/marry/MarryData.h"
#include "features/partner/NewPartnerData.h"
#include "features/partner/PartnerDataExtend.h"
#include "features/partner/PartnerRed.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"

namespace {

using Texts = std::vector<ConfigStringDataBase>;

// The item list of a cost, or null when it gives no item (or, with needFirst, no first item).
const std::vector<BaseItemInfo*>* ItemsOf(const Texts* cost, bool needFirst) {
    if (!cost) return nullptr;
    // The list belongs to UIUtility and is shared, so the pointer is good only until the next call
    // that fills it. No caller here keeps it past its own test.
    const std::vector<BaseItemInfo*>* items = UIUtility::GetTempBaseItemInfoList(cost);
    if (!items || items->empty()) return nullptr;
    if (needFirst && !(*items)[0]) return nullptr;
    return items;
}

// Both spouses' locks reach the partner's activation lock.
bool LocksReach(const PartnerActiveInfo& active, int32_t mateStage, int32_t mateLevel) {
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return false;
    // All four comparisons must hold. With Stage 2 and Level 5 required, a player at 3/5 and a
    // mate at 2/7 pass, while a mate at 2/4 fails the pair.
    return role->MarryUpStage >= active.Stage && role->MarryUpLevel >= active.Level && mateStage >= active.Stage &&
           mateLevel >= active.Level;
}

// The partner's level-up cost gives items and they are held; false otherwise.
bool CanLevelUp(const PartnerDataExtend& p) {
    if (p.Level >= p.MaxLevel) return false;
    const auto* pro = LoadConfigManager::PartnerProContainer;
    const std::vector<BaseItemInfo*>* items = pro ? ItemsOf(pro->GetCostItem(p.Level, p.PartnerID), false) : nullptr;
    return items && UIUtility::HasEngouchItem(items);
}

}  // namespace

// Returns from inside the loop at the first entry whose state is 1, turning its property texts
// into an attribute map and that map into one number. Later entries are not read. The result is 0
// when no entry has state 1 or its property row is absent.
int32_t MarryData::GetPartnerData() const {
    CORV_HOTFIX_HOOK(int32_t, "__MarryData__GetPartnerData_Int32__Delegate", this);
    const NewPartnerData* partners = NewPartnerData::Instance();
    const auto* pro = LoadConfigManager::PartnerProContainer;
    if (!partners || !pro) return 0;
    for (const auto& [id, p] : partners->AllPartnerDic()) {
        if (!p || p->state != 1) continue;
        // Level 0 borrows the row of level 1: a partner at 0 is looked up as level 1, one at 7 as
        // level 7.
        const Texts* pros = pro->GetPros(p->Level == 0 ? 1 : p->Level, p->PartnerID);
        if (!pros) return 0;
        UIUtility::AttMap att = UIUtility::GetAtt(pros, 1000);
        return UIUtility::GetCpmbpt(&att);
    }
    return 0;
}

// Answers yes or no and records nothing: it stops at the first partner that can be activated or
// levelled up.
bool MarryData::CheckPartner() const {
    CORV_HOTFIX_HOOK(bool, "__MarryData__CheckPartner_Boolean__Delegate", this);
    NewPartnerData* partners = NewPartnerData::Instance();
    const auto* table = LoadConfigManager::PartnerContainer;
    if (!partners || !table) return false;
    for (const auto& [id, p] : partners->AllPartnerDic()) {
        if (!p) continue;
        const Texts* cost = table->GetCostItem(p->PartnerID);
        // No activation cost means the partner is passed over whole, so its level-up is not looked
        // at either.
        if (!cost) continue;
        if (p->Level == 0) {
            if (const std::vector<BaseItemInfo*>* items = ItemsOf(cost, false)) {
                // Must be read before LocksReach, whose CheckIsActive argument refills the list
                // that items points to.
                const bool held = UIUtility::HasEngouchItem(items);
                if (LocksReach(partners->CheckIsActive(p->PartnerID), MateStage, MateLevel) || held) return true;
            }
        }
        // A level 0 partner that failed the test above gets here too and is then judged by its
        // level-up cost.
        if (CanLevelUp(*p)) return true;
    }
    return false;
}

// Writes into the caller's partnerReds without clearing it. A partner for which no cost gives
// items gets no entry from this pass, so an older value stays; one whose test fails is set to
// false.
void MarryData::CheckAllPartnerRed(PartnerRed& partnerReds) const {
    CORV_HOTFIX_HOOK(void, "__MarryData__CheckAllPartnerRed_PartnerRed_Void__Delegate", this, &partnerReds);
    NewPartnerData* partners = NewPartnerData::Instance();
    const auto* table = LoadConfigManager::PartnerContainer;
    if (!partners || !table) return;
    for (const PartnerEntry& entry : partners->AllPartnerDic()) {
        const std::shared_ptr<PartnerDataExtend>& p = entry.second;
        if (!p || !p->partnerData) continue;
        const Texts* cost = table->GetCostItem(p->PartnerID);
        if (!cost) continue;
        if (p->Level == 0) {
            if (const std::vector<BaseItemInfo*>* items = ItemsOf(cost, true)) {
                // The activation test reads the items first: CheckIsActive refills the shared list.
                const bool held = UIUtility::HasEngouchItem(items);
                const bool red = LocksReach(partners->CheckIsActive(p->PartnerID), MateStage, MateLevel) || held;
                AddToRed(partnerReds, entry, *p, red);
                // Without this a level 0 partner would go on to the level-up cost, whose result
                // would be set under the same id.
                continue;
            }
        }
        // CanLevelUp returns false both for no items and for items not held; here only the second
        // may record a false, so the lookup is done in place.
        if (p->Level < p->MaxLevel) {
            const auto* pro = LoadConfigManager::PartnerProContainer;
            if (const std::vector<BaseItemInfo*>* items =
                    pro ? ItemsOf(pro->GetCostItem(p->Level, p->PartnerID), false) : nullptr)
                AddToRed(partnerReds, entry, *p, UIUtility::HasEngouchItem(items));
        }
    }
}

void MarryData::AddToRed(PartnerRed& partnerReds, const PartnerEntry& entry, const PartnerDataExtend& selectInfo,
                         bool canUp) const {
    CORV_HOTFIX_HOOK(void, "__MarryData__AddToRed_PartnerRed_KeyValuePair_PartnerDataExtend_Boolean_Void__Delegate",
                     this, &partnerReds, &entry, &selectInfo, canUp);
    if (!entry.second || !entry.second->partnerData) {
        engine::LogErrorF("marriage reds: partner {} has no partner row; no red recorded", entry.first);
        return;
    }
    const int32_t subType = entry.second->partnerData->SUB_TYPE;
    // Find gives the stored group itself, so Set changes it in place. Partner 11 of SUB_TYPE 2
    // creates group 2 below; partner 12 of the same SUB_TYPE then joins it here.
    if (PartnerRed::IdRed* reds = partnerReds.RedDic.Find(subType)) {
        reds->Set(selectInfo.PartnerID, canUp);
        return;
    }
    PartnerRed::IdRed reds;
    reds.Set(selectInfo.PartnerID, canUp);
    partnerReds.RedDic.Set(subType, std::move(reds));
}
