/*
 * Lets a test feed server messages to the task data and read back everything it does in response.
 * SetUp replaces the process-wide hooks for sending, texts, links and game state with lambdas that
 * write to the fixture's vectors or read its plain members. A test then stores rows, calls Data(),
 * moves the clock with Millis and compares the vectors. As the lambdas capture the fixture,
 * TearDown has to take the hooks out again before the fixture is destroyed.
 */
#pragma once
// A fresh task data object over stored tables, with the UI messages it posts, the requests it
// sends and what it hands the auto-play recorded; the virtual clock drives its timers.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config_tables/TableFixture.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_false_task.h"
#include "config/tables/T_base_game_task.h"
#include "engine/object/RuntimeFixture.h"
#include "features/task/MissionData.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace tasktest {

using Bytes = std::vector<uint8_t>;

// The task data's UI messages: the id and, for the partial track rebuild, its flags; for the
// elf-predict panel its show flag; for the collect bar its action.
class UiRecorder : public CorvEventFrame::KrellBase {
public:
    // The same list is used to register and to unregister, so the two cannot drift apart. A test
    // that counts another id needs it added here first, or its count stays 0.
    static constexpr uint16_t kIds[] = {39008, 39043, 39286, 39288, 39134, 39136, 39137, 39144, 39196, 39204,
                                        39206, 39268, 39269, 39272, 39974, 40253};
    UiRecorder() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~UiRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        ids.push_back(msg.msgId);
        // The casts are unchecked: the template arguments have to match the type the sender posts
        // under that id, or the read is undefined. One entry is added for each 39137, so flags has
        // as many entries as Count(39137) since the last Clear.
        if (msg.msgId == 39137) flags.push_back(static_cast<MsgParams<bool, uint32_t>&>(msg).DataTwo());
        if (msg.msgId == 39043)
            predictPanel.push_back(
                static_cast<MsgParams<bool, bool, std::function<void()>, PadConst::OpenUiType>&>(msg).Data());
        if (msg.msgId == 39144) {
            auto& bar = static_cast<MsgParams<float, std::string, std::function<void()>, std::string>&>(msg);
            // The callback is stored and not run, so a test decides when the bar's action happens.
            barActions.push_back(bar.DataThree());
        }
    }
    int Count(uint16_t id) const { return int(std::count(ids.begin(), ids.end(), id)); }
    void Clear() { ids.clear(), flags.clear(), predictPanel.clear(), barActions.clear(); }

    std::vector<uint16_t> ids;
    std::vector<uint32_t> flags;
    std::vector<bool> predictPanel;
    std::vector<std::function<void()>> barActions;
};

class TaskFixture : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        // The base sets up the table store first, since the data object made later reads its rows
        // from there.
        StoredTables::SetUp();
        PadDataManager::DisposAll();
        Tavik::Util::FrameTimerHeap::Reset();
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // The send handler is saved and later put back, unlike the other hooks, which TearDown
        // sets to null.
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // The message is only borrowed for the call, so its bytes are copied now, together
            // with its short type name.
            const std::string s = m.SerializeAsString();
            sent.emplace_back(m.GetDescriptor()->name(), Bytes(s.begin(), s.end()));
        };
        // Texts come out as "group.key", so expected strings do not depend on a language table.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        MissionLinks::OnKillMon = [this](int32_t n) { kills.push_back(n); };
        MissionLinks::OnKillCollect = [this](int32_t id, int32_t n) { collects.emplace_back(id, n); };
        // The member is read at each call, so a test may change bigMap, level or counters halfway
        // through and the next query sees it.
        MissionLinks::OnBigMap = [this] { return bigMap; };
        MissionLinks::QuitMap = [this] { ++quitMaps; };
        MissionLinks::RoleLevelAndLoginDays = [this] { return std::pair<int32_t, int32_t>{level, loginDays}; };
        MissionLinks::DailyProgress = [this](int32_t kind) {
            // A kind with no entry reads as 0, and find keeps the query from adding one to the
            // map.
            const auto it = counters.find(kind);
            return it == counters.end() ? 0 : it->second;
        };
        MissionLinks::DoDailyMission = [this](const T_base_daily_task& row, bool wait) {
            dailyActs.emplace_back(row.DAILY_TASK_ID, wait);
        };
        MissionLinks::RunFollowUp = [this](int32_t id) { followUps.push_back(id); };
        PadHost::Linkfun = [this](const std::string& l, PadConst::OpenUiType) { links.push_back(l); };
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        MissionLinks::QuitMap = nullptr;
        MissionLinks::OnKillMon = nullptr;
        MissionLinks::OnKillCollect = nullptr;
        MissionLinks::OnBigMap = nullptr;
        MissionLinks::RoleLevelAndLoginDays = nullptr;
        MissionLinks::DailyProgress = nullptr;
        MissionLinks::DoDailyMission = nullptr;
        MissionLinks::RunFollowUp = nullptr;
        PadHost::Linkfun = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        // Timers go before the data object and the tables, so no callback is left that could run
        // on objects already disposed of.
        Tavik::Util::FrameTimerHeap::Reset();
        PadDataManager::DisposAll();
        StoredTables::TearDown();
    }
    // Looks the instance up on every call, so after a DisposAll the test reaches the remade
    // object.
    static MissionData& Data() { return MissionData::Instance(); }
    // Rows are comma-separated in the column order below, each ending in a newline; an empty field
    // leaves that column blank.
    static void GameTasks(const std::string& rows) {
        config_tables_test::Store<T_base_game_task>(
            "GameTaskContainer",
            "GAME_TASK_ID,BEFORE_TASK_ID,TYPE,FUN_TYPE,TARGET_INFO,FINISH_NPC_ID,TARGET_NPC_ID,REWARD_INFO,TASK_SORT,NAME\n" + rows);
    }
    static void DailyTasks(const std::string& rows) {
        config_tables_test::Store<T_base_daily_task>(
            "DailyTaskContainer",
            "DAILY_TASK_ID,NAME,TYPE,FUN_TYPE,NEXT_TASK_ID,TARGET_INFO,FINISH_NPC_ID,TARGET_NPC_ID,AUTO_FLAG,TASK_SORT\n" + rows);
    }
    static void Constants(const std::string& rows) {
        config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n" + rows);
    }
    // Advances the virtual clock and runs the timers due.
    void Millis(int ms) {
        // Time moves in whole frames of 10 ms, so 1990 gives 199 frames and anything under 10
        // gives none. The timers run once, after the last frame, and so see the final time and not
        // the steps between.
        rt.Frames(ms / 10, 0.01f);
        Tavik::Util::FrameTimerHeap::Tick();
        TimerManager::Main().update();
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> out;
        for (const auto& [name, bytes] : sent) out.push_back(name);
        return out;
    }

    // Declared first, so the runtime exists before the recorder and the other members and outlives
    // them.
    engine::testing::RuntimeFixture rt;
    UiRecorder ui;
    std::vector<std::pair<std::string, Bytes>> sent;
    std::vector<int32_t> kills, followUps;
    std::vector<std::pair<int32_t, int32_t>> collects;
    std::vector<std::pair<int32_t, bool>> dailyActs;
    std::vector<std::string> links;
    std::map<int32_t, int32_t> counters;
    bool bigMap = false;
    int quitMaps = 0;
    // What the role hook answers unless a test sets something else.
    int32_t level = 30, loginDays = 1;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

}  // namespace tasktest
