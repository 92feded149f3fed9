// The operator activities. Goals: a list of 200 entries applied (kept, their data asked for, the
// list event posted) within 1 ms; the icon row's step between passes within 50 ns, since it runs
// every fixed step of the main screen.
#include <benchmark/benchmark.h>

#include <google/protobuf/message.h>

#include "../BenchBrief.h"
#include "common/TimerManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/BackstageAppManager.h"
#include "features/activity/TimeAppIcon.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"

namespace {

constexpr int64_t kNowMs = 1767614400000LL;

void BM_ApplyList200(benchmark::State& state) {
    TimerManager::Main().SetServerTime(kNowMs);
    const int32_t now = int32_t(kNowMs / 1000);
    NetSocket::ClientHandler::InitMsgIdMaps();
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [](const google::protobuf::Message&) {};
    PadDataManager::DisposAll();
    BackStageAppData* data = BackStageAppData::Get();
    const int entries = bench_brief::Size(200, 20);
    Com::Message::S_GET_APP_TIMES msg;
    for (int i = 0; i < entries; ++i) {
        Com::Message::AppTimesMsg* e = msg.add_apptimesarray();
        e->set_appid(1 + i % 34);
        e->set_start(i % 3 == 0 ? now + 60 : now - 60);
        e->set_end(i % 5 == 0 ? now - 1 : now + 3600);
        e->set_params("3,20;5,1");
    }
    for (auto _ : state) {
        data->SetData(&msg);
        benchmark::DoNotOptimize(data->cacheAppMsg.data());
    }
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
    PadDataManager::DisposAll();
}
BENCHMARK(BM_ApplyList200)->Unit(benchmark::kMicrosecond);

void BM_RowIdleStep(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    auto go = engine::GameObject::Create("BackstageApps");
    auto row = go->AddComponent<BackstageAppManager>();
    auto iconGo = engine::GameObject::Create("0", go->transform());
    row->_appIcons.push_back(iconGo->AddComponent<TimeAppIcon>());
    // The next pass lies far ahead: each step is the due-time test alone.
    row->tm = 1.0e9f;
    for (auto _ : state) {
        row->FixedUpdate();
        benchmark::ClobberMemory();
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}
BENCHMARK(BM_RowIdleStep);

}  // namespace
