#pragma once
// The combo commands and the target-selection ring of the world: single instances the fighter
// registry makes with itself and clears with itself.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
}
namespace AssetBundles {
class LoadedAssetOjbect;
}

enum class eComboSkillCompareResult : int32_t { NoMatch = 0, FirstMacth = 1, Match = 2, FinishMatch = 3 };

struct ComboSkillCMDInfo {
    std::string cmd;
    float ratio = 0;
    int32_t skillid = 0;
};

// One configured command set: "code,ratio,skill" entries joined by ';'.
class ComboSkillCMDSet {
public:
    ComboSkillCMDSet() = default;
    ComboSkillCMDSet(int32_t carr, int32_t level, int32_t zz_level, const std::string& complexcmds);
    // False when the string is not well formed (the set then has no commands).
    static bool Parse(const std::string& complexcmds, std::vector<ComboSkillCMDInfo>& out);

    bool SatisfyCmd(const std::string& cmd, int32_t index) const;
    bool SatisfyLastCmd(const std::string& cmd, int32_t index) const;
    float GetRatio(int32_t index) const;
    int32_t GetSkillId(int32_t index) const;
    // The role's level and transfer level reach the set's.
    bool LevelSatisfied() const;

    int32_t Carrer = 0, Level = 0, Zz_level = 0;
    std::vector<ComboSkillCMDInfo> ComboCMDSet;
};

// Sets by combo id in insertion order (a few per career).
using ComboSetMap = std::vector<std::pair<int32_t, const ComboSkillCMDSet*>>;

// Follows one fighter's commands since its last reset.
class ComboSkillCMDComparer {
public:
    void SetOwnedSkills(const ComboSetMap& owned);
    void Reset();
    eComboSkillCompareResult Compare(const std::string& cmd);
    int32_t GetFinishedComboSetID() const {
        CORV_HOTFIX_HOOK(int32_t, "__ComboSkillCMDComparer__GetFinishedComboSetID_Int32__Delegate", this);
        return finishedComboSkillSetID;
    }
    // 0 before the first comparison since the last reset.
    float GetLastCMDDamageRatio() const;
    int32_t GetLastCMDDamageSkillId() const;

    ComboSetMap ownedComboSkillSetDict;
    ComboSetMap matchedComboSkillSetIds;
    int32_t finishedComboSkillSetID = -1;
    int32_t curCompareIndex = -1;
};

class ComboSkillSystem {
public:
    // Builds every set of the combo table (a malformed command string skips its set, logged).
    void Init();
    void Clear();
    void AddAllComboSet(int32_t carr, uint32_t guid);
    void UpdateComboSetCompare(uint32_t guid, const std::vector<int32_t>& ownedIDs);
    eComboSkillCompareResult CompareComboCmd(uint32_t guid, const std::string& cmd);
    int32_t GetFinishedComboSetID(uint32_t guid) const;
    float GetLastCmdRadio(uint32_t guid) const;
    int32_t GetLastCmdSkillId(uint32_t guid) const;
    void ResetComparer(uint32_t guid);

    bool initialised = false;
    bool builtFromTable = false;  // the sets come from the combo table (absent at the first Init)
    common::OrderedMap<int32_t, ComboSkillCMDSet> allComboSkillSetDict;
    common::OrderedMap<uint32_t, ComboSkillCMDComparer> comboSkillComparerDict;
};

// The one ring under the main player's target, taken from the object cache.
class TargetSelectRootManager {
public:
    TargetSelectRootManager();
    // The GUID of the fighter wearing the ring, 0 without one.
    uint32_t SelectRootGuid = 0;
    void AddTargetSelectRoot(uint32_t targetGUID, engine::Ref<engine::GameObject> Root, float radius);
    void RemoveSelectRoot();
    void Clear() {
        CORV_HOTFIX_HOOK(void, "__TargetSelectRootManager__Clear_Void__Delegate", this);
        RemoveSelectRoot();
    }

    AssetBundles::LoadedAssetOjbect* SelectRootParticle = nullptr;
    engine::Ref<engine::GameObject> ringObject;
    bool isLoadingSelectRoot = false;

private:
    static std::string RingName();
};
