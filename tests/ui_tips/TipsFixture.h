#pragma once
// The tips layer made from its real template on the virtual clock, as the instance.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "ui/UIToolTipManager.h"

namespace tipstest {

inline std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

// The tips layer as its template ships, made and started beside another fixture's objects (the
// caller destroys it); none when the template does not load.
inline engine::Ref<engine::GameObject> MakeTipsLayer(engine::testing::RuntimeFixture& rt) {
    auto t = engine::Template::Load(SourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
    if (!t) return {};
    engine::Ref<engine::GameObject> go = t->Instantiate();
    go->SetActive(true);
    rt.Frames(1);
    return go;
}

class TipsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto t = engine::Template::Load(SourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        go = t->Instantiate();
        go->SetName("ToolTipsManager");
        go->SetActive(true);
        tips = go->GetComponent<UIToolTipManager>();
        ASSERT_TRUE(tips);
        rt.Frames(1);  // starts the layer
        ASSERT_EQ(UIToolTipManager::Instance(), tips.get());
    }
    void TearDown() override {
        if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        UIToolTipManager::SetInstance(nullptr);
    }
    engine::Ref<engine::GameObject> Node(std::string_view path) const {
        auto t = go->transform()->Find(path);
        return t ? t->gameObject() : engine::Ref<engine::GameObject>();
    }

    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go;
    engine::Ref<UIToolTipManager> tips;
};

}  // namespace tipstest
