// The guild shops' entry lists: built at login and by the refresh replies, kept in the guild
// data; the items a shop page lists; the other shops' purchase logs the same reply carries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TopicsFixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_exchange_shop.h"
#include "config/tables/T_base_item.h"
#include "core/data/GameDataManager.h"
#include "features/guild/GuildLinks.h"
#include "features/pvp/PvpData.h"
#include "features/shop/Pad_ExchangeData.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "items/BagItem.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "ui/PadDataManager.h"

namespace guildtest {
namespace {

namespace M = Com::Message;
using config_tables_test::Store;

// Shop rows: id, type, show level, and the item each gives (1001 any career, 1002 career 2).
constexpr const char* kShops =
    "SHOP_ID,TYPE,TAG,CONDITION,COST_CURRENCY,COST_ITEM,GET_ITEM_INFO,LIMIT_NUM,GUILD_LEVEL,STOCK_MAX_NUM,INFINITE,"
    "REBATE,SHOW_LEVEL\n"
    "11,1,1,2,100,,\"1,1001,5\",5,1,0,1,0,-1\n"
    "12,1,2,3,200,,\"1,1001,1\",2,1,0,1,0,40\n"
    "13,1,3,1,50,,\"1,1002,1\",1,1,0,1,0,-1\n"
    "14,1,4,1,50,,\"1,9999,1\",1,1,0,1,0,-1\n"
    "21,10,1,1,30,,\"1,1001,2\",3,1,0,1,0,-1\n"
    "22,10,1,1,30,,\"1,1001,3\",3,1,0,1,0,-1\n"
    "41,4,1,1,10,,\"1,1001,1\",9,1,0,1,0,-1\n"
    // Shop id 42 twice in its type: the first row (hidden below level 99) stands for the id.
    "42,4,1,1,10,,\"1,1001,1\",9,1,0,1,0,99\n"
    "42,4,1,1,10,,\"1,1001,1\",9,1,0,1,0,-1\n"
    "71,7,1,1,10,,\"1,1001,1\",9,1,0,1,0,-1\n";
constexpr const char* kItems =
    "ITEM_ID,NAME,LEVEL,CAREER,SEX,CAMP,TYPE,SUB_TYPE,QUALITY,ZZ_LEVEL,EFFECT_VALUE\n"
    "1001,药,1,0,2,2,1,0,1,0,0\n"
    "1002,剑谱,1,2,2,2,1,0,1,0,0\n";

class GuildShopLists : public TopicsFixture {
protected:
    void SetUp() override {
        TopicsFixture::SetUp();
        LoadConfigManager::ResetTables();
        Store<T_base_exchange_shop>("ExchangeShopContainer", kShops);
        Store<T_base_item>("ItemContainer", kItems);
        role.level = 39;
        role.CAREER = 1;
        savedClan_ = GameDataManager::clanData;
        savedPvp_ = PvpData::links();
        GameDataManager::clanData = std::shared_ptr<ClanData>(&clan, [](ClanData*) {});
        InstallGuildLinks();
        PvpData::Instance().ServerRandomShop.clear();
    }
    void TearDown() override {
        PvpData::links() = savedPvp_;
        PvpData::Instance().ServerRandomShop.clear();
        GameDataManager::clanData = savedClan_;
        LoadConfigManager::ResetTables();
        TopicsFixture::TearDown();
    }
    static std::vector<int32_t> Ids(const std::shared_ptr<PvpShopList>& list) {
        std::vector<int32_t> out;
        if (list)
            for (const auto& [id, e] : *list) out.push_back(id);
        return out;
    }
    static M::S_SHOP_GET_EXCHANGE_LOG Log(int32_t type, std::vector<std::pair<int32_t, int32_t>> pairs) {
        M::S_SHOP_GET_EXCHANGE_LOG msg;
        msg.set_type(type);
        for (auto [k, v] : pairs) {
            auto* p = msg.add_logmsg();
            p->set_key(k);
            p->set_value(v);
        }
        return msg;
    }

private:
    std::shared_ptr<ClanData> savedClan_;
    PvpData::Links savedPvp_;
};

TEST_F(GuildShopLists, TheLoginListsAndThePageItemsFollowLevelAndCareer) {
    PvpData::Instance().InitArenaAndPvpShopInfo();
    // Row 12 opens at level 40: not listed for a level 39 player.
    EXPECT_EQ(Ids(clan.GuildShopItems), (std::vector<int32_t>{11, 13, 14}));
    EXPECT_EQ(Ids(clan.GuildJieBiaoShopItems), (std::vector<int32_t>{21, 22}));
    EXPECT_EQ(Ids(PvpData::Instance().PvpShopItems), std::vector<int32_t>{41}) << "the first row of 42 is hidden";
    EXPECT_EQ(Ids(PvpData::Instance().MultiplayerPvpShopItems), std::vector<int32_t>{71});

    // 13 gives another career's item, 14 an item without a row.
    const auto& items = clan.GuildShopItemConfig(1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].shopId, 11);
    EXPECT_EQ(items[0].needLevel, 2);
    EXPECT_EQ(items[0].maxNum, 5);
    EXPECT_EQ(items[0].price, 100);
    ASSERT_TRUE(items[0].bagitem);
    EXPECT_EQ(items[0].bagitem->ItemId, 1001);
    EXPECT_EQ(items[0].bagitem->Num, 5);
    EXPECT_EQ(clan.GuildShopItemConfig(10).size(), 2u);
    EXPECT_TRUE(clan.GuildShopItemConfig(5).empty());

