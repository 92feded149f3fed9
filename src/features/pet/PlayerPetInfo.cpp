/*
 * Turns one pet record into attributes, a combat score and previews of its feed, level and star
 * growth. The step methods pick the current and next config rows from the record's ids and levels.
 * The preview builders start from the same steps and add attributes, costs and requirements, so a
 * caller that reads only a step sees the same stage as the page. The split accessors give null
 * when a table's container is null, and the builders then pass null groups on. AllLocalAtt and
 * Compt are a cache: after a field of the record changes, they stay as they were until RefreshAtt
 * runs again.
 */
#include "features/pet/PlayerPetInfo.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_pet_level.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_star.h"
#include "config/tables/T_base_pet_zz.h"
#include "config/tables/extras/PetLevelData.h"
#include "config/tables/extras/PetOrderData.h"
#include "config/tables/extras/PetStarData.h"
#include "features/pet/PetData.h"
#include "features/pet/PetHandBooksData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"

namespace {

using Groups = std::vector<ConfigStringDataBase>;

// Null when either the container or its split data is null, so callers test the result before
// every lookup.
const PetOrderData* OrderSplit() {
    const auto* c = LoadConfigManager::PetOrderContainer;
    return c ? c->SplitData.get() : nullptr;
}
const PetLevelData* LevelSplit() {
    const auto* c = LoadConfigManager::PetLevelContainer;
    return c ? c->SplitData.get() : nullptr;
}
const PetStarData* StarSplit() {
    const auto* c = LoadConfigManager::PetStarContainer;
    return c ? c->SplitData.get() : nullptr;
}

// The pet tables' attribute groups at full weight; an absent list gives an empty map.
pet::AttMap Att(const Groups* groups) { return UIUtility::GetAtt(groups, 1000); }

// Without a role the level counts as 0, which keeps rows that need level 1 or more out of the
// experience sum.
int64_t RoleLevel() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? int64_t(role->level) : 0;
}

}  // namespace

// PlayerId, Level and Compt stay 0 because no server record is copied and RefreshAtt is not run.
// Grade also stays 0 when the kind has no order row.
PlayerPetInfo::PlayerPetInfo(int32_t baseId) {
    fake = true;
    PetBaseId = baseId;
    if (const T_base_pet_order* order = PetData::GetPetOrderDataByBaseId(baseId)) Grade = order->EQUAL_ORDER;
}

PlayerPetInfo::PlayerPetInfo(const Com::Message::PlayerPetMessage* msg) {
    if (!msg) return;
    Id = msg->id();
    PlayerId = msg->playerid();
    PetId = msg->petid();
    PetBaseId = msg->petbaseid();
    OrderLevel = msg->orderlevel();
    OrderExp = msg->orderexp();
    Level = msg->level();
    Exp = msg->exp();
    ZzLevel = msg->zzlevel();
    ZzExp = msg->zzexp();
    ZzId = msg->zzid();
    StarLevel = msg->starlevel();
    StarExp = msg->starexp();
    StarId = msg->starid();
    TfId = msg->tfid();
    RecExp = msg->recexp();
    RecLevel = msg->reclevel();
    RecNum = msg->recnum();
    Chose = msg->chose();
    // Copies the id and value of each entry into messages the pet owns, so the list does not
    // depend on msg staying alive.
    for (const auto& v : msg->recpro()) {
        Com::Message::recProValue copy;
        copy.set_id(v.id());
        copy.set_value(v.value());
        RecPro.push_back(std::move(copy));
    }
    FavouriteFoodId = msg->foodid();
    FoodChangeTime = msg->foodtime();
    if (const T_base_pet_order* order = PetData::GetPetOrderDataByBaseId(PetBaseId)) Grade = order->EQUAL_ORDER;
    // Has to come last: the totals are worked out from this object, so its fields must be filled
    // first.
    RefreshAtt();
}

