// Partners: tied to their owner, the main player's partner reports its cell at most twice a
// second and only when it changed; leaving unties it. A follower skill keeps every partner in
// battle for three seconds.
#include <gtest/gtest.h>

#include "protocol/proto/combat_drop.pb.h"

#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "features/role/RoleInfo.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "protocol/proto/scene_records.pb.h"
#include "protocol/proto/combat.pb.h"
#include "world/combat/CombatHandlers.h"
#include "world/combat/ServerSynControllerManagerHelper.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/Health.h"
#include "world/entity/controller/Components.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/RemotePlayerController.h"
#include "world/player/Locomotor.h"
#include "world/player/PlayController.h"
#include "session/LoginSession.h"
#include "world/entity/controller/AttributeInfo.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_partner.h"
#include "hotfix/FillSlot.h"
#include "world/entity/CharacterGene.h"
#include "../world_scene/TableRows.h"

namespace {

class PartnerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        registryObject->AddComponent<PlayerManager>();
        managerObject->AddComponent<PartnerManager>();
        owner = ownerObject->AddComponent<BaseController>();
        owner->FighterID = "me";
        owner->ObType = eObjectType::MajorCharacter;
        owner->InitComponents();
        PlayerManager::Instance()->AddRecipients("me", owner.get());
    }
    void TearDown() override {
        for (auto* go : {&managerObject, &ownerObject, &registryObject})
            if (*go) engine::DestroyImmediate(*go);
        BaseController::MainCharacter = nullptr;
    }
    PartnerController* Add(const std::string& id, const std::string& ownerId) {
        Com::Message::PartnerDataMsg m;
        m.set_fighterid(id);
        m.set_ownerid(ownerId);
        m.set_hp(50);
        m.set_maxhp(80);
        m.set_objectid(partnerRow);
        m.set_partnerid(900000 + partnerRow);  // the partner's own instance id, not its row
        PartnerManager::Instance()->AddPartner(m);
        auto* pc = dynamic_cast<PartnerController*>(PartnerManager::Instance()->Find(id)->controller.get());
        pc->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("model", pc->transform()), "");
        return pc;
    }
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> registryObject = engine::GameObject::Create("PlayerManager");
    engine::Ref<engine::GameObject> managerObject = engine::GameObject::Create("PartnerManager");
    engine::Ref<engine::GameObject> ownerObject = engine::GameObject::Create("me");
    engine::Ref<BaseController> owner;
    int32_t partnerRow = 0;
};

TEST_F(PartnerManagerTest, TheMainPlayersPartnerReportsAtMostTwiceASecondWhenItMoved) {
    PartnerController* mine = Add("pa1", "me");
    PartnerController* other = Add("pa2", "someone");
    EXPECT_EQ(owner->components->partner, mine);
    EXPECT_EQ(mine->allianceType, AllianceType::MajorPartner);
    struct Case {
        const char* what;
        bool moving;
        int minReports, maxReports;
    } cases[] = {{"walking for 2 s", true, 3, 4},
                   {"stopping: the walk's last cell", false, 0, 1},
                   {"standing for 2 s", false, 0, 0}};
    for (const Case& c : cases) {
        const int before = mine->reportsSent;
        for (int frame = 0; frame < 100; ++frame) {
            if (c.moving) mine->transform()->SetPosition(engine::Vector3(frame * 0.1f, 0, 1));
            rt.Frames(1, 0.02f);
        }
        const int sent = mine->reportsSent - before;
        EXPECT_GE(sent, c.minReports) << c.what;
        EXPECT_LE(sent, c.maxReports) << c.what;
    }
    EXPECT_EQ(other->reportsSent, 0) << "other players' partners never report";

    EXPECT_TRUE(PartnerManager::Instance()->OnPartnerLeave("pa1"));
    EXPECT_EQ(owner->components->partner, nullptr) << "the owner lets go of its partner";
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("pa1"), nullptr);
    EXPECT_FALSE(PartnerManager::Instance()->OnPartnerLeave("pa1"));
    PartnerManager::Instance()->Dispose();
    EXPECT_EQ(PartnerManager::Instance()->Count(), 0u);
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("pa2"), nullptr);
}

