// The pet red dots: the main screen's pet entry (stops at the first reason, and fills the growth
// guide's pet flags on the way) and the pet panel's full refresh of its tabs, loft, handbook,
// expedition tab and help types.
#include <algorithm>
#include <unordered_map>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_pet_help.h"
#include "config/tables/T_base_pet_star.h"
#include "config/tables/T_base_pet_zz.h"
#include "features/bag/BagPacks.h"
#include "features/instance/CopyMapData.h"
#include "features/pet/PetData.h"
#include "features/pet/PetHandBooksData.h"
#include "features/pet/PetLoftAllInfo.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "features/stronger/BeStrongRed.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "ui/UIUtility.h"
#include "ui/utility/RewardEntries.h"
#include "world/entity/PlayerManager.h"

namespace {

// The pet panel's tabs (Pad_Pet.DevelopEnum).
constexpr int32_t kFeedTab = 0;
constexpr int32_t kUpLevelTab = 1;
constexpr int32_t kUpStarTab = 2;
constexpr int32_t kFoodSubType = 5005;
// Distinct food items (not pieces) the bag must hold before feeding is worth a dot.
constexpr size_t kFoodKindsForRed = 100;

int32_t PlayerLevel() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? int32_t(role->level) : 0;
}

bool Owned(uint32_t tpid, uint32_t cnt) { return UIUtility::HasEngouchItem(int32_t(tpid), int64_t(int32_t(cnt))); }
bool OwnedEntry(const ui_utility::RewardEntry& e) { return Owned(e.tpid, e.cnt); }

// Every item of the list owned in its count; an absent list costs nothing.
bool HasAll(const pet::ItemList& items) {
    if (!items) return true;
    for (const auto& item : *items)
        if (item && !Owned(item->tpid, item->cnt)) return false;
    return true;
}

}  // namespace

bool PetData::ExpeditionRed() const {
    CORV_HOTFIX_HOOK(bool, "__PetData__ExpeditionRed_Boolean__Delegate", this);
    if (LevelRed) return true;
    return _onlyRed && (_expditionOpenLevel < 0 || PlayerLevel() >= _expditionOpenLevel);
}

bool PetData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__PetData__CheckSingleRed_Boolean__Delegate", this);
    _strong->Clear();
    Pad_RoleInfoData::Instance().StrongRed.AddList(_strong);
    const bool expedition = ExpeditionRed();
    std::optional<size_t> foodKinds;
    // The handbook and loft reds do not depend on the pet: asked at the first pet only, their
    // answer stands for the others.
    std::optional<bool> bookOrLoft;
    // GetAllMayPet's list, its storage kept between passes; emptied on the way out.
    static std::vector<PlayerPetPtr> pets;
    GetAllMayPet(pets);
    struct Emptied {
        ~Emptied() { pets.clear(); }
    } emptied;
    for (const PlayerPetPtr& pet : pets) {
        if (!pet) continue;
        const bool feed = CheckToggleShow(kFeedTab) && CanFeed(*pet, foodKinds);
        _strong->Add(StrongEnum::FEED_PET, feed);
        const bool level = CheckToggleShow(kUpLevelTab) && CheckUpGrade(*pet);
        _strong->Add(StrongEnum::UPLEVEL_PET, level);
        const bool star = CheckToggleShow(kUpStarTab) && CheckUpStar(*pet);
        _strong->Add(StrongEnum::UPSTAR_PET, star);
        if (expedition || feed || level || star) return true;
        if (!bookOrLoft) bookOrLoft = CheckHandBook() || CheckLoftRed();
        if (*bookOrLoft) return true;
    }
    return CheckHelpRed();
}

bool PetData::CheckCanFeed(const PlayerPetInfo& pet) const {
    CORV_HOTFIX_HOOK(bool, "__PetData__CheckCanFeed_PlayerPetInfo_Boolean__Delegate", this, &pet);
    std::optional<size_t> foodKinds;
    return CanFeed(pet, foodKinds);
}

bool PetData::CanFeed(const PlayerPetInfo& pet, std::optional<size_t>& foodKinds) const {
    CORV_HOTFIX_HOOK(bool, "__PetData__CanFeed_Object_Int32_Boolean__Delegate", this, &pet, foodKinds);
    // The feed page's state, read without building the page.
    const PlayerPetInfo::FeedStep step = pet.GetFeedStep();
    if (!step.order || step.isMax) return false;
    if (step.isFeed) {
        // The bag does not change during one pass: its foods are counted once.
        if (!foodKinds) foodKinds = BagPacks::Instance().GetAllItemBySubType(kFoodSubType).size();
        return *foodKinds >= kFoodKindsForRed;
    }
    // Ready to evolve: the routes of the page (drawn or chosen), the last deciding.
    const std::unique_ptr<FeedOrEvoPetInfo> feed = pet.GetCurFeed();
    if (!feed) return false;
    bool affordable = false;
    for (const auto& route : feed->EvoDetials)
        if (route) affordable = HasAll(route->NeedEvoItems);
    return affordable;
}

