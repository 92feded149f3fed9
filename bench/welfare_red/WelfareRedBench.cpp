// The welfare hall's red dots. Goals: AwardData::CheckDailyTicket, which the main screen reads
// every frame for its welfare icon, within 1 us over four ticket windows; CheckAllRedPoint,
// which the welfare hall runs on every open and data change, within 100 us over 300
// common-reward rows (sign, cumulative, online, level and login-days rows) and 40 retrieval
// entries of the same types. A state message refilling the online page's 30 rows with their
// sort, and the sign-in page's 31 daily cells, each within 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../BenchTables.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_item.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/Pad_WelFareData.h"
#include "features/welfare/panels/WelfarePanelLinks.h"
#include "protocol/proto/welfare_gift.pb.h"
#include "protocol/proto/welfare_hall.pb.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/utility/UIUtilityHost.h"
#include "world/entity/PlayerManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "features/welfare/panels/WellfareOnLine.h"
#include "features/welfare/panels/WellfareRegister.h"
#include "items/GuiBagItem.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

namespace {

using bench_tables::Store;

// Both counts are spread over the six types below: 50 reward rows for each type, and 7 retrieval
// entries for each of the first four types and 6 for the last two.
constexpr int kRows = 300, kEntries = 40;
const int kTypes[] = {3, 16, 14, 121, 120, 91};

std::string S(int v) { return std::to_string(v); }

// Row i gets id 10000 + i, type kTypes[i % 6] and a requirement from 1 to 40. Row 45 is thus
// 10045, type 121, requirement 6. The quotes keep the commas of a reward inside one CSV field.
void StoreTables() {
    std::string rows = "REWARD_ID,REWARD_TYPE,REQUIREMENT,REWARD,REWARD_COST\n";
    for (int i = 0; i < kRows; ++i)
        rows += S(10000 + i) + "," + S(kTypes[i % 6]) + "," + S(i % 40 + 1) + ",\"1,1001,1\",\"1,500;2,30\"\n";
    Store<T_base_common_reward>("CommonRewardContainer", rows);
    // The value holds four groups split by semicolons, ending in 701 to 704. Scene reports 702 as
    // received, so the ticket check meets both received and open ones.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                      "KEY,VALUE\n4,\"8,0,9,0,701;12,0,13,0,702;18,0,19,0,703;22,0,23,0,704\"\n");
}

// Fills the process-wide player, hooks, tables and pad data for one benchmark and clears them
// again at its end. Two scenes must not be alive together, since the first to go would clear what
// the other still uses.
struct Scene {
    RoleInfo role;
    std::shared_ptr<AwardData> award = std::make_shared<AwardData>("Pad_NewWellFare", "");

    Scene() {
        role.gold = 100;
        role.LoginDay = 3;
        // A raw pointer to this scene's own member, so the destructor has to take it back.
        PlayerManager::characterInfo = &role;
        InstallWelfarePanelLinks();
        UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool sex) { return ClanData::GetBagItem(f, sex); };
        PadHost::Player.level = 30;
        StoreTables();
        // Old pad data is dropped before the next line asks for WelfareData. In the other order
        // the received ticket would be dropped with it.
        PadDataManager::DisposAll();
        PadDataManager::Get<Pad_WelFareData>("WelfareData")->UpdateReceiveReward("702");
        Com::Message::S_WELFARE_HALL_SIGN_INFO sign;
        // Three low bits are set for the signs but just one for the rewards, so the two masks
        // differ in two bits.
        sign.set_sign(0b111);
        sign.set_reward(0b1);
        award->HallSignInfoResult(sign);
        Com::Message::S_GET_LOGIN_AWARDED login;
        // Id 10004 is row 4 of the reward table: type 120, requirement 5.
        login.add_hasawarded(10004);
        award->GetLoginRewardInfoHandler(login);
        Com::Message::S_WELFARE_HALL_RESOURCE_INFO res;
        for (int i = 0; i < kEntries; ++i) {
            auto* e = res.add_instancedaytimes();
            e->set_type(kTypes[i % 6]);
            e->set_enternum(1);
            e->set_totalnum(1);  // nothing left: every entry is judged, none passes
        }
        award->OffLineResResult(res);
    }
    // The body runs before the members are destroyed, so the player pointer is cleared while role
    // still exists.
    ~Scene() {
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        PlayerManager::characterInfo = nullptr;
        UIUtilityHost::GetBagItem = nullptr;
        PadHost::Player = {};
    }
};

// The scene is built before the loop, so table parsing and message handling stay out of the
// nanosecond figure.
void BM_CheckDailyTicket(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.award->CheckDailyTicket());
}
BENCHMARK(BM_CheckDailyTicket)->Unit(benchmark::kNanosecond);

