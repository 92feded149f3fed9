// The mount red dots: the page dots of one mount, the full pass of the mount panel and the
// summary of the main screen's mount entry (which also fills the growth guide's mount flags).
#include <algorithm>

#include "core/data/GameConst.h"
#include "features/bag/BagPacks.h"
#include "features/mount/Pad_MountData.h"
#include "features/pet/PetSkillDescInfo.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "features/stronger/StrongMount.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "session/GameServices.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"

namespace {

// Null until the player's role data is there. Gold() and Level() then give 0, so a cost above 0 is
// not covered and a level limit above 0 blocks.
const RoleInfo* Role() { return PlayerManager::characterInfo; }
int64_t Gold() { return Role() ? Role()->gold : 0; }
int32_t Level() { return Role() ? int32_t(Role()->level) : 0; }

// A level limit below 0 means none.
bool BelowLevel(int32_t limit) { return limit >= 0 && Level() < limit; }

bool HasItems(const std::vector<BaseItemInfo*>* items) { return UIUtility::CheckGetEnoutgItem(items); }

}  // namespace

// A mount at its top star never shows the dot. Below that, both the cost items and the gold must
// be in hand.
bool Pad_MountData::CheckUpStar(const MountInfo& info) {
    CORV_HOTFIX_HOOK(bool, "__Pad_MountData__CheckUpStar_MountInfo_Boolean__Delegate", this, &info);
    const MountStarInfo star = info.GetStarCost(MountInfo::EN_InitBaseItemInfo);
    if (star.IsMax) return false;
    return HasItems(star.baseItemInfos) && Gold() >= int64_t(star.CostMoney);
}

// Besides answering, this sets dailyWashCheck, which CheckSingleRed reads to skip the wash test.
// Without the game constants the level limit is not applied.
bool Pad_MountData::CheckWash(const MountInfo& info) {
    CORV_HOTFIX_HOOK(bool, "__Pad_MountData__CheckWash_MountInfo_Boolean__Delegate", this, &info);
    const ::GameConst* consts = GameServices::GameConst;
    if (consts && BelowLevel(consts->OpenRideWashLevel())) return false;
    const std::unique_ptr<MountWashInfo> wash = info.GetMountWashInfo(MountInfo::EN_InitBaseItemInfo);
    if (!wash) return false;
    const bool items = HasItems(wash->baseItemInfos);
    // Set whether or not the wash can be paid. The early returns above leave it alone, so a player
    // below the level limit is tested again on the next pass.
    dailyWashCheck = true;
    return items && Gold() >= int64_t(wash->CostMoney);
}

// MountSkills holds the skills of the ridden mount only, so any other mount gets false here. The
// list must have been filled by SetMounSkill before.
bool Pad_MountData::CheckSkill(const MountInfo& info) {
    CORV_HOTFIX_HOOK(bool, "__Pad_MountData__CheckSkill_MountInfo_Boolean__Delegate", this, &info);
    const RoleInfo* role = Role();
    if (!role || role->UseMountId <= 0 || role->UseMountId != info.GetMountId() || MountSkills.SkillItems.empty())
        return false;
    if (const ::GameConst* consts = GameServices::GameConst)
        if (BelowLevel(consts->OpenRideSkilllevel()) || info.GetStarLevel() < consts->OpenRideSkillStar()) return false;
    // One skill that can be learned or raised is enough. A skill not yet active is tested against
    // its activation items, an active one against its upgrade items.
    return std::any_of(MountSkills.SkillItems.begin(), MountSkills.SkillItems.end(),
                       [this](const auto& view) { return view && CanUpSkill(*view, !view->IsActive); });
}

