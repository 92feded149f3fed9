// The CSV reader (quoting, trimming, line ends), the record import and the list format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "config/CsvImporter.h"
#include "config/CsvReader.h"
#include "config/DataBaseRecords.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "hotfix/FillSlot.h"

using config::CsvReader;

TEST(CsvReader, QuotingTrimmingAndLineEnds) {
    auto r = CsvReader::ReadAll(
        "\xEF\xBB\xBF"
        "a, b ,\t c\r\n"
        "\"x, y\",\"line\nbreak\",\"say \"\"hi\"\"\"\r"
        "\"  kept  \",,last\n"
        "\n"
        "short\n");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], (CsvReader::Record{"a", "b", "c"}));
    EXPECT_EQ(r[1], (CsvReader::Record{"x, y", "line\nbreak", "say \"hi\""}));
    EXPECT_EQ(r[2], (CsvReader::Record{"  kept  ", "", "last"}));
    EXPECT_EQ(r[3], (CsvReader::Record{"short"}));
}

TEST(CsvReader, ListFormat) {
    struct Case {
        const char* text;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"foo, bar ,baz?qux", {"foo", "bar", "baz"}},
        {"a,b,", {"a", "b", ""}},
        {"", {}},
        {"\"q\",line\nbreak", {"\"q\"", "line\nbreak"}},
        // Line breaks that end the list (a saved file's last line) are no part of the last word;
        // inner ones stay.
        {"坏蛋\n", {"坏蛋"}},
        {"a,b\r\n", {"a", "b"}},
        {"line\nbreak\n\n", {"line\nbreak"}},
        {"a\r\n?b", {"a"}},
        {"a,\n", {"a", ""}},
        {"\n", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvReader::ReadShieldRecord(c.text), c.want) << c.text;
    EXPECT_EQ(CsvImporter::ParserShieldStrings(std::string_view("a,a,b")), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(CsvImporter::ParserShieldStrings(std::string_view("")).empty());
    EXPECT_EQ(CsvImporter::ParserShieldStrings(std::string_view("x,y,x\n")), (std::vector<std::string>{"x", "y"}));
}

// The shipped banned-word list gives words that can match a text: none empty, none holding a
// blank or a line break.
TEST(CsvReader, TheShippedListGivesMatchableWords) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    if (!src) GTEST_SKIP() << "CORV_SOURCE_DIR not set";
    const auto text = engine::files::ReadAllText(std::filesystem::path(src) /
                                                 "assets/bundles/texture/database.corvpak/shieldstring.txt");
    ASSERT_TRUE(text);
    const auto words = CsvImporter::ParserShieldStrings(std::string_view(*text));
    ASSERT_FALSE(words.empty());
    for (const auto& w : words) EXPECT_TRUE(!w.empty() && w.find_first_of(" \t\r\n") == std::string::npos) << w;
}

TEST(CsvImporter, ColumnsAreBoundByTitle) {
    auto tips = CsvImporter::Parser<LoadingTips>(
        "随机出现的内容,ID,最小等级,最大等级\n"
        "hello,1,5,10\n"
        "bad,12a, 12 ,\n"
        "cut,3\n");
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_EQ(tips[0].str, "hello");
    EXPECT_EQ(tips[0].id, 1);
    EXPECT_EQ(tips[0].minlevel, 5);
    EXPECT_EQ(tips[0].maxlevel, 10);
    EXPECT_EQ(tips[1].id, 0);         // not a number
    EXPECT_EQ(tips[1].minlevel, 12);  // blanks around a number
    EXPECT_EQ(tips[2].id, 3);         // short row: numbers past its end are 0
    EXPECT_EQ(tips[2].maxlevel, 0);

    // A missing column gives "" or 0 in every row; a text field past a short row's end stops it.
    auto guide = CsvImporter::Parser<GuildData>("引导ID,任务名称,引导步骤\n7\n8,name,2\n");
    ASSERT_EQ(guide.size(), 2u);
    // Row 1 stops at TaskName, which comes before GuildID in field order.
    EXPECT_EQ(guide[0].GuildID, 0);
    EXPECT_EQ(guide[0].TaskName, "");
    EXPECT_EQ(guide[1].GuildID, 8);
    EXPECT_EQ(guide[1].TaskName, "name");
    EXPECT_EQ(guide[0].GuildIndex, 0);
    EXPECT_EQ(guide[1].GuildIndex, 2);
    EXPECT_EQ(guide[1].NpcWords, "");
    EXPECT_FLOAT_EQ(guide[1].NpcPos, 0.0f);
}

