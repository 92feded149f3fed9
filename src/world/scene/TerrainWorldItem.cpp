/*
 * Places a map scene's items by the player's current mission and keeps them in three tables by
 * group name: gathering items (type 1), display items (type 2) and placeholders (type 3). InitItem
 * picks the rows for the mission, CreatTerrainWorldtem asks the entity manager for each model, and
 * PartItem files the loaded object in its table. Models arrive later, so loadCount and loadSucceed
 * tell when the last one is in, and SetAllItem then sets what is shown and animated. Records come
 * from a shared pool through Allocat.
 */
#include "world/scene/TerrainWorldItem.h"

#include "engine/Log.h"

#include <algorithm>

#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_terraitem.h"
#include "session/GameServices.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/entity/EntityManager.h"
#include "world/entity/ModelEntityManager.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/MapWorldLinks.h"
#include "engine/object/Transform.h"
#include "world/scene/TerrainWorldManager.h"

namespace {

// Accepts text only if the whole of it is one number that fits an int: "12" gives 12, while "12a"
// and "99999999999" give nothing. stoi stops quietly at the first character it cannot use, hence
// the check of the used length.
std::optional<int32_t> Whole(const std::string& s) {
    if (s.empty()) return std::nullopt;
    try {
        size_t used = 0;
        const int v = std::stoi(s, &used);
        if (used != s.size()) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace


std::shared_ptr<TerrainWorldItem> TerrainWorldItem::Allocat(int32_t id, engine::Ref<engine::GameObject> obj,
                                                            int32_t closeTaskid, int32_t showtaskid,
                                                            const Materials& materials,
                                                            engine::Ref<engine::Animator> animator) {
    CORV_HOTFIX_HOOK(std::shared_ptr<TerrainWorldItem>,
                     "__TerrainWorldItem__Allocat_Int32_GameObject_Int32_Int32_List_Animator_TerrainWorldItem__Delegate",
                     nullptr, id, obj, closeTaskid, showtaskid, materials, animator);
    // Tells the first fill of the pool (5 records) from the later ones (2 each).
    static bool made = false;
    if (pool.empty())
        for (int i = made ? 2 : 5; i > 0; --i) pool.push_back(std::make_shared<TerrainWorldItem>());
    made = true;
    std::shared_ptr<TerrainWorldItem> item = std::move(pool.back());
    pool.pop_back();
    // A pooled record still carries the closeTaskid and showTaskid of its last use, since Dispose
    // leaves them. InitData overwrites all six fields before the record is handed out.
    item->InitData(id, obj, closeTaskid, showtaskid, materials, animator);
    return item;
}

void TerrainWorldItem::InitData(int32_t id, engine::Ref<engine::GameObject> obj, int32_t closeTaskid,
                                int32_t showtaskid, const Materials& materials,
                                engine::Ref<engine::Animator> animator) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldItem__InitData_Int32_GameObject_Int32_Int32_List_Animator_Void__Delegate",
                     this, id, obj, closeTaskid, showtaskid, materials, animator);
    triggerTaskid = id;
    this->obj = obj;
    this->closeTaskid = closeTaskid;
    showTaskid = showtaskid;
    this->materials = materials;
    this->animator = animator;
}

void TerrainWorldItem::Release(const std::shared_ptr<TerrainWorldItem>& item) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldItem__Release_Object_Void__Delegate", nullptr, item);
    if (!item) return;
    item->Dispose();
    // A record released twice must not sit in the pool twice, or Allocat would hand it to two
    // items.
    if (std::find(pool.begin(), pool.end(), item) == pool.end()) pool.push_back(item);
}

void TerrainWorldItem::Dispose() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldItem__Dispose_Void__Delegate", this);
    materials.clear();
    animator = {};
    // The object is destroyed before the reference is emptied, because the reference is the way to
    // reach it.
    if (obj) engine::Destroy(obj);
    obj = {};
    triggerTaskid = -1;
}

int32_t TerrainTaskItems::Mission() {
    CORV_HOTFIX_HOOK(int32_t, "__TerrainWorldManager__Mission_Int32__Delegate", nullptr);
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->cur_mission_id : 0;
}

void TerrainTaskItems::CloseItem() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__CloseItem_Void__Delegate", this);
    caijiItem.Clear();
    displayItem.Clear();
    blanktItem.Clear();
}

