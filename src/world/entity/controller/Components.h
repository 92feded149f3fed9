#pragma once
// The parts of a world object. Each part holds its owner and clears itself on removal.
#include <memory>

#include "engine/object/Watch.h"
#include "hotfix/Hook.h"

class BaseController;

class ComponentBase {
public:
    explicit ComponentBase(BaseController* owner = nullptr) : controller(owner) {}
    virtual ~ComponentBase() = default;
    virtual void Clear() {
        CORV_HOTFIX_HOOK(void, "__ComponentBase__Clear_Void__Delegate", this);
        controller = nullptr;
    }
    // Per-frame work of the parts that have some (the movement and pet parts).
    virtual void Update() { CORV_HOTFIX_HOOK(void, "__ComponentBase__Update_Void__Delegate", this); }
    BaseController* controller = nullptr;
};

class AttributeInfo;
class Health;
class EquipModelMgr;
class BuffMgr;

// Fields in the game's order; a part that the object's kind does not carry stays empty.
struct Components {
    std::unique_ptr<ComponentBase> locomotor;
    std::unique_ptr<AttributeInfo> attr;
    std::unique_ptr<Health> health;
    std::unique_ptr<ComponentBase> alliance;
    std::unique_ptr<ComponentBase> mount;
    std::unique_ptr<ComponentBase> skillmgr;
    std::unique_ptr<ComponentBase> aiMgr;
    std::unique_ptr<EquipModelMgr> equipModelMgr;
    std::unique_ptr<ComponentBase> petMgr;
    engine::Watch<BaseController> master;
    std::unique_ptr<BuffMgr> buffmgr;
    std::unique_ptr<ComponentBase> makeupmgr;
    engine::Watch<BaseController> partner;
    std::unique_ptr<ComponentBase> followAI;
    std::unique_ptr<ComponentBase> finishManger;
    std::unique_ptr<ComponentBase> MonsterAI;
    engine::Watch<BaseController> summon;
    engine::Watch<BaseController> sceneBuff;
    std::unique_ptr<ComponentBase> bedMgr;

    Components();
    ~Components();
    // Every present part's Clear, then dropped; when these are the master's partner's, its link is dropped.
    void Clear();
};
