// The expedition side of the pet data: the running records, the periodic collect check, the
// replies of the expedition request and the queries of the expedition page.
#include "features/pet/PetData.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_pet_expedition.h"
#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PadPetEvents.h"
#include "features/pet/PlayerPetInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "protocol/proto/pet_home.pb.h"
#include "ui/UIToolTipManager.h"

namespace {

// The check runs on every 7th tick of the game manager's 4 s step.
constexpr int32_t kChecksPerTick = 7;
// GetShowPetItems asks for this sub type twice, once among the carried items and once among the
// equipped ones.
constexpr int32_t kPetItemSubType = 1801;


// The end times arrive in server messages, so they are compared with server seconds and not with
// the local clock.
int32_t ServerSeconds() { return TimerManager::Main().GetServerSeconds(); }

// Gives null while the table is absent. The map queries below test the row before using it, so a
// record without one is passed over.
const T_base_pet_expedition* ExpeditionRow(int32_t expeditionId) {
    const auto* table = LoadConfigManager::PetExpeditionContainer;
    return table ? table->dict.Get(expeditionId) : nullptr;
}

}  // namespace

// Counts ticks and runs the collect check on the seventh, which at a 4 s step is once in about 28
// s.
void PetData::PanelHideTimer() {
    CORV_HOTFIX_HOOK(void, "__PetData__PanelHideTimer_Void__Delegate", this);
    if (++_tmIndex != kChecksPerTick) return;
    CheckAllExpedition();
    // The reset has to follow each check: the test above is for equality, so a counter left at 7
    // would go on to 8 and miss its mark.
    _tmIndex = 0;
}

// Sends requests and changes no record itself. The finished runs leave the list in ExpectidionRes,
// when the reply lists their ids.
void PetData::CheckAllExpedition() {
    CORV_HOTFIX_HOOK(void, "__PetData__CheckAllExpedition_Void__Delegate", this);
    if (!PetExpeditionMsgs) return;
    // The server collects every finished run on one request, but a record stays until the reply
    // names it: each finished record asks again at every check.
    for (const Com::Message::PlayerExpeditionMsg& record : *PetExpeditionMsgs)
        if (IsDone(record)) CServicesPet::SendExpedition(2, 0, 0, 0, 0);
}

// Applies one reply to the local records according to its type, then posts the events the
// expedition page refreshes on. Types 2, 3, 4 and 5 need an existing list and return without an
// event when there is none; an unknown type changes nothing.
void PetData::ExpectidionRes(const Com::Message::S_PET_EXPEDITION& msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__ExpectidionRes_S_PET_EXPEDITION_Void__Delegate", this, msg);
    switch (msg.type()) {
    case 1: {
        // The list stays unset until the first run starts, so the start reply has to create it
        // before adding the record.
        if (!PetExpeditionMsgs) PetExpeditionMsgs.emplace();
        Com::Message::PlayerExpeditionMsg& record = PetExpeditionMsgs->emplace_back();
        record.set_id(msg.id());
        record.set_expeditionid(msg.expeditionid());
        record.set_putpetid(msg.putpetid());
        record.set_starttime(msg.starttime());
        record.set_endtime(msg.endtime());
        Post(uint16_t(PadPetEvents::RefreshExpectidion));
        Post(uint16_t(PadPetEvents::RefreshExpectidionMapTitle));
        return;
    }
    case 2:
    case 3:
    case 5: {
        if (!PetExpeditionMsgs) return;
        // Each id is looked up afresh because the erase invalidates iterators into the list. An id
        // already removed is skipped without a tip, so when several collect requests bring replies
        // naming the same run, the player is told of its end once.
        for (int32_t id : msg.idlist()) {
            auto& records = *PetExpeditionMsgs;
            auto it = std::find_if(records.begin(), records.end(), [id](const auto& r) { return r.id() == id; });
            if (it == records.end()) continue;
            records.erase(it);
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowPopTipMessage(common::GameTexts::Language("Pet", "ExpeditionEnd"),
                                        PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
        }
        // Posted once, after the whole id list is worked through, so listeners see the final set
        // of records.
        Post(uint16_t(PadPetEvents::RefreshExpectidion));
        return;
    }
    case 4:
        if (!PetExpeditionMsgs) return;
        for (Com::Message::PlayerExpeditionMsg& record : *PetExpeditionMsgs)
            if (record.id() == msg.id()) record.set_endtime(msg.endtime());
        // A speed-up that finished the run is collected now, not at the next check.
        CheckAllExpedition();
        // Follows the end time change, so a listener reading the records already finds the new
        // value.
        Post(uint16_t(PadPetEvents::RefreshExpectidion));
        return;
    default:
        return;
    }
}

// The end second itself counts as finished: with an end time of 1000 a run is done at 1000 and
// still running at 999.
bool PetData::IsDone(const Com::Message::PlayerExpeditionMsg& msg) {
    CORV_HOTFIX_HOOK(bool, "__PetData__IsDone_PlayerExpeditionMsg_Boolean__Delegate", nullptr, msg);
    return ServerSeconds() >= msg.endtime();
}

// Lists the table rows of one map and one duration; a negative argument leaves that condition out.
// The result is a reference to a shared member, so a call with other arguments refills the list an
// earlier caller may still hold.
const std::vector<const T_base_pet_expedition*>& PetData::GetExpeditionData(int32_t mapId, int32_t tm) {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_pet_expedition*>&,
                     "__PetData__GetExpeditionData_Int32_Int32_List__Delegate", this, mapId, tm);
    // The table does not change while the process runs: one argument pair is cached for good.
    if (mapId == _lastMapId && tm == _lastTm) return _tempExpeditionlist;
    _tempExpeditionlist.clear();
    if (const auto* table = LoadConfigManager::PetExpeditionContainer)
        for (const T_base_pet_expedition& row : table->list) {
            const bool onMap = mapId < 0 || mapId == row.MAP_ID;
            // A duration of 0 matches no row, not even one whose own time is 0. For example, (3,
            // -1) gives all rows of map 3, while (3, 0) gives an empty list.
            const bool onTime = tm < 0 || (tm != 0 && tm == row.EXPEDITION_TIME);
            if (onMap && onTime) _tempExpeditionlist.push_back(&row);
        }
    // The arguments are stored after the refill, so they describe the content of the list for the
    // next call's comparison.
    _lastMapId = mapId;
    _lastTm = tm;
    return _tempExpeditionlist;
}