void BM_CheckAllRedPoint300Rows(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.award->CheckAllRedPoint();
        // The check's return value is not used here; reading Red afterwards keeps its result
        // observable to the benchmark.
        benchmark::DoNotOptimize(scene.award->Red);
    }
}
BENCHMARK(BM_CheckAllRedPoint300Rows)->Unit(benchmark::kMicrosecond);

// Builds the online page by hand, with one row of three item cells, and times the refill alone.
// The runtime fixture is declared before the scene and so outlives it.
void BM_OnlineStateRefill30Rows(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    Scene scene;
    std::string rows = "REWARD_ID,REWARD_TYPE,REQUIREMENT,REWARD\n";
    // Requirements follow (i * 7) % 120 + 1, which gives 30 different values that are not in
    // order: row 17 needs 120 and row 18 needs 7. This leaves the sort real work.
    for (int i = 0; i < 30; ++i) rows += S(1400 + i) + ",14," + S((i * 7) % 120 + 1) + ",\"1,1001,1;1,1002,2\"\n";
    // Stored after Scene has put its 300 rows under the same container name; moved above the
    // scene, these rows would be followed by that larger table.
    Store<T_base_common_reward>("CommonRewardContainer", rows);
    Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE,QUALITY\n1001,1000,0,1\n1002,1000,0,1\n");
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("OnLine");
    engine::Ref<WellfareOnLine> page = go->AddComponent<WellfareOnLine>();
    page->UiGrid = engine::GameObject::Create("UiGrid", go->transform())->AddComponent<UIGrid>();
    page->UiGrid->sorting = UIGrid::Sorting::Custom;
    // The custom order needs both settings, the sorting mode and the comparison function, before
    // the first refill.
    page->UiGrid->onCustomSort = &WellfareGiftRow::CustomSort;
    engine::Ref<engine::GameObject> row = engine::GameObject::Create("0", page->UiGrid->transform());
    engine::Ref<WellfareOnlineItem> item = row->AddComponent<WellfareOnlineItem>();
    item->Grid = engine::GameObject::Create("Grid", row->transform())->AddComponent<UIGrid>();
    for (int c = 0; c < 3; ++c) engine::GameObject::Create(S(c), item->Grid->transform())->AddComponent<GuiBagItem>();
    item->TitleLab = engine::GameObject::Create("Title", row->transform())->AddComponent<UILabel>();
    // The row, its grid, cells and title are attached before the page is initialised, and the page
    // is initialised before it gets any data.
    page->InitGameObject();
    page->InitUiEvents();
    // These are rows 3, 10 and 17 of the table above, with requirements 22, 71 and 120, so the
    // taken rows are spread over the range of requirements.
    const std::vector<int32_t> taken = {1403, 1410, 1417};
    int32_t seconds = 1800;
    for (auto _ : state) {
        page->SetOnlineTime(seconds, &taken);
        // The time switches between 1800 and 3600, so no two refills in a row get the same state.
        seconds = seconds == 1800 ? 3600 : 1800;
    }
    // Reports how many row objects the page holds, which shows whether the timed refill really
    // covered 30 rows.
    state.counters["rows"] = double(page->_onlineObjs.size());
    // The page goes first, while the scene's tables and player and the runtime are still in place.
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}
BENCHMARK(BM_OnlineStateRefill30Rows)->Unit(benchmark::kMicrosecond);

// Each of the 31 cells gets an item component and children named Grey and Title before the page is
// initialised.
void BM_SignCells31(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    Scene scene;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Register");
    engine::Ref<WellfareRegister> page = go->AddComponent<WellfareRegister>();
    page->UpAwdGrid = engine::GameObject::Create("UpAwdGrid", go->transform())->AddComponent<UIGrid>();
    for (int d = 0; d < 31; ++d) {
        engine::Ref<engine::GameObject> cell = engine::GameObject::Create(S(d), page->UpAwdGrid->transform());
        cell->AddComponent<GuiBagItem>();
        engine::GameObject::Create("Grey", cell->transform());
        engine::GameObject::Create("Title", cell->transform());
    }
    page->InitGameObject();
    // The parentheses matter: they make 31 zeros and 20 ones, where braces would make two-element
    // lists. By index, 0 to 14 are set in both lists, 15 to 19 only in signedDays, and the rest in
    // neither.
    std::vector<int32_t> taken(31, 0), signedDays(20, 1);
    for (int d = 0; d < 15; ++d) taken[size_t(d)] = 1;
    // Both lists are passed by address and stay unchanged, so each pass repeats the same fill.
    for (auto _ : state) page->SetSetRegiterData(&taken, &signedDays);
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}
BENCHMARK(BM_SignCells31)->Unit(benchmark::kMicrosecond);

}  // namespace