// The order matters, since Compt is scored from the map stored just before it. The 1000 stands for
// full weight, in thousandths.
void PlayerPetInfo::RefreshAtt() {
    CORV_HOTFIX_HOOK(void, "__PlayerPetInfo__RefreshAtt_Void__Delegate", this);
    AllLocalAtt = PetData::GetPetAllAtt(*this, 1000);
    Compt = UIUtility::GetCpmbpt(&AllLocalAtt);
}

// Works out a new map on each call and leaves AllLocalAtt and Compt alone; with 1000 it makes the
// same request that RefreshAtt caches.
pet::AttMap PlayerPetInfo::GetPetAtt(int32_t permillage) const {
    CORV_HOTFIX_HOOK(pet::AttMap, "__PlayerPetInfo__GetPetAtt_Int32_Dictionary__Delegate", this, permillage);
    return PetData::GetPetAllAtt(*this, permillage);
}

// Looks up the order row of PetId, then fills either the feeding view or the evolution view, as
// GetFeedStep decides. The feeding view returns early and sets no evolution details.
std::unique_ptr<FeedOrEvoPetInfo> PlayerPetInfo::GetCurFeed() const {
    CORV_HOTFIX_HOOK(std::unique_ptr<FeedOrEvoPetInfo>, "__PlayerPetInfo__GetCurFeed_FeedOrEvoPetInfo__Delegate", this);
    const T_base_pet_order* order = PetData::GetPetOrderData(PetId);
    if (!order) return nullptr;
    const PetOrderData* split = OrderSplit();
    const Groups* curPro = split ? split->GetProSplitData(order->PET_BASE_ID, order->ORDER_LEVEL) : nullptr;
    const PetData::OrderRows next = PetData::GetNextOrdersData(order->PET_BASE_ID, order->ORDER_LEVEL);
    PetData::OrderRows evo = PetData::GetNextEvoData(order->PET_BASE_ID, PetId);

    const FeedStep step = GetFeedStep();
    auto info = std::make_unique<FeedOrEvoPetInfo>();
    info->Id = Id;
    info->Grade = order->EQUAL_ORDER;
    info->PetId = PetId;
    info->PetBaseId = order->PET_BASE_ID;
    info->PetLevel = OrderLevel;
    info->IsFeed = step.isFeed;
    info->IsMax = step.isMax;
    if (info->IsFeed) {
        info->CurExp = OrderExp;
        info->SpecialNeedItemId = PetData::GetFoodId(FavouriteFoodId);
        // Exactly one following order row supplies the need, food and requirements; with none or
        // several, the current row does. This step hides the FeedStep above, whose flags are
        // already copied.
        const T_base_pet_order* step = next.size() == 1 ? next[0] : order;
        info->MaxExp = step->NEED_EXP;
        info->NeedItemType = step->FOOD_TYPE;
        info->NeedPlayerLevel = step->NEED_LEVEL;
        info->NeedZzLevel = step->ZZ_LEVEL;
        return info;
    }

    // Two or more rows with rates totalling at most 1000 form one random draw. Rates 600 and 400
    // total 1000 and are random; two rows of 1000 total 2000 and become the two-branch layout.
    // Every other case gets a single slot.
    int64_t sum = 0;
    for (const T_base_pet_order* r : evo) sum += r->LEVEL_RATE;
    info->IsRandom = evo.size() >= 2 && sum <= 1000;
    info->IsTwoEvoBg = !info->IsRandom && evo.size() == 2;
    info->EvoDetials.resize(info->IsTwoEvoBg ? 2 : 1);
    // The list from GetRandomList replaces the candidates. Without a data object it is empty, and
    // the one detail slot stays null.
    if (info->IsRandom) {
        PetData* data = PetData::Get();
        evo = data ? data->GetRandomList(*this, evo) : PetData::OrderRows{};
    }
    const PetData* data = PetData::Get();
    // Stops at the shorter of rows and slots: surplus rows are dropped, and a slot without a row
    // stays null, so readers must test each entry.
    for (size_t i = 0; i < evo.size() && i < info->EvoDetials.size(); ++i) {
        const T_base_pet_order* r = evo[i];
        auto detail = std::make_unique<PetEvoDetial>();
        detail->PetId = r->PET_ID;
        const Groups* cost = split ? split->GetItemSplitData(r->PET_BASE_ID, r->ORDER_LEVEL) : nullptr;
        detail->NeedEvoItems = UIUtility::GetItemByString(cost);
        // Turns parts per thousand into whole percent and drops the remainder: 255 gives 25.
        detail->EvoRate = r->LEVEL_RATE / 10;
        const Groups* show = split ? split->GetComposItemSplitData(r->PET_BASE_ID, r->ORDER_LEVEL) : nullptr;
        if (auto items = UIUtility::GetItemByString(show); items && !items->empty()) detail->ShowItem = std::move((*items)[0]);
        detail->Own = data && data->HasPet(r->PET_BASE_ID);
        detail->IsMaxGrade = PetData::IsMaxGrade(r->PET_ID);
        detail->CurAtt = Att(curPro);
        detail->NextAtt = Att(split ? split->GetProSplitData(r->PET_BASE_ID, r->ORDER_LEVEL) : nullptr);
        detail->NextIcon = PetInfo::GetPetIcon(r->PET_BASE_ID);
        info->NeedPlayerLevel = r->NEED_LEVEL;
        info->NeedZzLevel = r->ZZ_LEVEL;
        info->EvoDetials[i] = std::move(detail);
    }
    return info;
}

