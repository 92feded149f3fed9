/*
 * Holds the client's copy of the player's pets, home items and expeditions and answers questions
 * about them. SetSelfInfo replaces all three from the server's message; later handlers find a pet
 * by Id, write the new numbers and then post a UI event, so pages read the new state. Id names one
 * owned pet and PetBaseId its kind, and several pets may share a kind. Lists handed out share the
 * live pet objects. The last part opens a few methods to scripts, which see pets as plain copies.
 */
#include "features/pet/PetData.h"

#include <algorithm>
#include <any>
#include <cctype>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DateTime.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_systemopen.h"
#include "config/tables/extras/SystemOpenData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/io/Settings.h"
#include "features/activity/BackStageAppData.h"
#include "features/instance/CopyMapData.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PadPetEvents.h"
#include "features/pet/PetHandBooksData.h"
#include "features/pet/PetLoftAllInfo.h"
#include "features/pet/PetUpStarInfo.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/ToolInstancePetTip.h"
#include "features/role/RoleInfo.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "hotfix/PlainRecord.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"
#include "protocol/proto/pet.pb.h"
#include "ui/PadBase.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/FeatureTipCalls.h"
#include "world/entity/PlayerManager.h"

namespace {

// The name must match the string in PetData::Get, which looks the data up by it.
const PadDataManager::Registration<PetData> kRegistration("PadPetData");

// These two keys take the place of Compt when lists are sorted, so they stand apart from real
// scores only while those stay below 9999000.
constexpr int32_t kFightingPetSortIndex = 99999999;
constexpr int32_t kRecommendedSortIndex = 9999000;
constexpr const char* kPetLand = "petland";

// May be null, so callers test the result before reading it.
RoleInfo* Role() { return PlayerManager::characterInfo; }

void PostBg(bool show) {
    PostUi(uint16_t(PadPetEvents::HideShowBg), show);
}

// The obtained-model display of the tip manager, when it is there.
void ShowGetPet(int32_t style, std::function<void()> done) {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // dynamic_cast turns a tip of another class into null, so the one test below covers no
    // manager, no tip and a tip of the wrong kind.
    auto* tip = tips ? dynamic_cast<GetPetTipCalls*>(tips->TooltipGetPet.get()) : nullptr;
    if (!tip) {
        engine::LogWarning("pet data: no obtained-model display to show the pet");
        return;
    }
    tip->Show(style, true, kPetLand, std::move(done));
}

bool LotteryOpen() {
    auto* data = PadDataManager::Get<BackStageAppData>("BackStageAppData");
    // Missing activity data counts as closed, so ActivePet then goes on to show the new pet.
    return data && data->IsOpenLottery;
}

}  // namespace

PetData::PetData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {
    // Room for three ids is a starting size and not a limit; AddChosePetCache can grow the list
    // past it.
    ChosePetCache.reserve(3);
}

PetData::~PetData() = default;

void PetData::RefreshShownInstancePetTip() {
    CORV_HOTFIX_HOOK(void, "__PetData__RefreshShownInstancePetTip_Void__Delegate", nullptr);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    engine::Behaviour* b = tips ? tips->InstancePetTip.get() : nullptr;
    // A tip that exists but is not on screen is left alone.
    if (!b || !b->gameObject()->activeInHierarchy()) return;
    if (auto* tip = dynamic_cast<ToolInstancePetTip*>(b)) tip->RefreshBuyPet();
}

