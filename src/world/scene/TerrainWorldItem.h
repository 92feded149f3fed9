#pragma once
// The task and gathering items of a map scene: objects that appear, animate or stand by the
// player's current main mission (the terrain world manager keeps them by group name).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Material;
}
struct T_base_terraitem;

// Records come from one pool (5 at first, 2 more whenever it runs dry) and go back to it on
// Release; a record the tables merely drop is freed with its last holder.
class TerrainWorldItem {
public:
    using Materials = std::vector<std::shared_ptr<engine::Material>>;
    engine::Ref<engine::GameObject> obj;
    Materials materials;
    engine::Ref<engine::Animator> animator;
    int32_t triggerTaskid = -1;
    int32_t closeTaskid = 0;
    int32_t showTaskid = 0;

    // The free records.
    static inline std::vector<std::shared_ptr<TerrainWorldItem>> pool;
    static std::shared_ptr<TerrainWorldItem> Allocat(int32_t id, engine::Ref<engine::GameObject> obj, int32_t closeTaskid,
                                                     int32_t showtaskid, const Materials& materials,
                                                     engine::Ref<engine::Animator> animator);
    void InitData(int32_t id, engine::Ref<engine::GameObject> obj, int32_t closeTaskid, int32_t showtaskid,
                  const Materials& materials, engine::Ref<engine::Animator> animator);
    static void Release(const std::shared_ptr<TerrainWorldItem>& item);
    void Dispose();
};

// The three tables and their rules; the terrain world manager owns one.
class TerrainTaskItems {
public:
    static constexpr int kGatherBefore = 88, kGathering = 140, kGatherAfter = 150;

    common::OrderedMap<std::string, std::vector<std::shared_ptr<TerrainWorldItem>>> caijiItem;
    common::OrderedMap<std::string, std::shared_ptr<TerrainWorldItem>> displayItem;
    common::OrderedMap<std::string, std::vector<std::shared_ptr<TerrainWorldItem>>> blanktItem;
    int32_t loadCount = 0;
    int32_t loadSucceed = 0;

    void CloseItem();
    // The rows that appear at the mission; sceneName is the loaded scene's.
    void InitItem(int32_t mainTaskID, const std::string& sceneName);
    // Whether a row is created at the mission (the group test aside).
    static bool Shows(const T_base_terraitem& row, int32_t mainTaskID);
    void CreatTerrainWorldtem(const T_base_terraitem& row, const std::string& sceneName);
    void PartItem(bool loadsuccess, engine::Ref<engine::GameObject> obj, const std::string& bind);
    void SetAllItem();
    void SetCaiJiItem(const std::string& name, bool isFrist);
    // Every gathering group with isCaiJi; SetCaiJiItem() does the same with false.
    void SetAllCaiJiItem(bool isCaiJi);
    void SetCaiJiItem();
    // The items of every gathering group whose name contains name, and the main player, face
    // the items' centre; nothing without such an item.
    void SetCaiJiPoston(const std::string& name);
    void SetShowItem(TerrainWorldItem& item, bool isFrist);
    // The display item of the group, tested against its trigger task; nothing without one.
    void SetShowItem(const std::string& name, bool isFrist);
    void SetAllShow();
    void SetBlankItem(const std::string& name);
    // Every placeholder group (a cutscene that has loaded refreshes them).
    void SetAllBlank();
    // The display item's object of a group; null when the group has none.
    engine::Ref<engine::GameObject> GetShowItem(const std::string& name) const;
    // The object of the first item triggered by mainID: placeholder groups first, then gathering
    // groups, then display items; null when none.
    engine::Ref<engine::GameObject> GetBlankItemByTaskID(int32_t mainID) const;
    static int32_t Mission();

private:
    void ShowByMission(TerrainWorldItem& item, int32_t fromTask, bool isFrist);
    // The main player turns to face an item that changes while it plays.
    static void FaceItem(engine::GameObject& obj);
};
