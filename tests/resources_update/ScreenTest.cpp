// The update screen's package content: the per-language text files cover every key of the
// scene's table and fill it; the two built-in textures load into the background and its band.
#include "../resources/ResFixture.h"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/asset/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "resources/update/UpdateManager.h"
#include "uikit/UITexture.h"

using namespace restest;

namespace {

// Without the variable the paths are relative, so the test must then be started from the source
// folder.
fs::path Source() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

// Returns a copy of the component's fields, or a null value when the scene has no such root or
// component; contains() on null is false, which stops the test at its first check.
nlohmann::json UpdateManagerFields() {
    std::ifstream in(Source() / "assets/scenes/UpdateStep.json");
    auto scene = nlohmann::json::parse(in, nullptr, false);
    for (const auto& root : scene["roots"])
        if (root.value("name", "") == "UpdateRoot")
            for (const auto& c : root["components"])
                if (c.value("type", "") == "UpdateManager") return c["fields"];
    return {};
}

class Screen : public ResFixture {
protected:
    void TearDown() override {
        if (go) engine::DestroyImmediate(go);
        ResFixture::TearDown();
    }
    // Held by the fixture so that TearDown destroys the object even when a failed ASSERT leaves
    // the test early.
    engine::Ref<engine::GameObject> go;
};

TEST_F(Screen, EachLanguageFileOfTheSceneHasEveryTextAndFillsTheTable) {
    const auto fields = UpdateManagerFields();
    ASSERT_TRUE(fields.contains("languaList"));
    std::vector<std::string> keys;
    // An entry is key=text, so "GXSB=更新失败" gives the key "GXSB".
    for (const auto& e : fields["LangugeTxtArray"]) keys.push_back(e.get<std::string>().substr(0, e.get<std::string>().find('=')));
    // With no keys the loop below would check nothing and pass.
    ASSERT_FALSE(keys.empty());
    for (const auto& entry : fields["languaList"]) {
        // Here the file name follows the sign: "0=update_texts_complexchinese.json" gives the part
        // from "update_texts" on. Without a sign, npos + 1 is 0 and the whole entry is taken.
        const std::string name = entry.get<std::string>().substr(entry.get<std::string>().find('=') + 1);
        SCOPED_TRACE(name);
        std::ifstream in(Source() / "assets/update/package" / name);
        // Parsing without exceptions turns a missing or broken file into a discarded value, which
        // is not an object, so the next check reports it under the file's name.
        auto texts = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(texts.is_object());
        for (const auto& k : keys) EXPECT_TRUE(texts.contains(k) && texts[k].is_string() && !texts[k].get<std::string>().empty()) << k;
    }
    // The file of the chosen language replaces the scene's texts.
    fs::copy_file(Source() / "assets/update/package/update_texts_complexchinese.json",
                  tmp / "package" / "update_texts_complexchinese.json");
    go = engine::GameObject::Create("UpdateRoot");
    // Inactive until the fields are set, so that activation finds them filled.
    go->SetActive(false);
    auto um = go->AddComponent<UpdateManager>();
    um->languaList = {"0=update_texts_complexchinese.json", "1=update_texts_simplychinese.json"};
    // The scene's text is in simplified characters and the expected one in traditional, so a match
    // proves that it came from the file.
    um->LangugeTxtArray = {"GXSB=更新失败"};
    go->SetActive(true);
    ASSERT_TRUE(um->SetLanguageType("complexchinese"));
    um->InitUpdateLanguageauto({});
    EXPECT_EQ(um->GetLangueTxtValue("GXSB"), "更新失敗");
}

TEST_F(Screen, TheBuiltInTexturesFillTheBackgroundAndTheBandOf150) {
    fs::create_directories(tmp / "package" / "Resources");
    for (const char* n : {"updatestepbg2.png", "changeback.png"})
        fs::copy_file(Source() / "assets/update/package/Resources" / n, tmp / "package" / "Resources" / n);
    go = engine::GameObject::Create("UpdateRoot");
    go->SetActive(false);
    auto bg = engine::GameObject::Create("BG", go->transform())->AddComponent<UITexture>();
    auto band = engine::GameObject::Create("ChangeBack", go->transform())->AddComponent<UITexture>();
    auto um = go->AddComponent<UpdateManager>();
    um->BG = bg;
    um->ChangeBack = band;
    go->SetActive(true);
    // No frames are pumped after activation: both textures must be in place as soon as SetActive
    // returns.
    ASSERT_TRUE(bg->mainTexture());
    EXPECT_EQ(bg->mainTexture()->name(), "updatestepbg2");
    EXPECT_GT(bg->mainTexture()->width(), 0u);
    ASSERT_TRUE(band->mainTexture());
    EXPECT_EQ(band->height(), 150);
    // Leaving the update screen gives both textures back.
    engine::DestroyImmediate(go);
    // Cleared so that TearDown does not destroy the same object a second time.
    go = {};
}

}  // namespace
