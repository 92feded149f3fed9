// Two hot paths of the recharge hub. Goals: the hub's red-dot check (every page's rule, the tiers
// of the charge and consumption pages among them) over 50 tiers within 50 µs, run on every
// red-dot pass of the main screen; the charge page's refill of its 50 rows within 1 ms, the rows
// already made, run on each answer of the tier states.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../BenchTables.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_pay_reward.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/Haoli_chongzhi.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using engine::Ref;

// 50 tiers of the charge page (TYPE 3), every window open without an end.
void Tables() {
    std::string tiers = "ID,NAME,PAY_NUM,TYPE,REWARD_ID\n";
    for (int i = 0; i < 50; ++i) tiers += std::to_string(100 + i) + ",t," + std::to_string(60 * (i + 1)) + ",3,1301\n";
    bench_tables::Store<T_base_pay_reward>("PayRewardContainer", tiers);
    bench_tables::Store<T_base_common_reward>("CommonRewardContainer",
                                              "REWARD_ID,REWARD_TYPE,REQUIREMENT,REQUIREMENT_STR,REWARD,NOTICE,CONTENT,"
                                              "NOTICE_TYPE,REWARD_COST,VIP_LEVEL,HONG_LI_VIP,MONTH_CARD\n"
                                              "1301,0,0,,\"1,1001,2;1,1003,1\",0,,0,,0,0,0\n");
    std::string ext = "KEY,VALUE,DESC\n71,1,\n72,0,\n68,\"3,4\",\n";
    for (int key : {9, 11, 12, 14, 16, 200}) ext += std::to_string(key) + ",1,\n";
    for (int key : {10, 13, 15, 17, 201}) ext += std::to_string(key) + ",999,\n";
    bench_tables::Store<T_base_common_constant_ext>("CommonConstantExtContainer", ext);
}

struct Hub {
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    Hub() {
        // The checks' requests go nowhere.
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [](const google::protobuf::Message&) {};
        PadDataManager::DisposAll();
        role.level = 40;
        role.ActivityPayDiamond = 1500;  // half the tiers reached
        role.CreateRoleTime = int32_t(1767225600LL);
        PlayerManager::characterInfo = &role;
        TimerManager::Main().SetServerTime(1767225600000LL + 3600000LL);
        TimerManager::Main().ServerOpenTime = 1767225600000LL - 86400000LL;
        Tables();
        Data().InitData();
        for (int i = 0; i < 50; i += 3) Data().ChargeStateData.Set(100 + i, 2);
    }
    ~Hub() {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
    }
    static Pad_HaoliData& Data() { return *PadDataManager::Get<Pad_HaoliData>("HaoliData"); }
};

void BM_HubRedDotCheck(benchmark::State& state) {
    Hub hub;
    bool red = false;
    for (auto _ : state) {
        red = Hub::Data().CheckSingleRed();
        benchmark::DoNotOptimize(red);
    }
    state.counters["red"] = red ? 1 : 0;
}
BENCHMARK(BM_HubRedDotCheck)->Unit(benchmark::kMicrosecond);

void BM_ChargePageRefill(benchmark::State& state) {
    Hub hub;
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") /
                                    "src/features/haoli/pages/ui/Pad_Haoli/chongzhi.json");
    if (!t) {
        state.SkipWithError("no charge page template");
        return;
    }
    Ref<engine::GameObject> go = t->Instantiate();
    go->SetActive(true);
    Ref<Haoli_chongzhi> page = go->GetComponent<Haoli_chongzhi>();
    page->UpdateCharge();  // the rows made once
    for (auto _ : state) page->UpdateCharge();
    state.counters["rows"] = double(page->ChargeItemList.size());
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}
BENCHMARK(BM_ChargePageRefill)->Unit(benchmark::kMicrosecond);

}  // namespace
