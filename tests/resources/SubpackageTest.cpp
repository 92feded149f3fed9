// The subpackage table, and the update scene's copy of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/asset/TextAsset.h"
#include "engine/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/template/Template.h"
#include "resources/BuiltinAssets.h"
#include "engine/object/RuntimeFixture.h"
#include "resources/update/SubpackageManager.h"

// Covers SubpackageManager with a table written in the test and with the one the update scene
// brings along. InsertPackageInfo builds a bundle path from each row's type and name and uses it
// as the key in packages, with the level taken from the call. Types 2 and 4 both lead to
// /character/, so "3,4,hero" repeats the path of "3,2,hero" and ends the read: five of the seven
// rows are kept. The scene test needs the package folder set before the component is instantiated.
TEST(Subpackages, PathsByTypeAndTheFirstRepeatStopsTheRead) {
    engine::testing::RuntimeFixture rt;
    engine::LogCapture quiet;
    const std::string table =
        "PackageLevel,ResourceType,ResourceName\n"
        "3,1,1001\n"
        "3,2,hero\n"
        "3,3,fx_fire\n"
        "3,4,pet\n"
        "3,9,odd\n"
        "3,4,hero\n"
        "3,1,1002\n";
    auto go = engine::GameObject::Create("Subpackages");
    auto* m = go->AddComponent<SubpackageManager>().get();
    m->InsertPackageInfo(0, std::make_shared<engine::TextAsset>("t", std::vector<uint8_t>(table.begin(), table.end())));
    ASSERT_EQ(m->packages.size(), 5u);
    EXPECT_EQ(m->packages.at("/scene/1001.corvpak").ResourceName, "1001");
    EXPECT_EQ(m->packages.at("/character/hero.corvpak").ResourceType, 2);
    EXPECT_EQ(m->packages.at("/character/pet.corvpak").ResourceType, 4);
    EXPECT_EQ(m->packages.at("/particle/fx_fire.corvpak").PackageLevel, 0);  // the table's level is overwritten
    EXPECT_EQ(m->packages.count(""), 1u);                                    // unknown type: empty path
    EXPECT_EQ(m->packages.count("/scene/1002.corvpak"), 0u);                 // after the repeat: not read
    // A missing table adds nothing and leaves the earlier entries in place.
    m->InsertPackageInfo(1, nullptr);
    EXPECT_EQ(m->packages.size(), 5u);
}

// The update scene places the table component with its first level's table from the package.
TEST(Subpackages, TheUpdateSceneReadsItsFirstLevelTable) {
    engine::testing::RuntimeFixture rt;
    // Without the variable the sources are looked for in the working directory.
    const char* src = std::getenv("CORV_SOURCE_DIR");
    const std::filesystem::path source = src ? src : ".";
    std::ifstream in(source / "assets/scenes/UpdateStep.json");
    // Exceptions are off here, so a missing or broken scene file gives a discarded value and the
    // next check reports it.
    auto scene = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(scene.is_object());
    nlohmann::json node;
    for (const auto& root : scene["roots"])
        if (root.value("name", "") == "SubpackageManager") node = root;
    // The node is still null when no root has that name.
    ASSERT_TRUE(node.is_object());
    char tmpl[] = "/tmp/corv_subpkg_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::filesystem::path tmp = tmpl;
    std::filesystem::create_directories(tmp / "Resources");
    std::filesystem::copy_file(source / "assets/update/package/Resources/subpackage_level0.txt",
                               tmp / "Resources/subpackage_level0.txt");
    engine::paths::SetPackageFolder(tmp);
    InstallBuiltinAssets();
    // The scene is cut down to this one root, so none of its other objects are built.
    auto t = engine::Template::ParseScene(nlohmann::json{{"roots", {node}}}.dump(), "UpdateStep.json");
    ASSERT_TRUE(t);
    auto roots = t->InstantiateRoots();
    ASSERT_EQ(roots.size(), 1u);
    auto m = roots[0]->GetComponent<SubpackageManager>();
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->package0);
    // Only a lower bound, so the shipped table may grow without touching this test.
    EXPECT_GE(m->packages.size(), 3u);
    EXPECT_EQ(m->packages.at("/scene/1001.corvpak").PackageLevel, eSubpackageLevel::First);
    EXPECT_EQ(m->packages.at("/character/role_4_0.prefab.corvpak").ResourceType, 2);
    std::error_code ec;
    std::filesystem::remove_all(tmp, ec);
}
