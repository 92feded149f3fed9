#pragma once
// The owner of the drops of the current map: where each drop lies around its monster, which
// drops may and should be picked, the timed automatic pick, the pick requests
// (C_FETCH_KILL_MONS_REWARD), the grants (pick flights) and the removals.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ObjectPool.h"
#include "common/OrderedMap.h"
#include "core/data/DropDicNoAutoPick.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/ControllerManagerBase.h"
#include "world/player/DropItemController.h"

namespace Com::Message {
class S_FETCH_KILL_MONS_REWARD;
}

class DropItemManager : public ControllerManagerBase {
public:
    static constexpr int CAN_PICK = 1;
    static constexpr float PICKITEM_DISTANCE = 1.2f;

    // Where a monster is: its record's position (world units) and, when its object exists, the
    // object's position. Reached through the world-object managers (set at start-up).
    struct MonsterWhere {
        engine::Vector3 recordPos;
        bool hasController = false;
        engine::Vector3 controllerPos;
    };
    static inline std::function<std::optional<MonsterWhere>(const std::string& fighterId)> MonsterPlace;

    // A position layout of one monster's drops.
    class DropPosBase {
    public:
        virtual ~DropPosBase() = default;
        virtual engine::Vector3 GetDropPos(const std::string& dropId) = 0;
        virtual void Dispose() = 0;
        virtual void RemoveDropPos(const std::string& dropId) = 0;
    };
    // Normal maps: rings of a square grid of spacing DropWidth/2 around the monster.
    class DropPiontPosContainer : public DropPosBase {
    public:
        struct DropPosData {
            std::string DropFightID;
            engine::Vector3 DropPos;
            bool IsUsed = false;
        };
        DropPiontPosContainer() = default;
        explicit DropPiontPosContainer(float dropWidth) : width(dropWidth * 0.5f) {}
        // A container from the pool (made when every one is out), cleared.
        static DropPiontPosContainer* Allocate();
        // Clears the container and hands it back to the pool (one the pool did not make is only cleared).
        static void Release(DropPiontPosContainer* container);
        static common::ObjectPool<DropPiontPosContainer> sPool;
        engine::Vector3 GetDropPos(const std::string& dropId) override;
        void Dispose() override;
        void RemoveDropPos(const std::string& dropId) override;
        int posIndex = 0;
        std::vector<DropPosData> allPos;
        float width = 0;
        int widthCount = 0;
        int widthNum = 0;

    private:
        void AddRing();
    };
    // Maps without automatic picks: two clusters on either side of the monster.
    class DropFourPointPosContainer : public DropPosBase {
    public:
        DropFourPointPosContainer() = default;
        DropFourPointPosContainer(float dropWidth, float spacing) : dropWidth_(dropWidth), spaceDic(spacing) {}
        // A container from the pool (made when every one is out), cleared, with the clusters' spacing.
        static DropFourPointPosContainer* Allocate(float spacing);
        static void Release(DropFourPointPosContainer* container);
        static common::ObjectPool<DropFourPointPosContainer> sPool;
        engine::Vector3 GetDropPos(const std::string& dropId) override;
        void Dispose() override;
        void RemoveDropPos(const std::string&) override {}
        int allIndex = 0, listIndex = 0, posIndex = 0;
        std::map<int, std::vector<engine::Vector3>> allPos;
        float width = 0;
        int widthNum = 0;
        std::map<int, engine::Vector3> defaaultPos;

    private:
        engine::Vector3 GetDefaultPos(int index);
    public:
        float dropWidth_ = 0;
        float spaceDic = 0;
    };

    // Held by handle: one dropped with every object (the runtime torn down) answers none.
    static DropItemManager* Instance() {
        CORV_HOTFIX_HOOK(DropItemManager*, "__DropItemManager__get_Instance_DropItemManager__Delegate", nullptr);
        return s_instance.get();
    }

    common::OrderedMap<int32_t, DropDicNoAutoPick> notAutoPickMap;
    common::OrderedMap<std::string, DropItemController*> DropItems;
    // Each layout is its kind's pooled container; Dispose hands it back.
    common::OrderedMap<std::string, DropPosBase*> DropPoss;
    float lastCheckTime = 0;
    std::vector<std::string> tempRemove;
    bool isPlaySound = false;
    float lastAutoShowNameTime = 0;
    float Lasttime = 0;
    int lastCount = 2;
    // Drop ids of every pick request sent (the world dump shows the count).
    int pickRequests = 0;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void AddDropItem(std::shared_ptr<dropItem> data);
    engine::Vector3 GetPosByScene(dropItem& data);
    static bool CheckDropitemPos(engine::Vector3 p);
    void Spawn(std::shared_ptr<dropItem> data);
    float GetLastTime();
    static bool CanPick(const dropItem& d) {
        CORV_HOTFIX_HOOK(bool, "__DropItemManager__CanPick_dropItem_Boolean__Delegate", nullptr, d);
        return d.IsMine == CAN_PICK;
    }
    void ChangePickFlag(dropItem& d, int flag) {
        CORV_HOTFIX_HOOK(void, "__DropItemManager__ChangePickFlag_dropItem_Int32_Void__Delegate", this, d, flag);
        d.pickFlag = flag;
    }
    bool PickDropItem(const std::string& id, engine::Vector3 centre, float range);
    dropItem* GetDropItemByDropID(const std::string& id);
    using OnPickupFilter = std::function<bool(const dropItem&)>;
    dropItem* FindNearDropItems(int range, int maxCnt, const OnPickupFilter& filter) {
        CORV_HOTFIX_HOOK(dropItem*, "__DropItemManager__FindNearDropItems_Int32_Int32_Func_dropItem__Delegate", this,
                         range, maxCnt, filter);
        return GetNearestDropItem(range, maxCnt, filter);
    }
    dropItem* GetNearestDropItem(int range, int maxCnt, const OnPickupFilter& filter);
    dropItem* GetNearDropItem(int range, engine::Vector3 centre, const OnPickupFilter& filter);
    dropItem* GetBestNearDropItem(engine::Vector3 centre);
    bool IsAutoPickMap() const;
    void FectchKillMonsReward(const Com::Message::S_FETCH_KILL_MONS_REWARD& msg);
    void AutoPickAllDropItem();
    // In an instance or map 9200: after the automatic-pick spacing, one request for every own drop.
    void PickAllDropItem();
    void ReduceAutoTime();
    void RemoveDropItem(const std::string& id);
    void RemoverDropPos(const std::string& fighterId);
    void RemoveAllPos();
    void RemoveAllItem();
    void Dispos() {
        CORV_HOTFIX_HOOK(void, "__DropItemManager__Dispos_Void__Delegate", this);
        RemoveAllItem();
    }
    // The periodic work (every 0.1 s of game time): names, expiry, automatic pick.
    void PeriodicWork();
    void AutoPickByTime();
    void AutoRemoveBytime();
    // The text of error code 1101 as a floating message (no caller in the client).
    void ShowDropTip();

private:
    void SendPick(const std::vector<std::string>& ids);
    static void PlayPickSound();
    // The waits of PickAllDropItem still running (game time at which each asks).
    void PickDropItems();
    std::vector<float> pickAllAt_;
    inline static engine::Ref<DropItemManager> s_instance;
};
