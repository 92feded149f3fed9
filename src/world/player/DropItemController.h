#pragma once
// One item lying on the ground after a monster's death: its record (dropItem), its model and
// landing, and its flight into the player once the server grants it (DropItemController).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/WorldObjectTypes.h"

class CacheModelInfo;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

enum class eDropItemType : int32_t {
    None = 0, Prop = 1, Golden = 2, Gem = 3, TreasureBox = 4, BoxBlue = 5, BoxPurple = 6, BoxOrange = 7, BoxRed = 8
};

// The drop record.
struct dropItem {
    float x = 0, y = 0;  // world x and z of the ground position
    int pickFlag = 0;
    std::string DropID;
    int32_t ItemID = 0;  // 0 for money
    int32_t Num = 0;
    int32_t Type = 0;  // 1 money, 6 an item shown with its name and count
    std::string FighterID;
    int32_t IsMine = 0;
    bool isBornFormMonster = false;
    eDropItemType DropItemType = eDropItemType::None;
};

// The part of the trail effect shown while the drop flies to the player.
class DropActive : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> dropGameobject;
    bool isshowed = false;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetActive(bool show);
};

class DropItemController : public engine::Behaviour {
public:
    static constexpr float kLifeSeconds = 300;
    static constexpr float kPickFlightSeconds = 1;  // real time

    // What the drops need of the head display's item group (set by the head displays; unset,
    // no drop has a name).
    struct HeadNameLinks {
        std::function<bool()> hasDisplay;
        // Adds the text over the object; the plate's index, -1 when none was lent.
        std::function<int(engine::Ref<engine::GameObject> owner, const std::string& text)> add;
        std::function<void(int index)> remove;
        // Sets the plate's name size; the size it had before.
        std::function<int(int index, int size)> setNameSize;
    };
    static HeadNameLinks& HeadNames();

    std::shared_ptr<dropItem> dpitem;
    float LifeTime = 1;
    float BornTime = -1;
    std::string DropAudioName;
    engine::Vector3 startPos, enddPos, nextPos;
    float maxDis = 5.6f, nowDis = 0;
    int baseGuid = -1;
    engine::Vector2 GetDicPos;
    float showNameDic = 0;
    int fontsize = -1;
    bool isShowHeadDisplay = false;
    bool oughtShow = false;
    std::string Name;
    int mHeadInfoIndex = -1;
    eObjectType ObType = eObjectType::DropItem;
    engine::Ref<engine::GameObject> MainObject, CoreModel;
    engine::Ref<engine::Transform> CacheTrans;
    engine::Ref<CacheModelInfo> cacheModelInfo;
    int tuoweiGuid = 0;
    engine::Ref<DropActive> dropActive;
    bool ShowDropOarticle = false;

    void Spawn(std::shared_ptr<dropItem> record, int modelId, const std::string& sound, float time);
    // The model load's callback: loaded, GUID, the model, its bind point.
    using ModelLoaded =
        std::function<void(bool loaded, int guid, engine::Ref<engine::GameObject> model, const std::string& bindPoint)>;
    // Requests a drop model under parent: the load's GUID, -1 (nothing loaded) when the
    // model-show table has no row for the id.
    static int CreateBaseModel(int modelId, engine::Ref<engine::Transform> parent, ModelLoaded callback);
    void InitBcInfo(std::shared_ptr<dropItem> record);
    void OnLoadAssetSuccess(bool loaded, int guid, engine::Ref<engine::GameObject> object, const std::string& bindPoint);
    void ModelReadyInit();
    void InitBaseModel();
    void SetLayer(engine::Ref<engine::GameObject> object);
    void SetDropActive();
    void InitDropPostion();
    // The drop flight from the monster down to its landing point (started by InitDropPostion).
    engine::Routine InitDropPos();
    // The pick flight to the player; at its end the action runs with the drop id. Started by the
    // drop manager on the shared runner.
    engine::Routine InitPickPostiion(std::function<void(const std::string&)> endAction, std::string dropId);
    // The flight's own steps, which InitPickPostiion hands out.
    engine::Routine InitPickPostiionSteps(std::function<void(const std::string&)> endAction, std::string dropId);
    void RefreshData(std::shared_ptr<dropItem> record);
    void UpdateData();
    void SetShowState() {
        CORV_HOTFIX_HOOK(void, "__DropItemController__SetShowState_Void__Delegate", this);
        isShowHeadDisplay = mHeadInfoIndex != -1;
    }
    void CalcuteDropItemDic();
    void ShowName();
    void ShowHideDropItemHedDisplay(bool show);
    void LoadEquipParticle();
    void DropParticleLoaded(bool loaded, int guid, engine::Ref<engine::GameObject> object, const std::string& bindPoint);
    void OnRemove();
    void RemoveFromScene();
    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 p);

    bool IsFlyingToPlayer() const {
        CORV_HOTFIX_HOOK(bool, "__DropItemController__IsFlyingToPlayer_Boolean__Delegate", this);
        return pickFlight_;
    }
    bool IsDropFlying() const {
        CORV_HOTFIX_HOOK(bool, "__DropItemController__IsDropFlying_Boolean__Delegate", this);
        return dropFlight_;
    }

private:
    void EndPickFlight();
    // The item name shown over an item drop: "unknow_item" for an item the table lacks or a
    // drop of another type than 6.
    std::string ItemNameText() const;
    void RemoveName();
    bool dropFlight_ = false;
    bool pickFlight_ = false;
    std::function<void(const std::string&)> pickEnd_;
    std::string pickId_;
};