// A missing order row returns the default step, whose null order tells callers that there is
// nothing to preview.
PlayerPetInfo::FeedStep PlayerPetInfo::GetFeedStep() const {
    CORV_HOTFIX_HOOK(PlayerPetInfo::FeedStep, "__PlayerPetInfo__GetFeedStep_FeedStep__Delegate", this);
    FeedStep step;
    step.order = PetData::GetPetOrderData(PetId);
    if (!step.order) return step;
    const bool next = PetData::GetNextOrderRow(step.order->PET_BASE_ID, step.order->ORDER_LEVEL) != nullptr;
    // Feeding goes on while a next order row exists or the current need is unfilled. On the last
    // row with a need of 500, holding 300 still feeds, while 500 moves on to evolution.
    step.isFeed = next || OrderExp < step.order->NEED_EXP;
    // The maximum is reached by a grade above 3 alone, or when nothing follows: no next order row,
    // no evolution row and the experience filled. The grade test ignores isFeed, so both flags can
    // be true together.
    step.isMax = step.order->EQUAL_ORDER > 3 ||
                 (!next && !PetData::GetNextEvoRow(step.order->PET_BASE_ID) && OrderExp >= step.order->NEED_EXP);
    return step;
}

// Decides between a level gain and an aptitude step. Both flags stay false when the level row is
// missing, so check cur before reading them.
PlayerPetInfo::UpGradeStep PlayerPetInfo::GetUpGradeStep() const {
    CORV_HOTFIX_HOOK(PlayerPetInfo::UpGradeStep, "__PlayerPetInfo__GetUpGradeStep_Object__Delegate", this);
    UpGradeStep step;
    step.cur = PetData::GetPetLevelData(PetBaseId, Level);
    if (!step.cur) return step;
    step.next = PetData::GetNextPetLevelRow(PetBaseId, Level);
    step.zz = PetData::GetNextPetZzRow(PetBaseId, Level, ZzLevel);
    step.isMax = !step.next && !step.zz;
    if (step.isMax) return step;
    // The aptitude step is pending unless Exp exactly equals the next level's need and that level
    // asks for the aptitude already held. With a need of 100 and 100 held, a next level asking for
    // aptitude 2 goes ahead at ZzLevel 2, but at ZzLevel 1 a due aptitude step comes first. With
    // 60 held, the level gain is shown either way.
    const bool pending = step.zz && !(step.next && Exp == step.next->NEED_EXP && step.next->NEED_PET_ZZ == ZzLevel);
    step.isUpLevel = step.next && (Exp < step.next->NEED_EXP || !pending);
    return step;
}

