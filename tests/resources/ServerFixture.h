#pragma once
// The resource-server stand-in and the game's download managers over a ResFixture, for bundles
// that are only on the server (a sectioned install); the switches a test turns on are off again
// after it.
#include <memory>

#include "peers/resources/ResourceServerStandIn.h"
#include "resources/ResFixture.h"
#include "resources/downloads/DLManager.h"
#include "resources/downloads/SecondDownLoadMannager.h"
#include "resources/downloads/SectionUpdateManager.h"

namespace restest {

class ServerFixture : public ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        fs::create_directories(tmp / "server");
        server = std::make_unique<peers::ResourceServerStandIn>(tmp / "server");
        auto go = engine::GameObject::Create("DownLoadManager");
        dl = go->AddComponent<DLManager>().get();
        second = go->AddComponent<SecondDownLoadMannager>().get();
    }
    void TearDown() override {
        SectionUpdateManager::EnableUpdate = false;
        SectionUpdateManager::EnableDynamicDownloadResFile = false;
        SectionUpdateManager::allLoadedResource.clear();
        AssetBundles::AssetbundlePath::ServerAssetIp.clear();
        server.reset();
        ResFixture::TearDown();
    }
    // Sectioned download on (a bundle not on the device is fetched from the stand-in) or off.
    void Sectioned(bool on) {
        SectionUpdateManager::EnableUpdate = on;
        SectionUpdateManager::EnableDynamicDownloadResFile = on;
        SectionUpdateManager::allLoadedResource.clear();
        AssetBundles::AssetbundlePath::ServerAssetIp = server->HostPort();
    }
    size_t Fetches(const std::string& path) const { return server->CountOf("/assetbundles_android/" + path); }

    std::unique_ptr<peers::ResourceServerStandIn> server;
    DLManager* dl = nullptr;
    SecondDownLoadMannager* second = nullptr;
};

}  // namespace restest
