#pragma once
// The skill part of every fighting world object: which skill a press really releases (serial,
// multi-stage and combo skills), the checks that refuse it (cooldowns, mana, distance), the
// skill target, the cooldown bookkeeping the skill pad shows and the release request.
// Two clocks: cooldown groups run on real time, the action cooldown and the serial, combo
// and multi-stage windows on game time.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/combat/SkillReleaseInfo.h"
#include "world/entity/controller/Components.h"

struct T_base_skill_release;
class ICharacterGeneOwner;
namespace engine {
class GameObject;
class Transform;
}
// What the skill manager answers a skill use.
enum class ePlayerUseSkillResult : int32_t {
    Success = 0, NotValid = 1, NoEnoughMp = 2, InCD = 3, ComboXpNotEnough = 4, InComboCD = 5, ComboTimeOut = 6,
    ComboNoMatch = 7, ComboMatch = 8, ComboFinishMatch = 9, ComboUnknown = 10, ConfigError = 11,
    NoEnoughDistance = 12, OtherPrevent = 13
};

enum class eCheckComboUseResult : int32_t {
    UnKnown = 0, XpNotEnough = 1, InComboCd = 2, TimeOut = 3, NoMatch = 4, FirstMacth = 5, Match = 6, FinishedMatch = 7
};
enum class ePlayerUseSkillType : int32_t { None = 0, Common = 1, Multistage = 2 };

// The last ordinary release of an owner.
struct PreSkill {
    const T_base_skill_release* sk = nullptr;
    bool IsSerialSkill = false;
    int32_t SkillPos = 0;
    float CoolDownTime = 0;
    float LoseSerialTime = 0;
    bool ISASDSKILL = false;
    float LoseComboTime = 0;
    void Clear();
};

struct PreSkillMultistage {
    int32_t skillid = 0;
    bool IsMultistageSkill = false;
    int32_t SkillPos = 0;
    float CoolDownTime = 0;
    float LoseMultistageTime = 0;
    void Clear();
};

struct AutoSkillInfo {
    int32_t SkType = 0;
    int32_t SkID = 0;
    int32_t preSkID = 0;
};

class SkillManager {
public:
    // A pooled description of the skill (monster skill table, else active, else auxiliary),
    // none when a row is missing. The caller gives it back (PooledRelease).
    static PooledRelease GetSkillReleaseInfo(int32_t skillID, bool isMonsterSkill, bool fromServer);
    // Puts the effects of a player skill on a model without a release (weapon and strengthen
    // effects): each spawned effect's id goes to action, each loaded object to loadSucceed.
    static void PlaySkillToSelf(int32_t skillID, engine::Ref<engine::Transform> parentObj, ICharacterGeneOwner* baseController,
                                std::function<void(int)> action,
                                std::function<void(engine::Ref<engine::GameObject>)> loadSucceed);
};

class SkillMgr : public ComponentBase {
public:
    explicit SkillMgr(BaseController* es);
    // The skill part of a world object, made when it has none yet; null without an object.
    static SkillMgr* Of(BaseController* bc);
    ~SkillMgr() override;
    void Clear() override;

    // The main player's pad skill and combo command.
    ePlayerUseSkillResult MajorPlayerUseSkill(int32_t skillID, bool isAI_, engine::Vector2 targetPoses);
    ePlayerUseSkillResult MajorUseComboSkill(const std::string& comboskillcmd, bool isAI_, engine::Vector2 targetPoses);
    SkillReleaseInfo* MajorTryUseSkill(SkillReleaseInfo* info);

    eCheckComboUseResult CheckCanComboSkillCast(const std::string& cmd);
    ePlayerUseSkillType IsMultistageSkill(PooledRelease& info, int32_t pos);
    int32_t GetNextMultistageSkillid(const SkillReleaseInfo& info);
    int32_t GetNextSerialSkillid(const SkillReleaseInfo& info);
    // True while the position still cools.
    bool CheckNormalCD(int32_t skillpos);
    bool CheckpreMultistageCD(int32_t skillpos);

    void FindSkillTarget(SkillReleaseInfo& info);
    // No behaviour of its own and no caller: a downloaded fix may give it one.
    void SetSkillPosition(SkillReleaseInfo& info);
    void CheckCastSkillDistance(SkillReleaseInfo& info);

    void SetPreskInfo(const SkillReleaseInfo& info);
    void SetPreMultisSKInfo(const SkillReleaseInfo& info);
    void MultistageSkillCD(const SkillReleaseInfo& info);
    void ReFreshSkillCdInfo(int32_t skillpos, float skillcd, float actioncd);

