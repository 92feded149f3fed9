// The preloader's language database: the bundle's text resources and, when the bundle carries
// one, its language configuration, which turns resource names into their language variants.
#include "ResFixture.h"

#include "config/DataBase.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "resources/PreloadObjectManager.h"
#include "resources/ResourceHooks.h"

namespace {

using restest::ResFixture;

class PreloadDatabase : public ResFixture {
protected:
    static restest::Bytes DatabaseBundle(bool withLanguage) {
        const std::string path = "texture/database.corvpak";
        engine::BundleWriter w(path);
        std::string error;
        auto text = [&](const std::string& name, const std::string& body) {
            w.Add(name + ".txt", engine::AssetKind::Text, restest::B(body), name, error);
        };
        text("language", "id,key,val\ncommon,ok,好\n");
        if (withLanguage)
            text("languageconfig",
                 R"({"CurrentLanguage": "SimplyChinese", "nameValue": ["loginpanel"], "abNameKey": ["uiatlas/login.corvpak"]})");
        w.SetMainAsset("language");
        return *w.Finish(error);
    }
    std::shared_ptr<DataBase> Load(bool withLanguage) {
        Manifests("");
        Write(PackageBundles(), "texture/database.corvpak", DatabaseBundle(withLanguage));
        go_ = engine::GameObject::Create("Preload");
        engine::Ref<PreloadObjectManager> pre = go_->AddComponent<PreloadObjectManager>();
        auto routine = pre->StartCoroutine(pre->DownLoadDatabase());
        EXPECT_TRUE(PumpUntil([&] { return routine.isDone(); }));
        return pre->database;
    }
    void TearDown() override {
        if (go_) engine::DestroyImmediate(go_);
        ResFixture::TearDown();
    }
    engine::Ref<engine::GameObject> go_;
};

TEST_F(PreloadDatabase, TheBundlesLanguageConfigurationNamesTheVariants) {
    std::shared_ptr<DataBase> db = Load(true);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->LanguageAsset.has_value());
    EXPECT_EQ(db->LanguageAsset->CurrentLanguage, "SimplyChinese");
    db->DoLanguageName();
    EXPECT_EQ(db->LanguageName, "SimplyChinese");
    EXPECT_EQ(db->GetCurrentLanguageFileName("LoginPanel"), "loginpanel_simplychinese");
    EXPECT_EQ(db->GetCurrentLanguageFileName("/uiatlas/login.corvpak"), "/uiatlas/login_simplychinese.corvpak");
}

TEST_F(PreloadDatabase, WithoutOneNamesStayAsTheyAre) {
    std::shared_ptr<DataBase> db = Load(false);
    ASSERT_TRUE(db);
    EXPECT_FALSE(db->LanguageAsset.has_value());
    db->DoLanguageName();
    EXPECT_EQ(db->GetCurrentLanguageFileName("LoginPanel"), "LoginPanel");
}

// The loaded database reaches its binder with its own text importer off: the binder (the system
// manager) decides whether it parses.
TEST_F(PreloadDatabase, TheDatabaseReachesItsBinderWithItsImporterOff) {
    auto saved = resources::links().bindDatabase;
    std::vector<std::pair<DataBase*, bool>> bound;
    resources::links().bindDatabase = [&](std::shared_ptr<DataBase> db) {
        bound.emplace_back(db.get(), db ? db->disableCsvImporter : false);
    };
    std::shared_ptr<DataBase> db = Load(false);
    resources::links().bindDatabase = saved;
    ASSERT_TRUE(db);
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_EQ(bound[0].first, db.get());
    EXPECT_TRUE(bound[0].second);
}

// The two launch events are reported once per installation: the first preload reports each and
// stores it; later preloads report nothing.
TEST_F(PreloadDatabase, TheLaunchEventsAreReportedOncePerInstallation) {
    engine::Settings::Reload();  // the store of this test's data folder
    go_ = engine::GameObject::Create("Preload");
    engine::Ref<PreloadObjectManager> pre = go_->AddComponent<PreloadObjectManager>();
    // Each event line as tens (the first launch) and ones (the loading schedule).
    auto events = [](const engine::LogCapture& log) {
        size_t n = 0;
        for (const auto& l : log.Lines()) {
            if (l.message == "[SDK Point]-----> eventName:custom_loss eventKey:launchgame_new_firsttime eventValue:1") n += 10;
            if (l.message == "[SDK Point]-----> eventName:custom_loss eventKey:loading_schedule eventValue:1") n += 1;
        }
        return n;
    };
    {
        engine::LogCapture log;
        pre->User_Dot();
        EXPECT_EQ(events(log), 11u);
    }
    EXPECT_EQ(engine::Settings::GetInt("launchgame_new_firsttime"), 1);
    EXPECT_EQ(engine::Settings::GetInt("loading_schedule"), 1);
    {
        engine::LogCapture log;
        pre->User_Dot();
        EXPECT_EQ(events(log), 0u);
    }
    // An installation that reported only the first one reports the second once.
    engine::Settings::DeleteKey("loading_schedule");
    engine::LogCapture log;
    pre->User_Dot();
    EXPECT_EQ(events(log), 1u);
}

}  // namespace