// Costs are filed under the level being reached, so the lookup uses the next row. The result is
// borrowed from the split data, and is null without a next row.
const std::vector<ConfigStringDataBase>* PlayerPetInfo::UpLevelCost(const UpGradeStep& step) {
    CORV_HOTFIX_HOOK(const std::vector<ConfigStringDataBase>*, "__PlayerPetInfo__UpLevelCost_Object_List__Delegate",
                     nullptr, &step);
    const PetLevelData* split = LevelSplit();
    return split && step.next ? split->GetItemSplitData(step.next->PET_BASE_ID, step.next->LEVEL) : nullptr;
}

PlayerPetInfo::StarStep PlayerPetInfo::GetStarStep() const {
    CORV_HOTFIX_HOOK(PlayerPetInfo::StarStep, "__PlayerPetInfo__GetStarStep_Object__Delegate", this);
    StarStep step;
    // A StarId below 1 names no star row, so the row is looked up by the pet's kind instead.
    step.cur = StarId >= 1 ? PetData::GetPetStarData(StarId) : PetData::GetPetStarData(0, PetBaseId);
    if (!step.cur) return step;
    step.next = PetData::GetNextStarRow(PetBaseId, StarLevel, step.nextCount);
    const PetStarData* split = StarSplit();
    // The cost is filed under the star being reached and only borrowed from the table; the step
    // owns nothing.
    if (step.next && split) step.cost = split->GetItemSplitData(step.next->PET_BASE_ID, step.next->SATR_LEVEL);
    return step;
}

std::unique_ptr<PetUpGradeInfo> PlayerPetInfo::GetSelectUpGradeInfo() const {
    CORV_HOTFIX_HOOK(std::unique_ptr<PetUpGradeInfo>, "__PlayerPetInfo__GetSelectUpGradeInfo_Object__Delegate", this);
    auto info = std::make_unique<PetUpGradeInfo>();
    info->Id = Id;
    info->PetId = PetId;
    info->PetBaseId = PetBaseId;
    info->CurExp = Exp;
    info->PetLevel = Level;
    const UpGradeStep step = GetUpGradeStep();
    const T_base_pet_level* cur = step.cur;
    if (!cur) return nullptr;
    const PetLevelData* split = LevelSplit();
    // Reads row without a null test, so callers must pass a row they have already checked.
    const auto pro = [split](const T_base_pet_level* row) {
        return Att(split ? split->GetProSplitData(row->PET_BASE_ID, row->LEVEL) : nullptr);
    };
    info->IsMax = step.isMax;
    if (info->IsMax) {
        info->CurAtt = pro(cur);
        return info;
    }
    info->IsUpLevel = step.isUpLevel;
    if (info->IsUpLevel) {
        // Not null here, because isUpLevel is set only when a next row exists.
        const T_base_pet_level* n = step.next;
        // YbExp is the experience missing on the way to the pet level that the next aptitude row
        // asks for. Rows above the role's level are skipped and the held experience is taken off
        // once. Rows of 100, 200 and 300 with the last one out of the role's reach, and 50 held,
        // give 300 - 50 = 250. Without a next aptitude row, YbExp keeps its default.
        if (const auto zzNext = PetData::GetNextZzData(PetBaseId, ZzLevel); !zzNext.empty()) {
            const int32_t cap = zzNext[0]->NEED_PET_LEVEL;
            int64_t sum = 0;
            for (const T_base_pet_level* row : PetData::GetOwnExpPetData(PetBaseId, cur->LEVEL_ID, Level, cap))
                if (int64_t(row->NEED_LEVEL) <= RoleLevel()) sum += row->NEED_EXP;
            info->YbExp = int32_t(sum - Exp);
        }
        info->UpLevelCostItemInfos = UIUtility::GetItemIdByString(UpLevelCost(step));
        info->MaxExp = n->NEED_EXP;
        info->CurAtt = pro(cur);
        info->NextAtt = pro(n);
        info->NeedPlayerLevel = n->NEED_LEVEL;
        info->NeedPlayerZzlevel = n->ZZ_LEVEL;
        info->NeedPetZzLevel = n->NEED_PET_ZZ;
        return info;
    }
    // Cannot be null here: either there is no next level, and then zz must exist or isMax would
    // have returned, or the aptitude step is pending, which itself requires zz.
    const T_base_pet_zz* z = step.zz;
    info->UpGradeCostItemInfos = UIUtility::GetItemByString(z->COST_ITEM);
    info->NeedPetLevel = z->NEED_PET_LEVEL;
    info->MaxExp = z->NEED_EXP;
    info->NeedPlayerLevel = z->NEED_LEVEL;
    info->NeedPetZzLevel = z->ZZ_LEVEL;
    return info;
}

