// The pet data's loft box counts, pet homes, attribute sums and handbook snapshot.
#include <set>
#include <string>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_pet_handbook.h"
#include "config/tables/T_base_pet_home.h"
#include "config/tables/T_base_pet_level.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_star.h"
#include "config/tables/extras/PetHandBookData.h"
#include "config/tables/extras/PetLevelData.h"
#include "config/tables/extras/PetOrderData.h"
#include "config/tables/extras/PetStarData.h"
#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "features/pet/PadPetEvents.h"
#include "features/pet/PetData.h"
#include "features/pet/PetHandBooksData.h"
#include "features/pet/PetLoftAllInfo.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"
#include "protocol/proto/pet_home.pb.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"

namespace {

// The extended common constant holding the loft's star tiers.
constexpr int32_t kLoftTiersRow = 69;

// Can be null, so the callers test it and go on with a default or a warning.
RoleInfo* Role() { return PlayerManager::characterInfo; }

}  // namespace

// ---------------------------------------------------------------- loft box counts

const std::vector<std::pair<int32_t, int32_t>>& PetData::HomeOpenCount() {
    using Result = const std::vector<std::pair<int32_t, int32_t>>&;
    CORV_HOTFIX_HOOK(Result, "__PetData__HomeOpenCount_List__Delegate", this);
    // The tiers are parsed once and kept. If the constant was not found the list is still empty,
    // so the next call tries again and a later load is picked up.
    if (!HomeOpenData.empty()) return HomeOpenData;
    const auto* ext = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* row = ext ? ext->Dic.Get(kLoftTiersRow) : nullptr;
    if (!row) {
        engine::LogWarningF("pet data: no loft star tiers (extended constant {})", kLoftTiersRow);
        return HomeOpenData;
    }
    // Each tier is a pair of needed stars and box count: "10,1;30,2" becomes (10, 1) and (30, 2).
    // A piece that does not split into two parts is left out.
    for (const std::string& tier : config::SplitKeep(row->VALUE, ';')) {
        const std::vector<std::string> parts = config::SplitKeep(tier, ',');
        if (parts.size() != 2) continue;
        HomeOpenData.emplace_back(ExtensionMethods::ToInt(parts[0]), ExtensionMethods::ToInt(parts[1]));
    }
    return HomeOpenData;
}

// Turns the player's star total into a box count. The last tier met in table order wins, so the
// tiers must be listed by rising star need. The counts are totals and not increments: with (10,
// 1), (30, 2), (60, 4) and 45 stars the result is 2, and below 10 stars it is 0.
int32_t PetData::CountOpened() {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__CountOpened_Int32__Delegate", this);
    const int32_t stars = GetAllMyPetStars();
    int32_t boxes = 0;
    for (const auto& [need, count] : HomeOpenCount())
        if (need <= stars) boxes = count;
    return boxes;
}

// Counts anew on each call, so after a gain in stars it can be ahead of the stored value that
// GetCurOpenedCount returns.
int32_t PetData::GetCanOpenedCount() {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__GetCanOpenedCount_Int32__Delegate", this);
    return CountOpened();
}

// Counts when the flag is set and from then on returns the stored value. New stars don't show here
// until RefreshCurOpenedCount runs.
int32_t PetData::GetCurOpenedCount() {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__GetCurOpenedCount_Int32__Delegate", this);
    if (_setOpenCount) {
        _setOpenCount = false;
        CurOpenedCount = CountOpened();
    }
    return CurOpenedCount;
}

// Brings the stored count level with the current stars. It leaves the flag alone, so a first
// GetCurOpenedCount after it still counts once more.
void PetData::RefreshCurOpenedCount() {
    CORV_HOTFIX_HOOK(void, "__PetData__RefreshCurOpenedCount_Void__Delegate", this);
    CurOpenedCount = CountOpened();
}