PetData* PetData::Get() {
    CORV_HOTFIX_HOOK(PetData*, "__PetData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<PetData>("PadPetData");
}

void PetData::Post(uint16_t id) const {
    CORV_HOTFIX_HOOK(void, "__PetData__Post_UInt16_Void__Delegate", this, id);
    PostUi(id);
}

void PetData::Post(uint16_t id, const PlayerPetPtr& pet) const {
    CORV_HOTFIX_HOOK(void, "__PetData__Post_UInt16_Object_Void__Delegate", this, id, pet);
    // The pet may be null: the level and Zz handlers post without checking that they found one, so
    // subscribers to those events must accept an empty pointer.
    PostUi(id, pet);
}

// ---------------------------------------------------------------- lifecycle and replies

std::string PetData::DailyRedKey() {
    CORV_HOTFIX_HOOK(std::string, "__PetData__DailyRedKey_String__Delegate", nullptr);
    const RoleInfo* role = Role();
    // Date drops the time of day, so the key changes once a day at local midnight and is the same
    // for all calls within that day. The fighterId keeps the roles on one device apart. Without a
    // role that part is empty, so a flag written then is not found once the role is there.
    const std::string day = common::DateTime::LocalNow().Date().Format("yyyy/M/d H:mm:ss");
    return day + (role ? role->fighterId : std::string()) + "__PetRed";
}

void PetData::Init() {
    CORV_HOTFIX_HOOK(void, "__PetData__Init_Void__Delegate", this);
    std::string pad = PadName;
    // The lower-cased name is used just for the lookup and PadName itself stays unchanged. The
    // lambda takes unsigned char because tolower is undefined for negative values.
    std::transform(pad.begin(), pad.end(), pad.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const auto* open = LoadConfigManager::systemOpenContainer;
    // Each step may be missing. If no group is found, or it is empty, _expditionOpenLevel keeps
    // its former value.
    const ConfigStringDataBase* group = open && open->SplitData ? open->SplitData->GetSplitData(pad, 4) : nullptr;
    if (group && !group->data.empty()) _expditionOpenLevel = group->data[0];
    else engine::LogWarningF("pet data: no expedition open level in the open row of {}", pad);
    // A key never written reads as 0, so the flag starts true on each new day. WriteToPlayerpre
    // stores 1 to make it false.
    _onlyRed = engine::Settings::GetInt(DailyRedKey(), 0) == 0;
}

// A full replacement and not a merge: pets, home items and expeditions known before are dropped.
// Code that held on to an old PlayerPetPtr keeps a valid object, but one that is no longer in
// PetInfos.
void PetData::SetSelfInfo(const Com::Message::S_PET_INIT& msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__SetSelfInfo_S_PET_INIT_Void__Delegate", this, &msg);
    Init();
    HasPetList = true;
    PetInfos.clear();
    PetInfos.reserve(size_t(msg.playerpetlist_size()));
    for (const auto& p : msg.playerpetlist()) PetInfos.push_back(std::make_shared<PlayerPetInfo>(&p));

    // Release must run before Clear, which would otherwise drop the pointers before the items
    // could be handed back.
    for (const auto& entry : HomePetList) BagItemEntity::Release(entry.second);
    HomePetList.Clear();
    for (const auto& r : msg.pethomelist()) {
        const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(r.itemid()));
        // An item id without a config row is skipped with a warning, and the rest of the list is
        // still read.
        if (!row) {
            engine::LogWarningF("pet data: home item {} of backpack id {} is no item, skipped", r.itemid(),
                                r.playerbackpackid());
            continue;
        }
        // The map was emptied above, so an entry is found only when the message repeats a backpack
        // id. The last record then wins: the same item id reuses the object and overwrites its
        // fields, while a different one releases it and puts a new item in its place. Records (7,
        // item 100) and (7, item 200) leave one item 200 under key 7.
        BagItemPtr* held = HomePetList.Find(r.playerbackpackid());
        BagItemPtr item;
        if (!held) {
            item = BagItem::Create(BagItemType::Generic, r.itemid());
            HomePetList.Set(r.playerbackpackid(), item);
        } else if ((*held)->ItemId != r.itemid()) {
            BagItemEntity::Release(*held);
            item = BagItem::Create(BagItemType::Generic, r.itemid());
            *held = item;
        } else {
            item = *held;
        }
        if (!item) continue;
        item->ItemConfig = row;
        item->posType = PositionType::Bag;
        item->PlayerBackpackID = r.playerbackpackid();
        item->PlayerID = r.playerid();
        item->ItemId = r.itemid();
        item->PetId = r.newpetid();
        item->ItemIndex = r.itemindex();
        item->Num = r.num();
        item->IsBinding = r.isbinding();
    }
    // Builds a new vector, so pointers taken earlier from GetExpeditionInfoByOnlyId no longer
    // hold. From here on the value is present even when the list is empty.
    PetExpeditionMsgs.emplace(msg.petexpeditionlist().begin(), msg.petexpeditionlist().end());
}

void PetData::ActivePet(const Com::Message::S_PET_SYN& msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__ActivePet_S_PET_SYN_Void__Delegate", this, &msg);
    // A pet that arrives before the full list becomes the only entry, and no display is shown for
    // it.
    if (!HasPetList) {
        HasPetList = true;
        PetInfos.assign(1, std::make_shared<PlayerPetInfo>(&msg.pet()));
        return;
    }
    // A pet whose Id is already held is ignored, so a repeated message neither doubles the entry
    // nor shows the pet again.
    if (GetPetInfoById(msg.pet().id())) return;
    PetInfos.push_back(std::make_shared<PlayerPetInfo>(&msg.pet()));
    // With the lottery open the pet is still added, but the tip refresh, the closing of the panels
    // and the display are left out.
    if (LotteryOpen()) return;
    RefreshShownInstancePetTip();
    // The row is looked up before the panels close, so a pet without an order row leaves the
    // screen as it is.
    if (const T_base_pet_order* row = GetPetOrderData(msg.pet().petid())) {
        PadBase::CloseAllPanel(true);
        ShowGetPet(row->STYLE, nullptr);
    }
}

// Applies a feed reply by its type: 4 removes the pet, 2 writes the numbers and plays the feed
// effect, 3 evolves the pet to a new kind, and 1 writes the numbers and refreshes the page. Types
// 1 to 3 do nothing for an id that is not owned.
void PetData::RefreshSelfInfo(int32_t id, int32_t petId, int32_t orderlevel, int32_t orderExp, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__PetData__RefreshSelfInfo_Int32_Int32_Int32_Int32_Int32_Void__Delegate", this, id, petId,
                     orderlevel, orderExp, type);
    if (type < 1 || type > 4) {
        engine::LogWarningF("pet data: feed reply of type {} ignored", type);
        return;
    }
    if (type == 4) {
        // Erasing through the iterator keeps the order of the other pets. DeletePet is posted even
        // when no pet had this id.
        auto it = std::find_if(PetInfos.begin(), PetInfos.end(), [id](const PlayerPetPtr& p) { return p->Id == id; });
        if (it != PetInfos.end()) PetInfos.erase(it);
        Post(uint16_t(PadPetEvents::DeletePet));
        return;
    }
    PlayerPetPtr pet = GetPetInfoById(id);
    if (!pet) return;
    pet->PetId = petId;
    pet->OrderLevel = orderlevel;
    pet->OrderExp = orderExp;
    if (type == 2) {
        PostUi(uint16_t(PadPetFeedEvents::FeedPlay), true, 2);
        return;
    }
    if (type == 3) {
        // Without an order row the kind and grade stay as they were and no model is shown, but the
        // attributes and both events are still brought up to date.
        if (const T_base_pet_order* row = GetPetOrderData(petId)) {
            // The evolved kind first, so that its attributes come from the new kind's rows.
            pet->PetBaseId = row->PET_BASE_ID;
            pet->Grade = row->EQUAL_ORDER;
            pet->RefreshAtt();
            // The callback is optional, and runs after RefreshAtt so that it works from the
            // evolved pet's attributes.
            if (RefreshMainEquips) RefreshMainEquips();
            // The background is hidden before the model is shown, and the callback handed to the
            // display brings it back.
            PostBg(false);
            ShowGetPet(row->STYLE, [] { PostBg(true); });
        } else {
            pet->RefreshAtt();
        }
        PostUi(PetMainGuiEvents::RefreshPetIcon, pet);
        Post(uint16_t(PadPetEvents::RefreshFeed), pet);
        return;
    }
    pet->RefreshAtt();
    Post(uint16_t(PadPetEvents::RefreshFeed), pet);
}

