// Language tables, per-language names and the client tables of the database.
#include <gtest/gtest.h>

#include "common/GameTexts.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Device.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// A database whose every text resource is present (headers only), so Initial runs through.
DataBase Minimal() {
    // Tests start from this and overwrite the one or two resources they are about. The texts hold
    // titles without rows, which parse to empty tables.
    DataBase db;
    db.GuildAsset = "引导ID,引导步骤,指向的控件的面板\n";
    db.RechargeAsset = "充值ID\n";
    db.LanguagePackAsset = "id,key,val\n";
    db.AtlasCtrlConfigAsset = "编号\n";
    db.SystemSettingConfigAsset = "效果等级\n";
    // The word list has no title line, so an empty text is a complete resource with no words; it
    // is still present, unlike one that has been reset.
    db.ShieldStringAsset = "";
    db.SurnameAsset = "姓\n";
    db.ClannameAsset = "name1\n";
    db.LoadingTipsAsset = "ID\n";
    db.ErrorCodeAsset = "key,val\n";
    db.PhoneTypeAsset = "型号\n";
    return db;
}

}  // namespace

TEST(DataBase, LanguageLookupsAndEscapes) {
    DataBase db = Minimal();
    // Columns are found by title, so their order is free and the unknown "extra" is ignored. The
    // file text holds a backslash and an n, not a line break; the table expands them.
    db.LanguagePackAsset =
        "val,key,id,extra\n"
        "\"a\\nb%cc\",k1,common,x\n"
        "second,k1,common,x\n"
        "lone \\ and %d,k2,common,\n"
        "nokey,,common,\n"
        "twelve,12,common,\n";
    ASSERT_TRUE(db.Initial());
    // In a\nb%cc the pair \n becomes a line break and %c a comma, and the last c is plain text.
    // The lone backslash and %d below are not such pairs and stay as written.
    EXPECT_EQ(db.GetLanguagePark("common", "k1"), "a\nb,c");  // first row wins, escapes expanded
    EXPECT_EQ(db.GetLanguagePark("common", "k2"), "lone \\ and %d");
    // The integer overload finds the row whose key is the text "12".
    EXPECT_EQ(db.GetLanguagePark("common", 12), "twelve");
    EXPECT_EQ(db.GetLanguagePark("common", "missing"), "");
    EXPECT_EQ(db.GetLanguagePark("nogroup", "k1"), "");
    // The row without a key is not stored, so an empty key finds nothing.
    EXPECT_FALSE(db.ContainsKey("common", ""));
    EXPECT_TRUE(db.ContainsKey("common", "k1"));
    db.BindTexts();
    EXPECT_EQ(common::GameTexts::Language("common", "k1"), "a\nb,c");
    // The bound lookup is shared by the whole process, so it is cleared before later tests run.
    common::GameTexts::SetLanguage(nullptr);
}

// A database that goes takes its texts with it: the lookup it bound answers empty texts and the
// config loader no longer names it; a copy going leaves the original bound.
TEST(DataBase, TextsBoundToADatabaseGoWithIt) {
    // Held by pointer so that the test can choose the moment the database is destroyed.
    auto db = std::make_unique<DataBase>(Minimal());
    db->LanguagePackAsset = "id,key,val\ncommon,k1,text\n";
    ASSERT_TRUE(db->Initial());
    db->BindTexts();
    LoadConfigManager::languageDatabase = db.get();
    { DataBase copy = *db; }
    // The copy has been destroyed by now. A destructor that cleared the shared lookup and pointer
    // without checking that they belong to its own object would fail here.
    EXPECT_EQ(common::GameTexts::Language("common", "k1"), "text");
    EXPECT_EQ(LoadConfigManager::languageDatabase, db.get());
    db.reset();
    EXPECT_EQ(LoadConfigManager::languageDatabase, nullptr);
    EXPECT_EQ(common::GameTexts::Language("common", "k1"), "");
    common::GameTexts::SetLanguage(nullptr);
}

