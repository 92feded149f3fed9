// Entity loads are the bundle manager's requests of their kind: a bundle that is only on the
// resource server (a sectioned install) is fetched by the second download and the load ends
// after it; one that cannot be had ends its entity through the failure path; the manager
// counts the bundle's users as the kind's request asks.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EntityTestKit.h"
#include "engine/Log.h"
#include "engine/asset/Texture2D.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/asset/ImageCodec.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/anim/Animator.h"
#include "engine/object/Objects.h"
#include "resources/ServerFixture.h"
#include "resources/bundles/ABLoadInfo.h"
#include "world/entity/ModelEntityManager.h"
#include "world/entity/OtherEntityGroups.h"

namespace {

using namespace restest;
using M = AssetBundles::AssetBundleManager;

class EntityBundleRequests : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        LoadConfigManager::ResetTables();
        EntityAssetLoader::ClearTemplates();
        EntityInstancePool::Clear();
        Sectioned(true);
        EntityManager::EntityUID = 0;
        entities = std::make_unique<EntityManager>();
        EntityManager::SetCurrent(entities.get());
    }
    void TearDown() override {
        EntityManager::SetCurrent(nullptr);
        entities.reset();
        EntityAssetLoader::ClearTemplates();
        EntityInstancePool::Clear();
        LoadConfigManager::ResetTables();
        ServerFixture::TearDown();
    }
    // A bundle of one asset, its main one, under root.
    void Bundle(const fs::path& root, const std::string& path, const std::string& file, engine::AssetKind kind,
                const Bytes& bytes) {
        engine::BundleWriter w(path);
        std::string error;
        ASSERT_TRUE(w.Add(file, kind, bytes, {}, error)) << error;
        const std::string main = file.substr(0, file.find('.'));
        w.SetMainAsset(main);
        auto out = w.Finish(error);
        ASSERT_TRUE(out) << error;
        Write(root, path, *out);
    }
    static Bytes Png() {
        engine::image::Image img{2, 2, Bytes(16, 200)};
        std::string error;
        return engine::image::EncodePng(img, error);
    }
    std::unique_ptr<EntityManager> entities;
};

// Every kind, its bundle on the server only: nothing is there on the first frames, the request
// path fetches the bundle once (to the data folder) and the load ends with its asset. Public
// kinds keep their bundle open for what they hold; private ones give it back once loaded.
TEST_F(EntityBundleRequests, EachKindFetchesItsMissingBundleAndLoadsAfterIt) {
    const std::string controller =
        R"({"parameters": [], "layers": [{"name": "Base Layer", "states": [{"name": "idle", "loop": true}]}]})";
    struct Case {
        EntityAssetKind kind;
        const char* name;
        const char* path;  // the bundle path the kind's request names
        const char* file;
        engine::AssetKind assetKind;
        std::string bytes;
        bool instance;  // an instance comes back, else the asset
        bool keptOpen;
    } cases[] = {
        {EntityAssetKind::Model, "m1", "character/m1.prefab.corvpak", "m1.prefab.json", engine::AssetKind::Template,
         R"({"root": {"name": "m1"}})", true, true},
        {EntityAssetKind::ModelParticle, "mp1", "particle/mp1.prefab.corvpak", "mp1.prefab.json",
         engine::AssetKind::Template, R"({"root": {"name": "mp1"}})", true, true},
        {EntityAssetKind::Particle, "fx1", "particle/fx1.prefab.corvpak", "fx1.prefab.json", engine::AssetKind::Template,
         R"({"root": {"name": "fx1"}})", true, true},
        {EntityAssetKind::Texture, "tex1", "texture/tex1.corvpak", "tex1.png", engine::AssetKind::Texture, "", false,
         true},
        {EntityAssetKind::AnimatorController, "ac1", "character/ac1.controller.corvpak", "ac1.controller.json",
         engine::AssetKind::AnimatorController, controller, false, true},
        {EntityAssetKind::SceneModel, "sm1", "scenemodel/sm1.prefab.corvpak", "sm1.prefab.json",
         engine::AssetKind::Template, R"({"root": {"name": "sm1"}})", true, false},
        {EntityAssetKind::Cutscene, "cs1", "character/cs1.playable.corvpak", "cs1.json", engine::AssetKind::Text,
         R"({"tracks": []})", false, false},
        {EntityAssetKind::Shader, "sh1", "shader/sh1.shader.corvpak", "sh1.shader.json", engine::AssetKind::Shader,
         R"({"name": "sh1", "renderQueue": 3000})", false, false},
    };
    std::string manifest;
    for (const Case& c : cases) manifest += std::string(c.path) + ":\n";
    Manifests(manifest);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(EntityAssetLoader::BundlePath(c.kind, c.name), c.path);
        Bundle(tmp / "server", c.path, c.file, c.assetKind,
               c.assetKind == engine::AssetKind::Texture ? Png() : B(c.bytes));
        engine::LogCapture log;
        auto load = EntityAssetLoader::Load(c.kind, c.name);
        Frames(2);
        EXPECT_FALSE(load->isDone()) << "it waits for the download";
        ASSERT_TRUE(PumpUntil([&] { return load->isDone(); }));
        EXPECT_EQ(Fetches(c.path), 1u);
        EXPECT_TRUE(fs::exists(DataBundles() / c.path)) << "a fetched bundle is kept";
        if (c.instance) {
            ASSERT_TRUE(load->instance);
            EXPECT_FALSE(load->instance->activeSelf()) << "handed over inactive";
        } else {
            ASSERT_TRUE(load->asset);
            EXPECT_EQ(load->asset->kind(), c.assetKind);
        }
        EXPECT_EQ(M::IsOpen(c.path), c.keptOpen);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
        if (load->instance) engine::Destroy(engine::Ref<engine::Object>(load->instance));
    }
}