// A row holds from its display task up to, but not including, its close task: with display 40 and
// close 60, missions 40 to 59 give true and 60 gives false.
bool TerrainTaskItems::Shows(const T_base_terraitem& row, int32_t m) {
    CORV_HOTFIX_HOOK(bool, "__TerrainWorldManager__Shows_Object_Int32_Boolean__Delegate", nullptr, &row, m);
    return row.DISPALYTASKID == m || (row.DISPALYTASKID < m && m < row.CLOSETASKID);
}

void TerrainTaskItems::InitItem(int32_t mainTaskID, const std::string& sceneName) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__InitItem_Int32_Void__Delegate", this, mainTaskID);
    // Names are collected here and removed after the loops, since taking a group out of a table
    // while walking it would upset the walk. The closing pass runs before the creating one, so a
    // group that ends now no longer counts as present below.
    std::vector<std::string> remove;
    for (auto& kv : caijiItem)
        for (auto& i : kv.second)
            if (i->closeTaskid == mainTaskID) {
                TerrainWorldItem::Release(i);
                remove.push_back(kv.first);
            }
    for (auto& kv : displayItem)
        if (kv.second->closeTaskid == mainTaskID) {
            TerrainWorldItem::Release(kv.second);
            remove.push_back(kv.first);
        }
    for (auto& kv : blanktItem)
        for (auto& i : kv.second)
            if (i->closeTaskid == mainTaskID) {
                TerrainWorldItem::Release(i);
                remove.push_back(kv.first);
            }
    for (const std::string& name : remove) {
        caijiItem.Remove(name);
        displayItem.Remove(name);
        blanktItem.Remove(name);
    }
    const auto* c = LoadConfigManager::TerraintemContainer;
    if (!c) return;
    std::vector<std::string> added;
    for (const T_base_terraitem& row : c->list) {
        // A row that starts exactly at this mission is created even when its group already exists,
        // so a group can grow.
        if (row.DISPALYTASKID == mainTaskID) {
            CreatTerrainWorldtem(row, sceneName);
            continue;
        }
        if (!Shows(row, mainTaskID)) continue;
        const bool present = caijiItem.ContainsKey(row.MODELNAME) || displayItem.ContainsKey(row.MODELNAME) ||
                             blanktItem.ContainsKey(row.MODELNAME);
        // CreatTerrainWorldtem opens the entry of a type 1 or 3 group at once, so the second row
        // of a group begun in this pass would look present. The added list lets it through: three
        // such rows give three items, not one.
        const bool ours = std::find(added.begin(), added.end(), row.MODELNAME) != added.end();
        if (present && !ours) continue;
        CreatTerrainWorldtem(row, sceneName);
        added.push_back(row.MODELNAME);
    }
}

void TerrainTaskItems::CreatTerrainWorldtem(const T_base_terraitem& row, const std::string& sceneName) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__CreatTerrainWorldtem_Object_String_Void__Delegate", this, &row,
                     sceneName);
    if (row.SCENENAME != sceneName) return;
    // The position is text of the form "x,z" in whole numbers. A row with fewer than two parts, or
    // with a part that is no whole number, is dropped.
    const auto parts = config::SplitKeep(row.POSTION, ',');
    const auto x = parts.size() >= 2 ? Whole(parts[0]) : std::nullopt;
    const auto z = parts.size() >= 2 ? Whole(parts[1]) : std::nullopt;
    if (!x || !z) return;
    // Opened before the model has loaded, so InitItem finds the group present while the load is
    // under way. Display items get their entry in PartItem.
    if (row.ITEMTYPE == 3) blanktItem.GetOrAdd(row.MODELNAME);
    if (row.ITEMTYPE == 1) caijiItem.GetOrAdd(row.MODELNAME);
    // Counted only once it is asked for: a load never asked for would hold every later refresh.
    EntityManager* entities = GameServices::Entity;
    if (!entities) {
        engine::LogError("task item " + row.MODELNAME + ": no entity manager to spawn it");
        return;
    }
    // Raised before SpawnModel, so that a load reporting back at once is already counted when
    // PartItem compares the counters.
    ++loadCount;
    auto data = std::make_shared<ModelData>();
    data->ModelID = row.MODELDID;
    data->IsQorxModel = false;
    data->EntityShowType = eEntityModelShowType::UsePosition;
    data->ModelType = eModelType::Item;
    // 25 table units make one world unit: "250,500" becomes x 10 and z 20. The ray supplies the
    // ground height; where it hits nothing, y stays 0.
    data->LocalPosition = TerrainWorldManager::RaycastPos(engine::Vector3(*x / 25.0f, 0, *z / 25.0f));
    data->LocalAngle = engine::Vector3(0, float(row.ANGLE), 0);
    // Carries the row's values through the load as text, such as "1,300,320,290,name". PartItem
    // reads them back by position, so the order of the two must match.
    data->BindPoint = std::to_string(row.ITEMTYPE) + "," + std::to_string(row.TRIGGERTASKID) + "," +
                      std::to_string(row.CLOSETASKID) + "," + std::to_string(row.DISPALYTASKID) + "," + row.MODELNAME;
    data->LoadAssetSuccessCallBack = [this](bool ok, int, engine::Ref<engine::GameObject> model, const std::string& bind) {
        PartItem(ok, model, bind);
    };
    entities->SpawnModel(data);
}