TEST(DataBase, ALanguageRowThatEndsBeforeItsTextIsLeftOutWithAnError) {
    DataBase db = Minimal();
    // The first row has two fields and so no text at all; the trailing comma of the second gives
    // it a third, empty field.
    db.LanguagePackAsset = "id,key,val\ncommon,short\ncommon,empty,\n";
    engine::LogCapture log;
    // A bad row costs only that row; loading goes on and succeeds.
    ASSERT_TRUE(db.Initial());
    EXPECT_FALSE(db.ContainsKey("common", "short"));
    // The key is set between "lanbase " and "have error" with no space after it.
    EXPECT_TRUE(log.Contains("lanbase shorthave error"));
    EXPECT_TRUE(db.ContainsKey("common", "empty")) << "an empty text is a text";
    EXPECT_EQ(db.GetLanguagePark("common", "empty"), "");
}

TEST(DataBase, ARepeatedRowIsIgnoredBeforeItsTextIsLookedAt) {
    DataBase db = Minimal();
    // The last row is both a repeat and too short, so only the log shows which check comes first.
    db.LanguagePackAsset = "id,key,val\ncommon,dup,first\ncommon,dup\n";
    engine::LogCapture log;
    ASSERT_TRUE(db.Initial());
    EXPECT_EQ(db.GetLanguagePark("common", "dup"), "first");
    EXPECT_FALSE(log.Contains("lanbase duphave error")) << "the first row already holds the key";
}

TEST(DataBase, TheLanguageConfigurationIsReadFromItsTextOrRefused) {
    auto ok = DataBase::ParseLanguageConfig(
        R"({"CurrentLanguage": "EN", "nameValue": ["loginpanel"], "abNameKey": ["uiatlas/login.corvpak"]})");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->CurrentLanguage, "EN");
    EXPECT_EQ(ok->nameValue, (std::vector<std::string>{"loginpanel"}));
    EXPECT_EQ(ok->abNameKey, (std::vector<std::string>{"uiatlas/login.corvpak"}));
    EXPECT_TRUE(DataBase::ParseLanguageConfig(R"({"CurrentLanguage": "EN"})")) << "both lists may be left out";
    // In turn: no text, an array instead of an object, no language, a language that is a number, a
    // list holding a number, and a list given as text.
    for (const char* bad : {"", "[]", R"({"nameValue": []})", R"({"CurrentLanguage": 3})",
                            R"({"CurrentLanguage": "EN", "nameValue": [1]})", R"({"CurrentLanguage": "EN", "abNameKey": "x"})"}) {
        // A new capture for each input, so an error logged for an earlier one cannot satisfy the
        // check.
        engine::LogCapture log;
        EXPECT_FALSE(DataBase::ParseLanguageConfig(bad)) << bad;
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "language configuration")) << bad;
    }
}

// A desktop run without a language configuration reads the guide from the package's loose
// database folder; with one (or on a phone) the bundle's guide text.
TEST(DataBase, TheDesktopGuideComesFromThePackageFolder) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("corv_dbguide_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "DataBase");
    std::ofstream(dir / "DataBase" / "guide.txt") << "引导ID,引导步骤,指向的控件的面板\n7,1,Pad_Loose\n";
    // The package folder and device facts are process-wide, so both are saved here and put back at
    // the end.
    const auto savedPackage = engine::paths::PackageFolder();
    const bool savedMobile = engine::Device::Facts().isMobile;
    engine::paths::SetPackageFolder(dir);
    // The guide ID tells the source: 7 is in the loose file, 3 in the bundle text. Only a desktop
    // without a language configuration expects 7.
    struct Case {
        bool mobile, language;
        int guideId;
    } cases[] = {{false, false, 7}, {false, true, 3}, {true, false, 3}};
    for (const Case& c : cases) {
        engine::Device::Facts().isMobile = c.mobile;
        DataBase db = Minimal();
        db.GuildAsset = "引导ID,引导步骤,指向的控件的面板\n3,1,Pad_Bundle\n";
        if (c.language) db.LanguageAsset = LanguageConfigName{"EN", {}, {}};
        ASSERT_TRUE(db.Initial());
        ASSERT_EQ(db.GuildDatas.size(), 1u) << c.mobile << c.language;
        EXPECT_EQ(db.GuildDatas[0].GuildID, c.guideId) << c.mobile << c.language;
    }
    // The last case left the device set to mobile, which would read the bundle text and hide the
    // missing file.
    engine::Device::Facts().isMobile = false;
    std::filesystem::remove(dir / "DataBase" / "guide.txt");
    DataBase missing = Minimal();
    // Minimal supplies a bundle guide, yet it is not used as a fallback.
    EXPECT_FALSE(missing.Initial()) << "the loose guide must be there";
    engine::Device::Facts().isMobile = savedMobile;
    engine::paths::SetPackageFolder(savedPackage);
    std::filesystem::remove_all(dir);
}

