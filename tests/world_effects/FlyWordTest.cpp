// Mesh fly words: the quads of a word by alignment and sprite aspect, the value text and the
// manager's rhythm of one word every interval + 2 frames.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/template/Template.h"
#include "engine/Paths.h"
#include "resources/BuiltinAssets.h"
#include "resources/caches/DynamicObejctCacheManager.h"
#include "resources/caches/ObjectCacheManager.h"
#include "resources/caches/PermanentObejctCacheManager.h"
#include "world/entity/EntityInstancePool.h"
#include "uikit/UIAtlas.h"
#include "world/effects/headwords/FlyWord.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"

namespace {

// Exercises mesh-built damage words from one component up to the shipped scene. The plain cases
// call Show and read the resulting vertices, or step the manager by hand and watch its queue. The
// later ones build the manager from JSON, so that Play picks a template by kind, makes a word
// under the manager's object and binds its mesh and material. The fixture supplies a running
// engine and a small atlas of square glyphs plus one double-width word picture. Environment
// variables must name the source and binary folders for the cases that read shipped data.
class FlyWords : public ::testing::Test {
protected:
    void SetUp() override {
        atlas = std::make_shared<UIAtlas>("words");
        atlas->textureWidth = 256;
        atlas->textureHeight = 256;
        for (const char* n : {"gwdx_-", "gwdx_1", "gwdx_2", "gwdx_0"}) {
            UISpriteData s;
            s.name = n;
            s.width = 32;
            s.height = 32;
            atlas->AddSprite(s);
        }
        UISpriteData wide;
        wide.name = "Criticle";
        wide.width = 64;
        wide.height = 32;
        atlas->AddSprite(wide);
    }
    // Members are destroyed in reverse order, so the fixture lets go of its atlas before the
    // runtime shuts down.
    engine::testing::RuntimeFixture rt;
    std::shared_ptr<UIAtlas> atlas;
};

TEST_F(FlyWords, QuadsFollowAlignmentAndSpriteAspect) {
    auto go = engine::GameObject::Create("word");
    auto w = go->AddComponent<UIFlyWord>();
    w->Atlas = atlas;
    // An empty kind adds no quad, so the three characters of "-12" give three quads. Each sprite
    // name is the prefix plus one character, which makes the first "gwdx_-".
    w->Show("", "gwdx_", "-12");
    ASSERT_EQ(w->GetMeshLength(), 3);
    EXPECT_EQ(w->valueText[0], "gwdx_-");
    EXPECT_FLOAT_EQ(w->tempMesh->vertices[0].x, -1) << "three centred start at -1";
    // The kind picture comes first and counts as one quad: "Criticle" plus the four characters of
    // "-120" gives 5. The expected left edges match the quad count halved in whole numbers, 3 to
    // -1 and 5 to -2. They do not follow the drawn width, which is 6 units here because the first
    // quad is 2 wide.
    w->Show("Criticle", "gwdx_", "-120");
    ASSERT_EQ(w->GetMeshLength(), 5);
    EXPECT_FLOAT_EQ(w->tempMesh->vertices[0].x, -2);
    EXPECT_FLOAT_EQ(w->tempMesh->vertices[2].x - w->tempMesh->vertices[0].x, 2) << "64 x 32 is two units wide";
    // Vertex 0 is the top left corner, vertex 1 lies one unit below it and vertex 2 is on the
    // right side. Later checks on colours and uv rely on this corner order.
    EXPECT_FLOAT_EQ(w->tempMesh->vertices[0].y - w->tempMesh->vertices[1].y, 1);
    // Two triangles of three indices per quad: 5 * 6 = 30.
    EXPECT_EQ(w->tempMesh->triangles().size(), 30u);
    // The same component is shown again, so this also checks that a rebuild replaces the five-quad
    // mesh. Right alignment puts the left edge a full quad count back, at -3.
    w->hAlignType = eHorizontalAlignType::Right;
    w->Show("", "gwdx_", "-12");
    EXPECT_FLOAT_EQ(w->tempMesh->vertices[0].x, -3);
}

// Calls Update directly instead of running engine frames, so one loop pass is exactly one manager
// step. The manager has no templates here, which leaves the shrinking queue as the sign that a
// word was started.
TEST_F(FlyWords, WordsStartIntervalPlusTwoFramesApart) {
    auto go = engine::GameObject::Create("manager");
    auto m = go->AddComponent<FlyWordManager>();
    m->flyInterval = 3;
    m->flyTimer = 3;
    // Ten words outlast the 30 steps: at one start every 5 steps no more than six can leave the
    // queue.
    for (int i = 0; i < 10; ++i) m->flywordQueue.push_back({i + 1, "", "m", {}, eHeadWordsUsage::OtherDropBlooad});
    std::vector<int> startFrames;
    for (int f = 0; f < 30; ++f) {
        const size_t before = m->Queued();
        m->Update();
        if (m->Queued() < before) startFrames.push_back(f);
    }
    // Guards the indexing below. The checks compare gaps between starts, so the step of the first
    // start does not matter.
    ASSERT_GE(startFrames.size(), 3u);
    EXPECT_EQ(startFrames[1] - startFrames[0], 5);
    EXPECT_EQ(startFrames[2] - startFrames[1], 5);
}

// The manager as its scene ships it: the word templates per kind, and a word template whose
// atlas, mesh parts and curves are its own fields. A played word draws through the atlas's
// material, and a finished one goes back to the object cache, which hands it out again.
TEST_F(FlyWords, TheScenesManagerPlaysItsTemplatesWordsThroughTheObjectCache) {
    auto cacheGo = engine::GameObject::Create("Root");
    auto caches = cacheGo->AddComponent<ObjectCacheManager>();
    caches->Init();
    // Serves the fixture's atlas for the path "words" and nothing else. The previous resolver is
    // kept in outer and put back once the template has been instantiated, the point at which the
    // Atlas field is filled.
    engine::AssetResolver outer = engine::SetAssetResolver(
        [this](std::string_view kind, std::string_view path, std::type_index) -> std::shared_ptr<void> {
            return kind == "atlas" && path == "words" ? atlas : nullptr;
        });
    // The prefabs list is indexed by kind, and Criticle selects the fourth entry; the three blood
    // entries fill the places before it. The "tpl" branch is inactive, so searches that skip
    // inactive objects find played words and not the templates.
    auto t = engine::Template::Parse(R"({"root": {"name": "FlyWords", "components": [
        {"type": "FlyWordManager", "fields": {"flyInterval": 0, "prefabs": [
          {"name": "flyword_blood", "prefab": {"ref": "tpl/blood"}},
          {"name": "flyword_blood", "prefab": {"ref": "tpl/blood"}},
          {"name": "flyword_blood", "prefab": {"ref": "tpl/blood"}},
          {"name": "flyword_crit", "prefab": {"ref": "tpl/crit"}}]}}],
      "children": [{"name": "tpl", "active": false, "children": [
        {"name": "blood", "components": [{"type": "UIFlyWord"}]},
        {"name": "crit", "components": [
          {"type": "UIFlyWord", "fields": {"Atlas": {"asset": "atlas", "path": "words"},
            "MeshFilter": {"ref": "tpl/crit/quads"}, "MeshRender": {"ref": "tpl/crit/quads"}, "mLifeTime": 0.5,
            "color": [1, 0.8, 0, 1], "outLineColor": [1, 0, 0, 1],
            "alphaCurve": [{"time": 0, "value": 1}, {"time": 1, "value": 0}],
            "scaleCurve": [{"time": 0, "value": 2}, {"time": 1, "value": 2}]}}],
          "children": [{"name": "quads", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}]}]}]}]}})",
                                     "flywords.json");
    ASSERT_TRUE(t);
    auto root = t->Instantiate();
    engine::SetAssetResolver(outer);
    ASSERT_TRUE(root);
    FlyWordManager* m = FlyWordManager::Instance();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->gameObject(), root);
    ASSERT_EQ(m->prefabs.size(), 4u);

    // Five quads are expected below for 120: the kind picture, the three digits and one further
    // character for the sign.
    m->Play({120, "Criticle", "gwdx_", {}, eHeadWordsUsage::Criticle});
    auto word = root->GetComponentsInChildren<UIFlyWord>(false);
    ASSERT_EQ(word.size(), 1u) << "one word, made from the crit template";
    auto w = word[0];
    EXPECT_EQ(w->path, "flyword_crit");
    EXPECT_EQ(w->gameObject()->layer(), 23);
    EXPECT_EQ(w->GetMeshLength(), 5);
    EXPECT_FLOAT_EQ(w->alphaCurve.Evaluate(1), 0);
    // One frame lets the word apply its curves and bind its mesh part. The scale curve is 2 at
    // both ends, so the expected scale does not depend on the exact time reached.
    rt.Frames(1, 0.02f);
    auto quads = w->transform()->Find("quads")->gameObject();
    ASSERT_EQ(quads->GetComponent<engine::MeshFilter>()->mesh(), w->tempMesh);
    const auto& mats = quads->GetComponent<engine::MeshRenderer>()->sharedMaterials();
    ASSERT_EQ(mats.size(), 1u);
    EXPECT_EQ(mats[0], atlas->spriteMaterial());
    EXPECT_FLOAT_EQ(w->transform()->localScale().x, 2);
    // Green tells the two colours apart: 0.8 in the word colour, 0 in the outline colour. Vertex 1
    // is a bottom corner.
    EXPECT_EQ(w->tempMesh->colors[1].g, 0) << "bottom edge in the outline colour";

    // Keeps hold of the object itself, so that the second Play can be shown to reuse this very one
    // and not an equal copy.
    const engine::Ref<engine::GameObject> first = w->gameObject();
    // With the frame already run this makes 31 * 0.02 = 0.62 s, against a lifetime of 0.5 s.
    rt.Frames(30, 0.02f);  // past its half-second life
    EXPECT_FALSE(first->activeSelf());
    EXPECT_NE(first->transform()->parent(), root->transform()) << "handed to the object cache";
    // The kind must be the same as before, since the check is that the crit word comes back from
    // the cache.
    m->Play({7, "", "gwdx_", {}, eHeadWordsUsage::Criticle});
    EXPECT_EQ(root->GetComponentsInChildren<UIFlyWord>(false).size(), 1u);
    EXPECT_TRUE(first->activeSelf()) << "the cached word is used again";
    EXPECT_EQ(first->transform()->parent(), root->transform());
    // The permanent store is asked under the UI category; no other group appears.
    ASSERT_TRUE(caches->PeObejctCacheManager);
    for (const auto& [group, list] : caches->PeObejctCacheManager->objectCaches)
        EXPECT_TRUE(group == CacheType::ResName_UI || group == CacheType::ResName_Particle ||
                    group == CacheType::ResName_Model || group == CacheType::ResName_audio)
            << group;
}

