#pragma once
// The skill panel's data (registry field "NewSkillsData", panel "Pad_NewSkill"): the career's
// skill rows, the learned rows, the slots and xinfa boxes, fly states, display lists, combos,
// talents and the red-dot tree. The skill replies change it; the panel and the pad read it.
#include <cstdint>
#include <functional>
#include <string_view>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "features/stronger/BeStrongRed.h"
#include "features/stronger/StrongSkill.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadData_base.h"
#include "world/skills/SkillRecords.h"

struct skillsInfo;
class FlySkillInfo;
class CombInfo;
namespace Com::Message {
class S_GET_SKILL_DATA;
class S_GET_SKILL_POS_DATA;
class S_PUT_ON_SKILL_POS;
class S_PUT_ON_BD_SKILL;
class S_SKILL_AMBIT_UPGRADE;
class S_BD_SKILL_UPGRADE;
class S_BD_SKILL_RESET;
class PlayerZdSkillMsg;
class PlayerBdSkillMsg;
class PlayerFzSkillMsg;
class PlayerSkillAmbitMsg;
}  // namespace Com::Message

// UI messages of the skill panel.
struct PadNewSkillEvents {
    static constexpr uint16_t Initial = 39465, UpSkillRes = 39466, RepleaseSkillEqp = 39467, RefreshEqpSkill = 39468,
                              RefreshSkill = 39469, RefreshSkillPoint = 39470, RefreshSkillEqpRed = 39471,
                              ResetAllSkill = 39472, SetCurrentToggle = 39473, SetChildToggle = 39474,
                              RefreshXinSkillPoint = 39475, RefreshTalentSkill = 39476, ResetTalentSkill = 39477,
                              RemoveAllSkill = 39478;
};
// Main panel messages the skill bar follows (parameter: the slot map).
struct MainPanelSkillEvents {
    static constexpr auto UpdateSkillPosTwo = MainGuiEvents::UpdateSkillPosTwo;
    static constexpr auto PutOnSkillPos = MainGuiEvents::PutOnSkillPos;
};

enum class TALENT_TYPE : int32_t { a = 1, b = 2, c = 3, d = 4 };

class NewSkillsData : public PadData_base {
public:
    using SkillPtr = std::shared_ptr<skillsInfo>;
    using ShowList = std::vector<std::shared_ptr<AllSkillInfo>>;
    using ShowMap = common::OrderedMap<int32_t, ShowList>;
    using SlotMap = std::map<int32_t, SkillPtr>;
    using TalentMap = common::OrderedMap<int32_t, std::map<int32_t, std::vector<SkillPtr>>>;

    using PadData_base::PadData_base;
    ~NewSkillsData() override;

    // The live object (PadDataManager field "NewSkillsData"), made on first use.
    static NewSkillsData* Instance();

    common::OrderedMap<int32_t, SkillPtr> AllLearnSkillsDic;
    SlotMap EqpSkillDic;
    std::vector<int32_t> EqpXinSkillList;
    common::OrderedMap<int32_t, SkillPtr> AllSkills;
    std::map<int32_t, std::vector<SkillPtr>> AllBaseSkillList;
    common::OrderedMap<int32_t, std::shared_ptr<FlySkillInfo>> FlySkillDic;
    common::OrderedMap<int32_t, std::shared_ptr<FlySkillInfo>> AllFlySkill;  // nothing fills it
    ShowMap ShowSkillInfo;
    SkillRed Red;
    common::OrderedMap<int32_t, std::shared_ptr<CombInfo>> CombInfos;
    common::OrderedMap<int32_t, std::vector<int32_t>> TransferExperienceSkillDic;
    TalentMap TalentDic;
    int32_t _maxTalentPoint = 0;
    // The growth guide's skill flags (normal 0, talent 1, xinfa 2), rebuilt by CheckSingleRed.
    // The skill entry of the growth guide.
    std::shared_ptr<StrongSkill> _strong = std::make_shared<StrongSkill>();

    // ---- catalogue ----
    void AddAllBaseSkillList(int32_t Career, SkillPtr skinfos);
    skillsInfo* GetSkill(int32_t skillId) const;
    SkillPtr GetSkillPtr(int32_t skillId) const;
    const std::vector<SkillPtr>* GetSkillListByBaseId(int32_t baseId) const;
    skillsInfo* GetSkillDetailInfo(int32_t skid) const;
    bool SkillIsLearn(uint32_t skid, int32_t& skillbaseid) const;
    bool HasLearnSkillBaseId(int32_t baseId, int32_t& skId) const;
    std::vector<int32_t> GetSpecilSkids() const;

    // ---- learned state and display lists ----
    void RecvSkillMsg(const Com::Message::S_GET_SKILL_DATA& msg);
    // The learned records of each kind and the fly states of a full reply.
    void AddZdSkill(const Com::Message::S_GET_SKILL_DATA& msg);
    void AddBdSkill(const Com::Message::S_GET_SKILL_DATA& msg);
    void AddFzSkill(const Com::Message::S_GET_SKILL_DATA& msg);
    void AddFlySkill(const Com::Message::S_GET_SKILL_DATA& msg);
    void SetShowSkill();
    void UpdateSkill(int32_t newSkillId, int32_t oldSkillId);
    std::unique_ptr<ShowMap> GetShowSkillInfo() const;
    static ShowList GetActiveSkillInfo(const ShowList& all);
    std::unique_ptr<ShowMap> GetNormalSkill() const;
    std::unique_ptr<ShowMap> GetXinSkill() const;
    std::shared_ptr<AllSkillInfo> GetAllSkillInfo(uint32_t skid) const;

