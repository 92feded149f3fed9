// Every text the code reads has its row in the shipped language table.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "language_scan/SourceScan.h"

namespace langscan {
namespace {

// The scanner itself: each wrapper form yields its (group, key), and what is not a literal
// read yields nothing, so that a clean scan means the rows are there, not that nothing was seen.
TEST(LanguageScan, ScannerReadsEveryWrapperForm) {
    const std::vector<Wrapper> wrappers = {
        {"", "GameTexts::Language", 0, 1, "", 2, 2},
        {"a/Two.cpp", "Text", 0, 1, "", 2, 2},
        {"a/Kit.h", "Tip", 1, 0, "boss", 1, 2},
        {"a/Kit.h", "Text", -1, 0, "Skillpanel", 1, 1},
        {"a/Label.cpp", "Lang", 1, 2, "", 3, 3},
    };
    struct Case {
        const char* file;
        const char* code;
        std::vector<Pair> want;
    };
    const Case cases[] = {
        {"x.cpp", "auto s = common::GameTexts::Language(\"g\", \"k\");", {{"g", "k"}}},
        {"x.cpp", "GameTexts::Language(\n   \"g\",\n   \"a,b\" );", {{"g", "a,b"}}},
        {"x.cpp", "GameTexts::Language(group, \"k\"); GameTexts::Language(\"g\", key);", {}},
        {"x.cpp", "GameTexts::Language(\"g\", \"k_\" + std::to_string(i));", {}},
        {"x.cpp", "// GameTexts::Language(\"g\", \"k\")\n/* GameTexts::Language(\"g\", \"j\") */", {}},
        {"x.cpp", "Log(\"GameTexts::Language(\\\"g\\\", \\\"k\\\")\");", {}},
        {"a/Two.cpp", "Text(\"pet\", \"LEV\"); Text(label, \"x\");", {{"pet", "LEV"}}},
        {"b/Other.cpp", "Text(\"pet\", \"LEV\");", {}},
        {"b/User.cpp", "#include \"a/Kit.h\"\nTip(\"noTimes\"); Tip(\"k\", \"common\"); skillui::Text(\"Cost\");",
         {{"boss", "noTimes"}, {"common", "k"}, {"Skillpanel", "Cost"}}},
        {"b/User.cpp", "#include \"a/Kit.h\"\nlabel->Text(\"x\"); obj.Tip(\"y\"); MyText(\"z\");", {}},
        {"a/Label.cpp", "Lang(Title, \"guild\", \"title\"); Lang(\"guild\", \"title\");", {{"guild", "title"}}},
        // A key or group chosen by a condition is each of its branches; a branch that is no
        // literal leaves the read out.
        {"x.cpp", "GameTexts::Language(\"g\", on ? \"a\" : \"b\");", {{"g", "a"}, {"g", "b"}}},
        {"x.cpp", "GameTexts::Language(x::y ? \"g\" : \"h\", (n > 1 ? \"a\" : (m ? \"b\" : \"c\")));",
         {{"g", "a"}, {"g", "b"}, {"g", "c"}, {"h", "a"}, {"h", "b"}, {"h", "c"}}},
        {"x.cpp", "GameTexts::Language(\"g\", f(a ? 1 : 2) ? \"a:b\" : \"c?\");", {{"g", "a:b"}, {"g", "c?"}}},
        {"x.cpp", "GameTexts::Language(\"g\", on ? \"a\" : key); GameTexts::Language(\"g\", on ? k1 : \"b\");", {}},
        // A name the file binds to a literal reads as its text.
        {"x.cpp",
         "constexpr const char* kGroup = \"pet\";\nconstexpr std::string_view kKey = \"k\";\n"
         "GameTexts::Language(kGroup, on ? \"4_0,\" : kKey); GameTexts::Language(kOther, \"x\");",
         {{"pet", "4_0,"}, {"pet", "k"}}},
    };
    for (const Case& c : cases) {
        std::vector<Pair> got;
        for (const TextRead& r : ScanSource(c.file, c.code, wrappers)) got.emplace_back(r.group, r.key);
        std::sort(got.begin(), got.end());
        std::vector<Pair> want = c.want;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.file << ": " << c.code;
    }
}

TEST(LanguageScan, CsvFieldsKeepQuotedCommas) {
    EXPECT_EQ(SplitCsv("boss,relivetips_1,\"今日还可免费刷新{0}次，确定刷新吗？\""),
              (std::vector<std::string>{"boss", "relivetips_1", "今日还可免费刷新{0}次，确定刷新吗？"}));
    EXPECT_EQ(SplitCsv("g,k,\"a, \"\"b\"\"\""), (std::vector<std::string>{"g", "k", "a, \"b\""}));
}

// Each (group, key) the sources read with literal arguments has a row.
TEST(LanguageScan, EveryLiteralReadHasARow) {
    const auto rows = LoadLanguage(LanguageCsv());
    ASSERT_GT(rows.size(), 1000u) << LanguageCsv();
    const auto reads = ScanTree(SourceDir() + "/src");
    ASSERT_GT(reads.size(), 1000u);
    RecordProperty("reads", static_cast<int>(reads.size()));
    std::map<Pair, std::string> missing;
    for (const TextRead& r : reads) {
        if (rows.count({r.group, r.key})) continue;
        missing.emplace(Pair{r.group, r.key}, r.file + ":" + std::to_string(r.line));
    }
    std::ostringstream list;
    for (const auto& [pair, where] : missing) list << "\n  " << pair.first << "," << pair.second << "   (" << where << ")";
    EXPECT_TRUE(missing.empty()) << missing.size() << " of the texts the code reads have no row:" << list.str();
}

}  // namespace
}  // namespace langscan
