// Every text the code reads has its row in the shipped language table.
#include <gtest/gtest.h>

#include <fstream>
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

// The rows of a (group, key) given more than once, each with its line numbers. The table keeps
// the first row of a key and drops the rest, so a later row is a text nobody sees.
std::map<Pair, std::vector<int>> RepeatedKeys(const std::string& csvText) {
    std::map<Pair, std::vector<int>> lines;
    std::istringstream in(csvText);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        if (++n == 1) continue;
        auto f = SplitCsv(line);
        if (f.size() >= 2 && !f[1].empty()) lines[{f[0], f[1]}].push_back(n);
    }
    std::map<Pair, std::vector<int>> repeated;
    for (auto& [pair, at] : lines)
        if (at.size() > 1) repeated.emplace(pair, at);
    return repeated;
}

TEST(LanguageScan, EachKeyHasOneRow) {
    struct Case {
        const char* csv;
        size_t repeated;
    } cases[] = {
        {"id,key,val\nAttName,243,风之力\nAttName,244,雨之力\n", 0},
        {"id,key,val\nAttName,243,风之力\nAttName,243,风属性\n", 1},
        {"id,key,val\nAttName,243,a\nMonsterName,243,b\n", 0},  // one key in two groups
        {"id,key,val\na,1,x\nb,2,y\na,1,z\nb,2,w\n", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(RepeatedKeys(c.csv).size(), c.repeated) << c.csv;

    std::ifstream f(LanguageCsv(), std::ios::binary);
    ASSERT_TRUE(f) << LanguageCsv();
    std::ostringstream text;
    text << f.rdbuf();
    ASSERT_GT(text.str().size(), 10000u);
    std::ostringstream list;
    const auto repeated = RepeatedKeys(text.str());
    for (const auto& [pair, at] : repeated) {
        list << "\n  " << pair.first << "," << pair.second << " on lines";
        for (int l : at) list << " " << l;
    }
    EXPECT_TRUE(repeated.empty()) << repeated.size() << " keys have more than one row:" << list.str();
}

}  // namespace
}  // namespace langscan
