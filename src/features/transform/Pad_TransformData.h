#pragma once
// The transformation data object: every transformation of the transformation table with what the
// login data and the server's replies say of it, the queries of the panel and of other layers,
// the scores, the make-up skill, auto-play's quick transformation and the red-dot rules.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "features/transform/TransformRed.h"
#include "hotfix/Hook.h"
#include "ui/PadData_base.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace Com::Message {
class IntIntMapMsg;
class S_GET_SKILL_DATA;
class S_BIANSHEN_UPLEVEL;
class S_BIANSHEN_EQUIPMENT;
class S_BIANSHEN_ADVANCE;
class S_BIANSHEN_SKILL_UPLEVEL;
class S_BIANSHEN_BUY_SKILLPOINT;
class S_RESET_SKILLPOINT;
class S_SYN_BIANSHEN_SHULIAN;
class S_BIANSHEN_SHULIAN_GETAWD;
class bianshenAdvanceMsg;
class bianshenPointMsg;
class transformMsg;
}  // namespace Com::Message

struct T_base_transform;
struct T_base_transform_up;
struct T_base_transform_point_cost;
struct T_base_transform_skill;
class StrongTrasnform;

class Pad_TransformData : public PadData_base {
public:
    template <class T>
    using List = google::protobuf::RepeatedPtrField<T>;
    using PropertyMap = common::OrderedMap<int32_t, int32_t>;
    using SkillRows = std::vector<const T_base_transform_skill*>;

    // One skill of a transformation. Type 1: active skill, 2: talent skill.
    struct TransSkill {
        TransSkill(int32_t baseId, int32_t skillId, int32_t type) : BaseSkillID(baseId), SkillID(skillId), Type(type) {}
        int32_t BaseSkillID = 0;
        int32_t SkillID = 0;  // the skill-table row of the current level
        int32_t Lvl = 0;
        int32_t MaxLvl = 0;  // number of levels
        int32_t Type = 0;
        void SetLvl(int32_t lvl) { Lvl = lvl; }
        void SetMaxLvl(int32_t lvl) { MaxLvl = lvl; }
    };

    // The state of one transformation. Star -1: not owned.
    class TransData {
    public:
        explicit TransData(int32_t id) : transformID(id) {}

        int32_t TransformID() const {
            CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData_TransData__TransformID_Int32__Delegate", this);
            return transformID;
        }
        int32_t AdvanceLevel() const { return AdvanceLvl; }
        bool IsActive() const {
            CORV_HOTFIX_HOOK(bool, "__Pad_TransformData_TransData__IsActive_Boolean__Delegate", this);
            return Star >= 0;
        }
        int32_t GetCurStar() const {
            CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData_TransData__GetCurStar_Int32__Delegate", this);
            return Star;
        }
        bool IsMaxStar() const {
            CORV_HOTFIX_HOOK(bool, "__Pad_TransformData_TransData__IsMaxStar_Boolean__Delegate", this);
            return Star >= 0 && Star >= GetMaxStar();
        }
        int32_t GetMaxStar() const {
            CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData_TransData__GetMaxStar_Int32__Delegate", this);
            return int32_t(StarData.size()) - 1;
        }
        int32_t GetMaxAdvanceLvl() const { return int32_t(AdvanceData.size()) - 1; }
        // Star row `star`; star row 0 for a star outside the rows (null without rows).
        const T_base_transform* GetStarData(int32_t star) const;
        // Null outside the advance rows.
        const T_base_transform_up* GetAdvanceData(int32_t lvl) const;
        int32_t GetCurAdvanceLvl() const { return AdvanceLvl; }
        int32_t GetAdvanceExp() const { return AdvanceExp; }
        int32_t GetTalentNum() const {
            CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData_TransData__GetTalentNum_Int32__Delegate", this);
            return TalentNum;
        }
        int32_t GetTalentBuyNum() const { return TalentBuyNum; }
        int32_t GetProficiency() const {
            CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData_TransData__GetProficiency_Int32__Delegate", this);
            return Proficiency;
        }
        bool GetProficiReceiveState() const {
            CORV_HOTFIX_HOOK(bool, "__Pad_TransformData_TransData__GetProficiReceiveState_Boolean__Delegate", this);
            return ProficiReceiveState;
        }
        // The next purchase's row; null once every purchase is made.
        const T_base_transform_point_cost* GetTalentBuyData() const;
        // MAX_AWD of star row 1 (of row 0 for a single star row).
        std::string GetProficiReward() const;
        // ICON_1 of star row 0 when active, else ICON_0.
        std::string GetIcon(bool isactive) const;
        // 0 when the transformation has no skill of that base.
        int32_t GetSkillMaxLvl(int32_t baseid) const;
        int32_t GetSkillLvl(int32_t baseid) const;
        // Skill-table rows of the talent (type 2) or active (type 1) skills, ascending by BASE_SKILL.
        SkillRows GetTalentSkillData() const;
        SkillRows GetZDSkillData() const;
        // Attributes of the current star row plus the current advance row; refills PropertyData
        // and returns it (copy it to keep it past the next call).
        PropertyMap& CalculateProperty();
        // ADD_BATTLE of the skills that count.
        int32_t CalculateSkillProperty() const;