bool PetData::CheckUpGrade(const PlayerPetInfo& pet) const {
    CORV_HOTFIX_HOOK(bool, "__PetData__CheckUpGrade_PlayerPetInfo_Boolean__Delegate", this, &pet);
    // The level page's state and costs, read without building the page.
    const PlayerPetInfo::UpGradeStep step = pet.GetUpGradeStep();
    if (!step.cur || step.isMax) return false;
    // A pet never out-levels its owner.
    if (pet.Level >= 0 && pet.Level >= PlayerLevel()) return false;
    if (!step.isUpLevel) return ui_utility::AllItemsOf(step.zz->COST_ITEM, OwnedEntry);
    // One piece of any experience item is enough for a level gain.
    const BagPacks& bag = BagPacks::Instance();
    return ui_utility::AnyItemIdOf(PlayerPetInfo::UpLevelCost(step),
                                   [&bag](uint32_t id) { return bag.GetItemCount(int32_t(id)) > 0; });
}

bool PetData::CheckUpStar(const PlayerPetInfo& pet) const {
    CORV_HOTFIX_HOOK(bool, "__PetData__CheckUpStar_PlayerPetInfo_Boolean__Delegate", this, &pet);
    // GetSelectPetStarInfo's state and costs, read without building the page.
    const PlayerPetInfo::StarStep step = pet.GetStarStep();
    if (!step.cur || !step.next) return false;
    if (!step.cost || step.cost->empty()) return true;
    const ui_utility::RewardEntry first = ui_utility::ItemOfGroup(step.cost->front());
    if (!first.ok) return true;
    if (const int32_t universal = step.next->UNIVERSAL_ITEM_ID; universal >= 1) {
        const BagPacks& bag = BagPacks::Instance();
        return int64_t(bag.GetItemCount(int32_t(first.tpid))) + bag.GetItemCount(universal) >=
               int64_t(int32_t(first.cnt));
    }
    return ui_utility::AllItemsOf(step.cost, OwnedEntry);
}

bool PetData::CheckHandBook() {
    CORV_HOTFIX_HOOK(bool, "__PetData__CheckHandBook_Boolean__Delegate", this);
    const std::shared_ptr<PetHandBooksData> books = GetIllustratedData();
    if (!books) return false;
    for (const auto& [group, book] : books->BookInfos)
        if (book.CanActive || book.CanUpLevel) return true;
    return false;
}

