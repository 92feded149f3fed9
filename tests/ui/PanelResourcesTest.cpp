// Counted loading of what panels declare (atlases, fonts, popup fonts, textures) from bundles,
// its release when the panel goes, and sub-pages loaded as bundle items.
#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "resources/BuiltinAssets.h"
#include "ui/PageBase.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIFont.h"
#include "uikit/UIPanel.h"
#include "uikit/UIPopupList.h"
#include "UiTestFixture.h"

namespace {

// Writes atlas, font and texture bundles to disk in SetUp, then opens panels through the UI
// manager and reads the reference counts DynamicUIManager keeps under lower-case names. Loading
// spans frames, so a test requests a panel or page, pumps frames until a condition holds, and then
// asserts on the result. PadHost::disableDynamicLoadAtlas is shared static state that picks the
// source: false for bundles, true for the package, and some tests flip it between loading a panel
// and loading its page. Counts rise as declared resources load and fall when the panel's object is
// destroyed.
class PanelResourcesTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Set after the base SetUp, so tests start in bundle mode; those that need a package panel
        // switch it to true before loading.
        PadHost::disableDynamicLoadAtlas = false;
        ui->SetCachePanelCount(10);
        // Atlases and bitmap fonts as "texture/<name>.prefab.corvpak", true-type fonts as
        // "texture/<name>.ttf.corvpak" (the bundle path rule).
        WriteUiBundle("common_atlas.prefab", "common_atlas", engine::AssetKind::Atlas,
                      R"({"name": "Common_Atlas", "width": 64, "height": 64,
                          "sprites": [{"name": "提示红点", "x": 0, "y": 0, "width": 26, "height": 26}]})",
                      ".atlas.json");
        WriteUiBundle("numfont.prefab", "numfont", engine::AssetKind::Font, R"({"name": "NumFont", "size": 24})", ".font.json");
        WriteUiBundle("dynfont.ttf", "dynfont", engine::AssetKind::Font, R"({"name": "DynFont", "size": 20, "dynamic": true})",
                      ".font.json");
        WriteTexture("tex_a");
    }

    // Wraps a JSON text as the sole asset of a bundle. For example, file "numfont.prefab" with
    // asset "numfont" and extension ".font.json" gives texture/numfont.prefab.corvpak holding
    // "numfont" from "numfont.font.json". Creating the folder again on later calls does no harm.
    void WriteUiBundle(const std::string& file, const std::string& asset, engine::AssetKind kind, const std::string& json,
                       const std::string& extension) {
        std::filesystem::create_directories(bundleDir() / "texture");
        WriteBundle(bundleDir() / "texture" / (file + ".corvpak"), asset, kind,
                    std::vector<uint8_t>(json.begin(), json.end()), asset + extension);
    }

    // A panel of the bundle "panel/<lower name>.prefab.corvpak" declaring resources.
    void WriteBundlePanel(const std::string& name, const std::string& fields) {
        // The panel gets both a "Tex" and a "List" node whatever it declares, so the refs in the
        // fields have nodes to resolve to; a panel such as Pad_Pvp simply leaves them unused.
        const std::string json = uitest::PanelJson(
            name, fields,
            R"([{"name": "Tex", "components": [{"type": "UITexture"}]}, {"name": "List", "components": [{"type": "UIPopupList"}]}])");
        std::string lower = name;
        // The cast matters because tolower is undefined for negative values, which a plain char
        // may hold.
        for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        WritePanelBundle(lower, json);
    }
    // Deliberately awkward input: the null atlas and the null font must not keep the panel from
    // opening, and tex_a is named twice, for two entries on the same widget, to show how
    // duplicates are counted.
    static constexpr const char* kDeclared =
        R"({"allAtlas": ["Common_Atlas", null], "allFonts": [{"font": "NumFont", "IsDynamicFont": false}, {"font": null}],
            "allPopFont": [{"poplist": {"ref": "List", "component": "UIPopupList"}, "dynamicfontName": "DynFont"}],
            "TextureNames": ["tex_a", "tex_a"],
            "Textures": [{"ref": "Tex", "component": "UITexture"}, {"ref": "Tex", "component": "UITexture"}]})";

    // Runs at most 20 frames and tests the condition before each one, so a condition that already
    // holds costs no frame. Running out of frames is silent, which is why callers assert the
    // condition again afterwards.
    void Pump(const std::function<bool()>& until) {
        for (int i = 0; i < 20 && !until(); ++i) rt.Frames(1);
    }
};

