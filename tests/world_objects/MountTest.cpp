// The mount part of a rider: spawning the mount object where mounts live, one object per style,
// a mount whose rider cannot ride being removed when it becomes ready, and the re-parenting rule.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/Components.h"
#include "config/tables/T_base_mount.h"
#include "config/tables/T_base_mount_change.h"
#include "world/objects/Mount.h"
#include "world_entity/EntityTestKit.h"

namespace {

class MountTest : public ::testing::Test {
protected:
    void SetUp() override {
        WorldObjectHooks::MakeMount = [](BaseController& bc) { return std::make_unique<Mount>(&bc); };
        registry = registryObject->AddComponent<PlayerManager>().get();
        registry->mountParent = engine::GameObject::Create("Mounts")->transform();
        rider = riderObject->AddComponent<BaseController>().get();
        rider->ObType = eObjectType::RemoteCharacter;
        rider->CacheTrans = rider->transform();
        rider->MainObject = riderObject;
        rider->InitComponents();
        riderObject->transform()->SetPosition(engine::Vector3(3, 0, 4));
        ASSERT_TRUE(rider->components && rider->components->mount);
        mount = dynamic_cast<Mount*>(rider->components->mount.get());
        ASSERT_NE(mount, nullptr);
    }
    void TearDown() override {
        engine::DestroyImmediate(riderObject);
        engine::DestroyImmediate(registryObject);
        WorldObjectHooks::MakeMount = nullptr;
    }

    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> registryObject = engine::GameObject::Create("PlayerManager");
    engine::Ref<engine::GameObject> riderObject = engine::GameObject::Create("rider");
    PlayerManager* registry = nullptr;
    BaseController* rider = nullptr;
    Mount* mount = nullptr;
};

TEST_F(MountTest, GettingOnSpawnsOneMountObjectPerStyleUnderTheMountParent) {
    mount->GetOnMount(600);
    ASSERT_TRUE(mount->HasMount());
    MountController* first = mount->mountInst.get();
    EXPECT_EQ(first->ObType, eObjectType::Mount);
    EXPECT_EQ(first->Rider(), rider);
    EXPECT_EQ(first->transform()->parent().get(), registry->mountParent.get());
    EXPECT_EQ(mount->CurrentMountStyle, 600);
    EXPECT_FALSE(mount->NeedGetDownMount(600));
    EXPECT_TRUE(mount->NeedGetDownMount(601));
    // Another style replaces it.
    mount->GetOnMount(601);
    EXPECT_NE(mount->mountInst.get(), first);
    EXPECT_EQ(mount->CurrentMountStyle, 601);
    mount->GetDownMount();
    EXPECT_FALSE(mount->HasMount());
    EXPECT_EQ(mount->CurrentMountStyle, 0);
}

// The map scene as it ships gives its player manager the holders mounts, followers and bed
// figures live under; a mount spawned with that manager lives under the scene's mount holder.
TEST(MountScene, TheMapScenesPlayerManagerHoldsMountsUnderItsMountHolder) {
    engine::testing::RuntimeFixture rt;
    const char* src = std::getenv("CORV_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    std::ifstream in(std::filesystem::path(src) / "assets/scenes/Map.json");
    std::stringstream text;
    text << in.rdbuf();
    auto scene = engine::Template::ParseScene(text.str(), "Map.json");
    ASSERT_TRUE(scene);
    // Only the manager's root, which holds the holders (they go with it across scene loads): the
    // rest of the scene is the world's.
    nlohmann::json doc = nlohmann::json::parse(text.str());
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& r : doc["roots"])
        if (r.value("name", "") == "PlayerManager") kept.push_back(r);
    ASSERT_EQ(kept.size(), 1u);
    auto part = engine::Template::ParseScene(nlohmann::json{{"roots", kept}}.dump(), "Map.json");
    ASSERT_TRUE(part);
    std::vector<engine::Ref<engine::GameObject>> roots = part->InstantiateRoots();
    engine::Ref<PlayerManager> registry;
    for (auto& r : roots)
        if (auto m = r->GetComponent<PlayerManager>()) registry = m;
    ASSERT_TRUE(registry);
    ASSERT_TRUE(registry->mountParent && registry->petParent && registry->bedParent);
    EXPECT_EQ(registry->mountParent->gameObject()->name(), "MountParent");
    EXPECT_EQ(registry->petParent->gameObject()->name(), "PetParent");
    EXPECT_EQ(registry->bedParent->gameObject()->name(), "BedParent");
    EXPECT_EQ(registry->mountParent->parent().get(), registry->transform().get()) << "the holders live with the manager";

    WorldObjectHooks::MakeMount = [](BaseController& bc) { return std::make_unique<Mount>(&bc); };
    engine::Ref<engine::GameObject> riderObject = engine::GameObject::Create("rider");
    BaseController* rider = riderObject->AddComponent<BaseController>().get();
    rider->ObType = eObjectType::RemoteCharacter;
    rider->CacheTrans = rider->transform();
    rider->MainObject = riderObject;
    rider->InitComponents();
    Mount* mount = dynamic_cast<Mount*>(rider->components->mount.get());
    ASSERT_NE(mount, nullptr);
    mount->GetOnMount(600);
    ASSERT_TRUE(mount->HasMount());
    EXPECT_EQ(mount->mountInst->transform()->parent().get(), registry->mountParent.get());
    engine::DestroyImmediate(riderObject);
    for (auto& r : roots) engine::DestroyImmediate(r);
    WorldObjectHooks::MakeMount = nullptr;
}

// Getting down or changing the mount leaves the rider's partner its partner; only the partner's
// own leaving drops the link.
TEST_F(MountTest, TheRidersPartnerStaysItsPartnerAcrossMounts) {
    engine::Ref<engine::GameObject> partnerObject = engine::GameObject::Create("partner");
    BaseController* partner = partnerObject->AddComponent<BaseController>().get();
    partner->ObType = eObjectType::Partner;
    partner->InitComponents();
    partner->components->master = rider;
    rider->components->partner = partner;
    mount->GetOnMount(600);
    mount->GetOnMount(601);
    mount->GetDownMount();
    EXPECT_EQ(rider->components->partner.get(), partner);
    partner->components->Clear();
    EXPECT_EQ(rider->components->partner.get(), nullptr);
    engine::DestroyImmediate(partnerObject);
}

// A rider that stood at the scene's top goes back there when it gets down (the main player's
// object is a root of the map scene), not staying in the mount's seat to go with it.
TEST_F(MountTest, ARiderFromTheScenesTopGoesBackThereWhenItGetsDown) {
    ASSERT_FALSE(rider->CacheTrans->parent());
    mount->GetOnMount(600);
    ASSERT_TRUE(mount->HasMount());
    engine::Ref<engine::Transform> seat = engine::GameObject::Create("seat", mount->mountInst->transform())->transform();
    // As the ready mount seats it: its parent (none) taken, then into the seat.
    mount->characterParent = rider->CacheTrans->parent();
    mount->characterParentKept = true;
    Mount::TransferPosition(rider->CacheTrans, seat, 0, true);
    ASSERT_EQ(rider->CacheTrans->parent().get(), seat.get());
    mount->GetDownMount();
    EXPECT_FALSE(rider->CacheTrans->parent()) << "back at the scene's top";
    EXPECT_TRUE(riderObject);
}

TEST_F(MountTest, AMountReadyForARiderThatCannotRideIsRemoved) {
    mount->GetOnMount(600);
    ASSERT_TRUE(mount->HasMount());
    // The rider has no model or animator: the new mount goes, the rider stays on foot.
    mount->mountInst->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("horse"), "");
    EXPECT_FALSE(mount->HasMount());
    EXPECT_EQ(mount->CurrentMountStyle, 0);
    EXPECT_NE(rider->MountState, eMountState::Mount);
}

