#pragma once
// One buff on a fighter: pooled (20 records, growing by 10), entered once when its owner is
// ready, and what entering and leaving does to the fighter: state particles, look overrides,
// make-up, ground effects, entry states, the fixed buffs and the attribute-side effects.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/BuffMgr.h"

class BaseController;
struct T_base_buff_show;

enum class eBuffType : int { normal = 0 };

class BuffBase {
public:
    static BuffBase* Allocat(int id, const std::string& owner, uint32_t guid, const std::string& src, eBuffType type,
                             int64_t endtm, float dur, int times, int skillposx, int skillposy);
    static void Release(BuffBase* buff);
    // Records waiting in the pool (tests and the bench).
    static size_t PoolSize();

    int BuffId = 0;
    BaseController* ownerControler = nullptr;
    int LeftTime = 0;
    int64_t EndTime = 0;
    float Duration = 0;
    int64_t StartTime = 0;
    eBuffEffectType buffEffectType = eBuffEffectType::none;
    eSkillBuffType skillbuffType = 0;
    const T_base_buff_show* buffShowData = nullptr;
    bool BuffEntered = false;
    engine::Vector3 BuffPosParam;
    std::vector<int> buffEffectIDs;

    void OnEnter();
    void AddEffect(bool includeAttr);
    void RemoveEffect(bool includeAttr);
    void ReleaseBuff();
    void CalculateAttrEffect(bool add);
    void DecelerationBuff(bool add);
    void Refresh(int id, const std::string& owner, const std::string& src, eBuffType type, int64_t endtm, int times);
    void Refresh(int id, const std::string& owner, const std::string& src, eBuffType type, int64_t endtm, int times,
                 int buffSuperposed);
    void Refresh(int buffSuperposed);
    void ShowEffectParticle(bool isShow);
    void UpdateBuffEffect();

    eBuffEffectType GetBuffEffectType() const {
        CORV_HOTFIX_HOOK(eBuffEffectType, "__BuffBase__GetBuffEffectType_Object__Delegate", this);
        return buffEffectType;
    }
    eSkillBuffType GetSkillBuffType() const {
        CORV_HOTFIX_HOOK(eSkillBuffType, "__BuffBase__GetSkillBuffType_Int32__Delegate", this);
        return skillbuffType;
    }
    float GetBuffDuration() const {
        CORV_HOTFIX_HOOK(float, "__BuffBase__GetBuffDuration_Single__Delegate", this);
        return Duration;
    }
    int GetBuffType() const;
    int GetBuffLeftWeapon() const;
    int GetBuffRightWeapon() const;
    int GetBuffHair() const;
    int GetBuffCloth() const;
    int GetBuffRide() const;
    int GetBuffWing() const;
    int GetBuffMakeup() const;
    bool GetIsTransformBuff() const;
    // The skill-buff row's BUFF_TYPE of an id (0 without a row).
    static int SkillBuffTypeOf(int id);

private:
    void Reset();
    void CloakingBuff(bool add);
    void FixedEnter();
    void FixedRemove();
    BuffMgr* Mgr() const;
    bool HasLook() const;
};