// A model naming its animator's controller and its renderer's material, all three on the
// server only: the controller and the material are the bundle manager's requests too, fetched
// once each before the model is made, and the model is made with them.
TEST_F(EntityBundleRequests, AModelsControllerAndMaterialAreFetchedThroughTheirRequestsBeforeItIsMade) {
    Bundle(tmp / "server", "character/m2.prefab.corvpak", "m2.prefab.json", engine::AssetKind::Template,
           B(R"({"root": {"name": "m2", "components": [)"
             R"({"type": "Animator", "fields": {"runtimeAnimatorController": {"asset": "controller", "path": "AC2"}}},)"
             R"({"type": "MeshRenderer", "fields": {"sharedMaterials": [{"asset": "material", "path": "mat2"}]}}]}})"));
    Bundle(tmp / "server", "character/ac2.controller.corvpak", "ac2.controller.json",
           engine::AssetKind::AnimatorController,
           B(R"({"parameters": [], "layers": [{"name": "Base Layer", "states": [{"name": "idle", "loop": true}]}]})"));
    Bundle(tmp / "server", "material/mat2.corvpak", "mat2.mat.json", engine::AssetKind::Material,
           B(R"({"name": "mat2", "shader": "Standard"})"));
    Manifests("character/m2.prefab.corvpak:\ncharacter/ac2.controller.corvpak:\nmaterial/mat2.corvpak:\n");
    engine::LogCapture log;
    auto load = EntityAssetLoader::Load(EntityAssetKind::Model, "m2");
    ASSERT_TRUE(PumpUntil([&] { return load->isDone(); }));
    ASSERT_TRUE(load->instance);
    const auto animator = load->instance->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->runtimeAnimatorController()) << "the controller came with the model";
    const auto renderer = load->instance->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer);
    ASSERT_EQ(renderer->sharedMaterials().size(), 1u);
    EXPECT_TRUE(renderer->sharedMaterials()[0]) << "the material came with the model";
    for (const char* path : {"character/m2.prefab.corvpak", "character/ac2.controller.corvpak", "material/mat2.corvpak"})
        EXPECT_EQ(Fetches(path), 1u) << path;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    engine::Destroy(engine::Ref<engine::Object>(load->instance));
}

