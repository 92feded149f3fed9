// The matched-mode pages' repeated work. Goals: the rank panel refilled with 50 ranking rows and
// 30 merit rewards (targets, rewards sorted, ranking) within 2 ms (every show and every received
// reward refills it); the per-frame step of a mode page with its open window running, and of the
// matching window while it counts, of the 1v1 battle page with its end countdown running, of the
// multi-player battle page with its bout clock turning and of the camp war guide with its clock
// and a sliding left part, within 5 us each (they run every frame the page or window is up).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "../BenchBrief.h"
#include "../BenchTables.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_rank_reward.h"
#include "config/tables/T_base_rank_show.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/arena/ToolPvpMate.h"
#include "features/pvp/panel/FightGuide.h"
#include "features/pvp/panel/GS_PVP1V1.h"
#include "features/pvp/panel/GS_PvpMultiplayer.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PVP_1V1.h"
#include "features/pvp/panel/Pad_Pvp.h"
#include "features/pvp/panel/PvpRankPanel.h"
#include "common/RewardCell.h"
#include "protocol/proto/rank_records.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"

namespace {

using bench_tables::Store;
using engine::Ref;

std::filesystem::path Source(const char* rel) {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return std::filesystem::path(s ? s : ".") / rel;
}

std::string S(int v) { return std::to_string(v); }

// The panel template, instantiated inactive: the pages are driven by hand.
Ref<engine::GameObject> PanelRoot() {
    auto t = engine::Template::Load(Source("src/features/pvp/panel/ui/Pad_Pvp.json"));
    return t ? t->Instantiate() : Ref<engine::GameObject>();
}

void Tables(int rewards) {
    std::string ids, rows = "REWARD_ID,REQUIREMENT,REWARD\n";
    for (int i = 0; i < rewards; ++i) {
        ids += (i ? "," : "") + S(100 + i);
        rows += S(100 + i) + "," + S(10 * i) + ",\"1,1001," + S(i + 1) + "\"\n";
    }
    Store<T_base_common_reward>("CommonRewardContainer", rows);
    Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE,QUALITY,LEVEL,NAME,ICON\n1001,1,1,3,1,金币,gold\n");
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n59,\"" + ids + "\",\n62,\"10,15,25\",\n");
    Store<T_base_rank_show>("RankShowContainer", "ID,TYPE,STAGE,STAR,MIN_POINT,MAX_POINT\n1,1,1,1,0,999\n2,1,2,1,1000,0\n");
    std::string targets = "ID,TYPE,RANK_MIN,RANK_MAX,STAGE,REWARD,FONT_COLOR,TITLE_BG\n";
    for (int i = 0; i < 8; ++i) targets += S(i + 1) + ",1," + S(i + 1) + "," + S(i + 2) + ",0,100,grey,bg\n";
    Store<T_base_rank_reward>("RankRewardContainer", targets);
}

void BM_RankPanelRefill(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    const int rows = bench_brief::Size(50, 5), rewards = bench_brief::Size(30, 3);
    PadDataManager::DisposAll();
    Tables(rewards);
    // Cells of the reward texts' item and count, as the game's item maker gives them.
    RewardCell::SetServices({.makeItem = [](const std::vector<std::string>& f, bool) -> std::optional<RewardItem> {
        if (f.size() < 3) return std::nullopt;
        return RewardItem{std::atoi(f[1].c_str()), std::atoi(f[2].c_str()), false, false};
    }});
    PvpData& pvp = PvpData::Instance();
    for (int r = 1; r <= rows; ++r) {
        Com::Message::RankMsg m;
        m.mutable_basemsg()->set_rank(r);
        m.mutable_basemsg()->set_playername("玩家" + S(r));
        m.set_value(3000 - r);
        pvp._pvpRankData[1].push_back(m);
    }
    for (int i = 0; i < rewards; i += 3) pvp._receiveGongxunReward.push_back(100 + i);
    Ref<engine::GameObject> root = PanelRoot();
    auto* page = root ? dynamic_cast<PVP_1V1*>(root->GetComponent<Pad_Pvp>()->PVP_1V1.get()) : nullptr;
    if (!page || !page->PvpRankPanel) {
        state.SkipWithError("the panel template has no 1v1 rank panel");
        return;
    }
    PvpRankPanel& panel = *page->PvpRankPanel;
    panel.Awake();
    panel._curType = PvpRankPanel::PvpType::PVP_1V1;
    panel.UpdateData();  // the pools are grown once, as on the first show
    for (auto _ : state) {
        panel.UpdateData();
        benchmark::DoNotOptimize(panel._rankList.size());
    }
    engine::DestroyImmediate(Ref<engine::Object>(root));
    RewardCell::SetServices({});
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_RankPanelRefill)->Unit(benchmark::kMicrosecond);

