// The aiming shapes around the main player: scales by type, the small circle's reach from the
// big circle, turning by a true or camera-relative direction, the per-frame re-centring.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/BundlePacker.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "resources/AssetBundleManager.h"
#include "resources/bundles/AssetInstances.h"
#include "world/entity/EntityAssetLoader.h"
#include "resources/bundles/ABLoadInfo.h"
#include "world/combat/WarningsManager.h"
#include "world_combat/FighterFixture.h"

namespace {

// Drives the aiming shapes from showing through turning to removal, then the manager's
// replacement, its tint and its pending loads. The fixture tests use empty game objects as shapes
// and call the manager's methods directly, so scales and positions can be checked without bundles
// or frames. The later tests run inside a runtime fixture: one packs the real shapes into a
// temporary folder and loads them back, another counts pooled load handles across a manager's
// death. Vectors are compared component by component within 0.0001, and the label names the
// failing check.
void ExpectNear(engine::Vector3 a, engine::Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// A manager with five stand-alone shapes and one main player. The expected positions in the tests
// are offsets from p, so p has to match the spot given to the player in SetUp.
class WarningsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Add({"me", eObjectType::MajorCharacter, 1, 0, 2});
        host = engine::GameObject::Create("WarningsManager");
        w = host->AddComponent<WarningsManager>().get();
        // The loop goes over the addresses of the manager's shape fields, so each assignment lands
        // in the manager itself.
        for (auto* s : {&w->selectDaYuanLan, &w->selectJianTuoLan, &w->selectXiaoYuanLan, &w->selectJuXingLan,
                        &w->selectShanXing120Lan}) {
            *s = engine::GameObject::Create("shape");
            (*s)->SetActive(false);
        }
    }
    void TearDown() override { engine::DestroyImmediate(host); }
    combat_test::FighterTable t;
    engine::Ref<engine::GameObject> host;
    // Borrowed from the host object and valid only until TearDown destroys it.
    WarningsManager* w = nullptr;
    const engine::Vector3 p{1, 0, 2};
};

TEST_F(WarningsManagerTest, BigCircleThenSmallCircleAtItsReach) {
    // The radius 8 becomes the scale on x and z while the height stays 1. It is also the reach
    // that the small circle gets below.
    w->ShowWarningEffect(eWarningType::MajorAreaLan, 8, 0, {0, 1});
    ExpectNear(w->selectDaYuanLan->transform()->localScale(), {8, 1, 8}, "big scale");
    ExpectNear(w->selectDaYuanLan->transform()->position(), {p.x, 0.2f, p.z}, "big at 0.2 when shown");
    w->ShowWarningEffect(eWarningType::MajorSmallCircleLan, 8, 2, {0, 0});
    ExpectNear(w->selectXiaoYuanLan->transform()->localScale(), {2, 1, 2}, "small scale");
    // A direction that is not a true one is stretched to the big circle's radius: (1, 0) times 8
    // puts the small circle at x 1 + 8 = 9.
    w->RotationWarningEffect({1, 0}, eWarningType::MajorSmallCircleLan, false);
    ExpectNear(w->selectXiaoYuanLan->transform()->position(), {p.x + 8, 0.5f, p.z}, "reach of the big circle");
    // A true direction is taken as an offset as it is: (3, 4) from the player at (1, 2) gives (4,
    // 6), with no stretching to 8.
    w->RotationWarningEffect({3, 4}, eWarningType::MajorSmallCircleLan, true);
    ExpectNear(w->selectXiaoYuanLan->transform()->position(), {p.x + 3, 0.5f, p.z + 4}, "a true direction");
    // Called by hand, since no frames run in this fixture. The big circle follows the player and
    // goes from height 0.2 to 0.5, while the small one keeps its aimed spot.
    w->LateUpdate();
    ExpectNear(w->selectDaYuanLan->transform()->position(), {p.x, 0.5f, p.z}, "big re-centred at 0.5");
    ExpectNear(w->selectXiaoYuanLan->transform()->position(), {p.x + 3, 0.5f, p.z + 4}, "small stays");
    EXPECT_EQ(w->curBig, w->selectDaYuanLan);
    EXPECT_EQ(w->curSmall, w->selectXiaoYuanLan);
}