        void SetStar(int32_t v) { Star = v; }
        void SetAdvanceLvl(int32_t v) { AdvanceLvl = v; }
        void SetAdvanceExp(int32_t v) { AdvanceExp = v; }
        void SetTalentNum(int32_t v) { TalentNum = v; }
        void SetTalentBuyNum(int32_t v) { TalentBuyNum = v; }
        void SetProficiency(int32_t v) { Proficiency = v; }
        void SetProficiReceiveState(bool v) { ProficiReceiveState = v; }
        void SetSkillData(int32_t baseskill, int32_t skillid);
        void SetSkillLvl(int32_t baseid, int32_t lvl);

        void AddStarData(const T_base_transform* row) { StarData.push_back(row); }
        void SetAdvanceData(const std::vector<const T_base_transform_up*>& rows);
        void SetTalentBuyData(const std::vector<const T_base_transform_point_cost*>& rows);
        void AddSkillData(int32_t baseskill, int32_t skillid, int32_t type);
        void AddSkillMaxLvl(int32_t baseid);
        void ResetTalentSkillData();

        int32_t transformID = 0;
        int32_t Star = -1;
        int32_t AdvanceLvl = 0;
        int32_t AdvanceExp = 0;
        std::vector<const T_base_transform*> StarData;
        std::vector<const T_base_transform_up*> AdvanceData;
        std::vector<const T_base_transform_point_cost*> TalentBuyData;
        int32_t TalentBuyNum = 0;
        int32_t TalentNum = 0;
        common::OrderedMap<int32_t, TransSkill> SkillData;
        PropertyMap PropertyData;
        int32_t Proficiency = 0;
        bool ProficiReceiveState = false;

    private:
        SkillRows SkillRowsOfType(int32_t type) const;
    };
    // Held by pointer so that a TransData a UI message carries stays where it is.
    using TransMap = common::OrderedMap<int32_t, std::unique_ptr<TransData>>;

    Pad_TransformData(std::string padName, std::string padMemu);
    ~Pad_TransformData() override;

    // Loading, called in this order by the login data.
    void InitData();
    void UpdateTransformTalentData(const List<Com::Message::bianshenPointMsg>& list);
    void UpdateTransformStarData(const List<Com::Message::transformMsg>& list);
    void UpdateTransformAdvanceData(const List<Com::Message::bianshenAdvanceMsg>& list);
    void UpdateCurEquipTransformID(int32_t id) {
        CORV_HOTFIX_HOOK(void, "__Pad_TransformData__UpdateCurEquipTransformID_Int32_Void__Delegate", this, id);
        CurEquipTransformID = id;
    }
    void UpdateShulianState(const List<Com::Message::IntIntMapMsg>& list);
    // The transformation skills of the skill-data reply (passive entries, then active ones).
    void HandleBianshenSkill(const Com::Message::S_GET_SKILL_DATA& msg);

    // The server's replies.
    void HandleBianShenUpLevel(const Com::Message::S_BIANSHEN_UPLEVEL& msg);
    void HandleBianShenEquip(const Com::Message::S_BIANSHEN_EQUIPMENT& msg);
    void HandleBianShenAdvance(const Com::Message::S_BIANSHEN_ADVANCE& msg);
    void HandleBianshenSkillUpLvl(const Com::Message::S_BIANSHEN_SKILL_UPLEVEL& msg);
    void HandleBianshenBuyTalent(const Com::Message::S_BIANSHEN_BUY_SKILLPOINT& msg);
    void HandleResetSkillPoint(const Com::Message::S_RESET_SKILLPOINT& msg);
    void ResetTransformSkillData(int32_t id);
    void HandleSynBianshenShulian(const Com::Message::S_SYN_BIANSHEN_SHULIAN& msg);
    void HandleBianshenShulianGetAwd(const Com::Message::S_BIANSHEN_SHULIAN_GETAWD& msg);