void PetData::GetPetUpLevelRes(const Com::Message::S_PET_UPGRADE_LEVEL& msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__GetPetUpLevelRes_S_PET_UPGRADE_LEVEL_Void__Delegate", this, &msg);
    PlayerPetPtr pet = GetPetInfoById(msg.id());
    if (pet) {
        pet->Exp = msg.exp();
        pet->PetId = msg.petid();
        pet->Level = msg.level();
        // Runs after all the fields are written, since the attributes are to be computed from the
        // new values.
        pet->RefreshAtt();
    }
    // Posted with a null pet when the id is unknown, unlike the star handlers below, which return
    // without an event.
    Post(uint16_t(PadPetEvents::RefreshUpGrade), pet);
}

void PetData::GetPetZzRes(const Com::Message::S_PET_UPGRADE_ZZ& msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__GetPetZzRes_S_PET_UPGRADE_ZZ_Void__Delegate", this, &msg);
    PlayerPetPtr pet = GetPetInfoById(msg.id());
    if (pet) {
        // This reply can move the level, experience and PetId too, so all five are written before
        // the attributes are recomputed.
        pet->ZzId = msg.zzid();
        pet->ZzLevel = msg.zzlevel();
        pet->Exp = msg.exp();
        pet->PetId = msg.petid();
        pet->Level = msg.level();
        pet->RefreshAtt();
    }
    Post(uint16_t(PadPetEvents::RefreshUpGrade), pet);
}

void PetData::GetPetUpStarRes(const Com::Message::S_PET_UPGRADE_STAR& msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__GetPetUpStarRes_S_PET_UPGRADE_STAR_Void__Delegate", this, &msg);
    PlayerPetPtr pet = GetPetInfoById(msg.id());
    if (!pet) return;
    pet->PetId = msg.petid();
    pet->StarId = msg.starid();
    pet->StarLevel = msg.starlevel();
    pet->RefreshAtt();
    Post(uint16_t(PadPetEvents::RefreshUpStar), pet);
}