TEST_F(WarningsManagerTest, ArrowScaleTypeWithoutShapeAndRemoval) {
    // Unlike the circles, the arrow uses both sizes: 6 is its length along z and 1 its width along
    // x.
    w->ShowWarningEffect(eWarningType::MajorArrowLan, 6, 1, {0, 1});
    ExpectNear(w->selectJianTuoLan->transform()->localScale(), {1, 1, 6}, "arrow: width, 1, length");
    EXPECT_TRUE(w->selectJianTuoLan->activeSelf());
    // The returned point is the player's spot plus the direction: z 2 + 2 = 4, at height 0.5.
    const engine::Vector3 aim = w->RotationWarningEffect({0, 2}, eWarningType::MajorArrowLan, true);
    ExpectNear(aim, {p.x, 0.5f, p.z + 2}, "aim point");
    // With no shape to turn, the player's position is not added: (5, 6) comes back as x and z with
    // height 0.
    const engine::Vector3 none = w->RotationWarningEffect({5, 6}, eWarningType::MajorSectorSixLan, true);
    ExpectNear(none, {5, 0, 6}, "a type without shape returns its input");
    // Asking for a type without a shape must leave the arrow that is already shown as the current
    // one.
    w->ShowWarningEffect(eWarningType::MajorSectorSixLan, 3, 3, {1, 0});
    EXPECT_EQ(w->curSmall, w->selectJianTuoLan) << "type 2 shows nothing";
    // Removal both hides the shape and lets go of it, so the two current handles read as empty
    // afterwards.
    w->RomoveWarningEffectf();
    EXPECT_FALSE(w->selectJianTuoLan->activeSelf());
    EXPECT_FALSE(w->curSmall);
    EXPECT_FALSE(w->curBig);
}

// A new load of the map scene brings a new manager: it is the one answering, and the earlier
// kept manager goes with its shapes.
TEST(WarningsManagerReload, ALaterManagerReplacesTheEarlierOneAndItsShapes) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> first = engine::GameObject::Create("WarningsManager");
    WarningsManager* earlier = first->AddComponent<WarningsManager>().get();
    engine::Ref<engine::GameObject> shape = engine::GameObject::Create("dayuan_lan");
    earlier->selectDaYuanLan = shape;
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("WarningsManager");
    WarningsManager* later = second->AddComponent<WarningsManager>().get();
    // The later manager answers as soon as its component is added, before any frame has run.
    EXPECT_EQ(WarningsManager::Instance(), later);
    // The earlier manager's object is checked only after a frame, and the test never destroys it
    // itself. A handle to a destroyed object reads as false.
    rt.Frames(1);
    EXPECT_FALSE(first) << "the earlier manager's object is gone";
    EXPECT_FALSE(shape) << "and its shapes with it";
    ASSERT_TRUE(second);
    EXPECT_EQ(WarningsManager::Instance(), later);
    engine::DestroyImmediate(second);
    // The live manager clears the instance when it goes, so nothing is left pointing at a
    // destroyed component.
    EXPECT_EQ(WarningsManager::Instance(), nullptr);
}