    // A list entry whose row asks for a higher level than the player's stays out of the page.
    role.level = 40;
    PvpData::Instance().GetShoppData(1);
    role.level = 39;
    EXPECT_EQ(Ids(clan.GuildShopItems), (std::vector<int32_t>{11, 12, 13, 14}));
    EXPECT_EQ(clan.GuildShopItemConfig(1).size(), 1u);
}

TEST_F(GuildShopLists, ARefreshRebuildsItsListFromTheIdsOfAServerRandomShop) {
    PvpData::Instance().InitArenaAndPvpShopInfo();
    M::S_RESET_SHOP_GUILDCONTRIBUTION contribution;
    contribution.add_shopid(13);
    contribution.add_shopid(99);  // no such row: left out
    contribution.set_refreshnum(1);
    // Not a server-random type: every row of the type again.
    Receive(8287, contribution);
    EXPECT_EQ(Ids(clan.GuildShopItems), (std::vector<int32_t>{11, 13, 14}));
    PvpData::Instance().ServerRandomShop = {1, 10};
    Receive(8287, contribution);
    EXPECT_EQ(Ids(clan.GuildShopItems), std::vector<int32_t>{13});
    EXPECT_EQ(clan.GuildShopRefrshCount, 1);
    M::S_RESET_SHOP_SHANGJIN jieBiao;
    jieBiao.add_shopid(22);
    jieBiao.set_refreshnum(2);
    Receive(8289, jieBiao);
    EXPECT_EQ(Ids(clan.GuildJieBiaoShopItems), std::vector<int32_t>{22});
    EXPECT_EQ(clan.GuildShopJieBiaoRefrshCount, 2);
}

// A patch of the guild lists' builders sees the refresh replies: they go through them.
TEST_F(GuildShopLists, TheRefreshRepliesGoThroughTheGuildListBuilders) {
    struct Keep final : hotfix::TypedReplacement<void, std::vector<int32_t>> {
        std::vector<int32_t>* seen;
        explicit Keep(std::vector<int32_t>* s) : seen(s) {}
        void Invoke(void*, const std::vector<int32_t>& ids) const override { *seen = ids; }
    };
    struct Case {
        const char* slot;
        int id;
    };
    for (const Case& c : {Case{"__PvpData__InitGuildShopData_List_Void__Delegate", 8287},
                          Case{"__PvpData__InitGuildJieBiaoShopData_List_Void__Delegate", 8289}}) {
        hotfix::Slot* s = hotfix::ILHFieldDelegateName::Find(c.slot);
        ASSERT_NE(s, nullptr) << c.slot;
        std::vector<int32_t> seen;
        ASSERT_TRUE(s->Publish(new Keep(&seen))) << c.slot;
        if (c.id == 8287) {
            M::S_RESET_SHOP_GUILDCONTRIBUTION m;
            m.add_shopid(13);
            m.add_shopid(11);
            m.set_refreshnum(3);
            Receive(c.id, m);
        } else {
            M::S_RESET_SHOP_SHANGJIN m;
            m.add_shopid(13);
            m.add_shopid(11);
            m.set_refreshnum(3);
            Receive(c.id, m);
        }
        s->Clear();
        EXPECT_EQ(seen, (std::vector<int32_t>{13, 11})) << c.slot;
    }
}

TEST_F(GuildShopLists, TheOtherShopsLogsReachTheirShops) {
    PadDataManager::DisposAll();
    PvpData& pvp = PvpData::Instance();
    pvp.InitArenaAndPvpShopInfo();
    Receive(8202, Log(4, {{41, 3}}));
    Receive(8202, Log(7, {{71, 2}, {99, 1}}));
    Receive(8202, Log(11, {{501, 4}}));
    Receive(8202, Log(8, {{601, 5}}));
    Receive(8202, Log(12, {{701, 1}}));  // no shop's: ignored
    EXPECT_EQ(pvp.PvpShopItems->At(41).BuyCnt, 3);
    EXPECT_EQ(pvp.MultiplayerPvpShopItems->At(71).BuyCnt, 2);
    EXPECT_EQ(pvp._crossShopLog, (std::map<int32_t, int32_t>{{501, 4}}));
    ASSERT_NE(Pad_ExchangeData::Get(), nullptr);
    EXPECT_EQ(Pad_ExchangeData::Get()->ShopNum(), (std::map<int32_t, int32_t>{{601, 5}}));
    EXPECT_TRUE(clan.guildExchangeLog.empty());
    PadDataManager::DisposAll();
}

}  // namespace
}  // namespace guildtest