// Returns the needed stars and box count of the tier after the stored one, in that order. It reads
// the stored count directly, so GetCurOpenedCount or RefreshCurOpenedCount has to run first for
// the answer to follow the current stars.
std::optional<std::vector<int32_t>> PetData::GetNextOpenedData() {
    CORV_HOTFIX_HOOK(std::optional<std::vector<int32_t>>, "__PetData__GetNextOpenedData_List__Delegate", this);
    const auto& tiers = HomeOpenCount();
    if (tiers.empty()) return std::nullopt;
    // A count of 0 means that no tier is reached yet, so the first one is next. The search below
    // starts at index 0 and would take that tier as already reached.
    if (CurOpenedCount == 0) return std::vector<int32_t>{tiers[0].first, tiers[0].second};
    size_t at = 0;
    for (size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i].second <= CurOpenedCount) at = i;
    // No value means that the last tier is reached. With (10, 1), (30, 2), (60, 4) and a stored
    // count of 2 the search stops at index 1, and the result is 60 and 4.
    if (at + 1 >= tiers.size()) return std::nullopt;
    return std::vector<int32_t>{tiers[at + 1].first, tiers[at + 1].second};
}

// The home list is keyed by backpack id, so a pet id can only be found by walking the entries.
// Null means that the pet is not in the home.
BagItemPtr PetData::GetHomePet(int32_t id) const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__PetData__GetHomePet_Int32_BagItem__Delegate", this, id);
    for (const auto& entry : HomePetList)
        if (entry.second && entry.second->PetId == id) return entry.second;
    return nullptr;
}

// ---------------------------------------------------------------- attributes

PetData::AttMap PetData::GetPetAllAtt(const PlayerPetInfo& pet, int32_t permillage) {
    CORV_HOTFIX_HOOK(PetData::AttMap, "__PetData__GetPetAllAtt_PlayerPetInfo_Int32_Dictionary__Delegate", nullptr, &pet,
                     permillage);
    // Sums the attributes of the pet's order, level and star rows, each scaled by the same
    // permillage. A part whose row is missing adds nothing, so a pet without any of them gives an
    // empty map.
    AttMap atts;
    const T_base_pet_level* level = GetPetLevelData(pet.PetBaseId, pet.Level);
    // A pet without a star id of its own is looked up by kind instead, with 0 in place of the id.
    const T_base_pet_star* star = pet.StarId >= 1 ? GetPetStarData(pet.StarId) : GetPetStarData(0, pet.PetBaseId);
    const T_base_pet_order* order = GetPetOrderData(pet.PetId);
    if (order) {
        const auto* t = LoadConfigManager::PetOrderContainer;
        // The attributes come from the split data, addressed by the kind and step of the row found
        // above; the row itself serves as the key.
        const auto* pro = t && t->SplitData ? t->SplitData->GetProSplitData(order->PET_BASE_ID, order->ORDER_LEVEL) : nullptr;
        AddToAttDic(atts, UIUtility::GetAtt(pro, 1000), permillage);
    }
    if (level) {
        const auto* t = LoadConfigManager::PetLevelContainer;
        const auto* pro = t && t->SplitData ? t->SplitData->GetProSplitData(level->PET_BASE_ID, level->LEVEL) : nullptr;
        AddToAttDic(atts, UIUtility::GetAtt(pro, 1000), permillage);
    }
    if (star) {
        const auto* t = LoadConfigManager::PetStarContainer;
        const auto* pro = t && t->SplitData ? t->SplitData->GetProSplitData(star->PET_BASE_ID, star->SATR_LEVEL) : nullptr;
        AddToAttDic(atts, UIUtility::GetAtt(pro, 1000), permillage);
    }
    return atts;
}

// Adds one attribute map into another, scaled in thousandths: 1000 adds the values as they are,
// and 250 turns a value of 80 into 20. Ids already held are increased and new ones inserted, so
// the same target can take several maps in turn.
void PetData::AddToAttDic(AttMap& atts, const AttMap& newAtt, int32_t permillage) {
    CORV_HOTFIX_HOOK(void, "__PetData__AddToAttDic_Dictionary_Dictionary_Int32_Void__Delegate", nullptr, atts, newAtt,
                     permillage);
    for (const auto& [id, value] : newAtt) {
        // Single precision, the multiplication first, as the game sums.
        const float product = float(permillage) * value;
        const float amount = product / 1000.0f;
        if (float* held = atts.Find(id)) *held = *held + amount;
        else atts.Set(id, amount);
    }
}

// ---------------------------------------------------------------- homes

const T_base_pet_home* PetData::GetPetHomeById(int32_t id) {
    CORV_HOTFIX_HOOK(const T_base_pet_home*, "__PetData__GetPetHomeById_Int32_Object__Delegate", nullptr, id);
    const auto* t = LoadConfigManager::PetHomeContainer;
    // The table is keyed by the id as text, hence the conversion.
    return t ? t->dict.Get(std::to_string(id)) : nullptr;
}