std::unique_ptr<PetUpStarInfo> PlayerPetInfo::GetSelectPetStarInfo() const {
    CORV_HOTFIX_HOOK(std::unique_ptr<PetUpStarInfo>, "__PlayerPetInfo__GetSelectPetStarInfo_Object__Delegate", this);
    const StarStep step = GetStarStep();
    const T_base_pet_star* star = step.cur;
    if (!star) return nullptr;
    const PetStarData* split = StarSplit();
    auto info = std::make_unique<PetUpStarInfo>();
    info->Id = Id;
    info->PetId = PetId;
    info->PetBaseId = PetBaseId;
    info->CurStar = StarLevel;
    info->CurAtt = Att(split ? split->GetProSplitData(star->PET_BASE_ID, star->SATR_LEVEL) : nullptr);
    // At the top star the page still lists every current attribute, at 0.
    pet::AttMap zeros;
    for (const auto& [key, value] : info->CurAtt) zeros.Set(key, 0.0f);
    info->NextAtt = std::move(zeros);
    info->MaxStar = step.nextCount;
    info->IsMax = !step.next;
    if (info->IsMax) return info;
    const T_base_pet_star* n = step.next;
    // Replaces the zeros, which only the top-star return above hands out.
    info->NextAtt = Att(split ? split->GetProSplitData(n->PET_BASE_ID, n->SATR_LEVEL) : nullptr);
    info->NextStar = n->SATR_LEVEL;
    info->CostItemInfos = UIUtility::GetItemByString(step.cost);
    info->CostComItemTpid = n->UNIVERSAL_ITEM_ID;
    return info;
}

// An absent result means no snapshot, while an empty list means no book contains this kind. The
// pointers lead into BookInfos, so do not keep them after that container changes.
std::optional<std::vector<const PetHandBookInfo*>> PlayerPetInfo::GetOwnBookInfos() const {
    CORV_HOTFIX_HOOK(std::optional<std::vector<const PetHandBookInfo*>>,
                     "__PlayerPetInfo__GetOwnBookInfos_List__Delegate", this);
    const PetData* data = PetData::Get();
    if (!data || !data->PetHandBooks) return std::nullopt;
    std::vector<const PetHandBookInfo*> out;
    for (const auto& [group, book] : data->PetHandBooks->BookInfos)
        if (book.InThisBook(PetBaseId)) out.push_back(&book);
    return out;
}

// One book that is below its maximum and can be activated or raised is enough; an absent snapshot
// counts as nothing to show.
bool PlayerPetInfo::HandBoolCanShowRed() const {
    CORV_HOTFIX_HOOK(bool, "__PlayerPetInfo__HandBoolCanShowRed_Boolean__Delegate", this);
    const auto books = GetOwnBookInfos();
    if (!books) return false;
    for (const PetHandBookInfo* book : *books)
        if (!book->IsMax && (book->CanActive || book->CanUpLevel)) return true;
    return false;
}