// Finds the record by its table id, not by the record's own id that the replies use. The pointer
// leads into the record list, so don't keep it across a reply that adds or removes records.
const Com::Message::PlayerExpeditionMsg* PetData::GetExpeditionInfo(int32_t expeditionId) const {
    CORV_HOTFIX_HOOK(const Com::Message::PlayerExpeditionMsg*,
                     "__PetData__GetExpeditionInfo_Int32_PlayerExpeditionMsg__Delegate", this, expeditionId);
    if (!PetExpeditionMsgs) return nullptr;
    for (const Com::Message::PlayerExpeditionMsg& record : *PetExpeditionMsgs)
        if (record.expeditionid() == expeditionId) return &record;
    return nullptr;
}

// A finished run whose record still waits for the collect reply is reported as not running.
bool PetData::IsExpedition(int32_t expeditonId) const {
    CORV_HOTFIX_HOOK(bool, "__PetData__IsExpedition_Int32_Boolean__Delegate", this, expeditonId);
    const Com::Message::PlayerExpeditionMsg* record = GetExpeditionInfo(expeditonId);
    return record && ServerSeconds() < record->endtime();
}

// The first record holding the pet decides: once its end time is reached the answer is false, even
// though the record is still listed.
bool PetData::IsExpeditionByPetOnlyId(int32_t petId) const {
    CORV_HOTFIX_HOOK(bool, "__PetData__IsExpeditionByPetOnlyId_Int32_Boolean__Delegate", this, petId);
    if (!PetExpeditionMsgs) return false;
    for (const Com::Message::PlayerExpeditionMsg& record : *PetExpeditionMsgs)
        if (record.putpetid() == petId) return ServerSeconds() < record.endtime();
    return false;
}

// Records carry no map id, so the map is found through the table row of each. The first record on
// the map decides.
bool PetData::IsExpeditionByMapId(int32_t mapid) const {
    CORV_HOTFIX_HOOK(bool, "__PetData__IsExpeditionByMapId_Int32_Boolean__Delegate", this, mapid);
    if (!PetExpeditionMsgs) return false;
    for (const Com::Message::PlayerExpeditionMsg& record : *PetExpeditionMsgs) {
        const T_base_pet_expedition* row = ExpeditionRow(record.expeditionid());
        if (row && row->MAP_ID == mapid) return ServerSeconds() < record.endtime();
    }
    return false;
}

// Returns the configured duration of the run on the map, not the time left, and does so for a
// finished but uncollected run too. -1 means that no record belongs to the map.
int32_t PetData::GetTimeByMapId(int32_t mapid) const {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__GetTimeByMapId_Int32_Int32__Delegate", this, mapid);
    if (!PetExpeditionMsgs) return -1;
    for (const Com::Message::PlayerExpeditionMsg& record : *PetExpeditionMsgs) {
        const T_base_pet_expedition* row = ExpeditionRow(record.expeditionid());
        if (row && row->MAP_ID == mapid) return row->EXPEDITION_TIME;
    }
    return -1;
}

// Fills a shared member and returns a reference to it, so the next call, including the one inside
// GetShowPetItems, replaces the content.
const std::vector<int32_t>& PetData::GetDataPetList(const std::string& txt) {
    CORV_HOTFIX_HOOK(const std::vector<int32_t>&, "__PetData__GetDataPetList_String_List__Delegate", this, txt);
    _howPetItems.clear();
    for (const std::string& piece : config::SplitKeep(txt, ',')) _howPetItems.push_back(ExtensionMethods::ToInt(piece));
    return _howPetItems;
}

std::vector<BagItemPtr> PetData::GetShowPetItems(const std::string& txt) {
    CORV_HOTFIX_HOOK(std::vector<BagItemPtr>, "__PetData__GetShowPetItems_String_List__Delegate", this, txt);
    // Called for its side effect: it leaves the wanted kinds in _howPetItems, which the filter
    // below searches.
    GetDataPetList(txt);
    std::vector<BagItemPtr> candidates;
    const BagPacks& bag = BagPacks::Instance();
    for (BagItemPtr& item : bag.GetItemBySubType(kPetItemSubType))
        if (item && item->PetId > 0) candidates.push_back(std::move(item));
    for (const auto& [backpackId, item] : HomePetList)
        if (item) candidates.push_back(item);
    for (const BagItemPtr& item : bag.GetEqpItemSubType(kPetItemSubType))
        if (item) candidates.push_back(item);
    // Filtering keeps the order of collection: carried items, then pets in the home, then equipped
    // ones. An item stays if its pet is known, has a grade above 3, is of a wanted kind and passes
    // SuitPet.
    std::vector<BagItemPtr> shown;
    for (const BagItemPtr& item : candidates) {
        const PlayerPetPtr pet = GetPetInfoById(item->PetId);
        if (!pet || pet->Grade <= 3) continue;
        if (std::find(_howPetItems.begin(), _howPetItems.end(), pet->PetBaseId) == _howPetItems.end()) continue;
        if (!SuitPet(*pet, true)) continue;
        shown.push_back(item);
    }
    return shown;
}
