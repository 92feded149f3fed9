#pragma once
// Dynamic UI loads as in the game: copies are entities of an entity manager, loaded through the
// bundle manager; texture bundles of one picture each.
#include "../resources/ResFixture.h"

#include <memory>

#include "engine/asset/ImageCodec.h"
#include "engine/object/GameObject.h"
#include "engine/template/Template.h"
#include "resources/DynamicUIManager.h"
#include "world/entity/EntityManager.h"
#include "world/entity/OtherEntityGroups.h"

namespace restest {

class DynamicUiFixture : public ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        Manifests("");
        entities = std::make_unique<EntityManager>();
        DynamicUIEntityManager::LinkDynamicUILoads();
    }
    void TearDown() override {
        DynamicUIManager::Reset();
        entities.reset();
        ResFixture::TearDown();
    }
    void TextureBundle(const std::string& name) {
        engine::image::Image img{1, 1, {255, 0, 0, 255}};
        std::string error;
        std::vector<uint8_t> png = engine::image::EncodePng(img, error);
        ASSERT_FALSE(png.empty()) << error;
        engine::BundleWriter w("texture/" + name + ".corvpak");
        ASSERT_TRUE(w.Add(name + ".png", engine::AssetKind::Texture, png, name, error)) << error;
        w.SetMainAsset(name);
        Write(PackageBundles(), "texture/" + name + ".corvpak", *w.Finish(error));
    }
    // A bundle at PATH holding one description ASSET + EXTENSION (".atlas.json", ".font.json").
    void DescriptionBundle(const std::string& path, const std::string& asset, engine::AssetKind kind,
                           const std::string& extension, const std::string& json) {
        engine::BundleWriter w(path);
        std::string error;
        ASSERT_TRUE(w.Add(asset + extension, kind, std::vector<uint8_t>(json.begin(), json.end()), asset, error))
            << error;
        w.SetMainAsset(asset);
        Write(PackageBundles(), path, *w.Finish(error));
    }
    // The preloader of a scene whose FIELD ("allAtlas", "allFonts") is SLOTS (JSON).
    static engine::Ref<engine::GameObject> Preloader(const std::string& field, const std::string& slots) {
        auto t = engine::Template::Parse(R"({"root": {"name": "Preload", "components": [{"type": "PreloadObjectManager",
            "fields": {")" + field + R"(": )" + slots + "}}]}}",
                                         "preload");
        return t ? t->Instantiate() : engine::Ref<engine::GameObject>();
    }
    // Entities of the dynamic UI group.
    size_t Copies() const {
        auto* group = entities ? entities->GetDynamicUIEntityManager() : nullptr;
        return group ? group->EntityDict().size() : 0;
    }

    std::unique_ptr<EntityManager> entities;
};

}  // namespace restest
