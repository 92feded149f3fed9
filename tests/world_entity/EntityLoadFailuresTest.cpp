// Entity asset loads that cannot be served end: a missing bundle, a file that is not a bundle,
// a bundle without the asset, and a second load that waits on the first one under way. Each
// failing load logs one error that says why.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "EntityTestKit.h"
#include "engine/Log.h"
#include "engine/bundle/BundleWriter.h"
#include "world/entity/EntityAssetLoader.h"

namespace {

namespace fs = std::filesystem;

class EntityLoadFailures : public entity_test::PackageFolderFixture {
protected:
    void SetUp() override {
        PackageFolderFixture::SetUp();
        const fs::path character = bundles() / "character";
        fs::create_directories(character);
        std::string error;
        // Two assets, no main one: a name it lacks finds nothing.
        engine::BundleWriter two("character/two.prefab.corvpak");
        two.Add("a.txt", engine::AssetKind::Text, {'a'}, {}, error);
        two.Add("b.txt", engine::AssetKind::Text, {'b'}, {}, error);
        ASSERT_TRUE(two.WriteTo(character / "two.prefab.corvpak", error)) << error;
        FILE* f = fopen((character / "corrupt.prefab.corvpak").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fputs("not a zip", f);
        fclose(f);
    }
    bool Ends(const std::shared_ptr<EntityAssetLoad>& load) {
        for (int i = 0; i < 20 && !load->isDone(); ++i) rt.Frames(1);
        return load->isDone();
    }
};

TEST_F(EntityLoadFailures, EachEndsEmptyWithOneErrorThatSaysWhy) {
    struct Case {
        const char* name;
        const char* error;
    };
    for (const Case& c : {Case{"gone", "entity asset: no bundle character/gone"},
                          Case{"corrupt", "entity asset: bundle not readable character/corrupt: bundle "},
                          Case{"two", "entity asset: no asset in character/two: bundle "}}) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        auto first = EntityAssetLoader::Load(EntityAssetKind::Model, c.name);
        auto waiting = EntityAssetLoader::Load(EntityAssetKind::Model, c.name);  // finds the first under way
        ASSERT_TRUE(Ends(first));
        ASSERT_TRUE(Ends(waiting));
        for (const auto& load : {first, waiting}) {
            EXPECT_FALSE(load->instance);
            EXPECT_FALSE(load->asset);
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, c.error));
    }
}

}  // namespace
