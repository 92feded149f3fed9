// The ranking panel and the achievement red dots. Goals: a ranking page of 20 rows filled into the
// panel within 1 ms (every page turn and every change of kind or career refills it); the red-dot
// refresh of 2,000 achievement rows within 1 ms (every achievement reply and the main screen's
// recheck run it), one in ten reached and unclaimed, a chain of ten rows in every sub-type.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../BenchTables.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_achievement.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/achievement/Pad_AchievementData.h"
#include "features/rank/RankData.h"
#include "features/rank/panel/RankChildCtr.h"
#include "features/rank/panel/pad_rank.h"
#include "net/NetworkManager.h"
#include "protocol/proto/achievement.pb.h"
#include "protocol/proto/rank.pb.h"
#include "ui/PadDataManager.h"

namespace {

constexpr int kRankRows = 20, kAchievements = 2000;

std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

void BM_RankPage20Rows(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    PadDataManager::DisposAll();
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [](const google::protobuf::Message&) {};
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + std::string(k); });
    auto t = engine::Template::Load(SourceDir() / "src/features/rank/panel/ui/Pad_Rank.json");
    if (!t) {
        state.SkipWithError("no ranking panel template");
        return;
    }
    engine::Ref<engine::GameObject> root = t->Instantiate();
    root->SetActive(true);
    pad_rank* pad = root->GetComponent<pad_rank>().get();
    RankData* data = PadDataManager::Get<RankData>("_rankData");
    Com::Message::S_GET_BATTLE_VALUE_RANK page;
    page.set_ranknum(kRankRows);
    page.set_playerrank(7);
    page.set_rankvalue(54321);
    for (int i = 1; i <= kRankRows; ++i) {
        auto* r = page.add_ranklist();
        r->mutable_basemsg()->set_playerid(1000 + i);
        r->mutable_basemsg()->set_playername("player" + std::to_string(i));
        r->mutable_basemsg()->set_rankall(i);
        r->mutable_basemsg()->set_career(i % 5 + 1);
        r->mutable_basemsg()->set_level(60 + i);
        r->set_battlevalue(900000 - i * 1000);
    }
    if (!pad || !data) {
        state.SkipWithError("no ranking panel or data");
        return;
    }
    data->BattleRankResult(page);  // the first page makes the rows; later pages reuse them
    if (pad->rank_list.size() != size_t(kRankRows)) {
        state.SkipWithError("the page did not reach the panel's rows");
        return;
    }
    for (auto _ : state) data->BattleRankResult(page);
    benchmark::DoNotOptimize(pad->rank_list.size());
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    TimerManager::Main().ClearAll();
    PadDataManager::DisposAll();
    common::GameTexts::SetLanguage(nullptr);
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
}
BENCHMARK(BM_RankPage20Rows)->Unit(benchmark::kMicrosecond);

void BM_AchievementRedDots2000Rows(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    LoadConfigManager::ResetTables();
    PadDataManager::DisposAll();
    // Ten categories of ten sub-types of twenty rows; the last ten rows of a sub-type form a chain.
    std::string rows = "AIM_ID,LARGE_TYPE,CATEGORY,TYPE,NAME,REQUIRE_VALUE,ACHIEVEMENT_VALUE,SHOW,LEVEL,CLIEN_TYPE\n";
    for (int i = 0; i < kAchievements; ++i) {
        const int large = i / 200 + 1, category = large * 100 + (i / 20) % 10, chain = i % 20 >= 10 ? i / 20 + 1 : 0;
        rows += std::to_string(10000 + i) + "," + std::to_string(large) + "," + std::to_string(category) +
                ",1,a,10,10,1,-1," + std::to_string(chain) + "\n";
    }
    bench_tables::Store<T_base_achievement>("AchievementContainer", rows);
    auto* data = PadDataManager::Get<Pad_AchievementData>("AchievementData");
    if (!data) {
        state.SkipWithError("no achievement data");
        return;
    }
    Com::Message::S_GET_ACHIEVEMENT_DATA reply;
    for (int i = 0; i < kAchievements; ++i) {
        auto* e = reply.add_achievementmsglist();
        e->set_aimid(10000 + i);
        e->add_trackinfo(10);
        e->add_trackinfo(i % 10 == 0 ? 10 : 3);
        e->set_awardstate(0);
    }
    data->OnGetAchievementData(reply);
    data->CheckAllRedPoint();  // the first pass builds the tree; a refresh walks it
    int claimable = 0;
    for (auto _ : state) {
        data->CheckAllRedPoint();
        claimable = data->CheckSingleRed();
        benchmark::DoNotOptimize(claimable);
    }
    state.counters["claimable"] = claimable;
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_AchievementRedDots2000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