TEST_F(PartnerManagerTest, AFollowerSkillKeepsEveryPartnerInBattleUntilTheFirstFrameAfterThreeSeconds) {
    const size_t listenersBefore = GameEvents::ListenerCount(eGameEventTypes::PartnerEnterBattleState);
    PartnerController* mine = Add("pa1", "me");
    PartnerController* other = Add("pa2", "someone");
    EXPECT_EQ(GameEvents::ListenerCount(eGameEventTypes::PartnerEnterBattleState), listenersBefore + 2);
    EXPECT_FALSE(mine->IsInBattleState());
    const BaseController* asBase = mine;
    rt.Frames(1, 0.25f);
    GameEvents::TriggerEvent(eGameEventTypes::PartnerEnterBattleState);
    const float t = engine::Time().time();
    for (const PartnerController* p : {mine, other}) {
        EXPECT_TRUE(p->IsInBattleState()) << p->FighterID;
        EXPECT_FLOAT_EQ(p->preBattleStateTime, t);
    }
    EXPECT_TRUE(asBase->IsInBattleState()) << "the main screen reads it through the owner's partner";
    // Frames of 0.25 s: the state holds at t + 3.0 and lapses in the frame after; a new skill
    // restarts the three seconds.
    struct Step {
        int frames;
        bool raise;
        bool inBattle;
    } steps[] = {{12, false, true}, {1, false, false}, {1, true, true}, {8, true, true}, {12, false, true}, {1, false, false}};
    float at = t;
    for (const Step& s : steps) {
        rt.Frames(s.frames, 0.25f);
        at += 0.25f * float(s.frames);
        if (s.raise) GameEvents::TriggerEvent(eGameEventTypes::PartnerEnterBattleState);
        EXPECT_EQ(mine->IsInBattleState(), s.inBattle) << "at t + " << at - t;
        EXPECT_EQ(other->IsInBattleState(), s.inBattle) << "at t + " << at - t;
    }

    // A partner that left stops listening.
    EXPECT_TRUE(PartnerManager::Instance()->OnPartnerLeave("pa2"));
    rt.Frames(1, 0.02f);
    EXPECT_EQ(GameEvents::ListenerCount(eGameEventTypes::PartnerEnterBattleState), listenersBefore + 1);
    GameEvents::TriggerEvent(eGameEventTypes::PartnerEnterBattleState);
    EXPECT_TRUE(mine->IsInBattleState());
}

// The server's replay of a partner's cast plays only for other players' partners (the main
// player's own played when it was cast), and the HP of the main player's partner reaches its bar.
TEST_F(PartnerManagerTest, OwnPartnersCastIsNotReplayedAndItsHpReachesItsBar) {
    PartnerController* mine = Add("pa1", "me");
    Add("pa2", "someone");
    auto apply = [](auto handler, const auto& msg) {
        const std::string bytes = msg.SerializeAsString();
        handler.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 0);
        handler.action();
    };
    for (auto [caster, replayed] : {std::pair{"pa1", false}, std::pair{"pa2", true}}) {
        ServerSynControllerManagerHelper::targets = {"untouched"};
        Com::Message::S_SYNC_RELEASE_SKILL msg;
        msg.set_attackid(caster);
        msg.set_skillid(1);
        msg.add_targetid("t1");
        apply(NetSocket::Handler::SSyncReleaseSkill(), msg);
        EXPECT_EQ(ServerSynControllerManagerHelper::targets,
                  std::vector<std::string>{replayed ? "t1" : "untouched"}) << caster;
    }
    Com::Message::S_SYN_PARTNERFIGHTER_HP hp;
    hp.set_hp(30);
    hp.set_parnterfighterid("pa1");
    apply(NetSocket::Handler::SSynFighterPartnerHP(), hp);
    // The message has no maximum: the bar shows 30 of the announced 80, not a full bar.
    EXPECT_EQ(PartnerManager::Instance()->Find("pa1")->maxHp, 80);
    ASSERT_NE(mine->components->health, nullptr);
    EXPECT_EQ(mine->components->health->currenthp, 30);
    EXPECT_EQ(mine->components->health->maxHp, 80);
    PartnerManager::Instance()->Dispose();
}