TEST_F(MountTest, ReparentingResetsTheLocalPlaceOnlyWhenAsked) {
    engine::Ref<engine::Transform> seat = engine::GameObject::Create("seat")->transform();
    seat->SetPosition(engine::Vector3(10, 2, 0));
    engine::Ref<engine::Transform> t = engine::GameObject::Create("t")->transform();
    t->SetPosition(engine::Vector3(1, 0, 1));
    t->SetLocalScale(engine::Vector3(2, 2, 2));
    Mount::TransferPosition(t, seat, 0.5f, true);
    EXPECT_EQ(t->parent().get(), seat.get());
    EXPECT_NEAR(t->position().y, 2.5f, 1e-4);
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4);
    engine::Ref<engine::Transform> back = engine::GameObject::Create("back")->transform();
    Mount::TransferPosition(t, back, 0, false);
    EXPECT_NEAR(t->position().x, 10.0f, 1e-4);  // its world place kept
    Mount::TransferPosition(t, nullptr, 0, true);
    EXPECT_EQ(t->parent().get(), back.get());
}

}  // namespace

namespace {

TEST(MountCamera, RidingCameraValuesOfAMountAndOfATransformation) {
    entity_test::Store<T_base_mount>("MountContainer", "MOUNT_ID,MOUNT_UP,MOUNT_CAM\n7,150,20\n");
    entity_test::Store<T_base_mount_change>("MountTransforContainer", "CHANGE_ID,MOUNT_UP,MOUNT_CAM\n1007,250,35\n");
    struct Case {
        int32_t id;
        float up, cam;
    } cases[] = {{7, 1.5f, 2.0f}, {1007, 2.5f, 3.5f}, {8, 0, 0}, {1008, 0, 0}};
    for (const Case& c : cases) {
        float cam = -1;
        EXPECT_FLOAT_EQ(Mount::GetCameraValue(c.id, cam), c.up) << c.id;
        EXPECT_FLOAT_EQ(cam, c.cam) << c.id;
    }
}

}  // namespace
