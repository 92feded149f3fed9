/*
 * Keeps one chair object per marriage id and decides when it appears and goes. The main player's
 * chair starts in AddSelfChair; for other couples CheckRemoterChairInfo collects fighter ids in
 * TempDictionary and CheckRemoterChair later turns full pairs into chairs. Both ways meet in
 * AddChair, which passes an unknown marriage id to AddLocalMapChair, where the partners'
 * controllers are looked up and the chair is spawned. The info and controller tables are filled
 * and emptied together, so a change to one must be made to the other. Remote players are reached
 * through FindRemotePlayer and RemoteFightIdByCid, which must be set first.
 */
#include "features/marry/ChairManager.h"

#include <charconv>
#include <utility>
#include <vector>

#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_marry_chair.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/ChairController.h"
#include "features/marry/MarryData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(ChairManager, engine::Behaviour, engine::Field("ControllerParent", &ChairManager::ControllerParent));

namespace {

constexpr float kCheckSeconds = 60;

MarryData* Marry() { return PadDataManager::Get<MarryData>("Pad_MarryData"); }

// An empty id or an unset link counts as "not known", so callers test only the result. Without the
// link check, calling the empty std::function would throw.
std::optional<ChairManager::RemoteSeat> Remote(const std::string& fighterId) {
    if (fighterId.empty() || !ChairManager::FindRemotePlayer) return std::nullopt;
    return ChairManager::FindRemotePlayer(fighterId);
}

// Null until both the role and the player manager exist; AddLocalMapChair then treats the main
// player like any partner without a world object.
BaseController* MainController() {
    const RoleInfo* role = PlayerManager::characterInfo;
    PlayerManager* players = PlayerManager::Instance();
    return role && players ? players->GetRecipient(role->fighterId) : nullptr;
}

// Accepts only text that is a whole int32: "12" passes, while "", "12a", " 12" and a number out of
// range fail. For "12a" the 12 is already written to out when false comes back, so out counts only
// on true.
bool ParseInt(std::string_view text, int32_t& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// A partner counts as seated only while its transform hangs directly under the anchor. A missing
// anchor therefore reads as "standing", and a missing controller or owner as "gone".
const char* SeatWord(const BaseController* bc, const engine::Ref<engine::Transform>& anchor) {
    if (!bc || !bc->owner()) return "gone";
    return anchor && bc->transform()->parent() == anchor ? "seated" : "standing";
}

// The world section lists each chair with its couple and whether each partner sits on it.
void WriteChairs(engine::DumpWriter& w) {
    const ChairManager* chairs = ChairManager::Instance();
    if (!chairs || chairs->ChairInfoDictionary.empty()) return;
    for (const auto& [id, info] : chairs->ChairInfoDictionary) {
        // Looked up with find, so a dump never inserts an entry. A chair without a controller or a
        // loaded model still gets its line, for example "chair 7 model 301 female a1 seated male
        // b2 standing".
        auto it = chairs->ChairColntrollerDictionary.find(id);
        const ChairController* chair = it != chairs->ChairColntrollerDictionary.end() ? it->second.get() : nullptr;
        const CacheModelInfo* model = chair ? chair->cacheModelInfo.get() : nullptr;
        const engine::Ref<engine::Transform> none;
        std::string line = "chair " + std::to_string(id) + " model " + std::to_string(info.ChairModelId);
        line += " female " + (info.FemaleFightId.empty() ? std::string("-") : info.FemaleFightId) + " " +
                SeatWord(chair ? chair->_femaleController.get() : nullptr,
                         model ? model->ChairFeMaleTransformBindTrans : none);
        line += " male " + (info.MaleFightId.empty() ? std::string("-") : info.MaleFightId) + " " +
                SeatWord(chair ? chair->_maleController.get() : nullptr, model ? model->ChairMaleTransformBindTrans : none);
        w.Line(line);
    }
}

}  // namespace

// "12_3" gives (12, 3). "12" has no separator and "1_2_3" has two, so both give nullopt, as do
// "_3" and "12_", where one part is empty.
std::optional<std::pair<int32_t, int32_t>> ChairManager::SplitChairType(const std::string& text) {
    using Result = std::optional<std::pair<int32_t, int32_t>>;
    CORV_HOTFIX_HOOK(Result, "__ChairManager__SplitChairType_String_Int32__Delegate", nullptr, text);
    const size_t cut = text.find('_');
    if (cut == std::string::npos || text.find('_', cut + 1) != std::string::npos) return std::nullopt;
    int32_t marryId = 0, type = 0;
    if (!ParseInt(std::string_view(text).substr(0, cut), marryId) ||
        !ParseInt(std::string_view(text).substr(cut + 1), type))
        return std::nullopt;
    return std::make_pair(marryId, type);
}

// A missing table and a missing row both end in 0, which AddLocalMapChair takes as the sign not to
// build a chair.
int32_t ChairManager::ChairModelOf(int32_t chairType) {
    CORV_HOTFIX_HOOK(int32_t, "__ChairManager__ChairModelOf_Int32_Int32__Delegate", nullptr, chairType);
    const T_base_marry_chairContainer* table = LoadConfigManager::MarryChairContainer;
    const T_base_marry_chair* row = table ? table->GetDataByType(chairType) : nullptr;
    if (!row) engine::LogWarningF("no chair row of chair type {}: the chair has no model", chairType);
    return row ? row->MODEL_ID : 0;
}

ChairManager& ChairManager::CreateInstance() {
    CORV_HOTFIX_HOOK(ChairManager&, "__ChairManager__CreateInstance_ChairManager__Delegate", nullptr);
    if (_instance) return *_instance;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("ChairManager");
    engine::DontDestroyOnLoad(go);
    engine::Ref<engine::GameObject> parent = engine::GameObject::Create("Chairs", go->transform());
    // Awake sets _instance, so it must have run inside AddComponent by the time the next line
    // dereferences it. ControllerParent is assigned only after that, which means Awake cannot use
    // it on this path.
    go->AddComponent<ChairManager>()->ControllerParent = parent->transform();
    return *_instance;
}

void ChairManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__ChairManager__Awake_Void__Delegate", this);
    _instance = this;
    // Static, so the section is added once per process even when a later manager wakes.
    // WriteChairs asks for Instance() at each dump and so follows whichever manager is current.
    static bool dumped = false;
    if (!dumped) {
        dumped = true;
        engine::DumpHooks::AddSection("world", 0, &WriteChairs);
    }
}

void ChairManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__ChairManager__OnDestroy_Void__Delegate", this);
    Dispose();
}

void ChairManager::Update() {
    CORV_HOTFIX_HOOK(void, "__ChairManager__Update_Void__Delegate", this);
    // With no chairs the timer stands still instead of resetting. If it stopped at 45, the next
    // chair gets its first check after another 15 seconds of steps.
    if (ChairColntrollerDictionary.empty()) return;
    // The fixed step, not the frame time: the check runs after the same count of frames at any rate.
    _tm += engine::Time().fixedDeltaTime();
    if (_tm < kCheckSeconds) return;
    CheckNullChair();
    _tm = 0;
}

// Negative ids are refused before the comparison, so one can never match a cid that turns negative
// in the cast.
bool ChairManager::IsMajor(int32_t playerId) const {
    CORV_HOTFIX_HOOK(bool, "__ChairManager__IsMajor_Int32_Boolean__Delegate", this, playerId);
    const RoleInfo* role = PlayerManager::characterInfo;
    return role && playerId >= 0 && playerId == int32_t(role->cid);
}

void ChairManager::AddSelfChair() {
    CORV_HOTFIX_HOOK(void, "__ChairManager__AddSelfChair_Void__Delegate", this);
    MarryData* marry = Marry();
    const RoleInfo* role = PlayerManager::characterInfo;
    if (marry && marry->MyMarryInfo && role) {
        ChairInfo info;
        info.ChairModelId = ChairModelOf(marry->MyMarryInfo->marrychairtype());
        info.MarryId = marry->MyMarryInfo->marryid();
        // The mate's fight id may be empty here when the link is unset or does not know the mate.
        // AddLocalMapChair then tries the lookup by player id once more.
        const int32_t mate = marry->GetMateId();
        const std::string mateFight = RemoteFightIdByCid ? RemoteFightIdByCid(mate) : std::string();
        if (role->sex != 0) {  // 0 is male, any other value female
            info.MalePlayerId = mate;
            info.FemalePlayerId = int32_t(role->cid);
            info.MaleFightId = mateFight;
            info.FemaleFightId = role->fighterId;
        } else {
            info.FemalePlayerId = mate;
            info.MalePlayerId = int32_t(role->cid);
            info.FemaleFightId = mateFight;
            info.MaleFightId = role->fighterId;
        }
        AddChair(info);
    } else {
        engine::LogWarning("sit reply without a marriage record or a role: no chair");
    }
    // Sent on both branches, and also when AddChair declined, so listeners must not take it as
    // proof that a chair exists.
    GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::MainPlayerChangeChariState, true);
}

