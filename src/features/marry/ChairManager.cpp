#include "features/marry/ChairManager.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/BaseController.h"

CORV_TYPE(ChairManager, engine::Behaviour, engine::Field("ControllerParent", &ChairManager::ControllerParent));

void ChairManager::Awake() { _instance = this; }

void ChairManager::OnDestroy() {
    ClearAll();
    if (_instance == this) _instance = nullptr;
}

void ChairManager::RemoveChair(int32_t marryId) {
    CORV_HOTFIX_HOOK(void, "__ChairManager__RemoveChair_Int32_Void__Delegate", this, marryId);
    if (ChairInfoDictionary.erase(marryId) == 0) return;
    auto it = ChairColntrollerDictionary.find(marryId);
    if (it == ChairColntrollerDictionary.end()) return;
    if (BaseController* chair = it->second.get())
        if (auto go = chair->gameObject()) engine::Destroy(go);
    ChairColntrollerDictionary.erase(it);
}

void ChairManager::ClearAll() {
    CORV_HOTFIX_HOOK(void, "__ChairManager__ClearAll_Void__Delegate", this);
    std::vector<int32_t> ids;
    for (const auto& kv : ChairInfoDictionary) ids.push_back(kv.first);
    for (int32_t id : ids) RemoveChair(id);
    ChairInfoDictionary.clear();
    ChairColntrollerDictionary.clear();
    if (!ControllerParent) return;
    std::vector<engine::Ref<engine::GameObject>> left;
    for (int i = 0; i < ControllerParent->childCount(); ++i)
        if (auto child = ControllerParent->GetChild(i)) left.push_back(child->gameObject());
    for (auto& go : left)
        if (go) engine::Destroy(go);
}
