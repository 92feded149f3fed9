// Hot paths of the lottery panels. Goals: one frame of a spinning wheel (the pointer's step
// gauge, a step into the next of 22 slot cells) within 2 µs; the lucky egg log's refill of its 50
// rows (date text, item name, row text each) within 1 ms, the rows already made; the red packets'
// grab list of 60 records built from a list of 70 and 60 table rows of a tab sorted into slot
// records, within 1 ms. Each frame of a spin runs the first; every show of the log page the
// second; every list reply and tab change of the red-packet panel the third.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "features/activity/BackStageAppData.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/lottery/Pad_TanBaoData.h"
#include "config/tables/T_base_tanbao.h"
#include "config/tables/T_base_redpacket_info.h"
#include "protocol/proto/red_packet.pb.h"
#include "../BenchTables.h"
#include "features/lottery/panels/LuckyEggSubPages.h"
#include "features/lottery/panels/Pad_Lottery.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

namespace {

using engine::Ref;

void BM_WheelSpinFrame(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    // Hiding the panel at the end asks for the ranking: the request goes nowhere.
    NetSocket::ClientHandler::InitMsgIdMaps();
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [](const google::protobuf::Message&) {};
    Ref<engine::GameObject> root = engine::GameObject::Create("Pad_Lottery");
    Ref<Pad_Lottery> pad = root->AddComponent<Pad_Lottery>();
    Ref<UIGrid>* sides[] = {&pad->UpGrid, &pad->RightGrid, &pad->DownGrid, &pad->LeftGrid};
    for (int s = 0; s < 4; ++s) {
        Ref<engine::GameObject> grid = engine::GameObject::Create("Grid" + std::to_string(s), root->transform());
        *sides[s] = grid->AddComponent<UIGrid>();
        for (int i = 0; i < (s % 2 ? 5 : 6); ++i) engine::GameObject::Create(std::to_string(i), grid->transform());
    }
    pad->Select = engine::GameObject::Create("Select", root->transform());
    pad->AnimationCurves = {engine::AnimationCurve::Constant(0, 1, 1.0f)};
    pad->BuildAwds();
    // A spin that outlasts the run: every frame is a frame of the free phase.
    pad->StartSpin(1e9f, [] {}, [] {}, false);
    for (auto _ : state) rt.Frames(1, 0.02f);
    state.counters["slot"] = double(pad->_curIndex);
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
}
BENCHMARK(BM_WheelSpinFrame)->Unit(benchmark::kMicrosecond);

// The golden eggs' state with a full log.
class LogEggs : public BackStageAppData {
public:
    LogEggs(std::string padName, std::string padMemu) : BackStageAppData(std::move(padName), std::move(padMemu)) {
        for (int i = 0; i < 50; ++i) {
            Com::Message::GoldenEggsLogMsg& m = logs.emplace_back();
            m.set_time(1767225600 - i * 60);
            m.set_itemawd("1," + std::to_string(1001 + i % 20) + ",1");
        }
    }
    const std::map<int32_t, int32_t>& GetEggState() const override { return states; }
    int32_t GetSmashAllCost() const override { return 0; }
    void GetEggCost(int32_t& type, int32_t& cost) const override { type = cost = 0; }
    int64_t GetEggActEndTime() const override { return 0; }
    bool isRedEggsCntAwd() const override { return false; }
    bool isFreeEgg() const override { return false; }
    std::string GetNextFreeTime() const override { return {}; }
    bool isEggsEnd() const override { return false; }
    const std::vector<Com::Message::GoldenEggsLogMsg>& GetEggsLogList() const override { return logs; }
    const std::vector<Com::Message::GoldenEggsCntAwdMsg>& GetGoldenEggsCntAwdList() const override { return awards; }
    void DailyFirstOpen(int32_t) override {}