// Shares its name with the star handler, and the message type picks the overload. Only TfId
// changes here, and the attributes are not recomputed.
void PetData::GetPetUpStarRes(const Com::Message::S_PET_TRANSFORMATION& msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__GetPetUpStarRes_S_PET_TRANSFORMATION_Void__Delegate", this, &msg);
    PlayerPetPtr pet = GetPetInfoById(msg.id());
    if (!pet) return;
    pet->TfId = msg.tfid();
    Post(uint16_t(PadPetEvents::RefreshTranfrom), pet);
}

void PetData::WriteToPlayerpre() {
    CORV_HOTFIX_HOOK(void, "__PetData__WriteToPlayerpre_Void__Delegate", this);
    const std::string key = DailyRedKey();
    engine::Settings::DeleteKey(key);
    // Stores the flag inverted, to match the test in Init: true is written as 0, which reads the
    // same as a missing key, and false as 1.
    engine::Settings::SetInt(key, _onlyRed ? 0 : 1);
}

// ---------------------------------------------------------------- queries over the owned pets

PlayerPetPtr PetData::GetPetInfoById(int32_t id) const {
    CORV_HOTFIX_HOOK(PlayerPetPtr, "__PetData__GetPetInfoById_Int32_PlayerPetInfo__Delegate", this, id);
    // A linear search by the owned pet's Id. The returned pointer shares ownership, so the pet
    // outlives its removal from PetInfos for as long as the caller holds it.
    for (const PlayerPetPtr& p : PetInfos)
        if (p->Id == id) return p;
    return nullptr;
}

PlayerPetPtr PetData::GetFeedOrEvoPet(int32_t id) const {
    CORV_HOTFIX_HOOK(PlayerPetPtr, "__PetData__GetFeedOrEvoPet_Int32_Object__Delegate", this, id);
    return GetPetInfoById(id);
}

PlayerPetPtr PetData::GetOwnPetInfo(int32_t id) const {
    CORV_HOTFIX_HOOK(PlayerPetPtr, "__PetData__GetOwnPetInfo_Int32_Object__Delegate", this, id);
    PlayerPetPtr found;
    // The loop does not stop at a match, so the last pet of the kind in list order is returned,
    // where GetOwnRestPetInfo returns the first. Pets with a negative star level are passed over.
    for (const PlayerPetPtr& p : PetInfos)
        if (p->PetBaseId == id && p->StarLevel >= 0) found = p;
    return found;
}

bool PetData::HasPet(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__PetData__HasPet_Int32_Boolean__Delegate", this, id);
    return std::any_of(PetInfos.begin(), PetInfos.end(), [id](const PlayerPetPtr& p) { return p->PetBaseId == id; });
}

bool PetData::HasGrade4Pet() const {
    CORV_HOTFIX_HOOK(bool, "__PetData__HasGrade4Pet_Boolean__Delegate", this);
    // Grades are whole numbers, so above 3 means 4 or higher, the same bound as in SuitPet.
    return std::any_of(PetInfos.begin(), PetInfos.end(), [](const PlayerPetPtr& p) { return p->Grade > 3; });
}

int32_t PetData::GetAllMyPetStars() const {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__GetAllMyPetStars_Int32__Delegate", this);
    int32_t sum = 0;
    for (const PlayerPetPtr& p : PetInfos) sum += p->StarLevel;
    return sum;
}

const Com::Message::PlayerExpeditionMsg* PetData::GetExpeditionInfoByOnlyId(int32_t id) const {
    CORV_HOTFIX_HOOK(const Com::Message::PlayerExpeditionMsg*,
                     "__PetData__GetExpeditionInfoByOnlyId_Int32_Object__Delegate", this, id);
    // Null means either that no expedition list has arrived or that this pet is not in it. A
    // pointer that is returned refers into the stored vector and lasts only until SetSelfInfo
    // replaces it.
    if (!PetExpeditionMsgs) return nullptr;
    for (const auto& e : *PetExpeditionMsgs)
        if (e.putpetid() == id) return &e;
    return nullptr;
}

int32_t PetData::GetSortIndex(const PlayerPetInfo& info) const {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__GetSortIndex_Object_Int32__Delegate", this, &info);
    const RoleInfo* role = Role();
    // Compares the owned pet's Id and not its kind, so a second pet of the fighting pet's kind
    // keeps its own score.
    return role && info.Id == role->PetUseId ? kFightingPetSortIndex : info.Compt;
}

int32_t PetData::GetSortIndex(const PlayerPetInfo& info, const std::vector<int32_t>* recs) const {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__GetSortIndex_Object_List_Int32__Delegate", this, &info, recs);
    // Recommendations name kinds, so each owned pet of a recommended kind gets the same key,
    // whatever its score. A null list means no recommendations.
    if (recs && std::find(recs->begin(), recs->end(), info.PetBaseId) != recs->end()) return kRecommendedSortIndex;
    return info.Compt;
}