TEST(DataBase, PerLanguageNames) {
    DataBase db = Minimal();
    // Without a language the name comes back unchanged.
    EXPECT_EQ(db.GetCurrentLanguageFileName("LoginPanel"), "LoginPanel");
    // The first list holds panel names and the second bundle paths, both in lower case.
    db.LanguageAsset = LanguageConfigName{"SimplyChinese", {"loginpanel"}, {"uiatlas/login.corvpak"}};
    ASSERT_TRUE(db.Initial());
    EXPECT_EQ(db.LanguageName, "SimplyChinese");
    // The name is matched without regard to case, then returned in lower case with "_" and the
    // lower-case language added. An unlisted name such as BagPanel keeps its own spelling.
    EXPECT_EQ(db.GetCurrentLanguageFileName("LoginPanel"), "loginpanel_simplychinese");
    EXPECT_EQ(db.GetCurrentLanguageFileName("BagPanel"), "BagPanel");
    // The leading slash does not prevent the match with the listed path and is kept; the language
    // goes before the extension.
    EXPECT_EQ(db.GetCurrentLanguageFileName("/uiatlas/login.corvpak"), "/uiatlas/login_simplychinese.corvpak");
    std::vector<std::string> names = {"LoginPanel", "Other"};
    // Replaces the names inside the caller's vector, leaving unlisted ones as they are.
    db.GetCurrentLanguageFileNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"loginpanel_simplychinese", "Other"}));
    EXPECT_FALSE(db.LanguageAsset.has_value());  // released after Initial
}

TEST(DataBase, MissingTextResourceStopsInitialWithAnError) {
    DataBase db = Minimal();
    // Takes the resource away entirely; an empty text would still count as present. The error has
    // to name the missing one.
    db.ErrorCodeAsset.reset();
    engine::LogCapture log;
    EXPECT_FALSE(db.Initial());
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "ErrorCodeAsset"));
}

TEST(DataBase, BannedWordsErrorCodesAndNames) {
    DataBase db = Minimal();
    db.ShieldStringAsset = "Bad, bad ,,foo?ignored,zzz";
    db.ErrorCodeAsset = "key,val\n-1101,too far\n5,odd\n-1101,later\n";
    db.SurnameAsset = "姓,男名,女名\n李,,\n,明,\n王,,芳\n";
    db.ClannameAsset = "name1,name2\n青龙,\n,会\n";
    ASSERT_TRUE(db.Initial());
    // "Bad" and " bad " become one word after trimming and lower-casing, the empty entry is
    // dropped, and the list ends at the question mark, so "zzz" is not read.
    EXPECT_EQ(db.listShieldWorlds, (std::vector<std::string>{"bad", "foo"}));
    // The words are in lower case but the text is compared as it stands, so BAD passes while bad
    // becomes a single star.
    EXPECT_EQ(db.ShieldString("AbcBAD bad"), "AbcBAD *");
    EXPECT_EQ(db.ShieldString(std::nullopt), "");
    // The code is negated for the lookup: 1101 finds the rows keyed -1101, where the later one
    // wins, and -5 finds 5. Asking for 5 looks for -5, which is not there.
    EXPECT_EQ(db.GetErrorCode(1101), "later");
    EXPECT_EQ(db.GetErrorCode(-5), "odd");
    EXPECT_EQ(db.GetErrorCode(5), "");
    // Each column fills its own list and blank cells are skipped, so the lists differ in length
    // and their positions do not match up by row.
    EXPECT_EQ(db.Surname_surname_list, (std::vector<std::string>{"李", "王"}));
    EXPECT_EQ(db.Surname_boyname_List, (std::vector<std::string>{"明"}));
    EXPECT_EQ(db.Surname_girlname_List, (std::vector<std::string>{"芳"}));
    EXPECT_EQ(db.Clanname_first_list, (std::vector<std::string>{"青龙"}));
    EXPECT_EQ(db.Clanname_second_List, (std::vector<std::string>{"会"}));
}

