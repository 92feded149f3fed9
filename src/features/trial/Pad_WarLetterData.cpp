/*
 * Picks the one war letter to present next and tells whether the player may see it and enter its
 * challenge. InitFinishIds and GetChallangeRes keep the list of finished ids; GetWarLetterData
 * takes the highest id from it, finds the row that follows, loads it into a pooled record and
 * checks the player's values against the show minimums. CanOpen and CanEnterOpen store the result
 * in _warLetter, which GetCanEnterWarLetterInstance and SendAwdMsg then use. The pool owns the
 * records, so every letter handed out is a borrowed pointer whose content changes when the next
 * row takes over.
 */
#include "features/trial/Pad_WarLetterData.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_challenge.h"
#include "config/tables/extras/ChallengeData.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "protocol/proto/achievement.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"

namespace {
const PadDataManager::Registration<Pad_WarLetterData> kRegistration("WarLetterData");

// The GUI manager's war-letter panel, and the main screen's parts and war-letter entry.
constexpr uint16_t kShowWarLetter = 39066;
constexpr auto kShowMainGuiParts = MainGuiEvents::ShowMainGuiParts;
constexpr auto kCheckWarLetter = MainGuiEvents::CheckWarLetter;
// States stored beside a challenge id: 1 means finished with the reward still to take, 2 means the
// reward was taken.
constexpr int32_t kClaimed = 2, kFinished = 1;

using Letter = Pad_WarLetterData::WarLetter;

// The letter pool: three records at first, one more whenever all are out; the record given
// back last goes out first.
struct LetterPool {
    // Owns every record ever made, while the free list only points at those not in use. Holding
    // them by unique_ptr keeps their addresses fixed when this vector grows.
    std::vector<std::unique_ptr<Letter>> owned;
    std::vector<Letter*> free;
    LetterPool() {
        for (int i = 0; i < 3; ++i) free.push_back(owned.emplace_back(std::make_unique<Letter>()).get());
    }
    // A record made because none was free goes straight to the caller and joins the free list only
    // when it is released.
    Letter* Take() {
        CORV_HOTFIX_HOOK(Letter*, "__LetterPool__Take_Object__Delegate", this);
        if (free.empty()) return owned.emplace_back(std::make_unique<Letter>()).get();
        Letter* l = free.back();
        free.pop_back();
        return l;
    }
};
// Never destroyed: a data object destroyed at exit still gives its letter back.
LetterPool& sPool() {
    static LetterPool* pool = new LetterPool;
    return *pool;
}

// Null when the challenge table is not loaded or has no split data; Fill then loads a letter
// without conditions or items.
const ChallengeData* Split() {
    const auto* table = LoadConfigManager::ChallengeContainer;
    return table ? table->SplitData.get() : nullptr;
}

}  // namespace