#include "common/UtilityTools.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "uikit/UIGrid.h"

namespace guildtest {
namespace {

// A reward grid made from reward texts shows each cell as the entry makes it: a bound entry
// with its bound mark; a list of whole items keeps each item's own flags.
TEST_F(GuildShopLists, RewardCellsShowTheBoundMarkTheirEntryGives) {
    engine::Ref<engine::GameObject> gridGo = engine::GameObject::Create("Grid");
    engine::Ref<UIGrid> grid = gridGo->AddComponent<UIGrid>();
    engine::Ref<engine::GameObject> cellTemplate = engine::GameObject::Create("Cell");
    cellTemplate->AddComponent<GuiBagItem>();
    UtilityTools::AddRewardToGrid(cellTemplate, "1,1001,5,1;1,1001,2,0", grid, true, false, "", false);
    std::vector<GuiBagItem*> cells;
    for (int i = 0; i < grid->transform()->childCount(); ++i)
        if (auto c = grid->transform()->GetChild(i)->gameObject()->GetComponent<GuiBagItem>()) cells.push_back(c.get());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0]->IsBnd) << "the bound entry";
    EXPECT_FALSE(cells[1]->IsBnd);

    // A list of whole items (a fight's reward tip) keeps each item's own bound flag.
    BagItemPtr bound = BagItem::Create(BagItemType::Generic, 1001);
    bound->Num = 3;
    bound->IsBinding = 1;
    const std::vector<std::optional<RewardItem>> items{RewardItem{bound->ItemId, bound->Num, false, false, bound}};
    std::vector<engine::Ref<engine::GameObject>> list;
    UtilityTools::AddRewardToGrid(cellTemplate, items, grid, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0]->GetComponent<GuiBagItem>()->IsBnd);
    EXPECT_EQ(bound->posType, PositionType::None) << "the list's own item is not changed";
    engine::DestroyImmediate(gridGo);
    engine::DestroyImmediate(cellTemplate);
}

}  // namespace
}  // namespace guildtest

