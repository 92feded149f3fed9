#pragma once
// The visible and audible side of combat: a skill's particles at the bind points of caster and
// target, hit effects and hit reactions, monster skill warnings on the ground, a skill's screen
// effects (time-scale curve, lens distortion, flashes, camera shake and curve), the boss-death
// slow motion, buff particles, ground effects and shadows. Every effect goes through the
// entity manager; names from tables must be plain asset names.
#include <functional>
#include <string>
#include <vector>

#include "config/SkillEffect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "world/entity/EffectEntity.h"

class BaseController;
struct Skill;
struct T_base_skill_warning;
namespace engine {
class GameObject;
class Transform;
}

enum class eSkillWarningShapeType : int32_t { Circle = 0, Rectangle = 1, Sector60 = 2, Sector120 = 3 };

class SkillEffectData : public EffectDate {
public:
    engine::Ref<engine::Transform> TargetObject;
    engine::Vector3 TargetPosition;
    std::vector<engine::Ref<engine::Transform>> TargetObjects;
    std::vector<engine::Vector3> TargetsPosition;
    int SkillID = 0;
    std::string TargetID;
};

class StateEffectData : public EffectDate {
public:
    int StateId = 0;
    std::string ParentName;
};

class SkillEffectManager {
public:
    static void PlaySkillEffect(BaseController* src, int resourceId, BaseController* target, engine::Vector3 targetPos,
                                const std::vector<std::string>* targets, const std::vector<engine::Vector3>* targetsPos,
                                int skillid);
    static void PlaySkillScreenEffect(const Skill& sk);
    static void playSkillShowScreenEffect(const Skill& sk);
    static void ShakeCamera(int index);
    static void PlayHitShake(int bsid);
    static void PlayBossDieSlowPlay();

    static void PlayHitSkillEffect(BaseController* bc, const std::string& fromid, int bsid);
    static void PlayBCHittedEffect(BaseController* bc, const Skill& sk);
    static void PlaySkillHittedEffect(const SkillEffect& eff, BaseController* target);

    static void StartSkillWarning(BaseController* src, const T_base_skill_warning& cfg, engine::Vector3 targetPos);
    static int CreateSkillWarningEffect(BaseController* src, eSkillWarningShapeType shape, float scaleparam1,
                                        float scaleparam2, float existTime, int skillEffectID,
                                        engine::Vector3 showPosition, bool isShowPosition);
    static const char* GetSkillWarningName(eSkillWarningShapeType shape);
    static engine::Vector3 GetSkillWarningScale(eSkillWarningShapeType shape, float p1, float p2);

    static engine::Ref<engine::Transform> GetEffectBindPoint(const BaseController* src, BindPointType type);
    static std::string GetBindNameByType(BindPointType type);
    static engine::Ref<engine::Transform> GetChild(engine::Ref<engine::Transform> parent, const std::string& name);
    static engine::Vector3 GetShowPos(const BaseController* src, const BaseController* target, engine::Vector3 targetPos);
    static std::vector<engine::Ref<engine::Transform>> GetSkillEffectTargetsById(const SkillEffect& eff,
                                                                                const std::vector<std::string>* ids);
    static std::string GetEffAudioName(const BaseController* src, const SkillEffect& eff);
    static std::string GetEffAudioNameBySex(const BaseController* src, const SkillEffect& eff);

    static std::vector<int> AddStateParticle(int state_id, const std::string& fighterID_, bool needValiad);
    // Shows a stacking buff's count on the stack layers of its state particles.
    static void RefreshStateParticle(int state_id, const std::string& fighterID_, int superposed);
    static int AddStateEffectByEffectName(const std::string& effname, const std::string& parentName,
                                          BaseController* src, int state_id);
    static void PlayGroundEffect(const std::string& effectname, const std::string& bindname, BaseController* bc,
                                 bool isWorld);
    static int CreateShadow(engine::Ref<engine::Transform> go, float radius,
                            std::function<void(int, engine::Ref<engine::GameObject>)> ac);

    // A name from a table that may reach the asset loader: a bare name, no folders, no "..".
    static bool IsPlainAssetName(const std::string& name);
    // Effects spawned since start (the dump and the tests read it).
    static inline int spawnedEffects = 0;

private:
    static void _PlaySkillEffect(const SkillEffect& eff, BaseController* src, BaseController* target,
                                 engine::Vector3 targetPos, const std::vector<std::string>* targetIds,
                                 const std::vector<engine::Vector3>* targetsPos, int skillid);
    static int Spawn(std::shared_ptr<EffectDate> data);
};