bool PetData::CheckLoftRed() {
    CORV_HOTFIX_HOOK(bool, "__PetData__CheckLoftRed_Boolean__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t homeId = role && role->PetHomeId >= 1 ? role->PetHomeId : 1;
    // A home without its config row cannot be raised; its boxes are still counted.
    if (const std::unique_ptr<PetLoftAllInfo> home = GetPetHomeData(homeId)) {
        const bool canRaise = !home->IsMax && int32_t(home->AttsInfos.size()) >= home->NeedPetCount &&
                              (home->NeedPlayerLevel < 0 || PlayerLevel() >= home->NeedPlayerLevel) &&
                              HasAll(home->CostItem);
        if (canRaise) return true;
    }
    return GetCurOpenedCount() < GetCanOpenedCount();
}

bool PetData::InEquip(const std::vector<Com::Message::IntIntMapMsg>& equipPet, int32_t otherPet) {
    CORV_HOTFIX_HOOK(bool, "__PetData__InEquip_List_Int32_Boolean__Delegate", nullptr, equipPet, otherPet);
    return std::any_of(equipPet.begin(), equipPet.end(), [otherPet](const auto& p) { return p.value() == otherPet; });
}

void PetData::VisitHelpHits(const std::function<bool(const T_base_pet_help& row, int32_t baseId)>& hit) {
    CORV_HOTFIX_HOOK(void, "__PetData__VisitHelpHits_Func_Void__Delegate", this, hit);
    const auto* help = LoadConfigManager::PetHelpContainer;
    if (!help) return;
    CopyMapData& copies = CopyMapData::Instance();
    // A recommended kind counts for a type when some owned pet of that kind is free for it (not
    // placed for another type); which of them, and the free list's order, change nothing. The
    // owned pets by kind, once for the whole pass.
    std::unordered_map<int32_t, std::vector<int32_t>> petsOfKind;
    for (const PlayerPetPtr& pet : PetInfos)
        if (pet) petsOfKind[pet->PetBaseId].push_back(pet->Id);
    for (const T_base_pet_help& row : help->list) {
        const std::vector<int32_t>* recIds = help->GetRecIdsById(row.ID);
        if (!recIds) continue;
        const std::vector<Com::Message::IntIntMapMsg>& slots = copies.GetShowPet(row.SUB_TYPE);
        if (int32_t(slots.size()) >= row.NUM) continue;
        for (int32_t recId : *recIds) {
            auto kind = petsOfKind.find(recId);
            if (kind == petsOfKind.end() || InEquip(slots, recId)) continue;
            const bool free = std::any_of(kind->second.begin(), kind->second.end(),
                                          [&](int32_t id) { return !copies.IsBusy(id, row.SUB_TYPE); });
            if (free && hit(row, recId)) return;
        }
    }
}

bool PetData::CheckHelpRed() {
    CORV_HOTFIX_HOOK(bool, "__PetData__CheckHelpRed_Boolean__Delegate", this);
    bool red = false;
    VisitHelpHits([&red](const T_base_pet_help&, int32_t) { return red = true; });
    return red;
}

common::OrderedMap<int32_t, std::vector<int32_t>> PetData::CheckAllHelpRed() {
    using Result = common::OrderedMap<int32_t, std::vector<int32_t>>;
    CORV_HOTFIX_HOOK(Result, "__PetData__CheckAllHelpRed_Dictionary__Delegate", this);
    Result recs;
    VisitHelpHits([&recs](const T_base_pet_help& row, int32_t baseId) {
        std::vector<int32_t>& ids = recs.GetOrAdd(row.SUB_TYPE);
        if (std::find(ids.begin(), ids.end(), baseId) == ids.end()) ids.push_back(baseId);
        return false;
    });
    return recs;
}

void PetData::CheckAllRedPoint() {
    CORV_HOTFIX_HOOK(void, "__PetData__CheckAllRedPoint_Void__Delegate", this);
    Red.Clear();
    Red.PetReds.Set(kFeedTab, GetAllCanFeedPetId());
    Red.PetReds.Set(kUpLevelTab, GetAllCanUpGradePetId());
    Red.PetReds.Set(kUpStarTab, GetAllUpStarPetId());
    Red.HankBook = CheckHandBook();
    Red.Loft = CheckLoftRed();
    Red.Expecditon = ExpeditionRed();
    Red.Recs = CheckAllHelpRed();
}

SimplePetRed PetData::GetAllCanFeedPetId() {
    CORV_HOTFIX_HOOK(SimplePetRed, "__PetData__GetAllCanFeedPetId_SimplePetRed__Delegate", this);
    SimplePetRed red;
    if (!CheckToggleShow(kFeedTab)) return red;
    // A pet without a feed preview cannot be fed.
    std::optional<size_t> foodKinds;
    for (const PlayerPetPtr& pet : GetAllMayPet())
        if (pet && CanFeed(*pet, foodKinds)) red.RedPetIds.push_back(pet->Id);
    return red;
}

SimplePetRed PetData::GetAllCanUpGradePetId() {
    CORV_HOTFIX_HOOK(SimplePetRed, "__PetData__GetAllCanUpGradePetId_SimplePetRed__Delegate", this);
    SimplePetRed red;
    if (!CheckToggleShow(kUpLevelTab)) return red;
    const std::vector<PlayerPetPtr> pets = GetSuitPet(false);
    for (const PlayerPetPtr& pet : pets)
        if (pet && CheckUpGrade(*pet)) red.RedPetIds.push_back(pet->Id);
    return red;
}

SimplePetRed PetData::GetAllUpStarPetId() {
    CORV_HOTFIX_HOOK(SimplePetRed, "__PetData__GetAllUpStarPetId_SimplePetRed__Delegate", this);
    SimplePetRed red;
    if (!CheckToggleShow(kUpStarTab)) return red;
    const std::vector<PlayerPetPtr> pets = GetSuitPet(false);
    for (const PlayerPetPtr& pet : pets)
        if (pet && pet->GetSelectPetStarInfo() && CheckUpStar(*pet)) red.RedPetIds.push_back(pet->Id);
    return red;
}
