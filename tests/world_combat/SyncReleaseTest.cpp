// Replayed casts: the target point in world units and the special monster skills, which keep
// the message's own point when they come without a position.
#include <gtest/gtest.h>

#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_monster_skill.h"
#include "protocol/proto/combat.pb.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/combat/ServerSynControllerManagerHelper.h"
#include "world/entity/controller/BaseController.h"

namespace {

TEST(SyncRelease, AimOfSpecialMonsterSkills) {
    config_test::Bytes b = config_test::Table(1, 0);
    ByteArray a(b.b);
    T_base_monster_skillContainer monsters(a);
    monsters.list.reserve(4);
    for (auto [id, base] : {std::pair{7001, 609}, std::pair{7002, 611}}) {
        T_base_monster_skill r;
        r.SKILL_ID = id;
        r.BASE_SKILL_ID = base;
        monsters.list.push_back(r);
        monsters.dict.Set(id, &monsters.list.back());
    }
    LoadConfigManager::MonsterSkillContainer = &monsters;
    struct Case {
        const char* what;
        int32_t skill, number;
        std::vector<std::pair<int, int>> pos;
        bool monster;
        int32_t wantSkill;
        float x, z;
    };
    const Case cases[] = {
        {"plain", 7001, 0, {}, true, 7001, 2, 4},
        {"609 two points: midpoint", 7001, 0, {{0, 0}, {100, 50}}, true, 7001, 2, 1},
        {"609 three points: own point", 7001, 0, {{0, 0}, {100, 50}, {5, 5}}, true, 7001, 2, 4},
        {"611 first point", 7002, 0, {{25, 75}}, true, 7002, 1, 3},
        {"611 without a point", 7002, 0, {}, true, 7002, 2, 4},
        {"16096 third stage", 16096, 3, {{50, 50}}, true, 16098, 2, 2},
        {"6096 without a point", 6096, 1, {}, true, 6096, 2, 4},
        {"a player's cast", 16096, 3, {{50, 50}}, false, 16096, 2, 4},
    };
    for (const Case& c : cases) {
        Com::Message::S_SYNC_RELEASE_SKILL msg;
        msg.set_skillid(c.skill);
        msg.set_number(c.number);
        msg.set_posx(50);
        msg.set_posy(100);
        for (auto [x, y] : c.pos) {
            auto* p = msg.add_position();
            p->set_posx(x);
            p->set_posy(y);
        }
        const auto aim = ServerSynControllerManagerHelper::AimOf(msg, c.monster);
        EXPECT_EQ(aim.skillId, c.wantSkill) << c.what;
        EXPECT_FLOAT_EQ(aim.target.x, c.x) << c.what;
        EXPECT_FLOAT_EQ(aim.target.y, c.z) << c.what;
    }
    LoadConfigManager::MonsterSkillContainer = nullptr;
}

// Before another player's cast is replayed it is put at the server's end point of its walk when
// it stands more than 1 unit (squared, flat) from it; other fighters and a missing end stay put.
TEST(SyncRelease, ARemotePlayerFarFromTheServersEndPointIsPutThereFirst) {
    std::optional<engine::Vector2> end;
    CombatWorldLinks::ServerMoveEndPos = [&end](const BaseController&) { return end; };
    auto go = engine::GameObject::Create("p_1");
    BaseController* bc = go->AddComponent<BaseController>().get();
    bc->CacheTrans = go->transform();
    struct Case {
        const char* what;
        eObjectType kind;
        std::optional<engine::Vector2> end;
        engine::Vector3 want;
    } cases[] = {
        {"0.9 away", eObjectType::RemoteCharacter, engine::Vector2{10.9f, 20}, {10, 3, 20}},
        {"1.1 away", eObjectType::RemoteCharacter, engine::Vector2{11.1f, 20}, {11.1f, 3, 20}},
        {"no end point", eObjectType::RemoteCharacter, engine::Vector2{0, 0}, {10, 3, 20}},
        {"no locomotor", eObjectType::RemoteCharacter, std::nullopt, {10, 3, 20}},
        {"a monster", eObjectType::Monster, engine::Vector2{15, 20}, {10, 3, 20}},
    };
    for (const Case& c : cases) {
        go->transform()->SetPosition({10, 3, 20});
        bc->ObType = c.kind;
        end = c.end;
        ServerSynControllerManagerHelper::SnapToServerEnd(*bc);
        const engine::Vector3 p = bc->Position();
        EXPECT_FLOAT_EQ(p.x, c.want.x) << c.what;
        EXPECT_FLOAT_EQ(p.y, c.want.y) << c.what;
        EXPECT_FLOAT_EQ(p.z, c.want.z) << c.what;
    }
    CombatWorldLinks::ServerMoveEndPos = nullptr;
    engine::DestroyImmediate(go);
}

}  // namespace
