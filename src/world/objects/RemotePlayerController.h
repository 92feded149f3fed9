#pragma once
// Another player in the world. Its model is built through a throttled loader shared by every
// remote player: one build at a time, and no more built models than the display limit; beyond
// it the player lives on without a model.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "hotfix/Hook.h"
#include "world/entity/controller/BaseController.h"

struct RemotePlayerInfo;

class RemotePlayerController : public MovCharacterController {
public:
    // The bed of a bed player without a bed of its own.
    static constexpr int32_t kDefaultBedModel = 200038;
    // The one fighter whose model is being built (empty: none), and the built models.
    inline static std::string LoadingFightID;
    inline static int currentModelCount = 0;
    // The display limit when the settings controller is absent.
    static constexpr int kDefaultDisplayLimit = 10;
    static int DisplayLimit();
    // The settings controller's limit of shown players (set at start-up).
    static inline std::function<int()> DisplayLimitOf;
    // The bed manager holds the fighter as an offline sleeper (its home sets this).
    static inline std::function<bool(const std::string& fighterId)> IsOfflineBed;

    bool isSpawnedModel = false;  // the game's IsSpawnedModel
    bool isLoadingModel = false;
    // The model is being built (nothing in the client reads it).
    bool IsLoadingModel() const {
        CORV_HOTFIX_HOOK(bool, "__RemotePlayerController__get_IsLoadingModel_Boolean__Delegate", this);
        return isLoadingModel;
    }
    // The request waits for the shared slot (checked each frame).
    bool waitingForSlot = false;
    // The shield state came while this player's model was being built: torn down on arrival.
    bool unloadAfterBuild = false;
    // OnLeave ran: the model count has been given back already.
    bool left = false;

    // Sets the object up from its held record (kept alive by the object) and starts its model.
    void Spawn(std::shared_ptr<RemotePlayerInfo> record);
    // The held record (none for a show model).
    RemotePlayerInfo* info() const;
    // Moves the object to the record's place and facing and re-reads the record.
    void RefreshRemotePlayerInfo(RemotePlayerInfo* record);
    // Runs after every refresh of the record; no work of its own.
    void UpdateRemotePlayerNob(RemotePlayerInfo* record);
    // A show model (the skill stage's own player): components and attributes from a copy of the
    // role, the base model of its career and sex under this object, outside the display limit.
    void SpawnSpecial(const class BaseAttrInfo& role);
    // The copy's record: the main player's career, worn equipment (with an item row) and body fashions.
    std::shared_ptr<RemotePlayerInfo> ChangeToRemoterInfo() const;
    // One part of the look, handed to the model manager (nothing without one).
    void ChangeCloth(int style);
    void ChangeToufa(int style, bool isRecordActive);
    void ChangeWeapon(int leftStyle, int rightStyle);
    void LoadModel();
    void UnLoadModel();
    void OnLoadAssetSuccess(bool ok, int assetId, engine::Ref<engine::GameObject> model, const std::string& bindPoint);
    // The show copy's model is built (outside the loading slot and the model count).
    void OnLoadSpecialalAssetSuccess(bool loadsuccess, int assetId, engine::Ref<engine::GameObject> model,
                                     const std::string& bindPoint);
    // Removes the player from the world, giving back its slot and its model count.
    void OnLeave();
    void OnRemoteDead();
    void OnRemoteRelive(int32_t posX, int32_t posY);
    // Sleep: recorded, played when the model is built (resumed 300 ms after it arrives).
    void SwitchSleep_ShengDian(bool isSleeping, int bedID) override;
    void UpdateController() override;
    ::AllianceType AllianceType() const override;
    // Fishing and swimming play only with the model built; a fisher first faces the scene's
    // fishing target.
    void StartFishing() override;
    void StopFishing() override;
    void StopFishing2() override;
    void FishingPaoGan() override;
    void FishingLaGan() override;
    void FishSuccess() override;
    void FishFailed() override;
    void StartSwimming() override;
    void StopSwimming() override;
    // The glove parts follow the main player's option that hides every glove effect.
    void ShowGlove() override;
    // The player's partner shown (out of its shield state) or hidden.
    void ControlRemotePartner(bool show);
    // The setting that shows other players' equipment changed: the equipment models follow it.
    void ControlRemoteEquipShow();
    // Animator speed and the speed of the player's skill effects.
    void ChangePlayerSkillSpeed(float speed);

    // Fully there only with its model built.
    bool IsCompInitialed_get() const override {
        CORV_HOTFIX_HOOK(bool, "__RemotePlayerController__get_IsCompInitialed_Boolean__Delegate", this);
        return IsInitial && isSpawnedModel;
    }
    bool IsInitialedAndNotHide() const override {
        CORV_HOTFIX_HOOK(bool, "__RemotePlayerController__IsInitialedAndNotHide_Boolean__Delegate", this);
        return BaseController::IsInitialedAndNotHide() && isSpawnedModel;
    }
    bool OnShiedStateEnter() override;
    bool OnShieldStateExit() override;
    void Update() override;
    void OnDestroy() override;

    int career = 0, sex = 0;

private:
    void ResetUnLoad();
    // Its model is built: the body shows, held buffs enter again, a rider's mount shows.
    void WhenSpawned();
    void TearDownModel();
    void ReleaseSlot();
    void StartBuild();
    void InitSleep();
    // A bed player the bed manager holds as an offline bed lies in its bed.
    void InitOfflineBed();
    static void ResumeSleep(engine::Ref<BaseController> self);
};
