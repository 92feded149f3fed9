// The demo rows the links read: every source id of an item names a link row or is 0, the link
// rows run panel keys that have openers, and the menu rows that gate panels name their key.
#include <fstream>
#include <sstream>
#include <string>

#include "config/tables/T_base_itemlink.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_menu_authority.h"
#include "config/tables/T_base_systemopen.h"
#include "config/tables/extras/SystemOpenData.h"
#include "config_tables/TableFixture.h"
#include "ui/links/UrlTriggerOpeners.h"

namespace {

// Reads the whole file through the stream buffer. A file that can't be opened gives an empty
// string and no error here, so a wrong LINKS_DEMO_CONFIG or file name only shows later, in the
// assertions on the rows.
std::string Source(const std::string& name) {
    std::ifstream in(std::string(LINKS_DEMO_CONFIG) + "/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

template <class Container, class Record>
std::unique_ptr<Container> Demo(const std::string& name) {
    return config_tables_test::Build<Container, Record>(Source(name));
}

TEST(DemoLinkRows, SourcesNameLinkRowsAndLinksNamePanelKeys) {
    auto links = Demo<T_base_linkContainer, T_base_link>("t_base_link.csv");
    auto sources = Demo<T_base_itemlinkContainer, T_base_itemlink>("t_base_itemlink.csv");
    ASSERT_NE(links->Dic.Get(445), nullptr);
    ASSERT_NE(sources->Dic.Get(1010), nullptr);
    EXPECT_EQ(sources->Dic.Get(1010)->LINK, "12,0,37");
    // A LINK cell is a comma list, so "12,0,37" is read as "12", "0" and "37". The 0 stands for no
    // link and passes without a lookup, while 12 and 37 must each be found in the link table.
    for (int32_t item : {1010, 9101, 5010}) {
        std::stringstream ids(sources->Dic.Get(item)->LINK);
        for (std::string id; std::getline(ids, id, ',');)
            EXPECT_TRUE(id == "0" || links->Dic.Get(std::stoi(id))) << item << " names link " << id;
    }
    const auto keys = UrlTriggerOpeners::PanelKeys();
    // The item tip's own rows: the player shop (365), the G book (904) and the glove rune (931).
    const std::pair<int32_t, const char*> rows[] = {{12, ""},  {37, ""},        {445, ""},     {500, ""},     {501, ""},
                                                    {502, ""}, {365, "market"}, {904, "ghua"}, {931, "glove"}};
    // An empty second value means the row is only checked for a key that has an opener. The last
    // three rows must also carry exactly the key given.
    for (const auto& [id, wanted] : rows) {
        const T_base_link* row = links->Dic.Get(id);
        ASSERT_NE(row, nullptr) << id;
        const std::string& markup = row->LINK;
        // The fixed offsets below rely on this prefix: 5 skips "[url=" and 7 skips "openui_".
        ASSERT_EQ(markup.rfind("[url=openui_", 0), 0u) << id;
        const std::string link = markup.substr(5, markup.find(']') - 5);
        // The key ends at the next underscore. In a link without one, find returns npos, and npos
        // - 7 is still a count so large that substr takes the rest of the link.
        const std::string key = link.substr(7, link.find('_', 7) - 7);
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << id << " " << key;
        if (*wanted) EXPECT_EQ(key, wanted) << id;
    }
}

TEST(DemoLinkRows, MenuRowsGateByPanelKeyAndTheBagHasNone) {
    auto menus = Demo<T_base_menu_authorityContainer, T_base_menu_authority>("t_base_menu_authority.csv");
    int gated = 0;
    for (const T_base_menu_authority& row : menus->list) {
        if (row.ICON == "bag") EXPECT_EQ(row.PAD_MENU, "") << "the bag opens without a menu gate";
        if (!row.PAD_MENU.empty()) ++gated;
    }
    // A lower bound, so more gated rows can be added without touching the test.
    EXPECT_GE(gated, 5);
    auto open = Demo<T_base_systemopenContainer, T_base_systemopen>("t_base_systemopen.csv");
    const ConfigStringDataBase* forge = open->SplitData->GetSplitData("pad_buildequip", 1);
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(forge->data, (std::vector<int32_t>{20, 0, 0}));
}

}  // namespace
