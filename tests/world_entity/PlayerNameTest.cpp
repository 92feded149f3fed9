// Random player names never draw a list's last entry, and short lists neither fail nor vanish.
#include <gtest/gtest.h>

#include <set>

#include "config/DataBase.h"
#include "engine/Random.h"
#include "world/entity/PlayerManager.h"

// Gathers 200 draws under a fixed seed in a set, so repeats fall away and the set must equal the
// four reachable names; later draws use emptied lists and a null database.
TEST(PlayerNameTest, DrawsAllButTheLastEntryAndCopesWithShortLists) {
    engine::Random::InitState(7);
    DataBase db;
    db.Surname_surname_list = {"赵", "钱", "孙"};
    db.Surname_boyname_List = {"一", "二"};
    // The only entry is also the last one, yet it still has to be drawn: "甲" ends two of the four
    // expected names.
    db.Surname_girlname_List = {"甲"};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(PlayerManager::getPlayerName(&db));
    EXPECT_EQ(seen, (std::set<std::string>{"赵一", "钱一", "赵甲", "钱甲"}));
    db.Surname_surname_list.clear();
    db.Surname_girlname_List.clear();
    for (int i = 0; i < 20; ++i) {
        const std::string n = PlayerManager::getPlayerName(&db);
        EXPECT_TRUE(n.empty() || n == "一") << n;
    }
    EXPECT_EQ(PlayerManager::getPlayerName(nullptr), "");
}
