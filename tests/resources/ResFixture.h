#pragma once
// A temporary data and package folder, bundles written into the package (or the data folder)
// with their manifests, a bundle manager on a live object, and frames that poll the engine's
// bundle and web work on the virtual clock.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/BundlePacker.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/web/WebRequest.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceHooks.h"

namespace restest {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
inline Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Marks the file undeletable (even for the superuser) or deletable again; false where the file
// system has no such mark.
inline bool SetImmutable(const fs::path& file, bool on) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}


class ResFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/corv_res_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp = tmpl;
        fs::create_directories(tmp / "data" / "assetbundles_android");
        fs::create_directories(tmp / "package" / "assetbundles_android");
        engine::paths::SetDataFolder(tmp / "data");
        engine::paths::SetPackageFolder(tmp / "package");
        AssetBundles::AssetBundleManager::ResetForTests();
        resources::links() = {};
        engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] {
            engine::bundle::PollAll();
            engine::web::PollAll();
        });
        auto go = engine::GameObject::Create("GameManager");
        manager = go->AddComponent<AssetBundles::AssetBundleManager>().get();
    }
    void TearDown() override {
        AssetBundles::AssetBundleManager::ResetForTests();
        resources::links() = {};
        std::error_code ec;
        fs::remove_all(tmp, ec);
    }

    fs::path PackageBundles() const { return tmp / "package" / "assetbundles_android"; }
    fs::path DataBundles() const { return tmp / "data" / "assetbundles_android"; }

    // A bundle of one template asset (named like the last path part without suffixes) or text.
    static Bytes TemplateBundle(const std::string& path, const std::string& asset) {
        engine::BundleWriter w(path);
        std::string error;
        w.Add(asset + ".prefab.json", engine::AssetKind::Template, B("{\"root\":{\"name\":\"" + asset + "\"}}"), {}, error);
        return *w.Finish(error);
    }
    static Bytes TextBundle(const std::string& path, const std::string& asset, const std::string& text = "t") {
        engine::BundleWriter w(path);
        std::string error;
        w.Add(asset + ".txt", engine::AssetKind::Text, B(text), {}, error);
        return *w.Finish(error);
    }
    void Write(const fs::path& root, const std::string& path, const Bytes& bytes) {
        fs::create_directories((root / path).parent_path());
        std::string error;
        FILE* f = fopen((root / path).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    void AddTemplate(const std::string& path, const std::string& asset) { Write(PackageBundles(), path, TemplateBundle(path, asset)); }
    void AddText(const std::string& path, const std::string& asset) { Write(PackageBundles(), path, TextBundle(path, asset)); }
    // Both manifests over these entries ("bundle: dep dep" lines), loaded into the manager.
    void Manifests(const std::string& lines) {
        std::vector<engine::AssetBundleManifest::Entry> entries;
        std::string error;
        ASSERT_TRUE(engine::bundle::ParseDependencyList(lines, entries, error)) << error;
        auto main = std::make_shared<engine::AssetBundleManifest>("assetbundles_android", entries);
        AssetBundles::AssetBundleManager::SetManifest(main, AssetBundles::eAssetbundleType::Normal);
        AssetBundles::AssetBundleManager::SetManifest(main, AssetBundles::eAssetbundleType::UI);
        AssetBundles::AssetBundleManager::SetSourceAssetBundleDirectory();
    }
    void Frames(int n) { rt.Frames(n, 0.02f); }
    // Frames until the predicate holds or the real-time limit passes (loopback peers).
    bool PumpUntil(const std::function<bool()>& done, int ms = 30000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::web::WaitForActivity(5);
            Frames(1);
        }
        return true;
    }

    engine::testing::RuntimeFixture rt;
    fs::path tmp;
    AssetBundles::AssetBundleManager* manager = nullptr;
};

}  // namespace restest