// Collects the rows exactly one level up. GetPetHomeData reads an empty result as the highest
// level reached.
std::vector<const T_base_pet_home*> PetData::GetNextHomeData(int32_t level) {
    CORV_HOTFIX_HOOK(std::vector<const T_base_pet_home*>, "__PetData__GetNextHomeData_Int32_List__Delegate", nullptr,
                     level);
    std::vector<const T_base_pet_home*> out;
    const auto* t = LoadConfigManager::PetHomeContainer;
    if (!t) return out;
    for (const T_base_pet_home& row : t->list)
        if (row.HOME_LEVEL == level + 1) out.push_back(&row);
    return out;
}

// Turns home items into their pets, in list order. Items whose pet is unknown or of grade 3 or
// lower are left out, as are those whose backpack id is found among the worn items.
std::vector<PlayerPetPtr> PetData::GetHomePets(const common::OrderedMap<int32_t, BagItemPtr>* list) const {
    CORV_HOTFIX_HOOK(std::vector<PlayerPetPtr>, "__PetData__GetHomePets_Dictionary_List__Delegate", this, list);
    std::vector<PlayerPetPtr> pets;
    if (!list) return pets;
    const BagPacks& bag = BagPacks::Instance();
    for (const auto& [bagId, item] : *list) {
        if (!item) continue;
        PlayerPetPtr pet = GetPetInfoById(item->PetId);
        if (!pet || pet->Grade <= 3 || bag.GetItemInfoFromBody(bagId)) continue;
        // Writes through the pointer into the pet object itself, so the backpack id stays set on
        // it after this call although the method is const.
        pet->PlayerBackpackID = item->PlayerBackpackID;
        pets.push_back(std::move(pet));
    }
    return pets;
}

// Builds a new snapshot of the home for the caller, who owns it. An id without a table row gives
// null. The call can also set the stored box count, through GetCurOpenedCount.
std::unique_ptr<PetLoftAllInfo> PetData::GetPetHomeData(int32_t homePetId) {
    CORV_HOTFIX_HOOK(std::unique_ptr<PetLoftAllInfo>, "__PetData__GetPetHomeData_Int32_PetLoftAllInfo__Delegate", this,
                     homePetId);
    const T_base_pet_home* row = GetPetHomeById(homePetId);
    if (!row) return nullptr;
    auto home = std::make_unique<PetLoftAllInfo>();
    home->HomeId = homePetId;
    home->CurLevel = row->HOME_LEVEL;
    home->Rate = PetLoftAllInfo::FormatRate(row->HOME_MU);
    home->RateValue = row->HOME_MU;
    const std::vector<const T_base_pet_home*> next = GetNextHomeData(row->HOME_LEVEL);
    home->IsMax = next.empty();
    const RoleInfo* role = Role();
    // Three sources add up: the boxes of the home level, those held by the role and those opened
    // by stars. With 3, 1 and 2 the home has 6; without a role the middle part is 0.
    home->OpenPetBoxCount = row->HOME_NUM + (role ? role->HomePetNum : 0) + GetCurOpenedCount();
    // The costs and needs are those of the first row of the next level. At the highest level they
    // keep their initial values, so IsMax has to be read before them.
    if (!home->IsMax) {
        const T_base_pet_home* n = next.front();
        home->NeedPlayerLevel = n->NEED_LEVEL;
        home->CostItem = UIUtility::GetItemByString(n->COST_ITEM);
        home->NeedPetCount = n->NEED_PET_NUM;
        home->NextLevel = n->HOME_LEVEL;
        home->NextPerStr = PetLoftAllInfo::FormatRate(n->HOME_MU);
    }
    home->HomePets = GetHomePets(&HomePetList);
    for (const PlayerPetPtr& pet : home->HomePets) {
        PetLoftInfo loft;
        loft.Id = pet->Id;
        loft.PetBaseId = pet->PetBaseId;
        loft.PetId = pet->PetId;
        // The pet's share at the home's rate. With a rate of 200 and an attribute of 500 it is
        // 100.
        loft.HasAtt = GetPetAllAtt(*pet, row->HOME_MU);
        // Sums the full attributes, at 1000, beside the scaled sum below: in the same example this
        // total grows by 500 and AllAtt by 100.
        AddToAttDic(home->AllAttRate, GetPetAllAtt(*pet, 1000), 1000);
        // The share is already scaled, so it is added at 1000; using the home's rate here would
        // apply it twice.
        AddToAttDic(home->AllAtt, loft.HasAtt, 1000);
        // The entry is moved away, so this must come after the sum that still reads its
        // attributes.
        home->AttsInfos.push_back(std::move(loft));
    }
    return home;
}

