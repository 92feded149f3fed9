/*
 * Builds a small world by hand for tests: a PlayerManager on its own game object, then
 * BaseControllers wired with components and attributes from plain specs. Add registers each
 * fighter under its id, so code under test can find it through the manager.
 * PlayerManager::characterInfo and BaseController::MainCharacter are shared statics that a table
 * sets and its destructor clears, so tables must not overlap in time.
 */
#pragma once
// A fighter table with a few plain fighters (kind, place, body radius, level, clan, force),
// for the hostility and target-search tests.
#include <deque>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/role/RoleInfo.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"

namespace combat_test {

struct FighterSpec {
    std::string id;
    eObjectType kind = eObjectType::Monster;
    float x = 0, y = 0, z = 0;
    float radius = 0;
    uint32_t level = 1;
    uint32_t clan = 0;
    int32_t force = 0;
    AllianceType alliance = AllianceType::EnemyMonster;
};

class FighterTable {
public:
    FighterTable() {
        registry = engine::GameObject::Create("PlayerManager");
        registry->AddComponent<PlayerManager>();
        PlayerManager::characterInfo = &role;
    }
    // The statics point at the role and at a controller held here, so they are cleared before the
    // objects go. The fighters are destroyed while the manager still exists, and the manager goes
    // last.
    ~FighterTable() {
        PlayerManager::characterInfo = nullptr;
        BaseController::MainCharacter = nullptr;
        for (auto& go : objects)
            if (go) engine::DestroyImmediate(go);
        if (registry) engine::DestroyImmediate(registry);
    }
    BaseController* Add(const FighterSpec& s, bool withGraph = false) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(s.id);
        objects.push_back(go);
        BaseController* bc = go->AddComponent<BaseController>().get();
        bc->ObType = s.kind;
        bc->FighterID = s.id;
        bc->IsInitial = true;
        bc->SetAllianceType(s.alliance);
        bc->components = std::make_unique<Components>();
        bc->components->attr = std::make_unique<AttributeInfo>(bc);
        // The major character shares the table's role, so edits to it reach both its controller
        // and characterInfo. Others get a new deque element; growing a deque at its end leaves
        // earlier elements in place, which keeps the mBaseAttrib pointers valid.
        BaseAttrInfo& a = s.kind == eObjectType::MajorCharacter ? role : attrs.emplace_back();
        a.BodyRadius = s.radius;
        a.level = s.level;
        a.clanid = s.clan;
        a.opt = s.force;
        a.fighterId = s.id;
        bc->components->attr->mBaseAttrib = &a;
        bc->CacheTrans = go->transform();
        go->transform()->SetPosition({s.x, s.y, s.z});
        if (withGraph) bc->InitSg();
        if (s.kind == eObjectType::MajorCharacter) BaseController::MainCharacter = bc;
        PlayerManager::Instance()->AddRecipients(s.id, bc);
        return bc;
    }

    RoleInfo role;
    std::deque<BaseAttrInfo> attrs;
    engine::Ref<engine::GameObject> registry;
    std::deque<engine::Ref<engine::GameObject>> objects;
};

}  // namespace combat_test