void TerrainTaskItems::PartItem(bool loadsuccess, engine::Ref<engine::GameObject> obj, const std::string& bind) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__PartItem_Boolean_GameObject_String_Void__Delegate", this,
                     loadsuccess, obj, bind);
    if (!loadsuccess || !obj) return;
    obj->SetLayer(21);
    const auto p = config::SplitKeep(bind, ',');
    if (p.size() < 5) return;
    const auto type = Whole(p[0]), trigger = Whole(p[1]), close = Whole(p[2]), display = Whole(p[3]);
    if (!type || !trigger || !close || !display) return;
    const std::string& name = p[4];
    // Placeholder and gathering groups collect several records, while a display group holds one,
    // which a later load of the same name replaces. Only gathering items are given an animator.
    if (*type == 3) blanktItem.GetOrAdd(name).push_back(TerrainWorldItem::Allocat(*trigger, obj, *close, *display, {}, {}));
    else if (*type == 2) displayItem.GetOrAdd(name) = TerrainWorldItem::Allocat(*trigger, obj, *close, *display, {}, {});
    else if (*type == 1)
        caijiItem.GetOrAdd(name).push_back(
            TerrainWorldItem::Allocat(*trigger, obj, *close, *display, {},
                                      obj->GetComponentInChildren<engine::Animator>()));
    // The refresh waits for the last model: with loadCount at 3, two arrivals only raise
    // loadSucceed and the third sets up all tables. The counters run on, so a further batch of 2
    // goes from 3 to 5.
    if (++loadSucceed == loadCount) SetAllItem();
}

void TerrainTaskItems::SetAllItem() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__SetAllItem_Void__Delegate", this);
    // The true passed here, and inside SetAllShow, marks a first setup, during which the player is
    // not turned toward the items.
    SetAllCaiJiItem(true);
    SetAllShow();
    SetAllBlank();
}

void TerrainTaskItems::SetAllCaiJiItem(bool isCaiJi) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__SetAllCaiJiItem_Boolean_Void__Delegate", this, isCaiJi);
    for (auto& kv : caijiItem) SetCaiJiItem(kv.first, isCaiJi);
}

void TerrainTaskItems::SetCaiJiItem() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__SetCaiJiItem_Void__Delegate", this);
    SetAllCaiJiItem(false);
}

void TerrainTaskItems::SetCaiJiPoston(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__SetCaiJiPoston_String_Void__Delegate", this, name);
    std::vector<engine::Transform*> items;
    engine::Vector3 sum{0, 0, 0};
    for (auto& kv : caijiItem) {
        if (kv.first.find(name) == std::string::npos) continue;
        for (const auto& i : kv.second) {
            if (!i || !i->obj) continue;
            engine::Transform* t = i->obj->transform().get();
            sum = sum + t->position();
            items.push_back(t);
        }
    }
    // Without a match there is no centre, and the division below would be by zero. Items at x 2
    // and x 6 turn to x 4; the turning waits for the second loop because the centre needs all
    // positions first.
    if (items.empty()) return;
    const engine::Vector3 centre = sum / float(items.size());
    for (engine::Transform* t : items) t->LookAt(centre);
    if (MapWorldLinks::LookAt && MapWorldLinks::PlayerPosition()) MapWorldLinks::LookAt(centre);
}

