// Sub-pages: loading under a panel, counted textures and their release, failed loads.
#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include "ui/PageBase.h"
#include "UiTestFixture.h"

namespace {

class PageBaseTest : public uitest::UiFixture {
protected:
    void WritePage(const std::string& root, const std::string& name, const std::string& fields) {
        std::filesystem::create_directories(packageDir() / "UIPrefabs" / root);
        std::ofstream(packageDir() / "UIPrefabs" / root / (name + ".json"))
            << R"({"root": {"name": ")" + name + R"(", "components": [{"type": "PageBase", "fields": )" + fields +
                   R"(}], "children": [{"name": "Tex", "components": [{"type": "UITexture"}]}]}})";
    }
};

TEST_F(PageBaseTest, PageWithoutTexturesCompletesInTheCall) {
    WritePage("Pad_NewWellFare", "OnLine", "{}");
    engine::Ref<PadBase> panel = MakePanel("Pad_NewWellFare");
    engine::Ref<PageBase> page;
    ui->LoadPageAsync<PageBase>("OnLine", {}, panel->transform(), "Pad_NewWellFare",
                                [&](engine::Ref<PageBase> p) { page = p; });
    ASSERT_TRUE(page);
    EXPECT_EQ(page->gameObject()->name(), "OnLine");
    EXPECT_EQ(page->transform()->parent(), panel->transform());
    int acts = 0;
    page->LoadResource([&] { ++acts; });
    EXPECT_TRUE(page->IsDone);
    EXPECT_EQ(acts, 1);
    page->ShowPage(false);
    EXPECT_FALSE(page->IsShow());
}

TEST_F(PageBaseTest, TexturesAreCountedAndAFailureEndsTheLoad) {
    WritePage("Pad_X", "P", R"({"TextureName": ["nope"], "Textures": [{"ref": "Tex", "component": "UITexture"}]})");
    engine::Ref<PageBase> page = ui->LoadPrefeb<PageBase>("P", engine::Ref<engine::Transform>(), "Pad_X");
    ASSERT_TRUE(page);
    engine::LogCapture cap;
    int acts = 0;
    page->LoadResource([&] { ++acts; });
    page->LoadResource([&] { ++acts; });  // a second load before the first ends loads again
    EXPECT_EQ(page->TextureList.at("nope"), 2);
    rt.Frames(3);
    EXPECT_EQ(acts, 0);
    EXPECT_FALSE(page->IsDone);
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "Page P cannot open"));
}

TEST_F(PageBaseTest, MissingPageTemplateIsLogged) {
    engine::LogCapture cap;
    int calls = 0;
    ui->LoadPageAsync<PageBase>("Nope", {}, {}, "Pad_X", [&](engine::Ref<PageBase>) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "Can not Load Page 'Nope' from UIPrefabs in Resources !!!!"));
}

}  // namespace
