// The partners tab's hot path. Goal: showing the tab over 100 partners within 5 ms (every showing
// rebuilds the tabs and entries, selects a partner and fills its details). The data object keeps
// the three sub types the partner table knows, so the partners are spread over those.
#include <benchmark/benchmark.h>

#include <string>

#include "../BenchTables.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_partner.h"
#include "config/tables/T_base_partner_pro.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/marry/pages/Pad_Marry.h"
#include "features/partner/NewPartnerData.h"
#include "features/partner/pages/MarryPartnerPage.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"

namespace {

void BM_ShowOver100Partners(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    LoadConfigManager::ResetTables();
    PadDataManager::DisposAll();
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [](const google::protobuf::Message&) {};
    std::string partners = "PARTNER_ID,TYPE,SUB_TYPE,SKILLLIST,COST_ITEM,NEED_PAR,ICON\n";
    std::string pro = "ID,PARTNER_ID,LEVEL,EXP,COST_ITEM,PRO,PARTNER_PRO,LEARN_SKILL\n";
    for (int id = 1; id <= 100; ++id) {
        partners += std::to_string(id) + ",1," + std::to_string(id % 3) + ",\"1,2\",\"1006,1\",\"1,1;2,1\",ic\n";
        for (int lv = 1; lv <= 10; ++lv)
            pro += std::to_string(id * 100 + lv) + "," + std::to_string(id) + "," + std::to_string(lv) +
                   ",100,\"1006,1\",\"1,10;2,20\",\"5,1\",\n";
    }
    bench_tables::Store<T_base_partner>("PartnerContainer", partners);
    bench_tables::Store<T_base_partner_pro>("PartnerProContainer", pro);
    // The cost item the rows name, so that the cost slots are filled as in the client.
    bench_tables::Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE,QUALITY,LEVEL,CAREER\n1006,6000,100,3,1,1\n");
    NewPartnerData* data = NewPartnerData::Instance();
    auto t = engine::Template::Load(CORV_MARRY_TEMPLATE);
    if (!data || !t) {
        state.SkipWithError("no partner data or no marriage template");
        return;
    }
    data->InitPartnerData();
    engine::Ref<engine::GameObject> root = t->Instantiate();
    root->SetActive(true);
    MarryPartnerPage* page = root->GetComponent<Pad_Marry>()->PartnerPage.get();
    page->ShowPage(true);  // the tabs and entries exist from here on
    for (auto _ : state) {
        page->ShowPage(true);
        benchmark::DoNotOptimize(page->curSelePartnerChair);
    }
    state.counters["tabs"] = double(page->_partnerRightTog.size());
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_ShowOver100Partners)->Unit(benchmark::kMicrosecond);

}  // namespace