// Does nothing for an unmarried player. For a married one the event follows even if no chair was
// listed under the marriage id.
void ChairManager::RemoveSelfChair() {
    CORV_HOTFIX_HOOK(void, "__ChairManager__RemoveSelfChair_Void__Delegate", this);
    MarryData* marry = Marry();
    if (!marry || !marry->IsMarried()) return;
    RemoveChair(marry->MyMarryInfo->marryid());
    GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::MainPlayerChangeChariState, false);
}

void ChairManager::AddRemoterChair(int32_t type, int32_t marryId, const std::string& fightIdA,
                                   const std::string& fightIdB) {
    CORV_HOTFIX_HOOK(void, "__ChairManager__AddRemoterChair_Int32_Int32_String_String_Void__Delegate", this, type,
                     marryId, fightIdA, fightIdB);
    ChairInfo info;
    info.ChairModelId = ChairModelOf(type);
    info.MarryId = marryId;
    const auto a = Remote(fightIdA);
    const auto b = Remote(fightIdB);
    // Both partners must be known, as cids and seats come from their records; otherwise the ids
    // stay 0 and the fight ids empty. Only the first partner's sex decides the seats: with A cid
    // 11 sex 1 and B cid 22, A is female 11 and B male 22, whatever B's own sex says.
    if (a && b) {
        const bool aFemale = a->sex != 0;
        info.FemalePlayerId = aFemale ? a->cid : b->cid;
        info.MalePlayerId = aFemale ? b->cid : a->cid;
        info.FemaleFightId = aFemale ? fightIdA : fightIdB;
        info.MaleFightId = aFemale ? fightIdB : fightIdA;
    }
    AddChair(info);
}

void ChairManager::AddChair(const ChairInfo& info) {
    CORV_HOTFIX_HOOK(void, "__ChairManager__AddChair_ChairInfo_Void__Delegate", this, info);
    // A couple never gets a second chair.
    if (ChairInfoDictionary.count(info.MarryId) == 0) AddLocalMapChair(info);
}

// Expects no chair under this marriage id yet. The table assignments below would replace an
// existing entry without its OnLeave being run, and AddChair makes that check.
void ChairManager::AddLocalMapChair(const ChairInfo& info) {
    CORV_HOTFIX_HOOK(void, "__ChairManager__AddLocalMapChair_ChairInfo_Void__Delegate", this, info);
    const auto partner = [this](int32_t playerId, const std::string& fightId) -> BaseController* {
        if (IsMajor(playerId)) return MainController();
        // A given fight id is used as it is; only an empty one is looked up by player id. If that
        // link is unset too, the empty id reaches Remote and gives no seat.
        const auto seat = Remote(fightId.empty() && RemoteFightIdByCid ? RemoteFightIdByCid(playerId) : fightId);
        // The cid has to match, so a fight id that leads to a different player never seats that
        // player. The controller may still be null while the partner is not spawned, which ends in
        // "no chair" below.
        return seat && seat->cid == playerId ? seat->controller : nullptr;
    };
    BaseController* female = partner(info.FemalePlayerId, info.FemaleFightId);
    BaseController* male = partner(info.MalePlayerId, info.MaleFightId);
    if (!female || !male) {
        engine::LogDebug("chair of marriage " + std::to_string(info.MarryId) + ": a partner has no world object, no chair");
        return;
    }
    if (info.ChairModelId == 0) {
        // No model, so no seats: nobody would sit, and the check would find nothing to break.
        engine::LogWarningF("chair of marriage {} has no model: no chair", info.MarryId);
        return;
    }
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Chair_" + std::to_string(info.MarryId),
                                                                    ControllerParent);
    engine::Ref<ChairController> chair = go->AddComponent<ChairController>();
    // Both tables are written before the spawn, so the chair can already be found by marriage id
    // while SpawnChair runs.
    ChairColntrollerDictionary[info.MarryId] = chair;
    ChairInfoDictionary[info.MarryId] = info;
    chair->SpawnChair(female, male, info.ChairModelId);
}

