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
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "world/combat/CombatHandlers.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/Components.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/objects/SummonManager.h"

namespace {

// Checks how another fighter's cast message turns into a replay: where it aims, where the caster
// is put first and which manager takes it up. The first two tests call
// ServerSynControllerManagerHelper directly with table-driven cases. The last one feeds serialized
// bytes through the message handler and watches a replaced delegate instead of a real replay. The
// tests work through process-wide state (the skill table pointer, the end-point hook, the manager
// instances and the main character), so each one installs what it needs and takes it out again at
// its end.
TEST(SyncRelease, AimOfSpecialMonsterSkills) {
    config_test::Bytes b = config_test::Table(1, 0);
    ByteArray a(b.b);
    T_base_monster_skillContainer monsters(a);
    // The dictionary keeps pointers into this list, so the list must not reallocate while rows are
    // added. Room for four covers the two rows pushed here.
    monsters.list.reserve(4);
    for (auto [id, base] : {std::pair{7001, 609}, std::pair{7002, 611}}) {
        T_base_monster_skill r;
        r.SKILL_ID = id;
        r.BASE_SKILL_ID = base;
        monsters.list.push_back(r);
        monsters.dict.Set(id, &monsters.list.back());
    }
    // The global now points at a local container, so it has to be reset before this test returns.
    LoadConfigManager::MonsterSkillContainer = &monsters;
    // World units are message units divided by 25: the message's own point (50, 100) gives (2, 4).
    // For base skill 609 the points (0, 0) and (100, 50) have the midpoint (50, 25), which gives
    // (2, 1). Skill 16096 with number 3 becomes 16098, while the same message from a player keeps
    // its id and its own point.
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
        // This point is the same in every case, so an expected (2, 4) means that the position list
        // was not used.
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
        // The target is a flat vector: its y component carries the world z.
        EXPECT_FLOAT_EQ(aim.target.y, c.z) << c.what;
    }
    LoadConfigManager::MonsterSkillContainer = nullptr;
}

