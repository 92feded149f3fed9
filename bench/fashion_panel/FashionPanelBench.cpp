// The fashion panel's hot paths. Goals: the list of a top tab with 300 fashions sorted and drawn
// into its reused rows within 2 ms (every tab change and list reply does it); one fixed step of
// the countdown of the chosen time-limited fashion, with 100 timed fashions owned, within 10 us
// (it runs at every fixed step while the panel is open).
#include <benchmark/benchmark.h>

#include <string>

#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_fashion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/fashion/Pad_Fashion.h"
#include "features/fashion/template_fashion_show.h"
#include "protocol/proto/fashion.pb.h"
#include "ui/PadDataManager.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

namespace {

// Times two paths of the fashion panel on a panel assembled by hand: refilling a list of 300 rows,
// and one fixed step of the countdown. Each benchmark stores the fashion table and sets the server
// time before OwnSome loads the owned fashions into the panel data. It then builds only the
// widgets that its path needs and calls the panel's methods directly. At the end the panel objects
// are destroyed first, then the data and the tables are cleared, so the next benchmark starts
// afresh.
constexpr int kFashions = 300;
constexpr int64_t kNowMs = 1767225600000LL;

void StoreFashions() {
    std::string csv = "ID,TYPE,SEX,CAREER,COST_ITEM,STYLE,PRO,ICON\n";
    // Every row has TYPE 2, the same value the list benchmark gives pad->Type, so all 300 fall
    // under one tab.
    for (int id = 1; id <= kFashions; ++id) csv += std::to_string(id) + ",2,2,0,\"7001,1\",1,\"1,100\",i\n";
    int no = 0;
#define CORV_QUEUE_NO(n, file, record, container, f) \
    if (std::string_view(#f) == "FashionContainer") no = n;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    LoadConfigManager::StoreTable(no, config::WriteResFromCsv(T_base_fashion::Desc(), csv), "FashionContainer");
}

// Owns every third fashion, one in three of those for a time, one worn.
Pad_FasionShowData* OwnSome(int owned, bool timed) {
    // Old panel data is dropped first, so the list below is loaded into a new object. The returned
    // pointer is good only until the next DisposAll.
    PadDataManager::DisposAll();
    auto* data = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
    Com::Message::S_FASHION_GET_LIST list;
    for (int i = 0; i < owned; ++i) {
        auto* m = list.add_playerfashionmsg();
        m->set_playerfashionid(1000 + i);
        // With 100 owned, i = 0, 1 and 99 give fashions 1, 4 and 298. Beyond 100 the ids wrap
        // round: i = 100 gives 1 again.
        m->set_fashionid(1 + (i * 3) % kFashions);
        m->set_level(1);
        m->set_state(i == 0 ? 2 : 1);
        // Milliseconds become seconds here. Entry i expires a day and i seconds after kNowMs, so
        // nothing runs out during the benchmark, and the sum still fits in 32 bits.
        if (timed) m->set_avoidtime(int32_t(kNowMs / 1000 + 86400 + i));
    }
    data->FreshFasionData(list.playerfashionmsg());
    return data;
}

// Builds one row with its widgets as children and wires the fields by hand.
engine::Ref<template_fashion_show> RowTemplate(engine::Ref<engine::Transform> parent) {
    auto go = engine::GameObject::Create("fashion_show", parent);
    auto row = go->AddComponent<template_fashion_show>();
    row->toggle = go->AddComponent<UIToggle>();
    row->itemicon = engine::GameObject::Create("itemicon", go->transform())->AddComponent<UISprite>();
    row->bg = engine::GameObject::Create("bg", go->transform())->AddComponent<UISprite>();
    row->name = engine::GameObject::Create("name", go->transform())->AddComponent<UILabel>();
    row->topicon = engine::GameObject::Create("topicon", go->transform())->AddComponent<UITexture>();
    // The template is switched off once complete, so it does not count as a visible row itself.
    go->SetActive(false);
    return row;
}

void BM_ListOf300SortedAndDrawn(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    StoreFashions();
    TimerManager::Main().SetServerTime(kNowMs);
    OwnSome(100, false);
    auto root = engine::GameObject::Create("Pad_Fashion");
    auto pad = root->AddComponent<Pad_Fashion>();
    pad->fashion_show = RowTemplate(root->transform());
    pad->showParent = engine::GameObject::Create("showParent", root->transform())->AddComponent<UIGrid>();
    pad->Type = 2;
    pad->_adujst = false;
    // This first call creates the rows outside the timing; the calls in the loop then find them
    // ready and measure only sorting and redrawing.
    pad->UpdateGetList(false, true);
    // If the list came out short, the run is reported as an error and the timed loop is skipped,
    // rather than giving a flattering figure.
    if (pad->show_list.size() != size_t(kFashions)) state.SkipWithError("the rows were not all made");
    for (auto _ : state) {
        pad->UpdateGetList(false, true);
        benchmark::DoNotOptimize(pad->tmplist.data());
    }
    // The panel goes before the data and tables it reads, while everything it may touch on
    // destruction still exists.
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_ListOf300SortedAndDrawn)->Unit(benchmark::kMicrosecond);

void BM_CountdownStepWith100TimedFashions(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    StoreFashions();
    TimerManager::Main().SetServerTime(kNowMs);
    Pad_FasionShowData* data = OwnSome(100, true);
    auto root = engine::GameObject::Create("Pad_Fashion");
    auto pad = root->AddComponent<Pad_Fashion>();
    pad->TimeLeft = engine::GameObject::Create("TimeLeft", root->transform())->AddComponent<UILabel>();
    pad->currentMsg = data->PFdata.PFashion[1];
    // The chosen fashion and its expiry are set directly, since no row is clicked here to select
    // one.
    pad->_avoidtime = pad->currentMsg->AvoidTime;
    for (auto _ : state) {
        pad->tm = -10.0f;  // each step refreshes, the costly case
        pad->FixedUpdate();
        benchmark::DoNotOptimize(pad->TimeLeft->text().data());
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    // Timers are cleared before the data is disposed, so no callback can outlive the object it
    // works on.
    TimerManager::Main().ClearAll();
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_CountdownStepWith100TimedFashions)->Unit(benchmark::kMicrosecond);

}  // namespace
