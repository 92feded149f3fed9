#pragma once
// What the script tests on the real runtime share: a temporary package holding the test script
// file, and a hot-fix manager that has loaded it (bundles and web requests polled each frame).
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/web/WebRequest.h"
#include "hotfix/HFManager.h"

class LoadedScriptsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        char tmpl[] = "/tmp/corv_hfscripts_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp = tmpl;
        fs::create_directories(tmp / "package" / "assetbundles_android" / "texture");
        fs::create_directories(tmp / "data");
        engine::paths::SetDataFolder(tmp / "data");
        engine::paths::SetPackageFolder(tmp / "package");
        engine::Settings::DeleteAll();
        fs::copy_file(CORV_HF_TEST_FILE, tmp / "package" / "assetbundles_android" / "texture" / "hf.corvpak");
        engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] {
            engine::bundle::PollAll();
            engine::web::PollAll();
        });
        ILH::HFManager::ResetForTests();
        ILH::HFManager::AfterScripts = [this] { loaded = true; };
        manager = engine::GameObject::Create("HFManager")->AddComponent<ILH::HFManager>().get();
        // The script file comes through a web request: waited for by the wall clock (seconds).
        ASSERT_TRUE(engine::Runtime::PumpUntil([&] { return loaded; }, 30));
    }
    void TearDown() override {
        ILH::HFManager::AfterScripts = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(tmp, ec);
    }

    engine::testing::RuntimeFixture rt;
    std::filesystem::path tmp;
    bool loaded = false;
    ILH::HFManager* manager = nullptr;
};
