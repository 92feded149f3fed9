// The text-link dispatcher on its hot path: 10,000 links of keywords the table does not hold,
// each cut, normalised and looked up (goal: 5 ms or less for the batch).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/object/RuntimeFixture.h"
#include "ui/links/TextLinks.h"
#include "ui/links/UrlTrigger.h"

namespace {

void LinkfunUnknownKeywords(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    InstallTextLinks();
    std::vector<std::string> links;
    for (int i = 0; i < 100; ++i) links.push_back("nokeyword" + std::to_string(i) + "_12_34_56");
    for (auto _ : state) {
        for (int n = 0; n < 10000; ++n)
            benchmark::DoNotOptimize(
                UrlTrigger::Linkfun(links[size_t(n) % links.size()], {}, PadConst::OpenUiType::OPENTYPE_DEFAULT));
    }
}
BENCHMARK(LinkfunUnknownKeywords)->Unit(benchmark::kMillisecond);

}  // namespace