// Before another player's cast is replayed it is put at the server's end point of its walk when
// it stands more than 1 unit (squared, flat) from it; other fighters and a missing end stay put.
TEST(SyncRelease, ARemotePlayerFarFromTheServersEndPointIsPutThereFirst) {
    std::optional<engine::Vector2> end;
    // The hook reads the local variable by reference, so each case changes the server's answer
    // just by assigning it. It must be cleared before that variable goes out of scope.
    CombatWorldLinks::ServerMoveEndPos = [&end](const BaseController&) { return end; };
    auto go = engine::GameObject::Create("p_1");
    BaseController* bc = go->AddComponent<BaseController>().get();
    bc->CacheTrans = go->transform();
    // Squared distances decide: 0.9 gives 0.81 and stays, 1.1 gives 1.21 and moves. An end of (0,
    // 0) counts as no end point, although it lies far more than 1 away. The monster is 5 units off
    // and still stays. The height of 3 is kept even when the fighter is moved.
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
        // Every case starts from the same spot again, because a case that snaps leaves the fighter
        // moved.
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

// Another fighter's cast goes to every manager in turn and only the one holding the caster
// replays it: a remote player, another player's partner or summon, but never the main player's
// own partner or summon, nor a fighter no manager holds.
struct ReplaySpy final : hotfix::TypedReplacement<void, BaseController*, const Com::Message::S_SYNC_RELEASE_SKILL*, bool> {
    // Borrowed from the test, and it must be set before the spy is published, since Invoke writes
    // through it without a check.
    std::vector<std::string>* out = nullptr;
    // Records the caster's id in place of the replay, so the test sees both who was replayed and
    // how often.
    void Invoke(void*, BaseController* const& caster, const Com::Message::S_SYNC_RELEASE_SKILL* const&,
                const bool&) const override {
        out->push_back(caster ? caster->FighterID : "none");
    }
};

TEST(SyncRelease, TheManagerHoldingTheCasterReplaysItsCast) {
    // The registry component has to exist before the AddRecipients calls below, which reach it
    // through PlayerManager::Instance().
    engine::Ref<engine::GameObject> registry = engine::GameObject::Create("PlayerManager");
    registry->AddComponent<PlayerManager>();
    RemotePlayerManager& remotes = RemotePlayerManager::CreateInstance();
    PartnerManager& partners = PartnerManager::CreateInstance();
    SummonManager& summons = SummonManager::CreateInstance();
    std::vector<engine::Ref<engine::GameObject>> objects;
    // Builds a fighter of the type that the last argument points to. That argument is a null
    // pointer used for its type alone and is never read. The objects list keeps every fighter's
    // game object for the teardown.
    auto make = [&objects](const std::string& id, eObjectType kind, auto* typed) {
        using T = std::remove_pointer_t<decltype(typed)>;
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(id);
        objects.push_back(go);
        T* bc = go->AddComponent<T>().get();
        bc->FighterID = id;
        bc->ObType = kind;
        bc->IsInitial = true;
        bc->CacheTrans = go->transform();
        // Allocated by hand because the test writes master and partner through it.
        bc->components = std::make_unique<Components>();
        return bc;
    };
    BaseController* me = make("me", eObjectType::MajorCharacter, static_cast<BaseController*>(nullptr));
    // Known to the registry but put in no remote player list, so it stands for a caster that no
    // manager holds. It also serves as the other master for a partner and a summon.
    BaseController* someone = make("p_9", eObjectType::RemoteCharacter, static_cast<BaseController*>(nullptr));
    RemotePlayerController* remote = make("p_1", eObjectType::RemoteCharacter, static_cast<RemotePlayerController*>(nullptr));
    remotes.RemotePlayerControllers.Set("p_1", engine::Ref<RemotePlayerController>(remote));
    BaseController* ownPartner = nullptr;
    // Two partners in the same manager that differ only in their master, so a different outcome
    // for pa_me and pa_9 comes from ownership.
    for (auto [id, master] : {std::pair{"pa_me", me}, std::pair{"pa_9", someone}}) {
        PartnerController* pa = make(id, eObjectType::Partner, static_cast<PartnerController*>(nullptr));
        pa->components->master = master;
        auto info = std::make_shared<PartnerInfo>();
        info->controller = engine::Ref<BaseController>(pa);
        partners.PartnerInfos.Set(id, info);
        PlayerManager::Instance()->AddRecipients(id, pa);
        if (master == me) ownPartner = pa;
    }
    BaseController::MainCharacter = me;
    for (auto [id, master] : {std::pair{"s_me", me}, std::pair{"s_9", someone}}) {
        SummonController* su = make(id, eObjectType::Summon, static_cast<SummonController*>(nullptr));
        su->components->master = master;
        summons.SummonControllers.Set(id, engine::Ref<SummonController>(su));
    }
    PlayerManager::Instance()->AddRecipients("me", me);
    PlayerManager::Instance()->AddRecipients("p_9", someone);

    // The slot is found by its full delegate name, so a renamed or re-typed delegate shows up as a
    // null slot here and not as an empty replay list later.
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(
        "__ServerSynControllerManagerHelper__HandleSynReleaseSkill_BaseController_S_SYNC_RELEASE_SKILL_Boolean_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    std::vector<std::string> replayed;
    auto* spy = new ReplaySpy;
    spy->out = &replayed;
    ASSERT_TRUE(slot->Publish(spy));
    // A case that leaves out the third value has the main player with a partner. The last two
    // cases turn it off: pa_9 is then no longer replayed, while the remote player p_1 still is.
    const struct {
        const char* caster;
        bool replayed;
        bool ownPartner = true;  // the main player has a partner of its own
    } cases[] = {{"p_1", true},  {"pa_9", true}, {"s_9", true}, {"pa_me", false},
                 {"s_me", false}, {"me", false},  {"p_9", false},
                 // Without a partner of its own the main player sees no other partner cast.
                 {"pa_9", false, false}, {"p_1", true, false}};
    for (const auto& c : cases) {
        // The list is shared by all cases, so an earlier replay must not count for the next one.
        replayed.clear();
        me->components->partner = c.ownPartner ? ownPartner : nullptr;
        Com::Message::S_SYNC_RELEASE_SKILL msg;
        msg.set_attackid(c.caster);
        msg.set_skillid(1);
        // The message makes the trip through its wire form, so the handler's own parsing is tested
        // too. The string is a named local because the handler is given only a pointer and a size
        // into it.
        const std::string bytes = msg.SerializeAsString();
        NetSocket::Handler::SSyncReleaseSkill h;
        h.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 0);
        h.action();
        // The whole list is compared, so a cast replayed by two managers would fail as well as one
        // that is missing.
        EXPECT_EQ(replayed, c.replayed ? std::vector<std::string>{c.caster} : std::vector<std::string>{})
            << c.caster << (c.ownPartner ? "" : " (no own partner)");
    }
    BaseController::MainCharacter = nullptr;
    me->components->partner = nullptr;
    // The spy writes into a local vector, so it is taken out of the slot before that vector ends.
    slot->Clear();
    // The managers' maps are emptied while their instances still exist, and the fighters' objects
    // are destroyed only after both.
    remotes.RemotePlayerControllers.Clear();
    summons.SummonControllers.Clear();
    partners.PartnerInfos.Clear();
    SummonManager::DestroyInstance();
    PartnerManager::DestroyInstance();
    RemotePlayerManager::DestroyInstance();
    for (auto& go : objects) engine::DestroyImmediate(go);
    engine::DestroyImmediate(registry);
}

}  // namespace