// The partner row's normal attack is the record's normal skill, and the record is the attribute
// part's partner record; a partner without a row has none.
TEST_F(PartnerManagerTest, TheRowsAttackIsThePartnersNormalSkillAndItsRecordIsTheAttributesPartnerRecord) {
    scene_test::Store("PartnerContainer", T_base_partner::Desc(),
                      {{{"PARTNER_ID", 2001}, {"STYLE", 4}, {"MOVE_SPEED", 150}, {"ATTACK_ID", 100}}});
    partnerRow = 2001;
    PartnerController* with = Add("pa1", "me");
    partnerRow = 77;  // no such row
    PartnerController* without = Add("pa2", "me");
    PartnerInfo* record = PartnerManager::Instance()->Find("pa1");
    EXPECT_EQ(record->NormalSkillid, 100);
    EXPECT_EQ(record->PartnerId, 2001);
    EXPECT_EQ(with->info.get(), record);
    ASSERT_NE(with->components->attr, nullptr);
    EXPECT_EQ(with->components->attr->partnerinfo, record);
    EXPECT_EQ(PartnerManager::Instance()->Find("pa2")->NormalSkillid, 0);
    EXPECT_EQ(without->components->attr->partnerinfo, PartnerManager::Instance()->Find("pa2"));
    PartnerManager::Instance()->Dispose();
    LoadConfigManager::ResetTables();
}

// A new announcement is spawned through the manager's own step (a fix can take it over), and
// the row's speed is the partner's before its model is asked for.
TEST_F(PartnerManagerTest, ANewPartnerIsSpawnedThroughItsStepWithItsSpeedBeforeItsModel) {
    scene_test::Store("PartnerContainer", T_base_partner::Desc(),
                      {{{"PARTNER_ID", 2001}, {"STYLE", 4}, {"MOVE_SPEED", 150}, {"ATTACK_ID", 100}}});
    constexpr const char* kSpawn = "__PartnerManager__Spawn_PartnerInfo_Void__Delegate";
    std::vector<std::string> spawned;
    ASSERT_TRUE((hotfix::FillSlot<void(void*, std::shared_ptr<PartnerInfo>)>(
        kSpawn, [&](void* self, std::shared_ptr<PartnerInfo> record) {
            EXPECT_EQ(self, PartnerManager::Instance());
            spawned.push_back(record ? record->fighterId : "-");
        })));
    Com::Message::PartnerDataMsg m;
    m.set_fighterid("pa1");
    m.set_ownerid("me");
    m.set_hp(50);
    m.set_objectid(2001);
    ASSERT_NE(PartnerManager::Instance()->AddPartner(m), nullptr);
    hotfix::ClearSlot(kSpawn);
    EXPECT_EQ(spawned, std::vector<std::string>{"pa1"});
    EXPECT_FALSE(PartnerManager::Instance()->Find("pa1")->controller) << "the filled step stood for the spawn";

    constexpr const char* kModel = "__CharacterGene__CreateBaseModel_Int32_Boolean_Transform_Action_Void__Delegate";
    std::vector<std::pair<int, float>> asked;  // model, the partner's speed then
    ASSERT_TRUE((hotfix::FillSlot<void(void*, int, bool, engine::Ref<engine::Transform>, CharacterGene::LoadCallback)>(
        kModel, [&](void*, int model, bool, engine::Ref<engine::Transform>, CharacterGene::LoadCallback) {
            const auto* pc = dynamic_cast<PartnerController*>(PlayerManager::Instance()->GetRecipient("pa2"));
            asked.emplace_back(model, pc && pc->ownAttr ? pc->ownAttr->MOVE_SPEED : -1.0f);
        })));
    m.set_fighterid("pa2");
    ASSERT_NE(PartnerManager::Instance()->AddPartner(m), nullptr);
    hotfix::ClearSlot(kModel);
    EXPECT_EQ(asked, (std::vector<std::pair<int, float>>{{4, 150.0f}}));
    PartnerManager::Instance()->Dispose();
    LoadConfigManager::ResetTables();
}