// Puts an item into the home list or takes it out, keyed by its backpack id. A null item is
// ignored without an event; otherwise the event goes out after the list is changed.
void PetData::PetHomesChange(bool put, const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__PetData__PetHomesChange_Boolean_BagItem_Void__Delegate", this, put, item);
    if (!item) return;
    if (put) HomePetList.TryAdd(item->PlayerBackpackID, item);
    else HomePetList.Remove(item->PlayerBackpackID);
    Post(uint16_t(PadPetEvents::RefreshHomeList));
}

// Stores the home id from the reply in the role. The refresh event is posted even without a role,
// while a null message does nothing.
void PetData::GetPetHomeUpRes(const Com::Message::S_PET_HOME* msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__GetPetHomeUpRes_S_PET_HOME_Void__Delegate", this, msg);
    if (!msg) return;
    if (RoleInfo* role = Role()) role->PetHomeId = msg->id();
    else engine::LogWarning("pet data: home level reply without a role");
    Post(uint16_t(PadPetEvents::RefreshHomeList));
}

// ---------------------------------------------------------------- handbook

int32_t PetData::GetBookId(int32_t bookBaseId, const BookPairs* ownBooks) {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__GetBookId_Int32_List_Int32__Delegate", nullptr, bookBaseId, ownBooks);
    if (!ownBooks) return 0;
    for (const IntIntPair& p : *ownBooks)
        if (p.Key == bookBaseId) return p.Value;
    return 0;
}

const T_base_pet_handbook* PetData::GetHandBookData(int32_t id) {
    CORV_HOTFIX_HOOK(const T_base_pet_handbook*, "__PetData__GetHandBookData_Int32_Object__Delegate", nullptr, id);
    const auto* t = LoadConfigManager::PetHandBookContainer;
    return t ? t->dict.Get(std::to_string(id)) : nullptr;
}

// Keeps table order, which matters because GetCurHandBook shows the first row for a group not yet
// learned.
std::vector<const T_base_pet_handbook*> PetData::GetHandBooksByBaseId(int32_t bookBaseId) {
    CORV_HOTFIX_HOOK(std::vector<const T_base_pet_handbook*>, "__PetData__GetHandBooksByBaseId_Int32_List__Delegate",
                     nullptr, bookBaseId);
    std::vector<const T_base_pet_handbook*> out;
    const auto* t = LoadConfigManager::PetHandBookContainer;
    if (!t) return out;
    for (const T_base_pet_handbook& row : t->list)
        if (row.HANDBOOK_BASE_ID == bookBaseId) out.push_back(&row);
    return out;
}

// Lists the rows of the group above the given level in table order. The caller takes the first as
// the next step, so the table has to list levels upwards.
std::vector<const T_base_pet_handbook*> PetData::GetHandBook(int32_t baseId, int32_t bookLevel) {
    CORV_HOTFIX_HOOK(std::vector<const T_base_pet_handbook*>, "__PetData__GetHandBook_Int32_Int32_List__Delegate",
                     nullptr, baseId, bookLevel);
    std::vector<const T_base_pet_handbook*> out;
    const auto* t = LoadConfigManager::PetHandBookContainer;
    if (!t) return out;
    for (const T_base_pet_handbook& row : t->list)
        if (row.HANDBOOK_BASE_ID == baseId && row.HANDBOOK_LEVEL > bookLevel) out.push_back(&row);
    return out;
}

