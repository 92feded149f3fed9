// The war band page's and the horn notice's repeated work. Goals: 200 bands sorted by the PvP
// data and drawn into the page's rows within 2 ms (every list reply redraws it); the horn
// notice's frame step while a line moves within 2 us (it runs every frame the 1v1 page shows).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../BenchBrief.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/arena/HornNotice.h"
#include "features/pvp/PvpData.h"
#include "features/warband/WarbandPanle.h"
#include "protocol/proto/war_band.pb.h"
#include "ui/PadDataManager.h"

namespace {

using engine::Ref;

std::filesystem::path Source(const char* rel) {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return std::filesystem::path(s ? s : ".") / rel;
}

template <class T>
Ref<T> Make(const char* rel) {
    auto t = engine::Template::Load(Source(rel));
    if (!t) return {};
    Ref<engine::GameObject> go = t->Instantiate();
    go->SetActive(true);
    return go->GetComponent<T>();
}

Com::Message::S_GET_ALL_WAR_BAND_LIST Bands(int n) {
    Com::Message::S_GET_ALL_WAR_BAND_LIST list;
    for (int i = 0; i < n; ++i) {
        Com::Message::WarBandMsg* b = list.add_warbandlist();
        b->set_warbandid(1000 + i);
        b->set_name("band" + std::to_string(i));
        b->set_logo("ticon_1");
        b->set_combat(5000 + (i * 37) % 900);
        b->set_playerid(10 * i);
        for (int m = 0; m <= i % 3; ++m) {
            Com::Message::WarBandPlayerMsg* p = b->add_warbandplayermsg();
            p->set_playerid(10 * i + m);
            p->set_playername("p" + std::to_string(m));
            p->set_warbandpoints(100 * m);
        }
    }
    return list;
}

void BM_WarBandListSortedAndDrawn(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    PadDataManager::DisposAll();
    Ref<WarbandPanle> page = Make<WarbandPanle>("src/features/warband/ui/WarbandPanle.json");
    if (!page) {
        state.SkipWithError("no war band page template");
        return;
    }
    const auto list = Bands(bench_brief::Size(200, 10));
    PvpData& pvp = PvpData::Instance();
    pvp.UpdateWarBandList(list);
    page->UpdateWarBandList();  // the rows exist from here on, as after the first reply
    for (auto _ : state) {
        pvp.UpdateWarBandList(list);
        page->UpdateWarBandList();
    }
    engine::DestroyImmediate(Ref<engine::Object>(page->gameObject()));
    PadDataManager::DisposAll();
}
BENCHMARK(BM_WarBandListSortedAndDrawn)->Unit(benchmark::kMicrosecond);

void BM_HornNoticeFrameStep(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    Ref<HornNotice> horn = Make<HornNotice>("src/features/arena/ui/HornNotice.json");
    if (!horn) {
        state.SkipWithError("no horn notice template");
        return;
    }
    // A line that never reaches its end: the moving step alone.
    horn->Speed = 0.f;
    horn->AddNotice(PvpData::PVPLog{"[ff0000]line[-] of the battle log", false, 0});
    horn->Update();
    for (auto _ : state) horn->Update();
    engine::DestroyImmediate(Ref<engine::Object>(horn->gameObject()));
}
BENCHMARK(BM_HornNoticeFrameStep)->Unit(benchmark::kNanosecond);

}  // namespace