// The per-column step is the binding's own: a fix that replaces ParseTo fills every record, and
// its "stop" ends each row at the first binding.
TEST(CsvImporter, AFixReplacesTheBindingsParseTo) {
    constexpr const char* kSlot = "__ColumnMappingAttribute__ParseTo_List_Object_Boolean__Delegate";
    std::vector<std::string> seen;
    ASSERT_TRUE((hotfix::FillSlot<bool(void*, const std::vector<std::string>&, void*)>(
        kSlot, [&](void* self, const std::vector<std::string>& row, void*) {
            seen.push_back(std::string(static_cast<const config::ColumnMappingAttribute*>(self)->fieldName) + ":" +
                           row[0]);
            return false;
        })));
    auto tips = CsvImporter::Parser<LoadingTips>("随机出现的内容,ID,最小等级,最大等级\nhello,1,5,10\nbye,2,6,11\n");
    hotfix::ClearSlot(kSlot);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0].str, "");
    EXPECT_EQ(tips[1].id, 0);
    ASSERT_EQ(seen.size(), 2u) << "each row stops at its first binding";
    EXPECT_EQ(seen[1].substr(seen[1].find(':')), ":bye");
}

TEST(CsvImporter, EmptyInputIsLoggedAndGivesNothing) {
    engine::LogCapture log;
    EXPECT_TRUE(CsvImporter::Parser<PhoneType>(std::string_view()).empty());
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "data length = 0"));
}

#include <fstream>

#include "engine/Paths.h"
#include "engine/asset/Texture2D.h"
#include "engine/media/AudioClip.h"

namespace {

// A record with the three object columns: an icon through a path pattern, a sound and a template.
struct ResourceRow {
    static constexpr const char* kTypeName = "ResourceRow";
    std::string name;
    engine::AssetPtr icon, sound, model;
    static std::span<const config::ColumnMappingAttribute> Columns() {
        static const config::ColumnMappingAttribute kCols[] = {
            {{"名称"}, "name", config::ColumnKind::Text, offsetof(ResourceRow, name)},
            {{"图标"}, "icon", config::ColumnKind::Texture, offsetof(ResourceRow, icon), "icons/{0}"},
            {{"音效"}, "sound", config::ColumnKind::AudioClip, offsetof(ResourceRow, sound)},
            {{"模型"}, "model", config::ColumnKind::ObjectTemplate, offsetof(ResourceRow, model)},
        };
        return kCols;
    }
};

}  // namespace

// Object columns load what their path names from the package's resource folder: none for an
// empty value, a missing column, a path with no such file or a path that leaves the folder.
TEST(CsvImporter, ObjectColumnsLoadFromThePackagesResourceFolder) {
    const std::filesystem::path before = engine::paths::PackageFolder();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("csv_resources_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "resources" / "icons");
    std::filesystem::create_directories(root / "resources" / "sfx");
    engine::Texture2D picture("p", 2, 2);
    const auto png = picture.EncodeToPNG();
    std::ofstream(root / "resources" / "icons" / "sword.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    std::ofstream(root / "resources" / "sfx" / "hit.ogg", std::ios::binary) << "OggS";
    engine::paths::SetPackageFolder(root);
    engine::LogCapture log;
    auto rows = CsvImporter::Parser<ResourceRow>(
        "名称,图标,音效,模型\n"
        "a,sword,sfx/hit,\n"
        "b,shield,sfx/none,\n"
        "c,../../x,,\n");
    engine::paths::SetPackageFolder(before);
    std::filesystem::remove_all(root);
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_TRUE(rows[0].icon);
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::Texture2D>(rows[0].icon)) << "the pattern's path, as a texture";
    EXPECT_TRUE(rows[0].sound) << "a sound by its plain path";
    EXPECT_FALSE(rows[0].model) << "an empty value";
    EXPECT_FALSE(rows[1].icon) << "no such file";
    EXPECT_FALSE(rows[1].sound);
    EXPECT_FALSE(rows[2].icon) << "a path out of the folder";
    EXPECT_TRUE(log.Contains("is refused"));
}

namespace {

// An object column bound before a text column that comes earlier in the file.
struct IconFirstRow {
    static constexpr const char* kTypeName = "IconFirstRow";
    engine::AssetPtr icon;
    std::string name;
    static std::span<const config::ColumnMappingAttribute> Columns() {
        static const config::ColumnMappingAttribute kCols[] = {
            {{"图标"}, "icon", config::ColumnKind::Texture, offsetof(IconFirstRow, icon), "icons/{0}"},
            {{"名称"}, "name", config::ColumnKind::Text, offsetof(IconFirstRow, name)},
        };
        return kCols;
    }
};

}  // namespace

// An object field past a short row's end stops filling that row, like a text field: the later
// bindings keep their defaults even where the row has their column.
TEST(CsvImporter, AnObjectFieldPastAShortRowsEndStopsTheRow) {
    auto rows = CsvImporter::Parser<IconFirstRow>("名称,图标\nonly\nfull,\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].icon);
    EXPECT_EQ(rows[0].name, "") << "filling stopped at the icon";
    EXPECT_EQ(rows[1].name, "full");
}