TEST_F(PanelResourcesTest, DeclaredResourcesAreCountedAndReleasedWithThePanel) {
    WriteBundlePanel("Pad_Pet", kDeclared);
    WriteBundlePanel("Pad_Pvp", R"({"allAtlas": ["Common_Atlas"]})");
    int done = 0;
    ui->ShowPad_Pet(true, false, [&] { ++done; });
    Pump([&] { return ui->_pad_Pet && ui->_pad_Pet->IsShow(); });
    // A raw pointer, valid until the panel is destroyed further down; nothing may read through it
    // after that.
    PadBase* pet = ui->_pad_Pet.get();
    ASSERT_NE(pet, nullptr);
    ASSERT_TRUE(pet->IsShow());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(logo.back(), false);
    EXPECT_EQ(DynamicUIManager::RefCount("common_atlas"), 1);
    EXPECT_EQ(DynamicUIManager::RefCount("numfont"), 1);
    EXPECT_EQ(DynamicUIManager::RefCount("dynfont"), 1);
    // Counting goes by declaration, not by distinct name: two entries of tex_a give 2, so the
    // release has to give back two as well.
    EXPECT_EQ(DynamicUIManager::RefCount("tex_a"), 2);
    // The placeholders now carry the loaded content.
    std::shared_ptr<UIAtlas> atlas = pet->GetSelfUIAtlas("Common_Atlas");
    ASSERT_TRUE(atlas);
    EXPECT_NE(atlas->GetSprite("提示红点"), nullptr);
    // The panel's own lookup is case-sensitive and uses the declared spelling, unlike the counts,
    // which are asked for in lower case.
    EXPECT_FALSE(pet->GetSelfUIAtlas("common_atlas"));
    // Size 24 appears in the NumFont bundle's JSON, so reading it here shows that the bundled
    // content arrived.
    EXPECT_EQ(pet->allFonts[0].font->defaultSize, 24);
    EXPECT_TRUE(pet->allPopFont[0].poplist->trueTypeFont);

    // A second panel shares the loaded atlas: one more reference, answered at once.
    ui->ShowPad_Pvp(true);
    Pump([&] { return ui->_pad_Pvp && ui->_pad_Pvp->IsShow(); });
    ASSERT_TRUE(ui->_pad_Pvp && ui->_pad_Pvp->IsShow());
    EXPECT_EQ(DynamicUIManager::RefCount("common_atlas"), 2);

    // Destruction is immediate, so the counts can be read on the next line without a frame. The
    // shared atlas drops from 2 to 1 because Pad_Pvp still holds it, while tex_a goes from 2
    // straight to 0.
    engine::DestroyImmediate(engine::Ref<engine::Object>(pet->gameObject()));
    EXPECT_EQ(DynamicUIManager::RefCount("common_atlas"), 1);
    EXPECT_EQ(DynamicUIManager::RefCount("numfont"), 0);
    EXPECT_EQ(DynamicUIManager::RefCount("dynfont"), 0);
    EXPECT_EQ(DynamicUIManager::RefCount("tex_a"), 0);
    engine::DestroyImmediate(engine::Ref<engine::Object>(ui->_pad_Pvp->gameObject()));
    EXPECT_EQ(DynamicUIManager::RefCount("common_atlas"), 0);
}

TEST_F(PanelResourcesTest, APopupListTakesItsFontAsATrueTypeOneWhateverItsKind) {
    // A bitmap font bundled where popup fonts live: the list still draws with it as its own font.
    WriteUiBundle("bmpfont.ttf", "bmpfont", engine::AssetKind::Font, R"({"name": "BmpFont", "size": 18})", ".font.json");
    WriteBundlePanel("Pad_Pet", R"({"allPopFont": [{"poplist": {"ref": "List", "component": "UIPopupList"},
                                                    "dynamicfontName": "BmpFont"}]})");
    ui->ShowPad_Pet(true);
    Pump([&] { return ui->_pad_Pet && ui->_pad_Pet->IsShow(); });
    ASSERT_TRUE(ui->_pad_Pet && ui->_pad_Pet->IsShow());
    const UIPopupList& list = *ui->_pad_Pet->allPopFont[0].poplist;
    ASSERT_TRUE(list.trueTypeFont);
    // Size 18 identifies the font as BmpFont. Its JSON has no "dynamic" flag, yet it lands in
    // trueTypeFont and bitmapFont stays empty.
    EXPECT_EQ(list.trueTypeFont->defaultSize, 18);
    EXPECT_FALSE(list.bitmapFont);
}

