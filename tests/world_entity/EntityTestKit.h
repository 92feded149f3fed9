#pragma once
// Model-show rows, model templates preloaded into the entity loader, and a fresh entity
// manager with its counter from 0 for each test.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "config/LoadConfigManager.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityInstancePool.h"
#include "world/entity/EntityManager.h"

namespace entity_test {

inline int QueueNo(std::string_view field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

template <class Record>
void Store(std::string_view field, std::string_view csv) {
    auto bytes = config::WriteResFromCsv(Record::Desc(), csv);
    ASSERT_TRUE(LoadConfigManager::StoreTable(QueueNo(field), bytes, field)) << field;
}

// A body with two anchors (right hand, wing), its own skin and hair, and a bone chain.
inline const char* kBodyJson = R"({"root": {"name": "body01", "components": [
  {"type": "BodyBindTransform", "fields": {
     "infos": [{"name": "addon_righthand", "bindtrans": {"ref": "Bip/Hand/RightHand"}},
               {"name": "addon_wing", "bindtrans": {"ref": "Bip/Wing"}},
               {"name": "addon_righthand", "bindtrans": {"ref": "Bip/Wing"}}],
     "BaseSkin": {"ref": "skin"}, "BaseHair": {"ref": "hair"}, "BaseBone": {"ref": "Bip", "component": "Transform"}}}],
  "children": [
    {"name": "skin", "components": [{"type": "SkinnedMeshRenderer"}]},
    {"name": "hair", "components": [{"type": "MeshRenderer"}]},
    {"name": "Bip", "children": [
      {"name": "Spine"},
      {"name": "Hand", "children": [{"name": "RightHand"}]},
      {"name": "Wing"}]}]}})";

// A cloth skin made for three bones (one the body lacks).
inline const char* kClothJson = R"({"root": {"name": "cloth01", "components": [{"type": "SkinnedMeshRenderer"}],
  "children": [{"name": "bones", "components": [{"type": "SkinBonesRecord", "fields": {"BoneNames": ["Spine", "Tail", "RightHand"]}}]}]}})";

inline std::shared_ptr<const engine::Template> Simple(const std::string& name) {
    return engine::Template::Parse(R"({"root": {"name": ")" + name + R"(", "components": [{"type": "MeshRenderer"}]}})",
                                   name);
}

class EntityFixture : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        EntityManager::EntityUID = 0;
        EntityAssetLoader::ClearTemplates();
        EntityInstancePool::Clear();
        manager = std::make_unique<EntityManager>();
        EntityManager::SetCurrent(manager.get());
    }
    void TearDown() override {
        EntityManager::SetCurrent(nullptr);
        manager.reset();
        EntityAssetLoader::ClearTemplates();
        EntityInstancePool::Clear();
        LoadConfigManager::ResetTables();
    }
    // Rows: id, resource, bind points, related id.
    void Rows(const std::string& csvRows) {
        Store<T_base_modelshow>("ModelShowContainer", "ID,RESNAME,UIRESNAME,BINDPOINT1,BINDPOINT2,RELATEID\n" + csvRows);
    }
    void Frames(int n = 1) { rt.Frames(n, 0.02f); }

    engine::testing::RuntimeFixture rt;
    std::unique_ptr<EntityManager> manager;
};

// A temporary data and package folder for loads from bundle files (the package's bundle folder
// is bundles()), polled each frame; the entity loader starts and ends without parsed templates.
class PackageFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/corv_entitypkg_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp = tmpl;
        oldData = engine::paths::DataFolder();
        oldPackage = engine::paths::PackageFolder();
        engine::paths::SetDataFolder(tmp / "data");
        engine::paths::SetPackageFolder(tmp / "package");
        engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] { engine::bundle::PollAll(); });
        EntityAssetLoader::ClearTemplates();
    }
    void TearDown() override {
        EntityAssetLoader::ClearTemplates();
        engine::paths::SetDataFolder(oldData);
        engine::paths::SetPackageFolder(oldPackage);
        std::error_code ec;
        std::filesystem::remove_all(tmp, ec);
    }
    std::filesystem::path bundles() const { return tmp / "package" / "assetbundles_android"; }

    engine::testing::RuntimeFixture rt;
    std::filesystem::path tmp, oldData, oldPackage;
};

}  // namespace entity_test
