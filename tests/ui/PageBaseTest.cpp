// Sub-pages: loading under a panel, counted textures and their release, failed loads.
#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include <stdexcept>

#include "common/GameEvents.h"
#include "ui/PageBase.h"
#include "uikit/UIPanel.h"
#include "uikit/UITexture.h"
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

// The pages load on a tab's first use, after the show ranked their panel (root 10 -> 100): a page
// made then lies above the panel's root as its template lays it (its list two above), and every
// page moves with the panel's later ranks, one made before the first show too.
TEST_F(PageBaseTest, APageTakesTheRankOfThePanelItIsMadeIn) {
    WriteTemplate("Pad_Hall", R"({"root": {"name": "Pad_Hall", "active": false,
        "components": [{"type": "UIPanel", "fields": {"mDepth": 10}}, {"type": "PadBase"}],
        "children": [{"name": "Pages"}]}})");
    for (const char* name : {"Early", "Late"}) {
        std::filesystem::create_directories(packageDir() / "UIPrefabs" / "Pad_Hall");
        std::ofstream(packageDir() / "UIPrefabs" / "Pad_Hall" / (std::string(name) + ".json"))
            << R"({"root": {"name": ")" << name << R"(", "components": [{"type": "PageBase"}],
                  "children": [{"name": "List", "components": [{"type": "UIPanel", "fields": {"mDepth": 12}}]}]}})";
    }
    engine::Ref<PadBase> hall = ui->LoadPrefeb<PadBase>("Pad_Hall");
    ASSERT_TRUE(hall);
    hall->IsDone = true;
    engine::Ref<engine::Transform> pages = hall->transform()->Find("Pages");
    auto load = [&](const char* name) {
        engine::Ref<PageBase> page;
        hall->LoadPageAsync<PageBase>(name, {}, pages, "Pad_Hall", [&](engine::Ref<PageBase> p) { page = p; });
        return page ? page->transform()->Find("List")->gameObject()->GetComponent<UIPanel>() : engine::Ref<UIPanel>();
    };
    engine::Ref<UIPanel> root = hall->gameObject()->GetComponent<UIPanel>();
    engine::Ref<UIPanel> early = load("Early");
    ASSERT_TRUE(early);
    EXPECT_EQ(early->depth(), 12);
    hall->ShowPad(true);
    ASSERT_EQ(root->depth(), 100);
    EXPECT_EQ(early->depth(), 102);
    engine::Ref<UIPanel> late = load("Late");
    ASSERT_TRUE(late);
    EXPECT_EQ(late->depth(), 102);
    // Another panel shown on top ranks the hall 9: its pages follow its root.
    engine::Ref<PadBase> other = MakePanel("Pad_Other");
    other->ShowPad(true);
    EXPECT_EQ(root->depth(), 90);
    EXPECT_EQ(early->depth(), 92);
    EXPECT_EQ(late->depth(), 92);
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

// A page closed while its textures load still takes its loading mark down when the last answer
// comes; its action never runs.
TEST_F(PageBaseTest, APageGoneWhileLoadingStillLowersTheLoadingMark) {
    WritePage("Pad_X", "P", R"({"TextureName": ["nope"], "Textures": [{"ref": "Tex", "component": "UITexture"}]})");
    engine::Ref<PageBase> page = ui->LoadPrefeb<PageBase>("P", engine::Ref<engine::Transform>(), "Pad_X");
    ASSERT_TRUE(page);
    std::vector<bool> logo;
    auto listener = GameCallBack<bool>([&logo](bool v) { logo.push_back(v); });
    GameEvents::AddGameEvent(eGameEventTypes::ShowChildLoadResouseLogo, listener);
    int acts = 0;
    page->LoadResource([&] { ++acts; });
    engine::DestroyImmediate(page->gameObject());
    rt.Frames(3);
    GameEvents::RemoveGameEvent(eGameEventTypes::ShowChildLoadResouseLogo, listener);
    EXPECT_EQ(logo, (std::vector<bool>{true, false}));
    EXPECT_EQ(acts, 0);
}

// A page that notes when it is set up, to see that its action finds it set up.
class NotedPage : public PageBase {
public:
    void InitGameObject() override { steps.push_back("InitGameObject"); }
    void InitUiEvents() override { steps.push_back("InitUiEvents"); }
    std::vector<std::string> steps;
};

TEST_F(PageBaseTest, CachedTexturesStillSetThePageUpBeforeItsAction) {
    WriteTexture("tex_page");
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("P");
    engine::Ref<UITexture> tex = engine::GameObject::Create("Tex", go->transform())->AddComponent<UITexture>();
    engine::Ref<NotedPage> page = go->AddComponent<NotedPage>();
    page->TextureName = {"tex_page"};
    page->Textures = {tex};
    // The texture is loaded and cached first, so the page's request answers inside itself.
    engine::Ref<UITexture> holder = engine::GameObject::Create("Holder")->AddComponent<UITexture>();
    DynamicUIManager::LoadTexture("tex_page", holder, {}, false, {});
    for (int i = 0; i < 20 && !holder->mainTexture(); ++i) rt.Frames(1);
    ASSERT_TRUE(holder->mainTexture());
    page->LoadResource([&] { page->steps.push_back("act"); });
    EXPECT_EQ(page->steps, (std::vector<std::string>{"InitGameObject", "InitUiEvents", "act"}));
    EXPECT_TRUE(page->IsDone);
    engine::DestroyImmediate(go);
}

// A page whose set-up fails: the error names the page and the failure, and goes on upward.
class FailingPage : public PageBase {
public:
    void InitLanguage() override { throw std::runtime_error("no language table"); }
};

TEST_F(PageBaseTest, AFailingLoadIsLoggedInFullAndRaisedAgain) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Broken");
    engine::Ref<FailingPage> page = go->AddComponent<FailingPage>();
    engine::LogCapture cap;
    EXPECT_THROW(page->LoadResource([] {}), std::runtime_error);
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "PageBase LoadResource Broken: no language table"));
    engine::DestroyImmediate(go);
}

TEST_F(PageBaseTest, MissingPageTemplateIsLogged) {
    engine::LogCapture cap;
    int calls = 0;
    ui->LoadPageAsync<PageBase>("Nope", {}, {}, "Pad_X", [&](engine::Ref<PageBase>) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "Can not Load Page 'Nope' from UIPrefabs in Resources !!!!"));
}

}  // namespace