    std::map<int32_t, int32_t> states;
    std::vector<Com::Message::GoldenEggsLogMsg> logs;
    std::vector<Com::Message::GoldenEggsCntAwdMsg> awards;
};

void BM_LuckyEggLog50Rows(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    PadDataManager::Registration<LogEggs> eggs("BackStageAppData");
    PadDataManager::DisposAll();
    Ref<engine::GameObject> root = engine::GameObject::Create("LogPage");
    Ref<LuckyEggLogPage> page = root->AddComponent<LuckyEggLogPage>();
    page->Grid = engine::GameObject::Create("Grid", root->transform())->AddComponent<UIGrid>();
    Ref<engine::GameObject> temp = engine::GameObject::Create("Temp", root->transform());
    page->Temp = temp->AddComponent<LuckyEggLogInfo>();
    page->Temp->day = engine::GameObject::Create("day", temp->transform())->AddComponent<UILabel>();
    page->Temp->des = engine::GameObject::Create("des", temp->transform())->AddComponent<UILabel>();
    temp->SetActive(false);
    page->SetLogs();  // makes the 50 rows
    for (auto _ : state) page->SetLogs();
    state.counters["rows"] = double(page->logInfos.size());
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    PadDataManager::Registration<BackStageAppData> real("BackStageAppData");
    PadDataManager::DisposAll();
}
BENCHMARK(BM_LuckyEggLog50Rows)->Unit(benchmark::kMicrosecond);

void BM_RedPacketSlots60(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    PadDataManager::DisposAll();
    // 60 achievement rows of level, combat and recharge conditions, met and unmet.
    std::string csv = "PACKET_ID,PACKET_DIVISION,PACKET_TYPE,PACKET_NAME,RECEIVE,PACKET_INFO,ROBOT\n";
    for (int i = 1; i <= 60; ++i)
        csv += std::to_string(i) + ",1," + std::to_string(1 + i % 3) + ",n," + std::to_string((i * 37) % 200) + ",,\n";
    bench_tables::Store<T_base_redpacket_info>("RedpacketInfoContainer", csv);
    NetSocket::ClientHandler::InitMsgIdMaps();
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [](const google::protobuf::Message&) {};
    Pad_RedPacketData* data = Pad_RedPacketData::Get();
    data->LoadRedPacketData();
    Com::Message::S_SHOW_REDPACKET_INFO list;
    list.set_type(4);
    for (int i = 0; i < 70; ++i) {
        Com::Message::hongbaoInfoMsg* e = i % 3 ? list.add_hongbaonotgot() : list.add_hongbaogot();
        e->set_id(i);
        e->set_packetid(1 + i % 60);
        e->set_boss("player" + std::to_string(i));
    }
    size_t records = 0;
    for (auto _ : state) {
        data->InitRedPacket(list);
        records = data->UpdateSetPacketNum(1).size() + data->PacketInfoList.size();
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = double(records);
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_RedPacketSlots60)->Unit(benchmark::kMicrosecond);

void BM_TanBaoClueList100(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    PadDataManager::DisposAll();
    // 100 hunt items of three-task chains, a tenth hidden by level, clues held from none to enough.
    std::string csv = "ID,ITEM_ID,ITEM_NUM,TASK_INFO,LIMIT_LEVEL,PRO,QUALITY\n";
    for (int i = 1; i <= 100; ++i)
        csv += std::to_string(i) + "," + std::to_string(5000 + i) + "," + std::to_string(1 + i % 7) +
               ",\"95001,30;95002,60;95003,100\"," + (i % 10 ? "-1" : "90") + ",\"1,30;2,7\",3\n";
    bench_tables::Store<T_base_tanbao>("TanBaoContainer", csv);
    TanBaoLinks::links().roleLevel = [] { return 40; };
    Pad_TanBaoData* data = Pad_TanBaoData::Get();
    data->InitData();
    for (int i = 1; i <= 100; ++i) data->UpdateCurBag(5000 + i, (i * 13) % 9);
    size_t shown = 0;
    for (auto _ : state) {
        shown = data->GetTanBaoItemsByLvl().size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["items"] = double(shown);
    TanBaoLinks::links().roleLevel = nullptr;
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_TanBaoClueList100)->Unit(benchmark::kMicrosecond);

}  // namespace