std::vector<PlayerPetPtr> PetData::GetAllMayPet() const {
    CORV_HOTFIX_HOOK(std::vector<PlayerPetPtr>, "__PetData__GetAllMayPet_List__Delegate", this);
    std::vector<PlayerPetPtr> list;
    GetAllMayPet(list);
    return list;
}

void PetData::GetAllMayPet(std::vector<PlayerPetPtr>& list) const {
    CORV_HOTFIX_HOOK(void, "__PetData__GetAllMayPet_List_Void__Delegate", this, list);
    // Overwrites what the caller's list held. The sort works on this copy, so the order of
    // PetInfos stays as it was.
    list = PetInfos;
    UIUtility::DirectSortNoParam(list, [this](const PlayerPetPtr& p) { return GetSortIndex(*p); });
}

bool PetData::SuitPet(const PlayerPetInfo& info, bool removeBusyPet) const {
    CORV_HOTFIX_HOOK(bool, "__PetData__SuitPet_Object_Boolean_Boolean__Delegate", this, &info, removeBusyPet);
    return info.Grade > 3 && SuitPetNoGrade(info, removeBusyPet);
}

bool PetData::SuitPetNoGrade(const PlayerPetInfo& info, bool removeBusyPet) const {
    CORV_HOTFIX_HOOK(bool, "__PetData__SuitPetNoGrade_Object_Boolean_Boolean__Delegate", this, &info, removeBusyPet);
    // With removeBusyPet false each pet passes. With true, a pet passes only if no expedition
    // names its Id.
    return !removeBusyPet || !GetExpeditionInfoByOnlyId(info.Id);
}

const std::vector<PlayerPetPtr>& PetData::GetSuitPet(bool removeBusyPet) {
    CORV_HOTFIX_HOOK(const std::vector<PlayerPetPtr>&, "__PetData__GetSuitPet_Boolean_List__Delegate", this,
                     removeBusyPet);
    // The result is a reference to SuitPets, which GetSuitPetWithoutGrade fills as well. The next
    // call to either method overwrites it, so a caller that needs the list for longer must copy
    // it.
    SuitPets.clear();
    for (const PlayerPetPtr& p : PetInfos)
        if (SuitPet(*p, removeBusyPet)) SuitPets.push_back(p);
    UIUtility::DirectSortNoParam(SuitPets, [this](const PlayerPetPtr& p) { return GetSortIndex(*p); });
    return SuitPets;
}

const std::vector<PlayerPetPtr>& PetData::GetSuitPetWithoutGrade(const std::vector<int32_t>* recIds, int32_t type) {
    CORV_HOTFIX_HOOK(const std::vector<PlayerPetPtr>&, "__PetData__GetSuitPetWithoutGrade_List_Int32_List__Delegate",
                     this, recIds, type);
    SuitPets.clear();
    const CopyMapData* copy = CopyMapData::Get();
    // Busy here is what CopyMapData says for this type, and expeditions are not asked. Without
    // that data no pet counts as busy, so all are listed.
    for (const PlayerPetPtr& p : PetInfos)
        if (!copy || !copy->IsBusy(p->Id, type)) SuitPets.push_back(p);
    UIUtility::DirectSortNoParam(SuitPets, [this, recIds](const PlayerPetPtr& p) { return GetSortIndex(*p, recIds); });
    return SuitPets;
}

std::vector<PlayerPetPtr> PetData::GetCanPutPetInfos() const {
    CORV_HOTFIX_HOOK(std::vector<PlayerPetPtr>, "__PetData__GetCanPutPetInfos_List__Delegate", this);
    // With no expedition there is nothing to filter, so the whole list is copied. Both paths keep
    // the order of PetInfos and do not sort.
    if (!PetExpeditionMsgs || PetExpeditionMsgs->empty()) return PetInfos;
    std::vector<PlayerPetPtr> list;
    for (const PlayerPetPtr& p : PetInfos)
        if (!GetExpeditionInfoByOnlyId(p->Id)) list.push_back(p);
    return list;
}

int32_t PetData::GetPetFightValue() {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__GetPetFightValue_Int32__Delegate", this);
    const RoleInfo* role = Role();
    int32_t score = 0;
    if (role && role->PetUseId >= 1)
        if (const PlayerPetPtr pet = GetPetInfoById(role->PetUseId)) score = pet->Compt;
    // Falls back to home 1 when there is no role or its home id is below 1, so home pets can add
    // to the score even when no pet is fighting.
    const int32_t homeId = role && role->PetHomeId >= 1 ? role->PetHomeId : 1;
    const std::unique_ptr<PetLoftAllInfo> home = GetPetHomeData(homeId);
    if (!home) return score;
    // Each home pet's share is truncated on its own, not of the sum.
    for (const PlayerPetPtr& p : home->HomePets) score += p->Compt / 10;
    return score;
}

