// The demo exchange rows of assets/config, loaded from the package as the client loads them: every
// NPC the exchange panel lists has its name and its shop title in the language table, so no entry
// of the panel shows empty captions.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "config_tables/PackagedTables.h"
#include "features/shop/Pad_ExchangeData.h"

namespace {

std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

// "group,key" of every row of the packaged language table.
std::set<std::string> LanguageKeys() {
    std::set<std::string> keys;
    std::ifstream in(SourceDir() / "assets/bundles/texture/database.corvpak/language.csv");
    std::string line;
    while (std::getline(in, line)) {
        const size_t first = line.find(',');
        const size_t second = first == std::string::npos ? first : line.find(',', first + 1);
        if (second != std::string::npos) keys.insert(line.substr(0, second));
    }
    return keys;
}

TEST(ExchangeDemoTables, EveryListedNpcHasANameAndAShopTitle) {
    config_tables_test::PackagedTables tables("exchange_demo");
    ASSERT_TRUE(tables.Loaded());
    const std::set<std::string> keys = LanguageKeys();
    ASSERT_FALSE(keys.empty());
    Pad_ExchangeData data("ExchangeData", "");
    data.InitData();
    ASSERT_FALSE(data.NpcShopData().empty()) << "the demo rows list at least one exchange NPC";
    for (const auto& [npc, rows] : data.NpcShopData()) {
        EXPECT_TRUE(keys.count("NpcName," + std::to_string(npc))) << "npc " << npc;
        EXPECT_TRUE(keys.count("ShopName," + std::to_string(npc))) << "npc " << npc;
    }
}

}  // namespace