void ChairManager::RemoveChair(int32_t marryId) {
    CORV_HOTFIX_HOOK(void, "__ChairManager__RemoveChair_Int32_Void__Delegate", this, marryId);
    if (ChairInfoDictionary.erase(marryId) == 0) return;
    auto it = ChairColntrollerDictionary.find(marryId);
    if (it == ChairColntrollerDictionary.end()) return;
    // The copied Ref keeps the controller referenced after its entry is erased. Both entries go
    // before OnLeave, so a nested RemoveChair for the same marriage id returns at its first check.
    engine::Ref<ChairController> chair = it->second;
    ChairColntrollerDictionary.erase(it);
    if (chair) chair->OnLeave();
}

// Two records are needed per couple. "7_2" from fighter A stores {A} under marriage 7, and the
// same text from B makes it {A, B}. A type below 1 or a marriage that already has a chair is not
// noted.
void ChairManager::CheckRemoterChairInfo(const Com::Message::PlayerDataMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__ChairManager__CheckRemoterChairInfo_PlayerDataMsg_Void__Delegate", this, msg);
    if (msg.chairtype().empty()) return;
    const auto parts = SplitChairType(msg.chairtype());
    if (!parts) {
        engine::LogWarningF("chair type '{}' of {} is not marriage_chair, ignored", msg.chairtype(), msg.fighterid());
        return;
    }
    const auto [marryId, type] = *parts;
    if (type < 1 || ChairInfoDictionary.count(marryId) != 0) return;
    auto it = TempDictionary.find(marryId);
    if (it == TempDictionary.end()) {
        TempDictionary[marryId] = {msg.fighterid()};
        return;
    }
    std::vector<std::string>& ids = it->second;
    // A full pair is left alone, and a repeated record of the first fighter is not added, so one
    // player can never fill both places.
    if (ids.size() > 1) return;
    if (ids.empty() || ids.front() != msg.fighterid()) ids.push_back(msg.fighterid());
}

void ChairManager::CheckRemoterChair() {
    CORV_HOTFIX_HOOK(void, "__ChairManager__CheckRemoterChair_Void__Delegate", this);
    if (TempDictionary.empty()) return;
    std::vector<int32_t> done;
    for (const auto& [marryId, ids] : TempDictionary) {
        // Skipped couples stay in TempDictionary for a later call: those with one partner, and
        // those whose first partner is not known or has no readable chair type right now.
        if (ids.size() != 2 || ChairInfoDictionary.count(marryId) != 0) continue;
        const auto first = Remote(ids[0]);
        if (!first || first->ChairType.empty()) continue;
        // TempDictionary holds only fighter ids, so the chair type is read anew from the first
        // partner. Its marriage part is not compared with the key.
        const auto parts = SplitChairType(first->ChairType);
        if (!parts) continue;
        // Marked as done whether or not a chair results. If a partner has no world object, the
        // couple is dropped here and has to be noted again from new records.
        done.push_back(marryId);
        AddRemoterChair(parts->second, marryId, ids[0], ids[1]);
    }
    // Erased after the loop because removing an entry inside it would invalidate the iterator, and
    // AddRemoterChair is still reading the ids by reference.
    for (int32_t id : done) TempDictionary.erase(id);
}

