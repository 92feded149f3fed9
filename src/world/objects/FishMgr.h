#pragma once
// The fishing part of a world object: the rod's line and hook on the character's models, the
// bench and the caught fish as model entities, the line end moved between rod and hook, the
// short end-of-catch routine, and, for the main player, the rod put on while fishing and the
// earlier weapon given back afterwards.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "world/entity/controller/BaseController.h"

class BagItem;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class FishMgr : public IFishPart {
public:
    using IFishPart::IFishPart;
    ~FishMgr() override;

    // Local position of the line end under the rope while the line is not out.
    static constexpr float kRopeRestX = -0.332f, kRopeRestY = 0.565f, kRopeRestZ = -0.081f;
    static constexpr int32_t kCatchSlowMotionCurve = 56;

    void InitFishGameObject(engine::Ref<engine::GameObject> model) override;
    void StartFinish() override;
    void CreateBeach();
    // A model entity at a world position; its entity id, 0 when the model has no row.
    int CreateBechModel(int32_t modelId, bool isUi, engine::Vector3 position,
                        std::function<void(engine::Ref<engine::GameObject>)> loaded);
    void SetBechPostion(engine::Ref<engine::GameObject> bench);
    void FishingLaGan(bool success) override;
    void SetFishPartern(engine::Ref<engine::Transform> fish);
    void ShowHideFishLine(bool show);
    void CloseSetFishHookPos();
    void CloseFish();
    void FinishFish() override;
    void FinishFish2() override;
    void Clear() override;

    int bechId = 0;
    int fishid = 0;
    int fishRodBagID = 0;
    engine::Ref<engine::GameObject> fishRodObj;
    engine::Ref<engine::GameObject> bechObj;
    engine::Ref<engine::Transform> fishHookMountTrm;
    engine::Ref<engine::Transform> finshLindEndTrm;
    engine::Ref<engine::Transform> finshLinRopeTrm;
    bool isCanFsish = false;
    // The weapon the main player wore before the rod went on; none when none. Its equipment
    // position is worked out when it goes back on.
    std::shared_ptr<BagItem> weaponBagitem;

private:
    static engine::Routine FishSucceedOrFail(std::weak_ptr<int> life, FishMgr* self, eFishStep step);
    bool IsMainPlayer() const;
    bool HasWholeFishingBuff() const;
    void DestroyEntity(int& id);
    void EndRun(bool giveWeaponBack);
    // Outlives nothing: routines and load callbacks started by this part test it before use.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