TEST_F(PanelResourcesTest, AFailedAtlasIsLeftOutAndWhatLoadedServesTheOpenPanel) {
    WriteBundlePanel("Pad_Pet", R"({"allAtlas": ["Missing_Atlas", "Common_Atlas"], "TextureNames": ["tex_a"],
                                   "Textures": [{"ref": "Tex", "component": "UITexture"}]})");
    // The capture has to exist before the panel is opened, or the load errors checked below would
    // be missed.
    engine::LogCapture cap;
    int done = 0;
    ui->ShowPad_Pet(true, false, [&] { ++done; });
    // Waits for loading to end rather than for the panel to show, so the checks below can tell a
    // panel that finished loading but stayed hidden from one still loading.
    Pump([&] { return ui->_pad_Pet && !ui->_pad_Pet->isLoading; });
    ASSERT_TRUE(ui->_pad_Pet);
    EXPECT_FALSE(ui->_pad_Pet->isLoading);
    EXPECT_TRUE(ui->_pad_Pet->IsDone);
    EXPECT_TRUE(ui->_pad_Pet->IsShow());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(logo.back(), false);
    // The loader's message carries the lower-case name, the panel's message the name as declared,
    // so the two strings differ in case on purpose.
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "OnDynamicUILoadFail  Error uiName = missing_atlas"));
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error,
                               "Panel Pad_Pet opens without resources that failed to load: Missing_Atlas"));
    EXPECT_EQ(DynamicUIManager::RefCount("common_atlas"), 1);
    EXPECT_EQ(DynamicUIManager::RefCount("tex_a"), 1);
}

TEST_F(PanelResourcesTest, PackagePanelsLoadOnlyTextures) {
    PadHost::disableDynamicLoadAtlas = true;
    WritePanel("Pad_Pet", R"({"allAtlas": ["Common_Atlas"], "TextureNames": ["tex_a"],
                              "Textures": [{"ref": "Tex", "component": "UITexture"}]})",
               R"([{"name": "Tex", "components": [{"type": "UITexture"}]}])");
    ui->ShowPad_Pet(true);
    Pump([&] { return ui->_pad_Pet && ui->_pad_Pet->IsShow(); });
    ASSERT_TRUE(ui->_pad_Pet && ui->_pad_Pet->IsShow());
    // SetUp did write a bundle for this atlas, so a count of 0 shows that package mode left it
    // alone, while the texture still came through the counted path.
    EXPECT_EQ(DynamicUIManager::RefCount("common_atlas"), 0);
    EXPECT_EQ(DynamicUIManager::RefCount("tex_a"), 1);
    // The atlas it names is the one the package ships, with its sprites, shared by everything.
    ASSERT_EQ(ui->_pad_Pet->allAtlas.size(), 1u);
    ASSERT_TRUE(ui->_pad_Pet->allAtlas[0]);
    EXPECT_TRUE(ui->_pad_Pet->allAtlas[0]->GetSprite("提示红点"));
    // Compares pointers: the panel must hold the very same atlas object, not an equal copy.
    EXPECT_EQ(ui->_pad_Pet->allAtlas[0], BundleAtlas("Common_Atlas"));
    EXPECT_EQ(ui->_pad_Pet->GetSelfUIAtlas("Common_Atlas"), ui->_pad_Pet->allAtlas[0]);
}