// Others' partners follow the settings' switch: not taken in while it is off, hidden when it is
// turned off before their model came. The main player's own partner is named after it and gets
// its head entries once its model is built.
TEST_F(PartnerManagerTest, OthersPartnersFollowTheSettingAndAPartnerIsNamedAfterItsOwner) {
    RoleInfo role;
    role.fighterId = "me";
    role.name = "阿青";
    PlayerManager::characterInfo = &role;
    common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) -> std::string {
        return group == "Marry" && key == "PartnerName" ? "的伙伴" : "";
    });
    std::vector<std::string> headEntries;
    WorldObjectHooks::ModelHeadEntries = [&](BaseController& bc) { headEntries.push_back(bc.Name()); };
    bool showOthers = false;
    PartnerController::ShowOtherPartners = [&] { return showOthers; };
    PartnerManager& partners = *PartnerManager::Instance();

    Com::Message::PartnerDataMsg m;
    m.set_fighterid("pa7");
    m.set_ownerid("someone");
    EXPECT_EQ(partners.AddPartner(m), nullptr);
    EXPECT_EQ(partners.Find("pa7"), nullptr);

    PartnerController* mine = Add("pa8", "me");
    EXPECT_EQ(mine->Name(), "阿青的伙伴");
    EXPECT_EQ(headEntries, std::vector<std::string>{"阿青的伙伴"});
    EXPECT_FALSE(mine->IsShield());

    // Taken in while shown; the switch turned off before its model came hides it.
    showOthers = true;
    Com::Message::PartnerDataMsg o;
    o.set_fighterid("pa9");
    o.set_ownerid("someone");
    ASSERT_NE(partners.AddPartner(o), nullptr);
    auto* other = dynamic_cast<PartnerController*>(partners.Find("pa9")->controller.get());
    showOthers = false;
    other->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("model", other->transform()), "");
    EXPECT_TRUE(other->IsShield());
    EXPECT_FALSE(other->OnShieldStateExit());
    EXPECT_TRUE(other->IsShield());
    EXPECT_EQ(other->Name(), "") << "its owner is not in the world";

    partners.OnPartnerLeave("pa8");
    partners.OnPartnerLeave("pa9");
    PartnerController::ShowOtherPartners = nullptr;
    WorldObjectHooks::ModelHeadEntries = nullptr;
    common::GameTexts::SetLanguage(nullptr);
    PlayerManager::characterInfo = nullptr;
}

// A partner announced before its owner waits; the owner, once spawned, takes it as its partner.
TEST_F(PartnerManagerTest, APartnerThatCameBeforeItsOwnerGetsItsMasterWhenTheOwnerSpawns) {
    PartnerController* early = Add("pa3", "p_7");
    PartnerManager& partners = *PartnerManager::Instance();
    EXPECT_EQ(early->components->master, nullptr);
    EXPECT_TRUE(partners.waitToSetParentFighterIDs.ContainsKey("pa3"));

    auto go = engine::GameObject::Create("p_7");
    engine::Ref<BaseController> other = go->AddComponent<BaseController>();
    other->FighterID = "p_9";  // not its owner: nothing happens
    other->ObType = eObjectType::RemoteCharacter;
    other->InitComponents();
    partners.SetPartnerParent(other.get());
    EXPECT_EQ(early->components->master, nullptr);
    other->FighterID = "p_7";
    partners.SetPartnerParent(other.get());
    EXPECT_EQ(early->components->master, other.get());
    EXPECT_EQ(other->components->partner, early);
    EXPECT_FALSE(partners.waitToSetParentFighterIDs.ContainsKey("pa3"));

    // A remote player whose model finishes building binds its own waiting partner.
    PartnerController* second = Add("pa5", "p_6");
    auto rgo = engine::GameObject::Create("p_6");
    engine::Ref<RemotePlayerController> remote = rgo->AddComponent<RemotePlayerController>();
    remote->FighterID = "p_6";
    remote->ObType = eObjectType::RemoteCharacter;
    remote->InitComponents();
    EXPECT_EQ(second->components->master, nullptr);
    remote->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("model", remote->transform()), "");
    EXPECT_EQ(second->components->master, remote.get());
    EXPECT_EQ(remote->components->partner, second);
    EXPECT_FALSE(partners.waitToSetParentFighterIDs.ContainsKey("pa5"));
    partners.OnPartnerLeave("pa5");
    engine::DestroyImmediate(rgo);

    // A waiting partner that leaves is forgotten.
    Add("pa4", "p_8");
    EXPECT_TRUE(partners.OnPartnerLeave("pa4"));
    EXPECT_FALSE(partners.waitToSetParentFighterIDs.ContainsKey("pa4"));
    partners.OnPartnerLeave("pa3");
    engine::DestroyImmediate(go);
}

}  // namespace