// A kind whose template yields no object names the kind in its error.
TEST_F(FlyWords, AMissingTemplateObjectIsReportedWithTheKindsName) {
    auto go = engine::GameObject::Create("manager");
    auto m = go->AddComponent<FlyWordManager>();
    // Four entries make index 3, the Criticle kind, the last valid one; its name is set but its
    // object stays empty.
    m->prefabs.resize(4);
    m->prefabs[3].name = "flyword_crit";  // no template object
    // Has to exist before the Play calls in order to record what they log.
    engine::LogCapture log;
    m->Play({5, "Criticle", "gwdx_", {}, eHeadWordsUsage::Criticle});
    m->Play({5, "", "wjdx_", {}, eHeadWordsUsage::OtherMiss});  // beyond the templates: skipped silently
    std::vector<std::string> errors;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
    // Exactly one error also proves that the second Play logged none.
    ASSERT_EQ(errors.size(), 1u);
    // The name is joined to the message without a space, and the comparison is exact.
    EXPECT_EQ(errors[0], "CreateFlywordGo failedCriticle");
}

// Scripts reach the scene's manager through its static door: a hit on a fighter in the registry
// is queued at the fighter's place; an unknown fighter, or no manager, queues nothing.
TEST_F(FlyWords, TheScriptDoorQueuesAWordOnTheScenesManager) {
    // std::any keeps the exact type it is given, so the target is taken as a std::string, not a
    // character pointer, and callers cast the attack type to int.
    auto show = [](std::string target, int val, int passive, int atk) {
        const std::any args[] = {target, val, passive, atk};
        engine::TypeRegistry::InvokeStatic("FlyWordManager", "Show", args);
    };
    show("m1", 30, 0, int(eAttackType::Normal));  // no manager yet: nothing, no crash
    PlayerManager& players = PlayerManager::EnsureInstance();
    auto body = engine::GameObject::Create("monster");
    // Different x and z values would expose swapped axes in the queued start position.
    body->transform()->SetPosition({3, 0, 4});
    auto bc = body->AddComponent<BaseController>();
    players.AddRecipients("m1", bc.get());
    auto m = engine::GameObject::Create("manager")->AddComponent<FlyWordManager>();
    show("nobody", 30, 0, int(eAttackType::Normal));
    EXPECT_EQ(m->Queued(), 0u);
    show("m1", 30, 0, int(eAttackType::Crit));
    ASSERT_EQ(m->Queued(), 1u);
    // A reference into the queue, usable because no frame runs and nothing is taken out while it
    // is read.
    const FlyWordData& d = m->flywordQueue.front();
    EXPECT_EQ(d.value, 30);
    EXPECT_EQ(d.Usage, eHeadWordsUsage::Criticle);
    EXPECT_EQ(d.ValueTypePrefix, "Criticle");
    EXPECT_EQ(d.SpriteNamePrefix, "gwdx_");
    EXPECT_FLOAT_EQ(d.startpos.x, 3);
    EXPECT_FLOAT_EQ(d.startpos.z, 4);
    // The registry was given a raw pointer, so the entry is removed before the test ends.
    players.RemoveRecipients("m1");
}

