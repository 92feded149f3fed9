#pragma once
// A template of the source tree instantiated as the client does it: the package's bundles give
// its atlases (the package of the build tree, CORV_BINARY_DIR), and every copy made goes at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "resources/BuiltinAssets.h"

namespace uitest {

class ShippedTemplateFixture : public ::testing::Test {
protected:
    // Loads the template at PATH (relative to the source tree); a test fails when it does not.
    void LoadShipped(const std::filesystem::path& path) {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        engine::paths::SetPackageFolder(std::filesystem::path(bin) / "package");
        InstallBuiltinAssets();
        const char* src = std::getenv("CORV_SOURCE_DIR");
        tmpl = engine::Template::Load(std::filesystem::path(src ? src : ".") / path);
        ASSERT_TRUE(tmpl) << path;
    }
    // A new copy's component C, or none.
    template <class C>
    engine::Ref<C> Make() {
        engine::Ref<engine::GameObject> go = tmpl ? tmpl->Instantiate() : engine::Ref<engine::GameObject>();
        made.push_back(go);
        return go ? go->GetComponent<C>() : engine::Ref<C>();
    }
    void TearDown() override {
        for (auto& go : made)
            if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    }

    engine::testing::RuntimeFixture rt;
    std::shared_ptr<const engine::Template> tmpl;
    std::vector<engine::Ref<engine::GameObject>> made;
};

}  // namespace uitest
