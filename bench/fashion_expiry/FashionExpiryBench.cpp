// The fashion data's expiry tick. Goal: CheckFashionDue over 300 owned time-limited fashions,
// none run out, within 20 us; the application's timer manager runs it every second for the
// whole session.
#include <benchmark/benchmark.h>

#include <string>

#include "../BenchTables.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_fashion.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "protocol/proto/fashion.pb.h"
#include "ui/PadDataManager.h"

namespace {

constexpr int kFashions = 300;
constexpr int64_t kNowMs = 1767225600000LL;

void StoreFashions() {
    std::string csv = "ID,TYPE,SEX,STYLE,PRO\n";
    for (int id = 1; id <= kFashions; ++id)
        csv += std::to_string(id) + "," + std::to_string(id % 11 + 1) + ",2,1,\"1,100\"\n";
    bench_tables::Store<T_base_fashion>("FashionContainer", csv);
}

void BM_FashionExpiryTick(benchmark::State& state) {
    StoreFashions();
    TimerManager::Main().SetServerTime(kNowMs);
    PadDataManager::DisposAll();
    auto* data = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
    Com::Message::S_FASHION_GET_LIST list;
    for (int id = 1; id <= kFashions; ++id) {
        auto* m = list.add_playerfashionmsg();
        m->set_playerfashionid(1000 + id);
        m->set_fashionid(id);
        m->set_level(1);
        m->set_state(1);
        m->set_avoidtime(int32_t(kNowMs / 1000 + 86400 + id));  // a day and more to run
    }
    data->FreshFasionData(list.playerfashionmsg());
    if (data->playerFashionTime.size() != size_t(kFashions)) state.SkipWithError("not every fashion is time-limited");
    for (auto _ : state) {
        data->CheckFashionDue();
        benchmark::DoNotOptimize(data->_dueId.data());
    }
    TimerManager::Main().ClearAll();
    PadDataManager::DisposAll();
}
BENCHMARK(BM_FashionExpiryTick)->Unit(benchmark::kMicrosecond);

}  // namespace