// Every condition must hold: items, level, career, aptitude and gold. A limit left at its "none"
// value (below 0 for the level, below 1 for career and aptitude) is skipped, while a missing role
// fails a career or aptitude that is set.
bool Pad_MountData::CanUpSkill(const PetSkillDescInfo& info, bool needActive) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_MountData__CanUpSkill_PetSkillDescInfo_Boolean_Boolean__Delegate", this, &info,
                     needActive);
    if (info.IsMax) return false;
    const BagPacks& bag = BagPacks::Instance();
    if (needActive) {
        if (info.NeedActiveItems &&
            bag.GetItemCount(int32_t(info.NeedActiveItems->tpid)) < int32_t(info.NeedActiveItems->cnt))
            return false;
    } else if (info.UpGradeCostItems) {
        // Each cost item is counted on its own, and the first one that falls short ends the test.
        for (const auto& item : *info.UpGradeCostItems)
            if (item && bag.GetItemCount(int32_t(item->tpid)) < int32_t(item->cnt)) return false;
    }
    const RoleInfo* role = Role();
    if (info.StduyLevel >= 0 && Level() < info.StduyLevel) return false;
    if (info.Carr >= 1 && (!role || role->CAREER != info.Carr)) return false;
    // The aptitude level must match, not merely reach.
    if (info.Zzlevel >= 1 && (!role || role->ZzLevel != info.Zzlevel)) return false;
    return Gold() >= int64_t(info.Money);
}

// True as soon as one transformation is not active yet, has its star level reached and its items
// in the bag.
bool Pad_MountData::CheckTransfrom(const MountInfo& info) {
    CORV_HOTFIX_HOOK(bool, "__Pad_MountData__CheckTransfrom_MountInfo_Boolean__Delegate", this, &info);
    // Each transformation's records go back to the pool with the record.
    const std::unique_ptr<MountTransfromInfo> trans = info.GetTransfromInfo(MountInfo::EN_InitBaseItemInfo);
    if (!trans || !trans->TransInfos || trans->TransInfos->empty()) return false;
    const int32_t star = info.GetStarLevel();
    for (const auto& t : *trans->TransInfos) {
        if (!t) continue;
        const bool items = HasItems(t->baseItemInfos ? &*t->baseItemInfos : nullptr);
        if (star >= t->NeedStar && !t->Active && items) return true;
    }
    return false;
}

// Builds a new result object instead of clearing the old one, so a holder of the previous Red
// keeps its old values. The entries are keyed by mount id.
void Pad_MountData::CheckAllRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__CheckAllRedPoint_Void__Delegate", this);
    Red = std::make_shared<MountRed>();
    for (const std::shared_ptr<MountInfo>& shown : GetShowData()) {
        if (!shown) continue;
        MountInfoRed red;
        // CanActive is asked only for a mount not owned yet; an active one keeps the field's
        // default.
        if (!shown->IsActive()) red.CanActive = shown->CanActive();
        red.IsActive = shown->IsActive();
        // The positions are fixed: 0 star, 1 wash, 2 skill, 3 transformation. The readers of
        // BtnsReds must use the same order.
        red.BtnsReds.Set(0, CheckUpStar(*shown));
        red.BtnsReds.Set(1, CheckWash(*shown));
        red.BtnsReds.Set(2, CheckSkill(*shown));
        red.BtnsReds.Set(3, CheckTransfrom(*shown));
        Red->RightMountReds.Set(shown->GetMountId(), std::move(red));
    }
}

// Stops at the first mount that has something to do, so the growth guide list holds entries only
// for the active mounts visited up to then.
bool Pad_MountData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_MountData__CheckSingleRed_Boolean__Delegate", this);
    // The list is emptied and handed over before the loop, because the loop can return early and
    // the guide must have the list in that case too.
    _strong->Clear();
    Pad_RoleInfoData::Instance().StrongRed.AddList(_strong);
    for (const std::shared_ptr<MountInfo>& shown : GetShowData()) {
        if (!shown) continue;
        // A mount that is not active counts only through its activation; its star, wash, skill and
        // transformation costs are not looked at here.
        if (!shown->IsActive()) {
            if (shown->CanActive()) return true;
            continue;
        }
        const bool star = CheckUpStar(*shown);
        _strong->Add(StrongEnum::UPSTAR_MOUNT, star);
        // The wash cost counts once in the life of the data object.
        const bool wash = dailyWashCheck ? false : CheckWash(*shown);
        // Both flags are recorded before the return below, so the mount that ends the loop is in
        // the list as well. Skill and transformation affect the result but are not recorded.
        _strong->Add(StrongEnum::WASH_MOUNT, wash);
        if (star || wash || CheckSkill(*shown) || CheckTransfrom(*shown)) return true;
    }
    return false;
}