namespace {

// Where a relayed path sends a partner: its locomotor's end of the server move, or (without
// one) the end point itself.
engine::Vector3 RelayedEnd(BaseController& bc) {
    if (auto* loco = bc.components ? dynamic_cast<Locomotor*>(bc.components->locomotor.get()) : nullptr)
        return {loco->ServerMoveEndPos().x, 0, loco->ServerMoveEndPos().y};
    return bc.Position();
}

TEST_F(PartnerManagerTest, ARelayedPathMovesAnotherPlayersPartnerButNotTheOwnOne) {
    PartnerController* mine = Add("pa1", "me");
    PartnerController* theirs = Add("pa2", "someone");
    engine::Ref<engine::GameObject> playerBody = engine::GameObject::Create("Player");
    PlayController* me = playerBody->AddComponent<PlayController>().get();
    me->InitComponents();
    me->components->partner = mine;
    PlayController::SetInstance(me);
    const int32_t path[] = {125, 125, 250, 500};  // ends at world (10, 20)
    for (PartnerController* pc : {mine, theirs}) {
        const engine::Vector3 before = RelayedEnd(*pc);
        ASSERT_TRUE(PartnerManager::Instance()->SetPath(pc->FighterID, path, 0));
        EXPECT_EQ(PartnerManager::Instance()->Find(pc->FighterID)->path.size(), 4u) << "the path is kept";
        const engine::Vector3 end = RelayedEnd(*pc);
        if (pc == mine) {
            EXPECT_FLOAT_EQ(end.x, before.x) << "the own partner walks by itself";
            EXPECT_FLOAT_EQ(end.z, before.z);
        } else {
            EXPECT_FLOAT_EQ(end.x, 10.0f) << "another player's partner walks the relayed path";
            EXPECT_FLOAT_EQ(end.z, 20.0f);
        }
    }
    PlayController::SetInstance(nullptr);
    PartnerManager::Instance()->Dispose();
    engine::DestroyImmediate(playerBody);
}

}  // namespace

namespace {

// No cell report while the map changes or the loading screen loads; reports come back after.
TEST_F(PartnerManagerTest, NoReportWhileTheMapChangesOrTheLoadingScreenLoads) {
    PartnerController* mine = Add("pa1", "me");
    const auto savedBusy = PlayerHooks::LoadingScreenBusy;
    struct Case {
        const char* what;
        bool changing, loading;
        int minReports, maxReports;
    } cases[] = {{"map change", true, false, 0, 0}, {"loading screen", false, true, 0, 0}, {"neither", false, false, 3, 4}};
    float x = 0;
    for (const Case& c : cases) {
        LoginSession::IsChangingMap = c.changing;
        const bool loading = c.loading;
        PlayerHooks::LoadingScreenBusy = [loading] { return loading; };
        const int before = mine->reportsSent;
        for (int frame = 0; frame < 100; ++frame) {
            x += 0.1f;
            mine->transform()->SetPosition(engine::Vector3(x, 0, 1));
            rt.Frames(1, 0.02f);
        }
        const int sent = mine->reportsSent - before;
        EXPECT_GE(sent, c.minReports) << c.what;
        EXPECT_LE(sent, c.maxReports) << c.what;
    }
    LoginSession::IsChangingMap = false;
    PlayerHooks::LoadingScreenBusy = savedBusy;
}

// The partner death and revival messages play on the held partner; others are ignored.
TEST_F(PartnerManagerTest, DeathAndRevivalOfAHeldPartner) {
    PartnerController* pc = Add("pa1", "someone");
    Com::Message::S_PARTNER_DEAD dead;
    dead.set_figherid("pa1");
    PartnerManager::Instance()->PlayerDie(dead);
    EXPECT_TRUE(pc->IsDead);
    dead.set_figherid("nobody");
    PartnerManager::Instance()->PlayerDie(dead);  // not held: nothing
    Com::Message::S_SOMEBODY_REVIVAL back;
    back.set_figherid("pa1");
    back.set_posx(250);
    back.set_posy(500);
    PartnerManager::Instance()->Relive(back);
    EXPECT_FALSE(pc->IsDead);
    EXPECT_FLOAT_EQ(pc->Position().x, 10.0f);
    EXPECT_FLOAT_EQ(pc->Position().z, 20.0f);
    PartnerManager::Instance()->Dispose();
}

// The main player's hit points sync while its body is away (a map change): the role keeps the new
// value rather than the old one.
TEST(MainPlayerHp, ASyncWithoutThePlayersBodyKeepsTheNewValue) {
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    role.fighterId = "me";
    role.HP = 50;
    PlayerManager::characterInfo = &role;
    BaseController::MainCharacter = nullptr;
    Com::Message::S_SYN_FIGHTER_HP hp;
    hp.set_fighterid("me");
    hp.set_hp(70);
    const std::string bytes = hp.SerializeAsString();
    NetSocket::Handler::SSynFighterHP handler;
    handler.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 0);
    handler.action();
    EXPECT_EQ(role.HP, 70);
    PlayerManager::characterInfo = nullptr;
}

}  // namespace