    // ---- fly skills ----
    std::shared_ptr<FlySkillInfo> GetLearnFlySkInfo(int32_t baseId) const;
    static std::shared_ptr<FlySkillInfo> GetFlySkInfo(int32_t baseId, int32_t level);
    static std::shared_ptr<FlySkillInfo> GetFlySkInfoByAmbitId(int32_t ambitId, int32_t level);
    void UpAmbitSkillRes(const Com::Message::S_SKILL_AMBIT_UPGRADE& msg);

    // ---- combos ----
    void InitCombSkills();
    std::shared_ptr<CombInfo> GetFirstCombInfo() const;

    // ---- other ----
    int32_t GetFightValue() const;
    void CheckAutoLearnSkill();
    static bool IsAutoActiveSkill(const skillsInfo* sk);
    static void SendUpLevelMsg(const skillsInfo* sk);
    int32_t GetTailAddSkillLevel(const skillsInfo& info, std::string& skillEffect) const;

    // ---- slots and equipping ----
    void UpdateSkillPos(const Com::Message::S_GET_SKILL_POS_DATA& msg);
    void PutOnSkillPos(const Com::Message::S_PUT_ON_SKILL_POS& msg);
    void SwapOldSkill(int32_t pos);
    void EquipBdSkillRes(const Com::Message::S_PUT_ON_BD_SKILL& msg);
    void UpdateSkillPos(int32_t newSkillId, int32_t oldSkillId);
    static void EqpSkill(const skillsInfo* sk, bool putOn);
    bool GetNextCarrSkillPos(int32_t type, int32_t& existPos) const;
    bool IsEquipCriSkill(skillsInfo*& sk) const;
    int32_t GetEquipSkillPos(uint32_t skid) const;
    bool IsEquipSill(const skillsInfo* sk) const;
    bool IsEqupXinSkill(int32_t skid) const;
    bool SkillIsEqp(uint32_t skid) const;
    bool IsMaxEquipBdSkill(int32_t& nextOpenIndex) const;
    int32_t GetOpenXinSkillOpenBoxCount() const;
    int32_t GetXinOpenCount() const {
        CORV_HOTFIX_HOOK(int32_t, "__NewSkillsData__GetXinOpenCount_Int32__Delegate", this);
        return GetOpenXinSkillOpenBoxCount();
    }
    int32_t GetCarrskillOpenCount() const;
    int32_t GetEqpCarrSkillCount() const;
    int32_t GetEqpXinSkillCount() const {
        CORV_HOTFIX_HOOK(int32_t, "__NewSkillsData__GetEqpXinSkillCount_Int32__Delegate", this);
        return static_cast<int32_t>(EqpXinSkillList.size());
    }

    // ---- talents ----
    const TalentMap& GetTalentSkillData();
    using TalentSkillMap = std::map<int32_t, std::vector<SkillPtr>>;
    const std::map<int32_t, std::vector<SkillPtr>>* GetTalentSkill(TALENT_TYPE type);
    int32_t GetTalentPutPoint(TALENT_TYPE type) const;
    int32_t GetAllTalentPutPoint() const;
    int32_t MaxTalentPoint();
    SkillPtr GetNextSk(int32_t baseId, const std::vector<SkillPtr>& list) const;
    bool CheckTalentCanUp(const skillsInfo* sk) const;
    bool MiniTypeCan(const skillsInfo* sk) const;
    void UpTalentSkillRes(const Com::Message::S_BD_SKILL_UPGRADE* msg);
    void ResetTalentSkillRes(const Com::Message::S_BD_SKILL_RESET* msg);

    // ---- red dots ----
    bool CheckSingleRed() override;
    bool CheckToggleShowIndex(int32_t index) {
        CORV_HOTFIX_HOOK(bool, "__NewSkillsData__CheckToggleShowIndex_Int32_Boolean__Delegate", this, index);
        return CheckToggleShow(index);
    }
    static bool CheckTogSkill(const ShowMap* togSkilldata);
    bool CheckTalent();
    bool CheckEqpSkill() const;
    static bool CheckSkillCanUp(const AllSkillInfo& sk);
    static bool CheckSkillCanUp(const AllSkillInfo& sk, SkillBaseRed& baseRed);
    void CheckAllRedPoint();
    static SkillTypeTog CheckAllTogSkill(const ShowMap* togSkilldata);
    SkillTalentRed& GetCheckTalent(SkillTalentRed& temp);

    // The effect text of a skill row ("skilldesc" of the base id filled with its parameters);
    // set at start-up by the combat skill data.
    static inline std::function<std::string(int32_t baseId, std::string_view param)> SkillEffectText;

    // Player facts the rules read (level, transfer, gold, energy, talent points).
    static int64_t PlayerLevel();
    static bool LevelReached(int32_t need) {
        CORV_HOTFIX_HOOK(bool, "__NewSkillsData__LevelReached_Int32_Boolean__Delegate", nullptr, need);
        return need < 0 || PlayerLevel() >= need;
    }
    static bool CriUnlocked();
    static bool XinUnlocked();
};