// Builds the state of one handbook row for display. The attributes also go out through att when
// the row is learned, so that the caller can total them; for an unlearned row att stays empty.
std::optional<PetHandBookInfo> PetData::GetHandBookTranfromInfo(const T_base_pet_handbook* data, bool isLearn,
                                                                std::optional<AttMap>& att) const {
    CORV_HOTFIX_HOOK(std::optional<PetHandBookInfo>,
                     "__PetData__GetHandBookTranfromInfo_Object_Boolean_Dictionary_Object__Delegate", this, data,
                     isLearn, att);
    // Cleared before the first return, so a null row cannot leave the values of an earlier call
    // behind.
    att.reset();
    if (!data) return std::nullopt;
    const auto* t = LoadConfigManager::PetHandBookContainer;
    const PetHandBookData* split = t ? t->SplitData.get() : nullptr;
    PetHandBookInfo info;
    info.BookId = data->HANDBOOK_ID;
    info.BookBaseId = data->HANDBOOK_BASE_ID;
    info.BookLevel = data->HANDBOOK_LEVEL;
    info.BookAId = data->HANDBOOK_A_ID;
    info.BookBId = data->HANDBOOK_B_ID;
    info.Att = UIUtility::GetAtt(split ? split->GetProSplitData(data->HANDBOOK_BASE_ID, data->HANDBOOK_LEVEL) : nullptr,
                                 1000);
    info.IsActive = isLearn;
    if (isLearn) att.emplace(info.Att);
    const std::vector<const T_base_pet_handbook*> higher = GetHandBook(info.BookBaseId, info.BookLevel);
    info.IsMax = higher.empty();
    if (!higher.empty()) {
        // For a learned row the star needs are those of the next level, because that is the step
        // the player can take now.
        const T_base_pet_handbook* h = higher.front();
        info.BookBNeedStarLevel = h->HANDBOOK_B_STAR_LEVEL;
        info.BookANeedStarLevel = h->HANDBOOK_A_STAR_LEVEL;
        info.CanUp = isLearn;
        // Raising the level needs both pets of the entry at the stars of the next row, on top of
        // the entry being learned.
        info.CanUpLevel =
            info.CanUp && CanActive(info.BookAId, info.BookANeedStarLevel) && CanActive(info.BookBId, info.BookBNeedStarLevel);
        if (info.CanUp)
            info.NextAtt =
                UIUtility::GetAtt(split ? split->GetProSplitData(h->HANDBOOK_BASE_ID, h->HANDBOOK_LEVEL) : nullptr, 1000);
    }
    if (info.IsActive) {
        info.OwnBookAStar = GetOwnPetMaxStar(info.BookAId);
        info.OwnBookBStar = GetOwnPetMaxStar(info.BookBId);
    }
    info.OwnBookA = GetOwnPet(info.BookAId);
    info.OwnBookB = GetOwnPet(info.BookBId);
    // For an unlearned row the needs are the row's own and replace those of the next level set
    // above. If this row asks for 1 star and the next for 3, an unlearned entry shows 1 and a
    // learned one 3.
    if (!isLearn) {
        info.BookBNeedStarLevel = data->HANDBOOK_B_STAR_LEVEL;
        info.BookANeedStarLevel = data->HANDBOOK_A_STAR_LEVEL;
        info.CanActive = CanActive(info.BookAId, info.BookANeedStarLevel) && CanActive(info.BookBId, info.BookBNeedStarLevel);
    }
    return info;
}

// Shows the reached row of a group if there is one, otherwise the group's first row as not
// learned. No value means that the group has no rows or that its reached id is not in the table.
std::optional<PetHandBookInfo> PetData::GetCurHandBook(int32_t bookBaseId, const BookPairs* ownBooks,
                                                       std::optional<AttMap>& att) const {
    CORV_HOTFIX_HOOK(std::optional<PetHandBookInfo>, "__PetData__GetCurHandBook_Int32_List_Dictionary_Object__Delegate",
                     this, bookBaseId, ownBooks, att);
    const int32_t id = GetBookId(bookBaseId, ownBooks);
    if (id > 0) return GetHandBookTranfromInfo(GetHandBookData(id), true, att);
    const std::vector<const T_base_pet_handbook*> rows = GetHandBooksByBaseId(bookBaseId);
    if (rows.empty()) {
        // This path does not go through GetHandBookTranfromInfo, so att has to be cleared here.
        att.reset();
        return std::nullopt;
    }
    return GetHandBookTranfromInfo(rows.front(), false, att);
}