// The aiming shapes as they ship: each renderer carries the shared aiming material, and the
// cancel tint turns both shown shapes red through their own copies of it, blue again after.
TEST(WarningsManagerShapes, TheShippedShapesTakeTheCancelTint) {
    engine::testing::RuntimeFixture rt;
    // The real shapes are read from the source tree, so this variable must be set. It is checked
    // before a path is built from it, as a null pointer cannot be made into one.
    const char* src = std::getenv("CORV_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    const std::filesystem::path assets = std::filesystem::path(src) / "assets/bundles";
    // Kept so that the process-wide package folder can be put back at the end.
    const std::filesystem::path before = engine::paths::PackageFolder();
    // The process id keeps test runs going on at the same time out of each other's folders.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("warnings_shapes_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "assetbundles_android/material");
    std::filesystem::create_directories(root / "assetbundles_android/particle");
    std::string error;
    // The shared material is packed and the package folder switched before any shape is
    // instantiated, because the shapes' renderers are expected to carry that material.
    ASSERT_TRUE(engine::bundle::PackFolder(assets / "material/warning_lan.corvpak", "material/warning_lan.corvpak", "",
                                           root / "assetbundles_android/material/warning_lan.corvpak", error))
        << error;
    engine::paths::SetPackageFolder(root);
    EntityAssetLoader::InstallSharedAssets();
    combat_test::FighterTable t;
    t.Add({"me", eObjectType::MajorCharacter, 1, 0, 2});
    engine::Ref<engine::GameObject> host = engine::GameObject::Create("WarningsManager");
    WarningsManager* w = host->AddComponent<WarningsManager>().get();
    std::vector<engine::Ref<engine::GameObject>> shapes;
    for (const char* name : {"dayuan_lan", "xiaoyuan_lan"}) {
        const std::string file = std::string(name) + ".prefab.corvpak";
        ASSERT_TRUE(engine::bundle::PackFolder(assets / "particle" / file, "particle/" + file, "",
                                               root / "assetbundles_android/particle" / file, error))
            << error;
        auto bundle = engine::AssetBundle::LoadFromFile(root / "assetbundles_android/particle" / file);
        ASSERT_TRUE(bundle) << name;
        shapes.push_back(AssetBundles::InstantiateAsset(bundle->LoadAsset(name), {}));
        // Unloading with false lets the bundle go but keeps the assets loaded from it, so the new
        // instance keeps its mesh and material.
        bundle->Unload(false);
        ASSERT_TRUE(shapes.back()) << name;
        shapes.back()->SetActive(false);
    }
    // The indexes follow the order of the names in the loop above: the big circle first, then the
    // small one.
    w->selectDaYuanLan = shapes[0];
    w->selectXiaoYuanLan = shapes[1];
    // Both circles are shown before the tint, one as the big and one as the small current shape,
    // so one colour change has to reach both.
    w->ShowWarningEffect(eWarningType::MajorAreaLan, 8, 0, {0, 1});
    w->ShowWarningEffect(eWarningType::MajorSmallCircleLan, 8, 2, {0, 0});
    // Looks through inactive children too. A missing material is reported and gives a default
    // colour, because a fatal assertion cannot be used in a function that returns a value.
    const auto colour = [](const engine::Ref<engine::GameObject>& shape) {
        engine::Ref<engine::MeshRenderer> mr = shape->GetComponentInChildren<engine::MeshRenderer>(true);
        EXPECT_TRUE(mr && !mr->materials().empty() && mr->materials()[0]) << shape->name() << ": no material";
        if (!mr || mr->materials().empty() || !mr->materials()[0]) return engine::Color{};
        // The suffix marks a renderer's own copy, so the tint has not been written into the shared
        // material.
        EXPECT_EQ(mr->materials()[0]->name(), "warning_lan (Instance)");
        return mr->materials()[0]->GetColor("_Color");
    };
    w->ChangeColor(2);
    for (const auto& shape : shapes) EXPECT_EQ(colour(shape), engine::Color(1, 0, 0, 1)) << shape->name();
    w->ChangeColor(1);
    for (const auto& shape : shapes) EXPECT_EQ(colour(shape), engine::Color(0, 0.6f, 1, 1)) << shape->name();
    engine::DestroyImmediate(host);
    for (auto& shape : shapes) engine::DestroyImmediate(shape);
    engine::paths::SetPackageFolder(before);
    std::filesystem::remove_all(root);
}

// A manager destroyed while its shapes still load keeps their handles out of the pool until the
// loads end: the loader still writes into them, and a request handed one would read that result.
TEST(WarningsManagerReload, AManagerGoneMidLoadGivesItsHandlesBackOnlyOnceTheLoadsEnd) {
    engine::testing::RuntimeFixture rt;
    // The shapes' bundles are listed but not on disk: their loads end in a later frame, failed.
    const std::filesystem::path before = engine::paths::PackageFolder();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("warnings_loads_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "assetbundles_android");
    engine::paths::SetPackageFolder(root);
    // Moves the pending bundle loads on at the start of each frame, so they can end only while
    // rt.Frames runs.
    engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] { engine::bundle::PollAll(); });
    // The bundle manager's state is static, so it is reset here and again at the end to keep other
    // tests apart.
    AssetBundles::AssetBundleManager::ResetForTests();
    std::vector<engine::AssetBundleManifest::Entry> entries;
    std::string error;
    // Each line names one bundle with nothing after the colon, which means no dependencies. These
    // three entries match the three loads expected from Start.
    ASSERT_TRUE(engine::bundle::ParseDependencyList(
        "particle/dayuan_lan.prefab.corvpak:\nparticle/jiantou_lan.prefab.corvpak:\n"
        "particle/xiaoyuan_lan.prefab.corvpak:\n",
        entries, error))
        << error;
    auto manifest = std::make_shared<engine::AssetBundleManifest>("assetbundles_android", entries);
    AssetBundles::AssetBundleManager::SetManifest(manifest, AssetBundles::eAssetbundleType::Normal);
    AssetBundles::AssetBundleManager::SetSourceAssetBundleDirectory();
    engine::Ref<engine::GameObject> bundles = engine::GameObject::Create("GameManager");
    bundles->AddComponent<AssetBundles::AssetBundleManager>();
    engine::Ref<engine::GameObject> first = engine::GameObject::Create("WarningsManager");
    WarningsManager* earlier = first->AddComponent<WarningsManager>().get();
    // The pool made once, so counts move only by what is taken and given back.
    std::vector<AssetBundles::ABLoadInfo*> warm;
    // All eight handles are taken before the first is given back. Releasing inside this loop would
    // let one handle be reused eight times and leave the pool too small for the three loads to
    // show in the count.
    for (int i = 0; i < 8; ++i) warm.push_back(AssetBundles::ABLoadInfo::Allocate("warm"));
    for (AssetBundles::ABLoadInfo* h : warm) AssetBundles::ABLoadInfo::Release(h);
    const size_t freeBefore = AssetBundles::ABLoadInfo::PoolFree();
    // Called directly and followed by no frame, so the loads are still pending when the manager is
    // destroyed.
    earlier->Start();
    const size_t taken = freeBefore - AssetBundles::ABLoadInfo::PoolFree();
    ASSERT_EQ(taken, 3u) << "one load per shape with an asset";
    engine::DestroyImmediate(first);
    // With eight handles free before, five are expected here: the three in use must not be handed
    // to a new request yet.
    EXPECT_EQ(AssetBundles::ABLoadInfo::PoolFree(), freeBefore - taken) << "still loading: none given back";
    // The live manager polls them; the loads end (the shapes are not there) and their handles return.
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("WarningsManager");
    second->AddComponent<WarningsManager>();
    // Stops as soon as the count is back. The limit of 60 frames turns a handle that never returns
    // into a failed check below instead of an endless loop.
    for (int i = 0; i < 60 && AssetBundles::ABLoadInfo::PoolFree() != freeBefore; ++i) rt.Frames(1);
    EXPECT_EQ(AssetBundles::ABLoadInfo::PoolFree(), freeBefore);
    engine::DestroyImmediate(second);
    engine::DestroyImmediate(bundles);
    // The static state is reset only after both the manager and the bundle component are gone, and
    // the temporary folder is removed last.
    AssetBundles::AssetBundleManager::ResetForTests();
    engine::paths::SetPackageFolder(before);
    std::filesystem::remove_all(root);
}

}  // namespace