// ---------------------------------------------------------------- ownership

bool PetData::GetOwnPet(int32_t petId) const {
    CORV_HOTFIX_HOOK(bool, "__PetData__GetOwnPet_Int32_Boolean__Delegate", this, petId);
    return HasPet(petId);
}

// Asks the OwnedPet set and not the pet list. The set also holds the kinds reached by AddOwned's
// walk, and it follows changes in PetInfos only when InitOwnedHashSet or AddOwned is called.
bool PetData::GetOwnedPet(int32_t petId) const {
    CORV_HOTFIX_HOOK(bool, "__PetData__GetOwnedPet_Int32_Boolean__Delegate", this, petId);
    return OwnedPet.count(petId) > 0;
}

void PetData::InitOwnedHashSet() {
    CORV_HOTFIX_HOOK(void, "__PetData__InitOwnedHashSet_Void__Delegate", this);
    OwnedPet.clear();
    for (const PlayerPetPtr& p : PetInfos) AddOwned(p->PetBaseId);
}

// Adds the kind and then those reached through UP_ID. If kind 30 has EQUAL_ORDER 3 and UP_ID 20,
// kind 20 has 2 and 10, and kind 10 has 1, then 30, 20 and 10 are added and the walk ends at 10.
void PetData::AddOwned(int32_t petBaseId) {
    CORV_HOTFIX_HOOK(void, "__PetData__AddOwned_Int32_Void__Delegate", this, petBaseId);
    const auto* orders = LoadConfigManager::PetOrderContainer;
    int32_t id = petBaseId;
    // The stop on an id already held ends every walk, a looping chain included.
    while (OwnedPet.insert(id).second) {
        const T_base_pet_order* row = orders ? orders->GetDataByBaseId(id) : nullptr;
        // A missing row, an EQUAL_ORDER below 2 or an UP_ID below 1 ends the chain. The id itself
        // is already in the set by then.
        if (!row || row->EQUAL_ORDER < 2 || row->UP_ID < 1) return;
        id = row->UP_ID;
    }
}

int32_t PetData::GetOwnPetMaxStar(int32_t petId) const {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__GetOwnPetMaxStar_Int32_Int32__Delegate", this, petId);
    // 0 is returned both for a kind that is not owned and for one whose pets have no stars; HasPet
    // tells the two apart.
    int32_t best = 0;
    for (const PlayerPetPtr& p : PetInfos)
        if (p->PetBaseId == petId) best = std::max(best, p->StarLevel);
    return best;
}

bool PetData::CanActive(int32_t baseid, int32_t startlevel) const {
    CORV_HOTFIX_HOOK(bool, "__PetData__CanActive_Int32_Int32_Boolean__Delegate", this, baseid, startlevel);
    return std::any_of(PetInfos.begin(), PetInfos.end(), [&](const PlayerPetPtr& p) {
        // Both conditions must hold for the same pet, so a high star level on another kind does
        // not count.
        return p->PetBaseId == baseid && p->StarLevel >= startlevel;
    });
}

PlayerPetPtr PetData::GetOwnRestPetInfo(int32_t id, int32_t type) const {
    CORV_HOTFIX_HOOK(PlayerPetPtr, "__PetData__GetOwnRestPetInfo_Int32_Int32_Object__Delegate", this, id, type);
    const CopyMapData* copy = CopyMapData::Get();
    // Returns the first pet of the kind that is not busy. Missing copy data counts as not busy.
    for (const PlayerPetPtr& p : PetInfos)
        if (p->PetBaseId == id && (!copy || !copy->IsBusy(p->Id, type))) return p;
    return nullptr;
}

PlayerPetPtr PetData::GetOwnHelpFightPetInfo(int32_t id, int32_t type) const {
    CORV_HOTFIX_HOOK(PlayerPetPtr, "__PetData__GetOwnHelpFightPetInfo_Int32_Int32_Object__Delegate", this, id, type);
    const CopyMapData* copy = CopyMapData::Get();
    // Without copy data no pet can be known to fight, so the answer is null, the reverse of the
    // default in GetOwnRestPetInfo.
    if (!copy) return nullptr;
    for (const PlayerPetPtr& p : PetInfos)
        if (p->PetBaseId == id && copy->IsFighting(p->Id, type)) return p;
    return nullptr;
}

// ---------------------------------------------------------------- random evolution choice