std::shared_ptr<PetHandBooksData> PetData::GetIllustratedData() {
    CORV_HOTFIX_HOOK(std::shared_ptr<PetHandBooksData>, "__PetData__GetIllustratedData_PetHandBooksData__Delegate", this);
    const RoleInfo* role = Role();
    const BookPairs* ownBooks = role ? &role->HandBookMap : nullptr;
    const auto* t = LoadConfigManager::PetHandBookContainer;
    // Without the table the previous snapshot is returned unchanged, and it may be null if none
    // was built.
    if (!t) return PetHandBooks;
    // A new object is made for each call, so a caller still holding the earlier snapshot does not
    // see it change while this one fills.
    PetHandBooks = std::make_shared<PetHandBooksData>();
    for (const T_base_pet_handbook& row : t->list) {
        // The table has a row for each level, but a group is entered once. Its first row fixes its
        // place in the order, and the later ones are skipped.
        if (PetHandBooks->BookInfos.ContainsKey(row.HANDBOOK_BASE_ID)) continue;
        std::optional<AttMap> att;
        std::optional<PetHandBookInfo> info = GetCurHandBook(row.HANDBOOK_BASE_ID, ownBooks, att);
        if (!info) {
            // A reached row the table lacks: the group keeps its place with an empty state.
            engine::LogWarningF("pet data: handbook group {} names a row the table lacks", row.HANDBOOK_BASE_ID);
            info.emplace();
        }
        PetHandBooks->BookInfos.Set(row.HANDBOOK_BASE_ID, std::move(*info));
        // Set for learned groups alone, so the total leaves out the attributes of entries that are
        // merely shown.
        if (att)
            for (const auto& [id, value] : *att) {
                if (float* held = PetHandBooks->AllAtt.Find(id)) *held += value;
                else PetHandBooks->AllAtt.Set(id, value);
            }
    }
    return PetHandBooks;
}

void PetData::GetHandBookRes(const Com::Message::S_PET_HANDBOOK& msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__GetHandBookRes_S_PET_HANDBOOK_Void__Delegate", this, &msg);
    if (RoleInfo* role = Role()) {
        // The reply carries the whole map, so the old pairs go first; a group it does not name
        // then counts as not learned. The snapshot is not touched here and follows at the next
        // GetIllustratedData.
        role->HandBookMap.clear();
        for (const auto& p : msg.handbookmap()) role->HandBookMap.push_back(IntIntPair{p.key(), p.value()});
    } else {
        engine::LogWarning("pet data: handbook reply without a role");
    }
    Post(uint16_t(PadPetEvents::RefreshHandBook));
}

const common::OrderedMap<int32_t, PetData::OrderRows>& PetData::GetMaxGradeDataByGrade() {
    using Result = const common::OrderedMap<int32_t, PetData::OrderRows>&;
    CORV_HOTFIX_HOOK(Result, "__PetData__GetMaxGradeDataByGrade_Dictionary__Delegate", this);
    // Built once and kept. The lists point at table rows, so the result depends on the order table
    // staying in place. An empty result is not kept and is built again on the next call.
    if (!_petBook.empty()) return _petBook;
    const auto* t = LoadConfigManager::PetOrderContainer;
    if (!t) return _petBook;
    std::set<int32_t> kinds;
    for (const T_base_pet_order& row : t->list) {
        // The insert comes last on purpose of the order of tests: a row that fails on order or
        // type does not mark its kind as seen, so a later fitting row of that kind can still
        // enter.
        if (row.EQUAL_ORDER != 4 || row.TYPE <= 0 || !kinds.insert(row.PET_BASE_ID).second) continue;
        _petBook.GetOrAdd(row.TYPE).push_back(&row);
    }
    return _petBook;
}

// Builds a key from the kind and its predecessors, newest first, by following UP_ID. If kind 30
// leads to 20 and 20 to 10, the key is "30_20_10". A null row gives an empty key.
std::string PetData::GetBaseString(const T_base_pet_order* data) {
    CORV_HOTFIX_HOOK(std::string, "__PetData__GetBaseString_T_base_pet_order_String__Delegate", nullptr, data);
    if (!data) return {};
    const auto* t = LoadConfigManager::PetOrderContainer;
    std::string key = std::to_string(data->PET_BASE_ID);
    std::set<int32_t> seen{data->PET_BASE_ID};
    const T_base_pet_order* cur = data;
    // The walk ends at a row of order below 2 or without a predecessor id.
    while (cur->EQUAL_ORDER >= 2 && cur->UP_ID >= 1) {
        const T_base_pet_order* prev = t ? t->GetDataByBaseId(cur->UP_ID) : nullptr;
        // A kind met before also ends the walk. Without that test, rows pointing at each other
        // would keep the loop running and the key growing.
        if (!prev || !seen.insert(prev->PET_BASE_ID).second) break;
        key += "_" + std::to_string(prev->PET_BASE_ID);
        cur = prev;
    }
    return key;
}