// A model spawned while its bundle is on the server only: its owner hears of it once, after the
// download, with the object placed under its parent; the bundle stays open while the model
// lives. A model whose bundle is nowhere: one failure call, the entity gone, no wait left.
TEST_F(EntityBundleRequests, AModelSpawnWaitsForTheDownloadOrFailsOnce) {
    entity_test::Store<T_base_modelshow>("ModelShowContainer", "ID,RESNAME,UIRESNAME\n7,far7,\n8,none8,\n");
    Bundle(tmp / "server", "character/far7.prefab.corvpak", "far7.prefab.json", engine::AssetKind::Template,
           B(R"({"root": {"name": "far7", "components": [{"type": "MeshRenderer"}]}})"));
    Manifests("character/far7.prefab.corvpak:\ncharacter/none8.prefab.corvpak:\n");
    engine::Ref<engine::GameObject> parent = engine::GameObject::Create("parent");
    struct Call {
        bool ok;
        int guid;
        engine::Ref<engine::GameObject> go;
    };
    std::vector<Call> calls;
    auto spawn = [&](int id) {
        auto data = std::make_shared<ModelData>();
        data->ModelID = id;
        data->EntityShowType = eEntityModelShowType::UseParent;
        data->Parent = parent->transform();
        data->LoadAssetSuccessCallBack = [&calls](bool ok, int guid, engine::Ref<engine::GameObject> go,
                                                  const std::string&) { calls.push_back({ok, guid, go}); };
        return entities->SpawnModel(data);
    };
    const int far = spawn(7);
    Frames(2);
    EXPECT_TRUE(calls.empty()) << "nothing before the download";
    ASSERT_TRUE(PumpUntil([&] { return !calls.empty(); }));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].ok);
    EXPECT_EQ(calls[0].guid, far);
    ASSERT_TRUE(calls[0].go);
    EXPECT_EQ(calls[0].go->transform()->parent(), parent->transform());
    EXPECT_EQ(Fetches("character/far7.prefab.corvpak"), 1u);
    EXPECT_TRUE(M::IsOpen("character/far7.prefab.corvpak"));
    EXPECT_EQ(M::m_LoadedAssetObjectList.size(), 1u) << "the model's record is the manager's";
    Frames(5);
    EXPECT_EQ(calls.size(), 1u) << "told once";

    calls.clear();
    engine::LogCapture log;
    const int none = spawn(8);
    ASSERT_TRUE(PumpUntil([&] { return !calls.empty(); }));
    Frames(5);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].ok);
    EXPECT_EQ(calls[0].guid, none);
    EXPECT_FALSE(calls[0].go);
    EXPECT_EQ(entities->GetEntity(eEntityType::Model, none), nullptr);
    EXPECT_EQ(Fetches("character/none8.prefab.corvpak"), 4u) << "the download's tries, then given up";
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "none8"));
}

// A texture already on the device loads through its request as before; destroying its entity
// lets the record go, so the next check gives the bundle back and closes it.
TEST_F(EntityBundleRequests, ATextureOnTheDeviceLoadsAndItsBundleClosesAfterItsEntity) {
    Sectioned(false);
    Bundle(PackageBundles(), "texture/near.corvpak", "near.png", engine::AssetKind::Texture, Png());
    Manifests("texture/near.corvpak:\n");
    std::shared_ptr<engine::Texture2D> got;
    auto data = std::make_shared<TextureData>();
    data->TextureName = "near";
    data->LoadAssetSuccessCallBack = [&got](int, std::shared_ptr<engine::Texture2D> t, const std::string&) { got = t; };
    const int id = entities->SpawnTexture(data);
    for (int i = 0; i < 20 && !got; ++i) Frames(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(Fetches("texture/near.corvpak"), 0u);
    M::CheckLoadedAssetObjectInfos();
    EXPECT_TRUE(M::IsOpen("texture/near.corvpak")) << "held while its entity lives";
    entities->DestroyTexture(id);
    M::CheckLoadedAssetObjectInfos();
    EXPECT_FALSE(M::IsOpen("texture/near.corvpak"));
    EXPECT_TRUE(M::m_LoadedAssetObjectList.empty());
}

}  // namespace