void BM_ModePageFrameStep(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    PadDataManager::DisposAll();
    Ref<engine::GameObject> root = PanelRoot();
    auto* page = root ? dynamic_cast<PVP_1V1*>(root->GetComponent<Pad_Pvp>()->PVP_1V1.get()) : nullptr;
    if (!page) {
        state.SkipWithError("the panel template has no 1v1 page");
        return;
    }
    TimerManager::Main().SetServerTime(int64_t(1767225600) * 1000);
    // A window an hour long: each step compares the seconds left and rewrites the text once a second.
    page->_actEndTime = 1767225600 + 3600;
    for (auto _ : state) {
        page->Update();
        benchmark::DoNotOptimize(page->_actEndTime);
    }
    engine::DestroyImmediate(Ref<engine::Object>(root));
    PadDataManager::DisposAll();
}
BENCHMARK(BM_ModePageFrameStep)->Unit(benchmark::kNanosecond);

void BM_MatchingWindowFrameStep(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    PadDataManager::DisposAll();
    Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2443,3,\n2429,10,\n2430,3,\n");
    auto t = engine::Template::Load(Source("src/ui/tips/ui/ToolTipsManager.json"));
    Ref<engine::GameObject> root = t ? t->Instantiate() : Ref<engine::GameObject>();
    Ref<UIToolTipManager> tips = root ? root->GetComponent<UIToolTipManager>() : Ref<UIToolTipManager>();
    auto* mate = tips ? dynamic_cast<ToolPvpMate*>(tips->ToolPvpMate.get()) : nullptr;
    if (!mate) {
        state.SkipWithError("the tips template has no matching window");
        return;
    }
    // Counting a sign-up already sent: each step adds the frame's time and rewrites the count.
    mate->ShowTimeCount(true, 1, {}, {}, 10, 1, 3, {}, false);
    for (auto _ : state) {
        mate->Update();
        benchmark::DoNotOptimize(mate->_countTime);
    }
    engine::DestroyImmediate(Ref<engine::Object>(root));
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_MatchingWindowFrameStep)->Unit(benchmark::kNanosecond);

void BM_BattlePageFrameStep(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2427,5,\n2428,15,\n");
    // The page ships as a node of the instance guide's template.
    auto t = engine::Template::Load(Source("src/features/instance/guide/ui/Pad_CopyGuide.json"));
    Ref<engine::GameObject> root = t ? t->Instantiate() : Ref<engine::GameObject>();
    Ref<GS_PVP1V1> page = root ? root->GetComponentInChildren<GS_PVP1V1>(true) : Ref<GS_PVP1V1>();
    if (!page) {
        state.SkipWithError("no 1v1 battle page template");
        return;
    }
    TimerManager::Main().SetServerTime(int64_t(1767225600) * 1000);
    page->Show(true, 1767225600 + 3600);
    // The end countdown's banner rewrites its text every step; it never runs out here.
    page->SetCountDown(GS_PVP1V1::kEndHorn, nullptr);
    for (auto _ : state) {
        page->_hornTime = 10.f;
        page->Update();
        benchmark::DoNotOptimize(page->_timeOffset);
    }
    engine::DestroyImmediate(Ref<engine::Object>(root));
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_BattlePageFrameStep)->Unit(benchmark::kNanosecond);

// The guide template's node of a page type, from a fresh host.
template <class Page>
Ref<Page> GuidePage(Ref<engine::GameObject>& root) {
    auto t = engine::Template::Load(Source("src/features/instance/guide/ui/Pad_CopyGuide.json"));
    root = t ? t->Instantiate() : Ref<engine::GameObject>();
    return root ? root->GetComponentInChildren<Page>(true) : Ref<Page>();
}

void BM_MultiplayerPageFrameStep(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    Ref<engine::GameObject> root;
    Ref<GS_PvpMultiplayer> page = GuidePage<GS_PvpMultiplayer>(root);
    if (!page) {
        state.SkipWithError("no multi-player battle page template");
        return;
    }
    TimerManager::Main().SetServerTime(int64_t(1767225600) * 1000);
    page->_endTime = 1767225600 + 180;
    // Every step is a new second: the clock's label is rewritten each time.
    for (auto _ : state) {
        page->isCounting = true;
        page->cacheTime = 0;
        page->ClockStep(2.f);
        benchmark::DoNotOptimize(page->cacheTime);
    }
    engine::DestroyImmediate(Ref<engine::Object>(root));
}
BENCHMARK(BM_MultiplayerPageFrameStep)->Unit(benchmark::kNanosecond);

void BM_CampWarGuideFrameStep(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    Ref<engine::GameObject> root;
    Ref<FightGuide> guide = GuidePage<FightGuide>(root);
    if (!guide || !guide->LeftContainer1) {
        state.SkipWithError("no camp war guide template");
        return;
    }
    TimerManager::Main().SetServerTime(int64_t(1767225600) * 1000);
    guide->_endTime = int64_t(1767225600 + 3600) * 1000;
    // The time is written every frame; the left part keeps sliding (it never reaches its end).
    for (auto _ : state) {
        guide->leftState = FightGuide::kSlidingIn;
        guide->LeftContainer1->transform()->SetLocalPosition({FightGuide::kLeftOut, 0, 0});
        guide->Update();
        benchmark::DoNotOptimize(guide->leftState);
    }
    engine::DestroyImmediate(Ref<engine::Object>(root));
}
BENCHMARK(BM_CampWarGuideFrameStep)->Unit(benchmark::kNanosecond);

}  // namespace