    // The target, none once it is destroyed.
    BaseController* skillmgrtarget() const;
    void set_skillmgrtarget(BaseController* value);
    void SetSkillTarget(BaseController* target);

    // Server corrections: changeSpan in seconds; the pad's multi-stage time ran out.
    void ChangeSkillCD(int32_t skillid, int64_t changeSpan);
    void SkillCdBack(int32_t skillid);

    void ClearComboInfo();
    void ClearSkillCacheInfo();

    // Release: targets, local damage and the request.
    void GetSkillReleaseTargets(SkillReleaseInfo& info);
    void PerformanceSkillRelease(SkillReleaseInfo* info, BaseController* target);
    void ProcessSkillSynDmg(SkillReleaseInfo& info);
    static void SendTargetSkill(const std::string& attID_, const std::string& extData_, int32_t posType_,
                                engine::Vector2 targetpos, int32_t skid_, const std::vector<std::string>& targetsID_,
                                bool nodmg, bool moveSkill, engine::Vector2 moveTargetsPos, int32_t comboID,
                                int32_t percent);
    // Plays a release the server reported (presentation only).
    void SynchronizeServerSkillRelease(SkillReleaseInfo& info, BaseController* target = nullptr);
    // A follower's release played without a request (elves), or only recorded (summons).
    void ClientSimulateSkillRelease(SkillReleaseInfo& info);
    void SummonSkillRelease(SkillReleaseInfo& info);
    void FollowerUseSkill(int32_t skillid, const T_base_skill_release* sr, BaseController* target);
    int32_t GetSummonNextSkillId(int32_t summonId);
    int32_t GetPartnerNextSKillId(int32_t partnerId);
    int32_t GetElfNextSkillID();
    static int32_t GetAngrySkillID();
    void UseTransformSkill(int32_t skillid);
    engine::Vector2 GetTargetPosInRange(float range, int32_t targetAllianceType);
    void ReleaseSkillSpeak(const T_base_skill_release& row);
    static std::string GetSpeakWords(const std::string& p1, const std::string& p2, const std::string& p3);
    // The auto-play's next skill: the queued one, else the last usable auto-fight skill, else
    // the normal attack; the previous answer stays when none is usable.
    const AutoSkillInfo& GetPlayerAutoNextSkillID();
    void AISkillQueue(int32_t skpos, int32_t skillID);
    void UpdateAiTarget(const std::vector<std::string>& DamageTargets);
    bool CheckSkillCanSelectToUse(bool isNormalSk) const;
    static int32_t GetNormalAttackID();
    void ConsumeXpValue();
    // The head display's monster plate: the main player's new monster target with its head line.
    static inline std::function<void(BaseController& monster, const std::string& headLine)> MonsterTargetHead;
    // The head display's speech bubble over a fighter's name for a release's spoken words (3 s).
    static inline std::function<void(BaseController& owner, const std::string& words)> HeadSpeak;
    // The speech slot on the owner's head display (negative: none yet).
    int32_t mHeadSpeakIndex = -1;

    bool CanAutoUseAngrySkill() const {
        CORV_HOTFIX_HOOK(bool, "__SkillMgr__CanAutoUseAngrySkill_Boolean__Delegate", this);
        return _canAutoUseAngrySkill;
    }
    void SetCanAutoUseAngrySkill(bool v) {
        CORV_HOTFIX_HOOK(void, "__SkillMgr__SetCanAutoUseAngrySkill_Boolean_Void__Delegate", this, v);
        _canAutoUseAngrySkill = v;
    }

    PreSkill preSkillTemplate;
    std::map<int32_t, PreSkillMultistage> preSkillMultistage;
    std::map<int32_t, float> _cdGroup;
    AutoSkillInfo autoskinfo;
    AutoSkillInfo aiQueueSkil;
    int32_t _MultistageNumber = 0;
    bool hasQueuedSkill = false;

    // The two clocks (seconds since start).
    static float GameNow();
    static float RealNow();

protected:
    // The pad position of a skill (-1: not on the pad) and the pad's cooldown displays.
    virtual int32_t PadPosOf(int32_t skillId);
    virtual void ShowPadCd(int32_t pos, float skillcd, float actioncd);
    virtual void ShowPadMultistageCd(int32_t pos, float time);
    // The monster target's head line and the boss check of a new target; the ring under it.
    void ShowTargetInfo(BaseController* target, bool chosen = false);
    void PutRing(BaseController* target);
    bool IsMainCharacter() const;

private:
    // A handle, not a pointer: the target may be destroyed while it is still chosen.
    engine::Ref<BaseController> _skillmgrtarget;
    bool _canAutoUseAngrySkill = true;
};