Pad_WarLetterData* Pad_WarLetterData::Get() {
    CORV_HOTFIX_HOOK(Pad_WarLetterData*, "__Pad_WarLetterData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_WarLetterData>("WarLetterData");
}

// Release accepts null, so an object that never loaded a letter needs no check here.
Pad_WarLetterData::~Pad_WarLetterData() { WarLetter::Release(currentInfo); }

// Expects a blank record: a condition the row does not mention is not written, so an old minimum
// would otherwise stay. Release resets records for this reason. The minimum level for entering
// comes from the row itself, not from the condition strings.
void Letter::Fill(const T_base_challenge& info) {
    ChallengeId = info.ID;
    Type = info.TYPE;
    NpcId = info.NPC_ID;
    MapId = info.MAP_ID;
    InstanceId = info.INSTANCE_ID;
    MinEnterLevel = info.NEED_LEVEL_MIN;
    Content = info.TALK;
    const ChallengeData* split = Split();
    // Minimums pass through a 32-bit float, as the attribute reader gives them.
    for (const auto& [kind, value] : UIUtility::GetAtt(split ? split->GetProSplitData(info.ID) : nullptr, 1000))
        SetCondition(kind, value, false);
    // The same reader runs over the second set of conditions; the flag sends these values to the
    // enter minimums instead of the show minimums.
    for (const auto& [kind, value] : UIUtility::GetAtt(split ? split->GetEnterProSplitData(info.ID) : nullptr, 1000))
        SetCondition(kind, value, true);
    ShowItems.clear();
    // The reward reader's items go back to their pool on its next call: the letter keeps copies.
    if (const auto* groups = split ? split->GetSplitData(info.ID) : nullptr)
        for (const std::shared_ptr<BagItem>& item : UIUtility::GetRechargeInfo(*groups))
            if (item) ShowItems.push_back(item->Clone());
}

// The caller holds the letter until it passes it to Release.
Letter* Letter::Allocate(const T_base_challenge& info) {
    Letter* l = sPool().Take();
    l->Fill(info);
    return l;
}

// Blanks the record before it returns to the free list. The caller's pointer is not cleared, so it
// must be replaced or dropped, and a letter may be released only once: a second time would list it
// twice and let two letters share one record.
void Letter::Release(Letter* rInstance) {
    if (!rInstance) return;
    *rInstance = Letter();
    sPool().free.push_back(rInstance);
}

void Letter::SetCondition(int32_t key, float val, bool enterCondition) {
    // Drops the fraction, so 12.9 becomes 12.
    const int32_t v = int32_t(val);
    switch (key) {
        case 1:
            // Key 1 is the level. It is ignored among the enter conditions because Fill has
            // already taken that level from the row, and writing it here would overwrite it.
            if (!enterCondition) MinShowLevel = v;
            break;
        case 2: (enterCondition ? MinEnterCombt : MinShowCombt) = v; break;
        case 3: (enterCondition ? MinEnterPrestige : MinShowPrestige) = v; break;
        default: break;
    }
}

// Values come from a callback set elsewhere. While it is unset, every call logs an error and
// returns a default RoleValue.
Pad_WarLetterData::RoleValue Pad_WarLetterData::Role() const {
    CORV_HOTFIX_HOOK(Pad_WarLetterData::RoleValue, "__Pad_WarLetterData__Role_Object__Delegate", this);
    if (RoleValues) return RoleValues();
    engine::LogError("war letters: no role values, every letter stays hidden");
    return {};
}

void Pad_WarLetterData::InitFinishIds(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& msgs) {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetterData__InitFinishIds_RepeatedField_Void__Delegate", this, &msgs);
    // Starts a fresh list, dropping an earlier one. Even with no entries the list now exists, but
    // GetLastWarLetter treats an empty list like a missing one.
    _finishWarLetterIds.emplace();
    for (const auto& e : msgs) _finishWarLetterIds->emplace_back(e.key(), e.value());
}

std::optional<Com::Message::IntIntMapMsg> Pad_WarLetterData::GetLastWarLetter() {
    using Result = std::optional<Com::Message::IntIntMapMsg>;
    CORV_HOTFIX_HOOK(Result, "__Pad_WarLetterData__GetLastWarLetter_IntIntMapMsg__Delegate", this);
    if (!_finishWarLetterIds || _finishWarLetterIds->empty()) return std::nullopt;
    // Sorts the stored list itself by id and takes the end: (5,2), (3,2), (7,1) gives id 7 with
    // state 1. Being stable, the sort lets the entry added last win when an id occurs twice.
    std::stable_sort(_finishWarLetterIds->begin(), _finishWarLetterIds->end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Com::Message::IntIntMapMsg last;
    last.set_key(_finishWarLetterIds->back().first);
    last.set_value(_finishWarLetterIds->back().second);
    return last;
}

// With no finished letter the first row is next. A last letter still waiting for its reward is
// shown again; a claimed one gives way to the first row with a greater id. With rows 5, 7, 9, last
// id 7 gives row 7 in state 1 and row 9 in state 2; after 9 is claimed nothing is left. The rows
// have to be in ascending id order, since the first match is taken. The result points into the
// given list.
const T_base_challenge* Pad_WarLetterData::GetNextShowInfo(const std::optional<Com::Message::IntIntMapMsg>& last,
                                                           const std::vector<T_base_challenge>& rows) {
    CORV_HOTFIX_HOOK(const T_base_challenge*,
                     "__Pad_WarLetterData__GetNextShowInfo_IntIntMapMsg_List_T_base_challenge__Delegate", nullptr, last,
                     rows);
    if (!last) return rows.empty() ? nullptr : &rows.front();
    for (const T_base_challenge& row : rows)
        if (last->value() == kClaimed ? row.ID > last->key() : row.ID == last->key()) return &row;
    return nullptr;
}

const Letter* Pad_WarLetterData::GetWarLetterData() {
    CORV_HOTFIX_HOOK(const WarLetter*, "__Pad_WarLetterData__GetWarLetterData_WarLetter__Delegate", this);
    const auto* table = LoadConfigManager::ChallengeContainer;
    const T_base_challenge* row = table ? GetNextShowInfo(GetLastWarLetter(), table->list) : nullptr;
    if (!row) return nullptr;
    // The record is loaded once and kept while the same row stays next, so repeated calls do not
    // build its items again.
    if (!currentInfo) {
        currentInfo = WarLetter::Allocate(*row);
    } else if (currentInfo->ChallengeId != row->ID) {
        // The pool hands out the record it got back last, so the new letter lands at the same
        // address and a _warLetter set earlier now shows the new row. Allocating before releasing
        // would break that.
        WarLetter::Release(currentInfo);
        currentInfo = WarLetter::Allocate(*row);
    }
    const RoleValue r = Role();
    // A negative minimum level never blocks.
    if (r.level >= int64_t(currentInfo->MinShowLevel) && r.combpt >= currentInfo->MinShowCombt &&
        r.wuxunId >= currentInfo->MinShowPrestige)
        return currentInfo;
    // The letter stays loaded in currentInfo although it is hidden, ready for when the player
    // reaches the minimums.
    return nullptr;
}

// Also refreshes _warLetter, setting it to null when no letter may be shown, so the later calls
// depend on the outcome here.
bool Pad_WarLetterData::CanOpen() {
    CORV_HOTFIX_HOOK(bool, "__Pad_WarLetterData__CanOpen_Boolean__Delegate", this);
    _warLetter = const_cast<WarLetter*>(GetWarLetterData());
    return _warLetter != nullptr;
}

bool Pad_WarLetterData::CanEnterOpen() {
    CORV_HOTFIX_HOOK(bool, "__Pad_WarLetterData__CanEnterOpen_Boolean__Delegate", this);
    _warLetter = const_cast<WarLetter*>(GetWarLetterData());
    // A letter has to be visible before it can be entered, so the show minimums count as well as
    // the enter minimums.
    if (!_warLetter) return false;
    const RoleValue r = Role();
    return r.level >= int64_t(_warLetter->MinEnterLevel) && r.combpt >= _warLetter->MinEnterCombt &&
           r.wuxunId >= _warLetter->MinEnterPrestige;
}

const Letter* Pad_WarLetterData::GetCanEnterWarLetterInstance(int32_t npcId) {
    CORV_HOTFIX_HOOK(const WarLetter*, "__Pad_WarLetterData__GetCanEnterWarLetterInstance_Int32_WarLetter__Delegate",
                     this, npcId);
    // Works on the letter stored by the last CanOpen or CanEnterOpen and looks for one itself only
    // when none is stored.
    if (!_warLetter) _warLetter = const_cast<WarLetter*>(GetWarLetterData());
    if (!_warLetter) return nullptr;
    const int32_t id = _warLetter->ChallengeId;
    // The letter belongs to one NPC, and a challenge already finished, with its reward taken or
    // not, cannot be entered again.
    if (npcId != _warLetter->NpcId || IsGetAwd(id) || CanGetAwd(id)) return nullptr;
    const RoleValue r = Role();
    if (r.level >= int64_t(_warLetter->MinEnterLevel) && r.combpt >= _warLetter->MinEnterCombt &&
        r.prestige >= _warLetter->MinEnterPrestige)
        return _warLetter;
    return nullptr;
}

// Without a list from the server both this and CanGetAwd answer false, so an unknown id counts as
// neither claimed nor waiting.
bool Pad_WarLetterData::IsGetAwd(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_WarLetterData__IsGetAwd_Int32_Boolean__Delegate", this, id);
    if (!_finishWarLetterIds) return false;
    return std::any_of(_finishWarLetterIds->begin(), _finishWarLetterIds->end(),
                       [id](const auto& e) { return e.first == id && e.second == kClaimed; });
}

bool Pad_WarLetterData::CanGetAwd(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_WarLetterData__CanGetAwd_Int32_Boolean__Delegate", this, id);
    if (!_finishWarLetterIds) return false;
    return std::any_of(_finishWarLetterIds->begin(), _finishWarLetterIds->end(),
                       [id](const auto& e) { return e.first == id && e.second == kFinished; });
}

// Posts a local event with the stored letter and does nothing when none is stored. Listeners get
// the pooled record itself, not a copy.
void Pad_WarLetterData::SendAwdMsg() {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetterData__SendAwdMsg_Void__Delegate", this);
    if (_warLetter) PostUi<const WarLetter*>(static_cast<uint16_t>(PadWarLetterEvents::GetAwdRes), _warLetter);
}

void Pad_WarLetterData::GetChallangeRes(const Com::Message::S_GET_CHALLENGE_AWD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetterData__GetChallangeRes_S_GET_CHALLENGE_AWD_Void__Delegate", this, &msg);
    // The reply may come before InitFinishIds has run, so the list is created here if needed.
    if (!_finishWarLetterIds) _finishWarLetterIds.emplace();
    bool found = false;
    // Runs through the whole list without stopping, so an id present twice gets the same new state
    // in both places.
    for (auto& e : *_finishWarLetterIds)
        if (e.first == msg.challengeid()) {
            e.second = msg.value();
            found = true;
        }
    if (!found) _finishWarLetterIds->emplace_back(msg.challengeid(), msg.value());
    // The list has to be up to date before this call, as it decides the next letter. Once the
    // highest id is claimed, the event carries the row after it, and nothing is posted if there is
    // none or the player does not meet its show minimums.
    if (const WarLetter* letter = GetWarLetterData())
        PostUi<const WarLetter*>(static_cast<uint16_t>(PadWarLetterEvents::GetAwdRes), letter);
    if (msg.type() != 2) return;
    // The two main-screen events travel in the callback given along with the panel event instead
    // of being posted here, so they wait until it is run. The callback captures nothing and so
    // does not depend on this object or the reply still existing.
    PostUi(kShowWarLetter, false, false, std::function<void()>([] {
               PostUi<bool, const std::vector<int>*>(kShowMainGuiParts, true, nullptr);
               PostUi(kCheckWarLetter);
           }));
}

// The dot is lit exactly when the current letter can be entered. Asking also refreshes _warLetter
// through CanEnterOpen.
bool Pad_WarLetterData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_WarLetterData__CheckSingleRed_Boolean__Delegate", this);
    return CanEnterOpen();
}