// Reads the marriage id from the player's current chair type, so the link must still know the
// player when this is called; after that nothing is removed.
void ChairManager::CheckRemoveChair(const std::string& fightid) {
    CORV_HOTFIX_HOOK(void, "__ChairManager__CheckRemoveChair_String_Void__Delegate", this, fightid);
    const auto seat = Remote(fightid);
    if (!seat || seat->ChairType.empty()) return;
    // Only the part before the first underscore matters here: "7_2" gives 7. Without an
    // underscore, find returns npos and the whole text is parsed, unlike in SplitChairType.
    const size_t cut = seat->ChairType.find('_');
    int32_t marryId = 0;
    if (!ParseInt(std::string_view(seat->ChairType).substr(0, cut), marryId)) return;
    if (ChairInfoDictionary.count(marryId) != 0) RemoveChair(marryId);
}

void ChairManager::CheckRemoveChair(const std::vector<std::string>& FighterIDs) {
    CORV_HOTFIX_HOOK(void, "__ChairManager__CheckRemoveChair_List_Void__Delegate", this, FighterIDs);
    for (const std::string& id : FighterIDs) CheckRemoveChair(id);
}

void ChairManager::MateIsOffline(int32_t playerId) {
    CORV_HOTFIX_HOOK(void, "__ChairManager__MateIsOffline_Int32_Void__Delegate", this, playerId);
    MarryData* marry = Marry();
    if (!marry || !marry->IsMarried() || !marry->MateDetialInfo) return;
    if (playerId >= 0 && playerId == int32_t(marry->MateDetialInfo->playermsg().playerid())) RemoveSelfChair();
}

void ChairManager::ClearAll() {
    CORV_HOTFIX_HOOK(void, "__ChairManager__ClearAll_Void__Delegate", this);
    // The ids are copied first because RemoveChair erases from the table being walked. Going
    // through RemoveChair also runs OnLeave for each chair before the sweep below destroys what is
    // left under the parent.
    std::vector<int32_t> ids;
    for (const auto& kv : ChairInfoDictionary) ids.push_back(kv.first);
    for (int32_t id : ids) RemoveChair(id);
    ChairInfoDictionary.clear();
    ChairColntrollerDictionary.clear();
    if (!ControllerParent) return;
    // The children are collected before anything is destroyed, so the index loop never runs over a
    // changing child list.
    std::vector<engine::Ref<engine::GameObject>> left;
    for (int i = 0; i < ControllerParent->childCount(); ++i)
        if (auto child = ControllerParent->GetChild(i)) left.push_back(child->gameObject());
    for (auto& go : left)
        if (go) engine::Destroy(go);
}

void ChairManager::CheckNullChair() {
    CORV_HOTFIX_HOOK(void, "__ChairManager__CheckNullChair_Void__Delegate", this);
    // Broken chairs are gathered first, since RemoveChair erases from the table this loop walks.
    std::vector<int32_t> broken;
    for (const auto& [id, chair] : ChairColntrollerDictionary)
        if (chair && chair->ErrorChair()) broken.push_back(id);
    for (int32_t id : broken) RemoveChair(id);
}

void ChairManager::Dispose() {
    CORV_HOTFIX_HOOK(void, "__ChairManager__Dispose_Void__Delegate", this);
    PlayerManager* players = PlayerManager::Instance();
    // Calls OnLeave directly instead of RemoveChair, which would erase entries from under this
    // loop.
    for (auto& [id, chair] : ChairColntrollerDictionary) {
        if (!chair) continue;
        // The registration is removed only if it points to this very chair; another recipient
        // under the same FighterID stays.
        if (players && players->GetRecipient(chair->FighterID) == chair.get()) players->RemoveRecipients(chair->FighterID);
        // Standing the partners up first gives them back to their managers; removing the chair
        // alone would take a seated player down with it.
        chair->OnLeave();
    }
    // Emptied before ClearAll so that it finds no ids and does not run OnLeave a second time; only
    // its sweep of the parent's children remains to be done.
    ChairInfoDictionary.clear();
    ChairColntrollerDictionary.clear();
    ClearAll();
    // A newer manager may have taken over _instance in its Awake, and destroying the old one must
    // not clear that.
    if (_instance == this) _instance = nullptr;
}