void TerrainTaskItems::SetAllBlank() {
    for (auto& kv : blanktItem) SetBlankItem(kv.first);
}

engine::Ref<engine::GameObject> TerrainTaskItems::GetShowItem(const std::string& name) const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__TerrainWorldManager__GetShowItem_String_GameObject__Delegate",
                     this, name);
    const auto* item = displayItem.Find(name);
    return item && *item ? (*item)->obj : engine::Ref<engine::GameObject>();
}

engine::Ref<engine::GameObject> TerrainTaskItems::GetBlankItemByTaskID(int32_t mainID) const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>,
                     "__TerrainWorldManager__GetBlankItemByTaskID_Int32_GameObject__Delegate", this, mainID);
    for (const auto& kv : blanktItem)
        for (const auto& i : kv.second)
            if (i && i->triggerTaskid == mainID) return i->obj;
    for (const auto& kv : caijiItem)
        for (const auto& i : kv.second)
            if (i && i->triggerTaskid == mainID) return i->obj;
    for (const auto& kv : displayItem)
        if (kv.second && kv.second->triggerTaskid == mainID) return kv.second->obj;
    return {};
}

void TerrainTaskItems::SetCaiJiItem(const std::string& name, bool isFrist) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__SetCaiJiItem_String_Boolean_Void__Delegate", this, name, isFrist);
    const auto* list = caijiItem.Find(name);
    if (!list) return;
    const int32_t m = Mission();
    for (const auto& i : *list) {
        if (!isFrist && i->obj) FaceItem(*i->obj);
        if (!i->animator) continue;
        // For trigger task 300, mission 299 gives 88 and 301 gives 150. At 300 itself a first
        // setup still gives 88, and a refresh during play gives 140.
        const int action = m < i->triggerTaskid ? kGatherBefore
                           : m > i->triggerTaskid ? kGatherAfter
                           : isFrist             ? kGatherBefore
                                                 : kGathering;
        i->animator->SetInteger("Action", action);
    }
}

void TerrainTaskItems::ShowByMission(TerrainWorldItem& item, int32_t fromTask, bool isFrist) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__ShowByMission_Object_Int32_Boolean_Void__Delegate", this, &item,
                     fromTask, isFrist);
    if (!item.obj) return;
    // Hidden before fromTask and shown from then on. Nothing here hides the item later; InitItem's
    // closing pass takes it away.
    if (Mission() < fromTask) {
        item.obj->SetActive(false);
        return;
    }
    // An item the story brings up while the player plays is turned to before it appears.
    if (!isFrist && !item.obj->activeSelf()) FaceItem(*item.obj);
    item.obj->SetActive(true);
}

void TerrainTaskItems::SetShowItem(TerrainWorldItem& item, bool isFrist) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__SetShowItem_Object_Boolean_Void__Delegate", this, &item, isFrist);
    // Tests the show task, while the overload by name tests the trigger task: with show 290 and
    // trigger 300, mission 295 shows the item here and hides it there.
    ShowByMission(item, item.showTaskid, isFrist);
}

void TerrainTaskItems::SetShowItem(const std::string& name, bool isFrist) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__SetShowItem_String_Boolean_Void__Delegate", this, name, isFrist);
    const auto* item = displayItem.Find(name);
    if (!item || !*item) return;
    ShowByMission(**item, (*item)->triggerTaskid, isFrist);
}

void TerrainTaskItems::FaceItem(engine::GameObject& obj) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__FaceItem_GameObject_Void__Delegate", nullptr, &obj);
    if (MapWorldLinks::LookAt && MapWorldLinks::PlayerPosition()) MapWorldLinks::LookAt(obj.transform()->position());
}

void TerrainTaskItems::SetAllShow() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__SetAllShow_Void__Delegate", this);
    for (auto& kv : displayItem) SetShowItem(*kv.second, true);
}

void TerrainTaskItems::SetBlankItem(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__SetBlankItem_String_Void__Delegate", this, name);
    const auto* list = blanktItem.Find(name);
    if (!list) return;
    const int32_t m = Mission();
    // A placeholder stands until its task comes up: with trigger 300 it is visible at mission 299
    // and hidden from 300 on.
    for (const auto& i : *list)
        if (i->obj) i->obj->SetActive(m < i->triggerTaskid);
}