// The map scene's manager as it ships: a word template for every kind, each binding its mesh
// parts, so a word of any kind plays and builds its quads.
TEST_F(FlyWords, TheMapScenesManagerHasAWordForEveryKind) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    ASSERT_TRUE(src);
    std::ifstream in(std::filesystem::path(src) / "assets/scenes/Map.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json scene = nlohmann::json::parse(text.str());
    std::shared_ptr<const engine::Template> t;
    // Picks out the one root under test, so the rest of the map is not instantiated. If it is
    // absent, t stays null and the assertion below stops the test.
    for (const auto& r : scene["roots"])
        if (r["name"] == "Panel_FlyWord")
            t = engine::Template::ParseScene(nlohmann::json{{"roots", nlohmann::json::array({r})}}.dump(), "Map.json");
    ASSERT_TRUE(t) << "the map scene carries the fly word manager";
    const std::vector<engine::Ref<engine::GameObject>> roots = t->InstantiateRoots();
    ASSERT_EQ(roots.size(), 1u);
    const engine::Ref<engine::GameObject> root = roots[0];
    FlyWordManager* m = FlyWordManager::Instance();
    ASSERT_TRUE(m && m->gameObject() == root);
    ASSERT_EQ(m->prefabs.size(), size_t(kHeadWordsUsageCount));
    for (int k = 0; k < kHeadWordsUsageCount; ++k) {
        SCOPED_TRACE(k);
        const FlyWordPrefabData& p = m->prefabs[size_t(k)];
        ASSERT_TRUE(p.prefab);
        EXPECT_EQ(p.prefab->name(), p.name);
        auto tpl = p.prefab->GetComponent<UIFlyWord>();
        ASSERT_TRUE(tpl && tpl->MeshFilter && tpl->MeshRender);
        EXPECT_TRUE(tpl->TestAnimationCurveEnd());
        // No frame runs between the plays, so no word expires and the count below is one per kind.
        // Each shows 12 as three quads, the sign and two digits.
        m->Play({12, "", "m", {}, eHeadWordsUsage(k)});
    }
    const auto words = root->GetComponentsInChildren<UIFlyWord>(false);
    ASSERT_EQ(words.size(), size_t(kHeadWordsUsageCount));
    for (const auto& w : words) {
        EXPECT_EQ(w->GetMeshLength(), 3);
        EXPECT_EQ(w->MeshFilter->mesh(), w->tempMesh) << "its own mesh part, not the template's";
        EXPECT_EQ(w->MeshFilter->gameObject()->transform()->parent(), w->transform());
    }
}

}  // namespace