    // Queries.
    TransMap& GetAllTransformData() {
        CORV_HOTFIX_HOOK(TransMap&, "__Pad_TransformData__GetAllTransformData_Dictionary__Delegate", this);
        return TransformData;
    }
    TransData* GetTransData(int32_t id);
    // The equipped transformation, or null.
    TransData* GetTransData();
    // The equipped transformation's active skill rows (empty when nothing known is equipped).
    SkillRows GetCurEquipTransformSkill();
    // TRANSFORMSKILLID of the table's indexed row; -1 for none.
    int32_t GetCurTransformMakeUpSkillID();
    int32_t GetSkillIdByTransformId(int32_t transid);
    int32_t GetTransformIdBySkillId(int32_t SkillId);
    // Combat scores: of one transformation (0 when unknown) and of all of them.
    int32_t GetFightValue(int32_t id);
    int32_t GetFightValue();
    // The attributes of every owned transformation added up.
    PropertyMap CalculateAllProperty();
    bool CanQuickTransform();
    // Auto-play uses a skill: the equipped transformation's make-up skill fires when allowed.
    void CheckTransform();
    bool IsMaxStar(int32_t id);
    bool IsMaxAdvance(int32_t id);

    // Per-id forwarders; an id the table lacks gives the fixed value in the comment.
    bool CheckIsActive(int32_t id);                                // false
    int32_t GetCurStar(int32_t id);                                // -1
    int32_t GetMaxStar(int32_t id);                                // -1
    int32_t GetMaxAdvance(int32_t id);                             // -1
    const T_base_transform* GetStarData(int32_t id, int32_t star);  // null
    int32_t GetCurAdvanceLvl(int32_t id);                          // -1
    int32_t GetCurAdvanceExp(int32_t id);                          // -1
    const T_base_transform_up* GetAdvanceData(int32_t id, int32_t lvl);  // null
    int32_t GetProficiency(int32_t id);                                  // 0
    SkillRows GetTalentData(int32_t id);                                 // empty
    SkillRows GetZDSkillData(int32_t id);                                // empty
    int32_t GetMaxSkillLvl(int32_t id, int32_t baseid);                  // 0
    int32_t GetCurSkillLvl(int32_t id, int32_t baseid);                  // 0
    int32_t GetTalentNum(int32_t id);                                    // 0
    int32_t GetTalentBuyNum(int32_t id);                                 // 0
    const T_base_transform_point_cost* GetTalentBuyData(int32_t id);     // null
    PropertyMap* CalculateProperty(int32_t id);                          // null

    // Red dots.
    void CheckAllRedPoint();
    bool CheckSingleRed() override;
    bool CheckCanAct(const TransData* data);
    bool CheckUpStar(const TransData* data);
    bool CheckTalent(const TransData* data);
    bool CheckUpGrade(const TransData* data);
    bool CheckZdSkill(const TransData* data);
    std::vector<bool> CheckZdSkillBack(const TransData* data);
    bool CheckSimpleSkill(const T_base_transform_skill* row, const TransData* data);
    const T_base_transform_skill* GetNextConfig(const T_base_transform_skill* row);
    // The proficiency mark; no rule is set, so it answers false.
    bool SetShulianduRed(bool needCheckDailShuliandu);

    // The live object, or null before the data registry has it.
    static Pad_TransformData* Get();

    // What the layers above provide: the skill pad's transformation face (its inactive look with
    // false) and the main screen's proficiency bar (with its gain effect).
    static inline std::function<void(bool isactive)> UpdateTransFace;
    static inline std::function<void(bool needeffect)> UpdateTransformFamiliar;

    int32_t CurEquipTransformID = 0;
    TransMap TransformData;
    std::vector<int32_t> _cantTransMap;
    std::shared_ptr<StrongTrasnform> _strong;
    TransformRed Red;

private:
    SkillRows CandidateZdSkills(const TransData* data);
};
