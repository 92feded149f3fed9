// The head plates' position pass with 35 player plates and 70 general plates lent to owners
// in front of the camera (goal: under 30 us a frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/template/Template.h"
#include "features/role/RoleInfo.h"
#include "world/effects/headwords/HeadTexInfo.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"

namespace {

// Wraps the one scene root named Panel_HeadsDisplay in a document of its own, {"root": ...}, and
// parses that as a template. Null means no usable scene or no such root, and the caller skips the
// benchmark on it.
std::shared_ptr<const engine::Template> PanelTemplate() {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(src ? src : CORV_SOURCE_DIR_DEFAULT) / "assets/scenes/Map.json");
    std::stringstream text;
    text << in.rdbuf();
    // The false turns exceptions off: the empty text of an unreadable file or a malformed scene
    // gives a discarded value, which the object test below turns into null.
    const nlohmann::json scene = nlohmann::json::parse(text.str(), nullptr, false);
    if (!scene.is_object()) return nullptr;
    for (const auto& r : scene["roots"])
        if (r["name"] == "Panel_HeadsDisplay") return engine::Template::Parse(nlohmann::json{{"root", r}}.dump(), "heads");
    return nullptr;
}

void BM_PositionPass(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    auto camGo = engine::GameObject::Create("cam");
    // The hook's lambda captures nothing, so the camera sits in a static that it can name.
    static engine::Ref<engine::Camera> cam;
    cam = camGo->AddComponent<engine::Camera>();
    camGo->transform()->SetPosition({0, 0, -10});
    PlayerManagerHooks::MainCamera = [] { return cam; };
    PlayerManager::EnsureInstance();
    auto t = PanelTemplate();
    if (!t) {
        state.SkipWithError("no head display template");
        return;
    }
    // The returned object is not kept. The display is reached through its static Instance(), so
    // this has to come first.
    t->Instantiate();
    HeadsDisplay* hd = HeadsDisplay::Instance();
    std::vector<engine::Ref<engine::GameObject>> owners;
    // Owners stand at z 5 and the camera at z -10, 15 units apart along z. The vector holds a
    // reference to each one until the function ends.
    auto owner = [&](float x) {
        auto g = engine::GameObject::Create("o");
        g->transform()->SetPosition({x, 0, 5});
        owners.push_back(g);
        return g;
    };
    // x runs from -3 to 3, so the 35 owners stand five deep at each of seven places.
    for (int i = 0; i < 35; ++i) {
        HeadTitleInfo info;
        hd->SetHeadInfo(owner(float(i % 7) - 3), eObjectType::RemoteCharacter, info);
    }
    int general = 0;
    // Each group gets up to 20 tries until 70 plates are lent, and a negative result is not
    // counted. With no refusals the first three groups take 20 each, the fourth 10 and the last
    // none; a refusal leaves room for later groups. The counter reports the number reached.
    for (int g : {GeneralHeadInfoGroup::normal, GeneralHeadInfoGroup::item, GeneralHeadInfoGroup::npc,
                  GeneralHeadInfoGroup::collectedMonster, GeneralHeadInfoGroup::delivery})
        for (int i = 0; i < 20 && general < 70; ++i)
            if (hd->AddHeadInfo_general(owner(float(i % 5) - 2), eObjectType::Npc, "n", nullptr, g, 0, nullptr) >= 0)
                ++general;
    // LateUpdate is called directly, so no engine frame is timed with it.
    for (auto _ : state) hd->LateUpdate();
    state.counters["general_plates"] = general;
    // The hook and the role pointer are static and outlive this call, while role is a local, so
    // both are cleared before it goes.
    PlayerManagerHooks::MainCamera = nullptr;
    PlayerManager::characterInfo = nullptr;
    cam = {};
}
BENCHMARK(BM_PositionPass)->Unit(benchmark::kMicrosecond);

}  // namespace