TEST_F(PanelResourcesTest, PagesOfBundlesAreItemsOfTheirPanel) {
    WriteTemplate("Pad_NewWellFare", uitest::PanelJson("Pad_NewWellFare"));
    // The hall itself comes from the package template; the flag goes back to false right after, so
    // that its page is looked up in bundles.
    PadHost::disableDynamicLoadAtlas = true;
    engine::Ref<PadBase> hall = ui->LoadPrefeb<PadBase>("Pad_NewWellFare");
    ASSERT_TRUE(hall);
    PadHost::disableDynamicLoadAtlas = false;
    // The bundle name is the panel name, an underscore and the page name, in lower case:
    // "Pad_NewWellFare" and "OnLine" give "pad_newwellfare_online".
    WritePanelBundle("pad_newwellfare_online", R"({"root": {"name": "OnLine", "components": [{"type": "PageBase"}]}})");
    engine::Ref<PageBase> page;
    int done = 0;
    // Captures page and done by reference and is reused for later loads, so page always holds the
    // page handed over last.
    auto keep = [&](engine::Ref<PageBase> p) {
        page = p;
        ++done;
    };
    hall->LoadPageAsync<PageBase>("OnLine", {}, hall->transform(), "Pad_NewWellFare", keep);
    hall->LoadPageAsync<PageBase>("OnLine", {}, hall->transform(), "Pad_NewWellFare", keep);
    // Checked before any frame has run: the item is recorded when it is requested, and two
    // requests for the same page leave one entry although both callbacks are answered.
    EXPECT_EQ(hall->_unloadPrefabListByCodeCreateDic, std::vector<std::string>{"Pad_NewWellFare_OnLine"});
    Pump([&] { return done == 2; });
    ASSERT_EQ(done, 2);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->gameObject()->name(), "OnLine");
    EXPECT_EQ(page->transform()->parent(), hall->transform());
    // The page is handed over inactive; showing it is left to the caller.
    EXPECT_FALSE(page->gameObject()->activeSelf());
    // Closing leaves the item; destroying the panel releases it, so the next load is new.
    engine::Ref<engine::GameObject> first = page->gameObject();
    DynamicUIManager::UnLoadDynamicUI("Pad_NewWellFare_OnLine", eUnLoadSource::PanelClose);
    hall->LoadPageAsync<PageBase>("OnLine", {}, hall->transform(), "Pad_NewWellFare", keep);
    EXPECT_EQ(page->gameObject(), first);
    engine::DestroyImmediate(engine::Ref<engine::Object>(hall->gameObject()));
    // This handle was never reassigned; it tests false because the object behind it went away with
    // the hall.
    EXPECT_FALSE(first);
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("Other");
    // Reset so that the pump below waits for the new load instead of being satisfied by earlier
    // callbacks.
    done = 0;
    ui->LoadPageAsync<PageBase>("OnLine", {}, other->transform(), "Pad_NewWellFare", keep);
    Pump([&] { return done == 1; });
    ASSERT_TRUE(page);
    EXPECT_EQ(page->transform()->parent(), other->transform());
}

// A bundle's page item handed again as the same object (its item still loaded) is placed at its
// panel's rank once: its list stays where the first placing put it.
TEST_F(PanelResourcesTest, ABundlePageHandedAgainIsPlacedOnce) {
    WritePanel("Pad_Hall");
    PadHost::disableDynamicLoadAtlas = true;
    engine::Ref<PadBase> hall = ui->LoadPrefeb<PadBase>("Pad_Hall");
    ASSERT_TRUE(hall);
    hall->IsDone = true;
    hall->ShowPad(true);
    // Fixes the base for the sums below: the hall's panel sits at depth 100.
    ASSERT_EQ(hall->gameObject()->GetComponent<UIPanel>()->depth(), 100);
    PadHost::disableDynamicLoadAtlas = false;
    WritePanelBundle("pad_hall_list", R"({"root": {"name": "List", "components": [{"type": "PageBase"}],
        "children": [{"name": "Rows", "components": [{"type": "UIPanel", "fields": {"mDepth": 12}}]}]}})");
    std::vector<engine::Ref<PageBase>> handed;
    for (size_t times = 1; times <= 2; ++times) {
        // Between the rounds the item is released as on a panel close, which leaves it loaded, so
        // the second request meets an existing object.
        if (times == 2) DynamicUIManager::UnLoadDynamicUI("Pad_Hall_List", eUnLoadSource::PanelClose);
        hall->LoadPageAsync<PageBase>("List", {}, hall->transform(), "Pad_Hall",
                                      [&](engine::Ref<PageBase> p) { handed.push_back(p); });
        Pump([&] { return handed.size() == times; });
        ASSERT_EQ(handed.size(), times);
        ASSERT_TRUE(handed.back());
        // The list's own depth 12 on top of the hall's 100 gives 112; adding the rank again on the
        // second load would give 212.
        EXPECT_EQ(handed.back()->transform()->Find("Rows")->gameObject()->GetComponent<UIPanel>()->depth(), 112)
            << "load " << times;
    }
    // Without this the depth check would prove little, since a freshly made page would also read
    // 112.
    EXPECT_EQ(handed[0]->gameObject(), handed[1]->gameObject());
}

}  // namespace