int32_t PetData::Choose(const std::vector<int32_t>& probs, float random) {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__Choose_List_Single_Int32__Delegate", nullptr, probs, random);
    float total = 0;
    for (int32_t w : probs) total += float(w);
    // Nothing to draw: with no weight above 0 no candidate may come out, not even the last.
    if (probs.empty() || total <= 0) return -1;
    // Walks the weights as adjoining ranges. For {20, 30, 50} and random 0.6, v starts at 60,
    // drops to 40 and then to 10, and 50 is above 10, so index 2 is drawn. The comparison is
    // strict, so a weight of 0 is not picked here even when v is 0.
    float v = total * random;
    for (size_t i = 0; i < probs.size(); ++i) {
        if (float(probs[i]) > v) return int32_t(i);
        v -= float(probs[i]);
    }
    // Reached when v uses up all the ranges: with random exactly 1 the example ends at 50 against
    // 50, which is not above it. Float rounding can have the same effect.
    return int32_t(probs.size()) - 1;
}

int32_t PetData::Choose(const std::vector<int32_t>& probs) {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__Choose_Int32_arr__Int32__Delegate", nullptr, probs);
    return Choose(probs, engine::Random::value());
}

PetData::OrderRows PetData::DoRandom(const OrderRows& list) {
    CORV_HOTFIX_HOOK(OrderRows, "__PetData__DoRandom_List_List__Delegate", nullptr, list);
    std::vector<int32_t> weights;
    weights.reserve(list.size());
    // A null row gets weight 0 and is not left out, so the drawn index still fits list.
    for (const T_base_pet_order* row : list) weights.push_back(row ? row->LEVEL_RATE : 0);
    const int32_t i = Choose(weights);
    if (i < 0 || !list[size_t(i)]) {
        engine::LogWarningF("pet data: no evolution target to draw from {} rows (weights sum to 0 or less)", list.size());
        return {};
    }
    // The result holds one row or none, so callers test for empty before they use front.
    return {list[size_t(i)]};
}

// Keeps the drawn evolution per pet Id and grade, so repeated calls for one stage give the same
// target and not a new draw each time.
PetData::OrderRows PetData::GetRandomList(const PlayerPetInfo& info, const OrderRows& list) {
    CORV_HOTFIX_HOOK(OrderRows, "__PetData__GetRandomList_PlayerPetInfo_List_List__Delegate", this, &info, list);
    if (auto* grades = _randomDictionary.Find(info.Id)) {
        // Returned by value, so the caller's list stays valid when the dictionary changes later.
        if (const OrderRows* held = grades->Find(info.Grade)) return *held;
        OrderRows drawn = DoRandom(list);
        if (!drawn.empty()) grades->Set(info.Grade, drawn);
        return drawn;
    }
    OrderRows chosen;
    // A Chose below 1 means that no target is recorded for the pet, so one is drawn and its PET_ID
    // is sent to the server. Otherwise Chose names the row and nothing is drawn.
    if (info.Chose < 1) {
        chosen = DoRandom(list);
        // An empty draw is neither kept nor reported: a later call draws again.
        if (chosen.empty()) return chosen;
        CServicesPet::SendChosePet(info.Id, chosen.front()->PET_ID);
    } else if (const T_base_pet_order* row = GetPetOrderData(info.Chose)) {
        chosen = {row};
    } else {
        engine::LogWarningF("pet data: the chosen evolution {} of pet {} has no order row", info.Chose, info.Id);
        return chosen;
    }
    // Reached only with one valid row in chosen, so later calls never find an empty entry stored
    // from here.
    _randomDictionary.GetOrAdd(info.Id).Set(info.Grade, chosen);
    return chosen;
}

void PetData::AddChosePetCache(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__PetData__AddChosePetCache_Int32_Void__Delegate", this, id);
    // The search keeps each id at most once, so the vector acts as a small set in order of
    // insertion.
    if (std::find(ChosePetCache.begin(), ChosePetCache.end(), id) == ChosePetCache.end()) ChosePetCache.push_back(id);
}

void PetData::RemoveChosePetCache(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__PetData__RemoveChosePetCache_Int32_Void__Delegate", this, id);
    auto it = std::find(ChosePetCache.begin(), ChosePetCache.end(), id);
    // Erasing the end iterator is undefined, so an id that is not cached is ignored.
    if (it != ChosePetCache.end()) ChosePetCache.erase(it);
}

void PetData::ClearCache() {
    CORV_HOTFIX_HOOK(void, "__PetData__ClearCache_Void__Delegate", this);
    ChosePetCache.clear();
}

