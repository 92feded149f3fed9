/*
 * Matches combo commands for fighters and hangs one ring object on the selected target. Init turns
 * table rows into command sets, a fighter's guid is registered with the sets it owns, and
 * CompareComboCmd then takes commands one at a time, narrowing the candidates until a set finishes
 * or none is left. Comparers hold plain pointers into the system's set dictionary, so they have to
 * be emptied before the sets are. A guid must be registered before it can match, and reset before
 * a new try. The ring is fetched from the object cache and given back whenever it leaves a target.
 */
#include "world/combat/CombatServices.h"

#include <cmath>
#include <cstdlib>

#include "common/Util.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_combo_skill_client.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "resources/bundles/ABLoadInfo.h"
#include "resources/caches/ObjectCacheManager.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/EntityInstancePool.h"
#include "world/entity/PlayerManager.h"

namespace {

// Keeps empty pieces and always returns at least one: "a,,b" gives three, an empty text gives one
// empty piece. Parse relies on this to refuse empty entries.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

// The text must be a number as a whole: "1.5x" fails because strtof stops before the x. Overflow
// gives infinity, which isfinite refuses along with "inf" and "nan". v may be overwritten even on
// failure.
bool ParseFloat(const std::string& s, float& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtof(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(v);
}

// A long can be wider than 32 bits, so the range test catches 3000000000 before the cast could
// turn it into another id. v is written only on success.
bool ParseInt(const std::string& s, int32_t& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    const long x = std::strtol(s.c_str(), &end, 10);
    if (end != s.c_str() + s.size() || x < INT32_MIN || x > INT32_MAX) return false;
    v = static_cast<int32_t>(x);
    return true;
}

}  // namespace

// ---- combo command sets ----

bool ComboSkillCMDSet::Parse(const std::string& complexcmds, std::vector<ComboSkillCMDInfo>& out) {
    CORV_HOTFIX_HOOK(bool, "__ComboSkillCMDSet__Parse_String_List_Boolean__Delegate", nullptr, complexcmds, out);
    out.clear();
    // "A,0.5,1001;B,1,1002" gives command A with ratio 0.5 and skill 1001, then B with ratio 1 and
    // skill 1002. Fields after the third are ignored. An empty text or a trailing ';' makes an
    // entry with too few fields and fails.
    for (const std::string& entry : Split(complexcmds, ';')) {
        const std::vector<std::string> parts = Split(entry, ',');
        ComboSkillCMDInfo info;
        if (parts.size() < 3 || !ParseFloat(parts[1], info.ratio) || !ParseInt(parts[2], info.skillid)) {
            // Entries already read are dropped too, since a shortened set would finish on an
            // earlier command than its row says.
            out.clear();
            return false;
        }
        info.cmd = parts[0];
        out.push_back(std::move(info));
    }
    return true;
}

// The result of Parse is not reported: a malformed text leaves ComboCMDSet empty, and such a set
// matches no command.
ComboSkillCMDSet::ComboSkillCMDSet(int32_t carr, int32_t level, int32_t zz_level, const std::string& complexcmds)
    : Carrer(carr), Level(level), Zz_level(zz_level) {
    Parse(complexcmds, ComboCMDSet);
}

bool ComboSkillCMDSet::SatisfyCmd(const std::string& cmd, int32_t index) const {
    CORV_HOTFIX_HOOK(bool, "__ComboSkillCMDSet__SatisfyCmd_String_Int32_Boolean__Delegate", this, cmd, index);
    // The sign is tested before the cast, because -1 would become a huge size_t.
    return index >= 0 && static_cast<size_t>(index) < ComboCMDSet.size() && ComboCMDSet[index].cmd == cmd;
}

bool ComboSkillCMDSet::SatisfyLastCmd(const std::string& cmd, int32_t index) const {
    CORV_HOTFIX_HOOK(bool, "__ComboSkillCMDSet__SatisfyLastCmd_String_Int32_Boolean__Delegate", this, cmd, index);
    // True only on the final command: a set of three can answer at index 2 and nowhere else.
    return index >= 0 && ComboCMDSet.size() == static_cast<size_t>(index) + 1 && ComboCMDSet[index].cmd == cmd;
}

float ComboSkillCMDSet::GetRatio(int32_t index) const {
    CORV_HOTFIX_HOOK(float, "__ComboSkillCMDSet__GetRatio_Int32_Single__Delegate", this, index);
    return index >= 0 && static_cast<size_t>(index) < ComboCMDSet.size() ? ComboCMDSet[index].ratio : 0.0f;
}

int32_t ComboSkillCMDSet::GetSkillId(int32_t index) const {
    CORV_HOTFIX_HOOK(int32_t, "__ComboSkillCMDSet__GetSkillId_Int32_Int32__Delegate", this, index);
    return index >= 0 && static_cast<size_t>(index) < ComboCMDSet.size() ? ComboCMDSet[index].skillid : 0;
}

bool ComboSkillCMDSet::LevelSatisfied() const {
    CORV_HOTFIX_HOOK(bool, "__ComboSkillCMDSet__LevelSatisfied_Boolean__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // The main player's role decides, whichever fighter's comparer asks. Without a role both
    // values count as 0, so only sets that require 0 or less pass.
    const int64_t level = role ? static_cast<int64_t>(role->level) : 0;
    const int32_t zz = role ? role->ZzLevel : 0;
    return level >= Level && zz >= Zz_level;
}

// ---- per-fighter comparer ----

void ComboSkillCMDComparer::SetOwnedSkills(const ComboSetMap& owned) {
    CORV_HOTFIX_HOOK(void, "__ComboSkillCMDComparer__SetOwnedSkills_List_Void__Delegate", this, owned);
    // The owned list is the full choice and Compare leaves it alone; the matched list starts as
    // its copy and shrinks. The index starts at -1 because Compare raises it before use.
    ownedComboSkillSetDict = owned;
    matchedComboSkillSetIds = owned;
    finishedComboSkillSetID = -1;
    curCompareIndex = -1;
}

void ComboSkillCMDComparer::Reset() {
    CORV_HOTFIX_HOOK(void, "__ComboSkillCMDComparer__Reset_Void__Delegate", this);
    matchedComboSkillSetIds = ownedComboSkillSetDict;
    finishedComboSkillSetID = -1;
    curCompareIndex = -1;
}

eComboSkillCompareResult ComboSkillCMDComparer::Compare(const std::string& cmd) {
    CORV_HOTFIX_HOOK(eComboSkillCompareResult,
                     "__ComboSkillCMDComparer__Compare_String_eComboSkillCompareResult__Delegate", this, cmd);
    // Take sets X = A,B and Y = A,C. Command A at index 0 fits both and returns FirstMacth; C at
    // index 1 fits only Y and ends it, so FinishMatch is returned with Y's id. The index also
    // moves on after a miss, so the caller has to reset before a new try.
    const int32_t i = ++curCompareIndex;
    ComboSetMap next;
    for (const auto& [id, set] : matchedComboSkillSetIds) {
        if (!set || !set->SatisfyCmd(cmd, i)) continue;
        next.emplace_back(id, set);
        // The first set in list order that ends here wins. One whose level is not met stays a
        // candidate but cannot finish.
        if (set->SatisfyLastCmd(cmd, i) && set->LevelSatisfied()) {
            finishedComboSkillSetID = id;
            return eComboSkillCompareResult::FinishMatch;
        }
    }
    matchedComboSkillSetIds = std::move(next);
    if (matchedComboSkillSetIds.empty()) return eComboSkillCompareResult::NoMatch;
    // Sets closed by level do not count as progress: with two left and both unmet the answer is
    // NoMatch, with one of them met the combo goes on.
    size_t unmet = 0;
    for (const auto& [id, set] : matchedComboSkillSetIds)
        if (!set->LevelSatisfied()) ++unmet;
    if (unmet == matchedComboSkillSetIds.size()) return eComboSkillCompareResult::NoMatch;
    return i == 0 ? eComboSkillCompareResult::FirstMacth : eComboSkillCompareResult::Match;
}

float ComboSkillCMDComparer::GetLastCMDDamageRatio() const {
    CORV_HOTFIX_HOOK(float, "__ComboSkillCMDComparer__GetLastCMDDamageRatio_Single__Delegate", this);
    // The loop returns on its first pass, so the first set on the list answers. Right after a
    // reset the index is -1 and the ratio is 0.
    for (const auto& [id, set] : matchedComboSkillSetIds) return set ? set->GetRatio(curCompareIndex) : 0.0f;
    return 0.0f;
}

int32_t ComboSkillCMDComparer::GetLastCMDDamageSkillId() const {
    CORV_HOTFIX_HOOK(int32_t, "__ComboSkillCMDComparer__GetLastCMDDamageSkillId_Int32__Delegate", this);
    for (const auto& [id, set] : matchedComboSkillSetIds) return set ? set->GetSkillId(curCompareIndex) : 0;
    return 0;
}

// ---- the system ----

void ComboSkillSystem::Init() {
    CORV_HOTFIX_HOOK(void, "__ComboSkillSystem__Init_Void__Delegate", this);
    // Comparers point into the set map, so they go with it.
    comboSkillComparerDict.Clear();
    allComboSkillSetDict.Clear();
    const auto* table = LoadConfigManager::ComboSkillSetContainer;
    initialised = true;
    // The fighter registry can start before the tables are read: the sets are then built when
    // the first fighter's combos are registered.
    builtFromTable = table != nullptr;
    if (!table) return;
    for (const T_base_combo_skill_client& row : table->list) {
        // Built with an empty text and then parsed separately, because the constructor does not
        // tell of a failure. A bad row is skipped and the others still load.
        ComboSkillCMDSet set(row.CARRER, row.LEVEL, row.ZZ_LEVEL, "");
        if (!ComboSkillCMDSet::Parse(row.COMBO_SKILL_CMD_SET, set.ComboCMDSet)) {
            engine::LogWarning("combo set " + std::to_string(row.COMBO_SKILL_ID) + " skipped: malformed command string \"" +
                               row.COMBO_SKILL_CMD_SET + "\"");
            continue;
        }
        // Sets are added only here, after the comparers were emptied; adding them later could move
        // sets that comparers point to.
        allComboSkillSetDict.Set(row.COMBO_SKILL_ID, std::move(set));
    }
}

void ComboSkillSystem::Clear() {
    CORV_HOTFIX_HOOK(void, "__ComboSkillSystem__Clear_Void__Delegate", this);
    comboSkillComparerDict.Clear();
    allComboSkillSetDict.Clear();
    initialised = false;
    builtFromTable = false;
}

void ComboSkillSystem::AddAllComboSet(int32_t carr, uint32_t guid) {
    CORV_HOTFIX_HOOK(void, "__ComboSkillSystem__AddAllComboSet_Int32_UInt32_Void__Delegate", this, carr, guid);
    // Has to come before the ids are collected: with sets not built yet, the loop below would find
    // nothing and the fighter would be registered without combos.
    if (!builtFromTable && LoadConfigManager::ComboSkillSetContainer) Init();
    std::vector<int32_t> ids;
    // Levels are not asked here. Compare tests them on each command, so a level gained later opens
    // a set without a new registration.
    for (const auto& [id, set] : allComboSkillSetDict)
        if (set.Carrer == carr) ids.push_back(id);
    UpdateComboSetCompare(guid, ids);
}

void ComboSkillSystem::UpdateComboSetCompare(uint32_t guid, const std::vector<int32_t>& ownedIDs) {
    CORV_HOTFIX_HOOK(void, "__ComboSkillSystem__UpdateComboSetCompare_UInt32_List_Void__Delegate", this, guid,
                     ownedIDs);
    if (!builtFromTable && LoadConfigManager::ComboSkillSetContainer) Init();
    ComboSetMap owned;
    // Ids without a set are passed over and repeated ids count once: 5, 9, 5 gives 5 and 9. The
    // order is kept and decides which set is tried first.
    for (int32_t id : ownedIDs)
        if (const ComboSkillCMDSet* set = allComboSkillSetDict.Find(id)) {
            bool seen = false;
            for (auto& e : owned)
                if (e.first == id) seen = true;
            if (!seen) owned.emplace_back(id, set);
        }
    // Registering a known guid again replaces its sets and drops its progress.
    comboSkillComparerDict.GetOrAdd(guid).SetOwnedSkills(owned);
}

eComboSkillCompareResult ComboSkillSystem::CompareComboCmd(uint32_t guid, const std::string& cmd) {
    CORV_HOTFIX_HOOK(eComboSkillCompareResult,
                     "__ComboSkillSystem__CompareComboCmd_UInt32_String_eComboSkillCompareResult__Delegate", this, guid,
                     cmd);
    ComboSkillCMDComparer* c = comboSkillComparerDict.Find(guid);
    return c ? c->Compare(cmd) : eComboSkillCompareResult::NoMatch;
}

int32_t ComboSkillSystem::GetFinishedComboSetID(uint32_t guid) const {
    CORV_HOTFIX_HOOK(int32_t, "__ComboSkillSystem__GetFinishedComboSetID_UInt32_Int32__Delegate", this, guid);
    const ComboSkillCMDComparer* c = comboSkillComparerDict.Find(guid);
    return c ? c->GetFinishedComboSetID() : -1;
}

float ComboSkillSystem::GetLastCmdRadio(uint32_t guid) const {
    CORV_HOTFIX_HOOK(float, "__ComboSkillSystem__GetLastCmdRadio_UInt32_Single__Delegate", this, guid);
    const ComboSkillCMDComparer* c = comboSkillComparerDict.Find(guid);
    return c ? c->GetLastCMDDamageRatio() : 0.0f;
}

int32_t ComboSkillSystem::GetLastCmdSkillId(uint32_t guid) const {
    CORV_HOTFIX_HOOK(int32_t, "__ComboSkillSystem__GetLastCmdSkillId_UInt32_Int32__Delegate", this, guid);
    const ComboSkillCMDComparer* c = comboSkillComparerDict.Find(guid);
    return c ? c->GetLastCMDDamageSkillId() : 0;
}

void ComboSkillSystem::ResetComparer(uint32_t guid) {
    CORV_HOTFIX_HOOK(void, "__ComboSkillSystem__ResetComparer_UInt32_Void__Delegate", this, guid);
    if (ComboSkillCMDComparer* c = comboSkillComparerDict.Find(guid)) c->Reset();
}

// ---- the target ring ----

std::string TargetSelectRootManager::RingName() {
    CORV_HOTFIX_HOOK(std::string, "__TargetSelectRootManager__RingName_String__Delegate", nullptr);
    const GameConst* gc = GameServices::GameConst;
    return gc ? gc->TargetSelectEffectName() : std::string();
}

TargetSelectRootManager::TargetSelectRootManager() {
    const std::string name = RingName();
    // Asks for the ring ahead of time, so that the first selection need not wait for the load.
    if (!name.empty()) PreCacheManager::CacheSelectRoot(name);
}

void TargetSelectRootManager::AddTargetSelectRoot(uint32_t targetGUID, engine::Ref<engine::GameObject> Root,
                                                  float radius) {
    CORV_HOTFIX_HOOK(void, "__TargetSelectRootManager__AddTargetSelectRoot_UInt32_GameObject_Single_Void__Delegate",
                     this, targetGUID, Root, radius);
    // The ring leaves its present target first, which also empties ringObject, so the steps below
    // fetch it from the cache again.
    RemoveSelectRoot();
    ObjectCacheManager* cache = ObjectCacheManager::Instance();
    const std::string name = RingName();
    if (!ringObject) {
        ObjectCaches::CacheObject o = cache && !name.empty() ? cache->SpawnByName(CacheType::ResName_Particle, name)
                                                             : ObjectCaches::CacheObject{};
        if (o.record) {
            SelectRootParticle = o.record;
            ringObject = o.record->instance;
            isLoadingSelectRoot = false;
        } else if (o.go) {
            ringObject = o.go;
            isLoadingSelectRoot = false;
        } else {
            // The first miss asks for the load and sets the flag; later misses leave without
            // asking again until a spawn succeeds. Nothing here hangs the ring when the load ends,
            // so the caller has to add it again.
            if (isLoadingSelectRoot) {
                RemoveSelectRoot();
                return;
            }
            if (!name.empty()) PreCacheManager::CacheSelectRoot(name);
            isLoadingSelectRoot = true;
        }
    }
    if ((!ringObject && !SelectRootParticle) || (SelectRootParticle && SelectRootParticle->TargetGone()) || !Root) {
        RemoveSelectRoot();
        return;
    }
    // A cached ring that is a bare asset, not a scene object, cannot be hung anywhere: it
    // leaves the persistent cache so the next add loads a usable one.
    if (!ringObject) {
        // The test above has ruled out both being empty, so the record is set here. It leaves the
        // cache before its release, or the cache could hand out a released record.
        if (cache) cache->RemoveAssetInPerCache(name, SelectRootParticle);
        // Out of the cache nobody else holds the record: it goes back to its pool.
        AssetBundles::LoadedAssetOjbect::Release(SelectRootParticle);
        SelectRootParticle = nullptr;
        return;
    }
    if (targetGUID == SelectRootGuid) return;
    engine::Ref<engine::Transform> t = ringObject->transform();
    // A radius of about 0 falls back to scale 1, as the ring would otherwise vanish. A radius of
    // 2.5 gives 2.5, 2.5, 1, since only x and y follow it.
    const bool zero = std::fabs(radius) < 1e-5f;
    t->SetLocalScale(zero ? engine::Vector3{1, 1, 1} : engine::Vector3{radius, radius, 1});
    t->SetParent(Root->transform(), false);
    // Position and angles are cleared after the parenting, so they count from the new parent and
    // the ring sits at its origin.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    SelectRootGuid = targetGUID;
    Util::SetObjectLayerWithTagFilter(static_cast<int>(eObjectType::Monster), ringObject, "ModelEffect", 16);
    // A ring taken off earlier may have been switched off, and it is shown only once it is placed
    // and on its layer.
    ringObject->SetActive(true);
}

void TargetSelectRootManager::RemoveSelectRoot() {
    CORV_HOTFIX_HOOK(void, "__TargetSelectRootManager__RemoveSelectRoot_Void__Delegate", this);
    if (!ringObject && !SelectRootParticle) return;
    ObjectCacheManager* cache = ObjectCacheManager::Instance();
    // A record whose object is gone cannot be hung again, so it is taken out of the persistent
    // cache and not pooled.
    if (SelectRootParticle && SelectRootParticle->TargetGone()) {
        if (cache && GameServices::GameConst) cache->RemoveAssetInPerCache(RingName(), SelectRootParticle);
        SelectRootParticle = nullptr;
        ringObject = {};
        return;
    }
    const ObjectCaches::CacheObject o{SelectRootParticle ? engine::Ref<engine::GameObject>{} : ringObject,
                                      SelectRootParticle};
    // The ring is put in the pool here only when ResetGameobjectProperty answers false. Without a
    // cache there is nowhere to return it, so it is just hidden.
    if (cache && !cache->ResetGameobjectProperty(CacheType::ResName_Particle, o))
        cache->CacheExsistObjToCachePool(ObjectCaches::eCacheObjectType::AssetObject, 5, 0, RingName(), o, false,
                                         true);
    else if (!cache && ringObject)
        ringObject->SetActive(false);
    SelectRootParticle = nullptr;
    ringObject = {};
    SelectRootGuid = 0;
}