// Banned words are lower-cased beyond ASCII (accented and full-width letters); product ids are
// trimmed of the wide and no-break spaces too.
TEST(DataBase, BannedWordsAndProductIdsTakeEveryScriptsCaseAndSpaces) {
    DataBase db = Minimal();
    db.ShieldStringAsset = "ÄRGER,ＢＡＤ,ärger";
    db.RechargeAsset = "充值ID,googleid,SDK类型,充值价格\n1,\u3000gp.one\u00a0,store,6\n";
    ASSERT_TRUE(db.Initial());
    // ärger stands after ｂａｄ: of its two spellings the earlier is dropped and the later one's
    // place is kept.
    EXPECT_EQ(db.listShieldWorlds, (std::vector<std::string>{"ｂａｄ", "ärger"}));
    EXPECT_EQ(db.ShieldString("ｂａｄ ärger ÄRGER"), "* * ÄRGER");
    // Without this check the comparison below would also pass if both lookups returned null.
    ASSERT_NE(db.GetRechargeIndex(1, "store"), nullptr);
    // The stored id and the one asked for carry different wide spaces, so a match needs trimming
    // on both sides.
    EXPECT_EQ(db.GetRechargeByGoogleId("gp.one\u2003", "store"), db.GetRechargeIndex(1, "store"));
}

TEST(DataBase, RechargeGuideAndEffectLookups) {
    DataBase db = Minimal();
    // Both rows share the product ID and the googleid, so only the channel tells them apart.
    db.RechargeAsset = "充值ID,googleid,SDK类型,充值价格\n1,gp.one,store,6\n1,gp.one,other,60\n";
    db.GuildAsset = "引导ID,引导步骤,指向的控件的面板\n3,1,Pad_MainGUI\n3,2,BagPanel\n4,1,Pad_MainGUI\n3,3,BagPanel\n";
    db.skilldata = SkillsData{{Skill{"first", 9}, Skill{"second", 9}, Skill{"zero", 0}}, {}};
    db.cameraCurveData = CameraCurveData{
        {CameraCurve{.Name = "a", .curveID = 2, .totalTm = 1.0f}, CameraCurve{.Name = "b", .curveID = 2, .totalTm = 2.0f}},
        {}};
    db.camShakeData = CameraShakeData{{CombinedCameraShakeData{"s1", 4, {}}, CombinedCameraShakeData{"s2", 4, {}}}};
    ASSERT_TRUE(db.Initial());
    ASSERT_NE(db.GetRechargeIndex(1, "store"), nullptr);
    EXPECT_EQ(db.GetRechargeIndex(1, "store")->Price, 6);
    EXPECT_EQ(db.GetRechargeIndex(1, "other")->Price, 60) << "the channel's own product";
    EXPECT_EQ(db.GetRechargeByGoogleId("  gp.one ", "store"), db.GetRechargeIndex(1, "store"));
    // Steps on Pad_MainGUI are left out, while repeated panels stay, one for each row. Guide 4 has
    // only such a step, so its list is empty.
    EXPECT_EQ(db.GetGuildListByID(3), (std::vector<std::string>{"BagPanel", "BagPanel"}));
    EXPECT_TRUE(db.GetGuildListByID(4).empty());
    EXPECT_EQ(db.GetGuildDataByID(3, 2)->GuildPanel, "BagPanel");
    EXPECT_EQ(db.GetPlayerSkillEff(9)->Name, "first");
    // ID 0 means no skill: the lookup gives null although a skill with that ID is loaded.
    EXPECT_EQ(db.GetPlayerSkillEff(0), nullptr);
    // For a repeated ID the later curve wins, whereas skills and shakes keep the first.
    EXPECT_EQ(db.GetCameraCurve(2)->Name, "b");
    EXPECT_EQ(db.GetShakeParam(4)->ShakeName, "s1");
}

TEST(CameraShake, ShakeNumIsAtLeastOne) {
    // The stored value may be zero or negative; the limit is applied when ShakeNum reads it, so
    // both give 1.
    for (int32_t n : {0, -3}) {
        SingleCameraShakeData s;
        s._shakeNum = n;
        EXPECT_EQ(s.ShakeNum(), 1);
    }
}