namespace {
// The chosen-pet set and the pet's base id have no caller in the client: they stay for the hot-fix
// scripts, through the static-call door of the data's name.
class PetDataDoor : public engine::Object {};
// The op text just names the calling script method in the log. Callers must test for null, and the
// wrappers below then do nothing or return an empty or false result.
PetData* PetsForScript(const char* op) {
    PetData* data = PetData::Get();
    if (!data) engine::LogError(std::string("PetData door: no pet data for ") + op);
    return data;
}
void ScriptAddChosePetCache(int32_t id) {
    if (PetData* d = PetsForScript("AddChosePetCache")) d->AddChosePetCache(id);
}
void ScriptRemoveChosePetCache(int32_t id) {
    if (PetData* d = PetsForScript("RemoveChosePetCache")) d->RemoveChosePetCache(id);
}
void ScriptClearCache() {
    if (PetData* d = PetsForScript("ClearCache")) d->ClearCache();
}
}  // namespace

// A pet as a script reads it: a copy of the record's numbers (the script keeps no live pet).
struct PlayerPetRecord {
    int32_t Id = 0, PetId = 0, PetBaseId = 0, Level = 0, Exp = 0, Grade = 0, StarLevel = 0, OrderLevel = 0,
            ZzLevel = 0, Chose = 0, PlayerBackpackID = 0, Compt = 0;
};
// Scripts see the fields under these strings, so a field added to the record needs an entry here
// as well as a value in ScriptGetFeedOrEvoPet.
CORV_PLAIN_RECORD(PlayerPetRecord, hotfix::RecordField("Id", &PlayerPetRecord::Id),
                  hotfix::RecordField("PetId", &PlayerPetRecord::PetId),
                  hotfix::RecordField("PetBaseId", &PlayerPetRecord::PetBaseId),
                  hotfix::RecordField("Level", &PlayerPetRecord::Level), hotfix::RecordField("Exp", &PlayerPetRecord::Exp),
                  hotfix::RecordField("Grade", &PlayerPetRecord::Grade),
                  hotfix::RecordField("StarLevel", &PlayerPetRecord::StarLevel),
                  hotfix::RecordField("OrderLevel", &PlayerPetRecord::OrderLevel),
                  hotfix::RecordField("ZzLevel", &PlayerPetRecord::ZzLevel),
                  hotfix::RecordField("Chose", &PlayerPetRecord::Chose),
                  hotfix::RecordField("PlayerBackpackID", &PlayerPetRecord::PlayerBackpackID),
                  hotfix::RecordField("Compt", &PlayerPetRecord::Compt));

namespace {
// The pet of that id, or null (nothing) for the script.
std::any ScriptGetFeedOrEvoPet(int32_t id) {
    const PetData* d = PetsForScript("GetFeedOrEvoPet");
    const PlayerPetPtr pet = d ? d->GetFeedOrEvoPet(id) : nullptr;
    // An empty std::any covers both no pet data and no owned pet of this id.
    if (!pet) return {};
    // The braces fill the record by position, so this order must follow the declarations in
    // PlayerPetRecord. The fields are all int32_t, so two swapped values would still compile.
    return PlayerPetRecord{pet->Id,        pet->PetId,   pet->PetBaseId, pet->Level,
                           pet->Exp,       pet->Grade,   pet->StarLevel, pet->OrderLevel,
                           pet->ZzLevel,   pet->Chose,   pet->PlayerBackpackID, pet->Compt};
}
// The script names the pet by the record it read: the owned pet of its id, or a kind-only record
// of its numbers when the player owns none of that id.
bool ScriptSuitPetNoGrade(PlayerPetRecord pet, bool removeBusyPet) {
    const PetData* d = PetsForScript("SuitPetNoGrade");
    if (!d) return false;
    // The live pet is preferred, so numbers the script may have held for a while do not decide the
    // answer.
    if (const PlayerPetPtr owned = d->GetPetInfoById(pet.Id)) return d->SuitPetNoGrade(*owned, removeBusyPet);
    // A temporary pet for this one question, never added to PetInfos. SuitPetNoGrade looks at Id,
    // so that must be set after construction, which takes just the kind.
    PlayerPetInfo other(pet.PetBaseId);
    other.Id = pet.Id;
    other.Grade = pet.Grade;
    return d->SuitPetNoGrade(other, removeBusyPet);
}
}  // namespace

// The door class is registered under the name PetData, and that is the name scripts call.
// GetPetBaseId is bound directly and does not pass through PetsForScript, while the others go
// through wrappers that first fetch the live data.
CORV_TYPE_NAMED(PetDataDoor, engine::Object, "PetData", engine::StaticMethod("AddChosePetCache", &ScriptAddChosePetCache),
                engine::StaticMethod("RemoveChosePetCache", &ScriptRemoveChosePetCache),
                engine::StaticMethod("ClearCache", &ScriptClearCache),
                engine::StaticMethod("GetPetBaseId", &PetData::GetPetBaseId),
                engine::StaticMethod("GetFeedOrEvoPet", &ScriptGetFeedOrEvoPet),
                engine::StaticMethod("SuitPetNoGrade", &ScriptSuitPetNoGrade));
