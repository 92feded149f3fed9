// The demo's app rows as the main screen reads them: every row that can show an app names a
// slot whose tap runs a shortcut of the panel, and the language table names it; the rows that
// only gate panels light no app.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "config/tables/T_base_menu_authority.h"
#include "config_tables/TableFixture.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/TypeRegistry.h"
#include "features/mainui/Pad_MainGUI.h"
#include "ui/AppType.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DemoAppRows, EveryShownRowHasItsShortcutNameAndIcon) {
    const std::string root = CORV_SOURCE_DIR;
    auto menus = config_tables_test::Build<T_base_menu_authorityContainer, T_base_menu_authority>(
        Read(root + "/assets/config/t_base_menu_authority.csv"));
    ASSERT_TRUE(menus);
    const std::string language = Read(root + "/assets/bundles/texture/database.corvpak/language.csv");
    Pad_MainGUI::RegisterShortcutMethods();
    const engine::TypeInfo* info = engine::TypeRegistry::Of<Pad_MainGUI>();
    ASSERT_NE(info, nullptr);
    constexpr int kSlots = 58, kLuckyBag = 40;
    std::set<int> shown;
    for (const T_base_menu_authority& row : menus->list) {
        const int id = row.MENU_AUTHORITY_ID;
        // Rows past the app slots only gate panels; IS_APPEAR other than 0 and 2 never shows.
        if (id < 1 || id > kSlots || id == kLuckyBag) continue;
        if (row.IS_APPEAR != 0 && row.IS_APPEAR != 2) continue;
        SCOPED_TRACE("row " + std::to_string(id));
        EXPECT_TRUE(shown.insert(id).second) << "one row per app";
        // The anger-skill entry is the skill pad's shape-shift button: its tap is the pad's own.
        const char* method = Pad_MainGUI::IconShortcut(id - 1);
        if (id - 1 == int(AppType::AngrySkill)) {
            EXPECT_EQ(method, nullptr);
        } else {
            ASSERT_NE(method, nullptr) << "the app's tap runs nothing";
            EXPECT_NE(info->FindMethod(method), nullptr) << method;
        }
        EXPECT_FALSE(row.ICON.empty());
        EXPECT_NE(language.find("\nmaingui,appname_" + std::to_string(id) + ","), std::string::npos) << "no name";
    }
    // The features the demo shows as apps, forging, the treasure and the artifact among them.
    for (int id : {21, 13, 48, 20, 5, 4, 39, 38, 6, 14, 15, 17, 37, 33, 43, 56})
        EXPECT_TRUE(shown.count(id)) << "row " << id;
    // The war letter's and the drifting bottle's slots are theirs: no ranking or achievement row there.
    for (const T_base_menu_authority& row : menus->list)
        if (row.MENU_AUTHORITY_ID == 30 || row.MENU_AUTHORITY_ID == 31)
            EXPECT_TRUE(row.PAD_MENU != "rank" && row.PAD_MENU != "achievement") << row.MENU_AUTHORITY_ID;
}

}  // namespace