// The fly words as the map scene ships them: each kind's template takes its digits, signs and
// kind words from the atlas bundle the package carries, so every quad of a word has its picture.
TEST_F(FlyWords, TheMapScenesWordsDrawEveryDigitFromTheirAtlasBundle) {
    namespace fs = std::filesystem;
    const char* src = std::getenv("CORV_SOURCE_DIR");
    ASSERT_TRUE(src);
    const fs::path source(src);
    std::ifstream in(source / "assets" / "scenes" / "Map.json");
    ASSERT_TRUE(in) << "the map scene was not found";
    const nlohmann::json scene = nlohmann::json::parse(in);
    nlohmann::json panel;
    for (const auto& root : scene["roots"])
        if (root.value("name", "") == "Panel_FlyWord") panel = root;
    ASSERT_FALSE(panel.is_null());
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_TRUE(bin);
    // The package folder is global state: it is saved here, pointed at the built package while the
    // assets are installed and the templates instantiated, then restored.
    const fs::path package = engine::paths::PackageFolder();
    engine::paths::SetPackageFolder(fs::path(bin) / "package");
    InstallBuiltinAssets();
    auto t = engine::Template::ParseScene(nlohmann::json{{"roots", {panel}}}.dump(), "Map.json");
    ASSERT_TRUE(t);
    const std::vector<engine::Ref<engine::GameObject>> roots = t->InstantiateRoots();
    engine::paths::SetPackageFolder(package);
    ASSERT_EQ(roots.size(), 1u);
    // Passing true includes inactive objects, which is needed because nothing is played here and
    // the templates themselves are examined.
    const std::vector<engine::Ref<UIFlyWord>> words = roots[0]->GetComponentsInChildren<UIFlyWord>(true);
    ASSERT_EQ(words.size(), 5u) << "a template per kind of word";
    // Covers signs, digits and kind words in different mixes; the last case has a kind word alone
    // and still must give a quad. Every template is run through all of them, not just the case of
    // its own kind.
    const struct {
        const char* kind;
        const char* prefix;
        const char* value;
    } cases[] = {{"", "wjdx_", "-120"}, {"", "m", "-45"}, {"Criticle", "gwdx_", "-3071"}, {"", "护盾", "+8"}, {"闪避", "", ""}};
    for (const auto& w : words) {
        ASSERT_TRUE(w->Atlas) << w->gameObject()->name() << " has no atlas";
        for (const auto& c : cases) {
            SCOPED_TRACE(w->gameObject()->name() + " " + c.prefix + c.value);
            w->Show(c.kind, c.prefix, c.value);
            ASSERT_GT(w->GetMeshLength(), 0);
            // Quad q owns vertices 4q to 4q + 3, so quad 2 is checked at vertex 10. The third
            // corner is on the right side, where a picture has u above 0 even if it starts at the
            // atlas's left edge.
            for (int q = 0; q < w->GetMeshLength(); ++q)
                EXPECT_GT(w->tempMesh->uv[size_t(4 * q + 2)].x, 0) << "quad " << q << " (" << w->valueText[size_t(q)]
                                                                     << ") has no picture";
        }
    }
}
