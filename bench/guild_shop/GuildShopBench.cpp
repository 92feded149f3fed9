// The guild contribution shop from the panel's template. Goal: drawing a 200-item shop (every
// row's item, price and what is left to buy) within 2 ms; the page redraws its rows at each
// showing and after every purchase or refresh. The rows are made by the first drawing and
// reused after it, as on the page.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_exchange_shop.h"
#include "config/tables/T_base_item.h"
#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/Clan_Shop.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/guild.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr int kItems = 200;

template <class Record>
void Store(std::string_view field, const std::string& csv) {
    int no = 0;
#define CORV_QUEUE_NO(n, file, record, container, f) \
    if (std::string_view(#f) == field) no = n;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    LoadConfigManager::StoreTable(no, config::WriteResFromCsv(Record::Desc(), csv), field);
}

std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

// kItems contribution-shop rows, each a different item; every fifth opens at a higher guild
// level and every seventh has been bought up to its limit.
void StoreTables(ClanData& clan) {
    std::string items = "ITEM_ID,NAME,TYPE,QUALITY\n";
    std::string shop =
        "SHOP_ID,TYPE,TAG,CONDITION,COST_CURRENCY,COST_ITEM,GET_ITEM_INFO,LIMIT_NUM,GUILD_LEVEL,STOCK_MAX_NUM,INFINITE,"
        "REBATE,SHOW_LEVEL\n";
    for (int i = 1; i <= kItems; ++i) {
        const std::string item = std::to_string(20000 + i);
        items += item + ",n,1," + std::to_string(i % 6) + "\n";
        shop += std::to_string(i) + ",1,1,1," + std::to_string(50 + i) + ",,\"1," + item + ",2\",5," +
                (i % 5 == 0 ? "9" : "1") + ",0,1,0,-1\n";
    }
    Store<T_base_item>("ItemContainer", items);
    Store<T_base_exchange_shop>("ExchangeShopContainer", shop);
    clan.GuildShopItems = std::make_shared<PvpShopList>();
    for (int i = 1; i <= kItems; ++i) {
        clan.GuildShopItems->Set(i, PvpShopData{LoadConfigManager::ExchangeShopContainer->dict.Get(i), 0});
        if (i % 7 == 0) clan.guildExchangeLog.Set(i, 5);
    }
}

void BM_ContributionShopDraw200(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + std::string(k); });
    RoleInfo role;
    role.level = 60;
    PlayerManager::characterInfo = &role;
    auto clan = std::make_shared<ClanData>();
    clan->myGuild.baseData = std::make_shared<Com::Message::GuildMsg>();
    clan->myGuild.baseData->set_level(3);
    clan->myGuild.currentContribution = 5000;
    GameDataManager::clanData = clan;
    StoreTables(*clan);

    auto t = engine::Template::Load(SourceDir() / "src/features/guild/ui/Pad_Clan.json");
    if (!t) {
        state.SkipWithError("no guild panel template");
        return;
    }
    engine::Ref<engine::GameObject> panel = t->Instantiate();
    engine::Ref<Clan_Shop> shop = panel->GetComponentInChildren<Clan_Shop>(true);
    if (!shop) {
        state.SkipWithError("no contribution shop in the guild panel");
        return;
    }
    shop->UpdateShop(false);
    if (shop->showlist.size() != size_t(kItems)) {
        state.SkipWithError("the shop did not draw every item");
        return;
    }
    for (auto _ : state) shop->UpdateShop(false);
    state.SetItemsProcessed(state.iterations() * kItems);
    engine::DestroyImmediate(panel);
    GameDataManager::clanData = nullptr;
    PlayerManager::characterInfo = nullptr;
    common::GameTexts::SetLanguage(nullptr);
}

}  // namespace

BENCHMARK(BM_ContributionShopDraw200)->Unit(benchmark::kMicrosecond);
