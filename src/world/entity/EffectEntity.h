#pragma once
// A particle effect instance: its spawn record, lifetime and visibility; on destroy the effect
// object goes back to the object cache (at most 5 free instances per effect name).
#include <functional>
#include <memory>
#include <string>

#include "config/SkillEffect.h"  // MoveType, TargetType
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/entity/EntityManager.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BaseController;
class EffectControl;

enum class eParticleEffectType : int32_t { None = 0, Skill = 1, State = 2, ControllerGround = 3, Scene = 4, Model = 5, Other = 6 };
enum class eParticleEffectEndType : int32_t { None = 0, ExistTime = 1, ManuaEnd = 2 };

class EffectDate : public EntityDataBase {
public:
    engine::Ref<BaseController> Src;
    engine::Ref<BaseController> Target;
    engine::Ref<EffectControl> EffectController;
    std::string EffectName;
    MoveType EffectMoveType = MoveType::FollowTarget;
    TargetType EffectTargetType = TargetType::Self;
    eEntityModelShowType EffectShowPosType = eEntityModelShowType::UseParent;
    engine::Vector3 OffSet;
    bool IsWorld = false;
    float DelayStartTime = 0;
    engine::Ref<engine::Transform> Parent;
    engine::Vector3 ShowPosition;
    engine::Quaternion ShowRotation;
    engine::Vector3 LocalScale{1, 1, 1};
    std::string Source;  // "hit", "skill", "state" or empty
    std::function<void(int guid, engine::Ref<engine::GameObject> go)> LoadSuccessCallBack;
    eParticleEffectType EffectType = eParticleEffectType::None;
    eParticleEffectEndType ParticleEndType = eParticleEffectEndType::None;
    // Id of the player the effect is listed for (skill and ground effects).
    uint32_t SrcPlayerId = 0;
    // Whether Src is the main player (the limit of players with skill effects spares it).
    bool SrcIsMainPlayer = false;

    void Dispose() override;
};

class EffectEntity : public EntityBase {
public:
    explicit EffectEntity(int uid) { SetGUID(uid); }

    // The record must be an EffectDate; anything else is refused with a log (no record kept).
    void Init(EntityData usedata) override;
    void BindModel(engine::Ref<engine::GameObject> go);
    void Show() override;
    void ShowHideEntity(bool flag) override;
    void Update() override;
    void Destroy() override;
    void ChangeEffectSimulateSpeed(float value);

    const std::string& EffectName() const {
        CORV_HOTFIX_HOOK(const std::string&, "__EffectEntity__EffectName_String__Delegate", this);
        return effectName;
    }

    std::shared_ptr<EffectDate> EffData;
    float LastTime = 0;
    engine::Ref<engine::GameObject> EffectAsset;
    bool IsAutoDestroyed = false;
    bool IsModelShow = true;
    float StartTime = 0;
    std::string effectName;
};
