// The subpackage table.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "resources/update/SubpackageManager.h"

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
    m->InsertPackageInfo(0, table);
    ASSERT_EQ(m->packages.size(), 5u);
    EXPECT_EQ(m->packages.at("/scene/1001.corvpak").ResourceName, "1001");
    EXPECT_EQ(m->packages.at("/character/hero.corvpak").ResourceType, 2);
    EXPECT_EQ(m->packages.at("/character/pet.corvpak").ResourceType, 4);
    EXPECT_EQ(m->packages.at("/particle/fx_fire.corvpak").PackageLevel, 0);  // the table's level is overwritten
    EXPECT_EQ(m->packages.count(""), 1u);                                    // unknown type: empty path
    EXPECT_EQ(m->packages.count("/scene/1002.corvpak"), 0u);                 // after the repeat: not read
    m->InsertPackageInfo(1, std::nullopt);
    EXPECT_EQ(m->packages.size(), 5u);
}
