// The ground-warning and aiming shapes of the demo package, as their readers take them: the
// monster warnings grow their "Fill" over the effect's life (the scale-in component on the
// root, an effect control for the entity's life), and the aiming shapes carry a mesh renderer
// whose materials the tint changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/template/Template.h"
#include "world/effects/EffectControl.h"
#include "world/effects/SlowPlay.h"

namespace {

engine::Ref<engine::GameObject> Shape(const std::string& name) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    // Monster warnings are effects ("name.corvpak"); the aiming shapes are particle prefabs
    // ("name.prefab.corvpak").
    const std::filesystem::path dir = std::filesystem::path(src ? src : ".") / "assets/bundles/particle";
    auto text = engine::files::ReadAllText(dir / (name + ".corvpak") / (name + ".prefab.json"));
    if (!text) text = engine::files::ReadAllText(dir / (name + ".prefab.corvpak") / (name + ".prefab.json"));
    if (!text) return {};
    auto t = engine::Template::Parse(*text, name);
    return t ? t->Instantiate() : engine::Ref<engine::GameObject>();
}

TEST(WarningShapes, MonsterWarningsGrowTheirFillOverTheirLife) {
    engine::testing::RuntimeFixture rt;
    for (const char* name : {"yujing_yuan", "yujing_juxin", "yujing_shanxing_eff"}) {
        SCOPED_TRACE(name);
        engine::Ref<engine::GameObject> go = Shape(name);
        ASSERT_TRUE(go);
        EXPECT_TRUE(go->GetComponent<EffectControl>());
        engine::Ref<ScaleGameobject> grow = go->GetComponent<ScaleGameobject>();
        ASSERT_TRUE(grow);
        ASSERT_TRUE(grow->TargetTransform);
        EXPECT_EQ(grow->TargetTransform->gameObject()->name(), "Fill");
        grow->TotalTime = 1.0f;
        grow->Init();
        rt.Frames(25, 0.02f);
        EXPECT_NEAR(grow->TargetTransform->localScale().x, 0.5f, 0.03f) << "half grown at half its life";
        engine::DestroyImmediate(go);
    }
}

TEST(WarningShapes, AimingShapesCarryAMeshRenderer) {
    engine::testing::RuntimeFixture rt;
    for (const char* name : {"dayuan_lan", "jiantou_lan", "xiaoyuan_lan"}) {
        SCOPED_TRACE(name);
        engine::Ref<engine::GameObject> go = Shape(name);
        ASSERT_TRUE(go);
        EXPECT_TRUE(go->GetComponentInChildren<engine::MeshRenderer>(true));
        engine::DestroyImmediate(go);
    }
}

}  // namespace
