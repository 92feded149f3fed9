// Links between world objects outlive none of their ends: a newer fighter registry (the map
// scene loaded again) takes over, one dropped with every object (the runtime torn down between
// runs) is never read again and the next spawn registers in the live one; a partner whose owner
// left first keeps no link to it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "world/combat/CombatDropHandlers.h"
#include "world/objects/ObjectsLinks.h"
#include "protocol/proto/scene_records.pb.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/Components.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/player/Locomotor.h"
#include "world/entity/controller/ElfController.h"
#include "world/entity/controller/BaseController.h"
#include <cmath>
#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"

namespace {

Com::Message::PlayerDataMsg Player(const std::string& id) {
    Com::Message::PlayerDataMsg m;
    m.set_fighterid(id);
    m.set_name(id);
    m.set_hp(100);
    m.set_maxhp(100);
    m.set_posx(100);
    m.set_posy(100);
    return m;
}

class RegistryLifetimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        WorldObjectHooks::MakeLocomotor = [](BaseController& bc) { return std::make_unique<Locomotor>(&bc); };
    }
    void TearDown() override {
        PartnerManager::DestroyInstance();
        RemotePlayerManager::DestroyInstance();
        if (PlayerManager* pm = PlayerManager::Instance()) engine::DestroyImmediate(pm->gameObject());
        WorldObjectHooks::MakeLocomotor = nullptr;
    }
    engine::testing::RuntimeFixture rt;
};

TEST_F(RegistryLifetimeTest, ANewerRegistryTakesOverAndTheNextSpawnRegistersThere) {
    PlayerManager& first = PlayerManager::EnsureInstance();
    RemotePlayerManager& players = RemotePlayerManager::CreateInstance();
    players.AddRemotePlayer(Player("p1"));
    ASSERT_NE(first.GetRecipient("p1"), nullptr);

    engine::Ref<engine::GameObject> again = engine::GameObject::Create("PlayerManager");
    PlayerManager* newer = again->AddComponent<PlayerManager>().get();
    ASSERT_EQ(PlayerManager::Instance(), newer);
    rt.Frames(1);  // the retired registry's object goes
    EXPECT_EQ(PlayerManager::Instance(), newer);
    EXPECT_EQ(newer->GetRecipient("p1"), players.GetController("p1")) << "the registered objects carried over";

    players.AddRemotePlayer(Player("p2"));
    players.AddRemotePlayer(Player("p1"));  // offered again: replaces its object
    EXPECT_EQ(newer->GetRecipient("p2"), players.GetController("p2"));
    EXPECT_EQ(newer->GetRecipient("p1"), players.GetController("p1"));
    EXPECT_EQ(players.Count(), 2u);
}

TEST_F(RegistryLifetimeTest, ARegistryDroppedWithTheRuntimeIsNeverReadAgain) {
    PlayerManager::EnsureInstance();
    RemotePlayerManager::CreateInstance().AddRemotePlayer(Player("p1"));
    RemotePlayerManager::DestroyInstance();
    // Every object goes without its callbacks, the registry with them.
    engine::Runtime::Reset(false);
    EXPECT_EQ(PlayerManager::Instance(), nullptr);

    PlayerManager& fresh = PlayerManager::EnsureInstance();
    EXPECT_EQ(PlayerManager::Instance(), &fresh);
    RemotePlayerManager& players = RemotePlayerManager::CreateInstance();
    players.AddRemotePlayer(Player("p1"));
    EXPECT_EQ(fresh.GetRecipient("p1"), players.GetController("p1"));
    EXPECT_EQ(fresh.Recipients.size(), 1u) << "nothing of the dropped registry";
}

TEST_F(RegistryLifetimeTest, APartnerWhoseOwnerLeftFirstKeepsNoLinkToIt) {
    PlayerManager::EnsureInstance();
    RemotePlayerManager& players = RemotePlayerManager::CreateInstance();
    PartnerManager& partners = PartnerManager::CreateInstance();
    players.AddRemotePlayer(Player("p1"));
    Com::Message::PartnerDataMsg m;
    m.set_fighterid("pa1");
    m.set_ownerid("p1");
    m.set_hp(50);
    partners.AddPartner(m);
    BaseController* partner = PlayerManager::Instance()->GetRecipient("pa1");
    ASSERT_NE(partner, nullptr);
    ASSERT_EQ(partner->components->master, players.GetController("p1"));

    ASSERT_TRUE(players.OnRemotePlayerLeave("p1"));
    rt.Frames(2);
    EXPECT_EQ(partner->components->master, nullptr);
    EXPECT_TRUE(partners.OnPartnerLeave("pa1"));
}

// A monster death naming a player image (the arena opponent shown as a player) plays that
// player's death.
TEST_F(RegistryLifetimeTest, AMonsterDeathNamingAPlayerImageKillsThatPlayer) {
    PlayerManager::EnsureInstance();
    RemotePlayerManager& players = RemotePlayerManager::CreateInstance();
    players.AddRemotePlayer(Player("a1"));
    RemotePlayerController* image = players.GetController("a1");
    ASSERT_NE(image, nullptr);
    InstallObjectsLinks();
    ASSERT_TRUE(NetSocket::Handler::CombatDrops::links().monsterDead);
    Com::Message::S_MONSTER_DEAD dead;
    dead.set_figherid("a1");
    NetSocket::Handler::CombatDrops::links().monsterDead(dead);
    EXPECT_TRUE(image->IsDead);
    NetSocket::Handler::CombatDrops::links() = {};
}

}  // namespace

namespace {

// The installed maker puts a follower's AI in its slot before initialising it, so the first
// state finds it there: a magic weapon's entering step already places it around its master.
TEST(FollowerAiSlot, TheMadeAiIsInItsSlotWhenItsFirstStateEnters) {
    engine::testing::RuntimeFixture rt;
    InstallObjectsLinks();
    ASSERT_TRUE(WorldObjectHooks::MakeFollowerAI);
    // Open ground around the master.
    mapfile::Grid g;
    g.cols = g.rows = 40;
    g.width = g.cols * 25;
    g.height = g.rows * 25;
    g.cells.assign(size_t(g.cols) * size_t(g.rows), 7);
    Astar::Init(g);
    engine::Ref<engine::GameObject> registry = engine::GameObject::Create("PlayerManager");
    registry->AddComponent<PlayerManager>();
    engine::Ref<engine::GameObject> masterGo = engine::GameObject::Create("master");
    BaseController* master = masterGo->AddComponent<BaseController>().get();
    master->ObType = eObjectType::MajorCharacter;
    master->CacheTrans = masterGo->transform();
    master->InitComponents();
    master->IsInitial = true;
    master->SetPosition({10, 0, 10});
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("weapon");
    ElfController* elf = go->AddComponent<ElfController>().get();
    elf->ObType = eObjectType::Elf;
    elf->ElfType = eElfType::Magic;
    elf->MainObject = go;
    elf->CacheTrans = go->transform();
    elf->InitComponents();
    elf->IsInitial = true;
    elf->components->master = master;
    WorldObjectHooks::MakeFollowerAI(*elf);
    ASSERT_TRUE(elf->components->followAI);
    const engine::Vector3 p = elf->Position();
    EXPECT_NEAR(std::hypot(p.x - 10, p.z - 10), 1.0f, 1e-4f) << "the entering step moved it";
    engine::DestroyImmediate(go);
    engine::DestroyImmediate(masterGo);
    engine::DestroyImmediate(registry);
    Astar::Clear();
}

}  // namespace
