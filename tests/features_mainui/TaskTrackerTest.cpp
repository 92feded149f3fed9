// The main screen's task track on its template: the entries the mission data gives, their
// reuse from one refresh to the next, their texts, their order and the auto-run of their
// links, and the left tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_guild_task.h"
#include "config/tables/T_base_maintasktime.h"
#include "config/tables/T_base_scene_monster.h"
#include "config_tables/TableFixture.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "common/TimerManager.h"
#include "engine/template/Template.h"
#include "features/guild/ClanData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features_mainui/MainGuiTemplate.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/task/screens/missionTemplate.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild_task.pb.h"
#include "protocol/proto/task.pb.h"
#include "ui/PadDataManager.h"
#include "common/UtilityTools.h"
#include "hotfix/FillSlot.h"
#include "uikit/UICamera.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"
#include "world/ai/AImgr.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world_ai/FakeAIWorld.h"
#include "ui/links/UrlTrigger.h"

namespace {

using OT = PadConst::OpenUiType;
constexpr const char* kLinkSlot = "__UrlTrigger__Linkfun_String_Action_OpenUiType_Boolean__Delegate";

PlayerTaskData Task(int32_t id, int32_t type, std::string track = "") {
    PlayerTaskData t;
    t.TaskID = id;
    t.Type = type;
    t.CurrentTrack = std::move(track);
    return t;
}

class TaskTracker : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        if (!std::getenv("CORV_SOURCE_DIR")) GTEST_SKIP() << "no source folder";
        StoredTables::SetUp();
        PadDataManager::DisposAll();
        dir_ = std::filesystem::temp_directory_path() / ("features_mainui_task_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        savedData_ = engine::paths::DataFolder();
        engine::paths::SetDataFolder(dir_);
        role.level = 30;
        PlayerManager::characterInfo = &role;
        MissionData& data = MissionData::Instance();
        data = MissionData();
        GameDataManager::clanData = std::make_shared<ClanData>();
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            if (g == "taskpanel" && k == "mismaxlv") return std::string("[Lv%s]");
            if (g == "missiondata" && k == "dayruntask") return std::string("done {0}");
            if (g == "missionmiantime" && k == "titlename") return std::string("[FFCC26]{0}[-]");
            return std::string(g) + "." + std::string(k);
        });
        MissionLinks::RoleLevelAndLoginDays = [this] { return std::pair<int32_t, int32_t>{int32_t(role.level), 1}; };
        PadHost::Linkfun = [this](const std::string& l, OT) { links.push_back(l); };
        // The entries' labels run their links through their text-link triggers.
        ASSERT_TRUE((hotfix::FillSlot<bool(void*, std::string, std::function<void()>, OT)>(
            kLinkSlot, [this](void*, std::string url, std::function<void()>, OT) {
                links.push_back(url);
                return true;
            })));
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) { sent.push_back(m.GetTypeName()); };
        GameTasks("1001,1,1,0,,name_main,0\n"
                  "1002,1,1,0,,name_main2,0\n"
                  "2001,2,1,0,,name_b1,0\n"
                  "2002,2,1,0,,name_b2,0\n"
                  "2003,2,1,0,,name_b3,0\n"
                  "6001,6,20,0,,name_t,0\n");
    }
    void TearDown() override {
        if (!std::getenv("CORV_SOURCE_DIR")) return;
        if (go_) engine::DestroyImmediate(engine::Ref<engine::Object>(go_));
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        hotfix::ClearSlot(kLinkSlot);
        MissionData::Instance() = MissionData();
        MissionLinks::RoleLevelAndLoginDays = nullptr;
        GameDataManager::clanData.reset();
        common::GameTexts::SetLanguage(nullptr);
        PlayerManager::characterInfo = nullptr;
        Pad_MainGUI::SetInstance(nullptr);
        PadHost::Reset();
        engine::paths::SetDataFolder(savedData_);
        std::filesystem::remove_all(dir_);
        StoredTables::TearDown();
    }
    void GameTasks(const std::string& rows) {
        config_tables_test::Store<T_base_game_task>("GameTaskContainer",
                                                    "GAME_TASK_ID,TYPE,FUN_TYPE,LEVEL,TARGET_INFO,NAME,CHANGE_TYPE\n" + rows);
    }
    Pad_MainGUI* Load() {
        go_ = InstantiateMainGui();
        if (!go_) return nullptr;
        rt.Frames(1);
        return go_->GetComponent<Pad_MainGUI>().get();
    }
    // The entries under the table in child order (the fixed main entry first).
    std::vector<engine::Ref<missionTemplate>> Entries() const {
        std::vector<engine::Ref<missionTemplate>> out;
        for (engine::Transform* c : gui->BranchStoryList->children())
            if (auto e = c->gameObject()->GetComponent<missionTemplate>()) out.push_back(e);
        return out;
    }
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> out;
        for (const auto& e : Entries())
            if (e->gameObject()->activeSelf() && !e->IsMainTask) out.push_back(e->desc->text());
        return out;
    }
    // A finger's tap on the entry's text, as the label's listener takes it.
    void Tap(const engine::Ref<missionTemplate>& e) {
        // A new entry starts (and listens) on its first frame.
        if (!UIEventListener::Get(e->desc->gameObject())->onClick) rt.Frames(1);
        ASSERT_TRUE(UIEventListener::Get(e->desc->gameObject())->onClick) << "the entry's text takes no tap";
        // What the touch dispatch hands the tapped label: every receiver and handler on it.
        UICamera::Notify(engine::Ref<engine::GameObject>(e->desc->gameObject()), UICamera::Event::Click);
    }
    // Guild task 11 accepted, 3 of 10 done.
    static std::shared_ptr<Com::Message::GuildTaskMsg> GuildTask11() {
        auto t = std::make_shared<Com::Message::GuildTaskMsg>();
        t->set_guildtaskid(11);
        t->set_state(1);
        t->set_trackinfo("a,10,3");
        return t;
    }
    std::string MainText() const { return Entries().front()->desc->text(); }
    // The shown entries in the order the table lays them out.
    std::vector<engine::Ref<missionTemplate>> Sorted() {
        std::vector<engine::Ref<missionTemplate>> shown;
        for (const auto& e : Entries())
            if (e->gameObject()->activeSelf()) shown.push_back(e);
        std::stable_sort(shown.begin(), shown.end(), [this](const auto& a, const auto& b) {
            return gui->SortFunc(a->transform().get(), b->transform().get()) < 0;
        });
        return shown;
    }

    engine::testing::RuntimeFixture rt;
    LoadConfigManager manager_;
    RoleInfo role;
    Pad_MainGUI* gui = nullptr;
    std::vector<std::string> links, sent;
    engine::Ref<engine::GameObject> go_;
    std::filesystem::path dir_, savedData_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

TEST_F(TaskTracker, EntriesAreMadeReusedAndHiddenByWhatTheyShow) {
    gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->BranchStoryList && gui->_missionTemplate && gui->_taskList);
    MissionData& data = MissionData::Instance();
    data.mPlayerTask.push_back(Task(1001, 1));
    data.mPlayerTask.push_back(Task(2001, 2));
    data.mPlayerTask.push_back(Task(2002, 2));
    gui->SetTaskData(false, 4095);
    std::vector<engine::Ref<missionTemplate>> entries = Entries();
    ASSERT_EQ(entries.size(), 3u);  // the main entry and two new ones
    EXPECT_EQ(entries[1]->gameObject()->name(), "mission");
    EXPECT_EQ(entries[1]->gameObject()->layer(), 23);
    EXPECT_NE(MainText().find("MissionName.name_main"), std::string::npos) << MainText();
    EXPECT_NE(MainText().find("tasktitle.maintask"), std::string::npos);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"tasktitle.extensiontask[FFFFFF]MissionName.name_b1[-]\n      ",
                                                       "tasktitle.extensiontask[FFFFFF]MissionName.name_b2[-]\n      "}));

    // Flags 0: every entry is claimed again by its record, nothing is refilled or lost.
    entries[1]->desc->SetText("kept");
    gui->SetTaskData(false, 0);
    EXPECT_EQ(Entries().size(), 3u);
    EXPECT_EQ(entries[1]->desc->text(), "kept");

    // One branch task fewer: its entry is hidden, kept for later, and the other keeps its widget.
    data.mPlayerTask.remove_if([](const PlayerTaskData& t) { return t.TaskID == 2001; });
    gui->SetTaskData(false, Pad_MainGUI::Change_zhiXianTask);
    EXPECT_EQ(Entries().size(), 3u);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"tasktitle.extensiontask[FFFFFF]MissionName.name_b2[-]\n      "}));
}

TEST_F(TaskTracker, MainEntryShowsTheLastMainTaskOrTheNextTasksLevel) {
    gui = Load();
    ASSERT_NE(gui, nullptr);
    MissionData& data = MissionData::Instance();
    data.mPlayerTask.push_back(Task(1001, 1));
    data.mPlayerTask.push_back(Task(1002, 1));
    gui->SetTaskData(false, 4095);
    EXPECT_NE(MainText().find("name_main2"), std::string::npos) << MainText();
    EXPECT_EQ(gui->MainTask()->TaskID, 1002);

    // No main task: the next one's title with its level texts, no dot; the main entry comes
    // second after the top entry.
    data.mPlayerTask.clear();
    data.mPlayerTask.push_back(Task(2001, 2));
    data.GameTaskID = 1001;
    GameTasks("1001,1,1,40,,name_main,0\n2001,2,1,0,,name_b1,0\n");
    gui->SetTaskData(false, 4095);
    EXPECT_EQ(MainText(), "[FFCC26]tasktitle.maintask[-][FFFFFF]MissionName.name_main[-]\n[Lv40]taskpanel.mismaxlv_40");
    EXPECT_FALSE(Entries().front()->Dian->gameObject()->activeSelf());
    ASSERT_TRUE(gui->IsMainTaskLimitLevel());
    const auto order = Sorted();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_FALSE(order[0]->IsMainTask);
    EXPECT_TRUE(order[1]->IsMainTask);
}

TEST_F(TaskTracker, AcceptableEntriesCarryTheirLinksAndTheWeeklyRunLimit) {
    config_tables_test::Store<T_base_daily_task>("DailyTaskContainer",
                                                 "DAILY_TASK_ID,NAME,TYPE,FUN_TYPE\n301,d1,11,1\n302,d2,3,1\n303,d3,8,1\n");
    gui = Load();
    ASSERT_NE(gui, nullptr);
    MissionData& data = MissionData::Instance();
    for (int id : {301, 302, 303}) {
        auto m = std::make_shared<Com::Message::PlayerAcceptTaskMsg>();
        m->set_taskid(id);
        m->set_type(3);
        data.mAcceptTask.push_back(m);
    }
    config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n1485,2,\n");
    role.weekRunDayTask = 2;
    gui->SetTaskData(false, 4095);
    const std::vector<std::string> texts = ShownTexts();
    // Kind 3 gets no entry; the weekly run has used its days: only the count, no link.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("[e0efff]done 2"), std::string::npos) << texts[0];
    EXPECT_EQ(texts[0].find("url="), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("[e0efff][url=AutoMis_303_1][/url][-]taskpanel.accept"), std::string::npos) << texts[1];
}

TEST_F(TaskTracker, ADoneTransferGoalIsHandedInOnEveryRefresh) {
    gui = Load();
    ASSERT_NE(gui, nullptr);
    MissionData::Instance().mPlayerTask.push_back(Task(6001, 6, "1,2,5,5;1,2,3,4"));
    gui->SetTaskData(false, 4095);
    gui->SetTaskData(false, Pad_MainGUI::Change_zhuanZhiTask);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Com.Message.C_SUBMIT_TASK"), 2);
    EXPECT_TRUE(Sorted()[0]->IsZhuanZhiTask || Sorted()[1]->IsZhuanZhiTask);
}

TEST_F(TaskTracker, SortOrderTable) {
    gui = Load();
    ASSERT_NE(gui, nullptr);
    MissionData& data = MissionData::Instance();
    data.mPlayerTask.push_back(Task(1001, 1));
    // Equal keys but the id: the smaller id first; a newer accept time first.
    PlayerTaskData b3 = Task(2003, 2), b2 = Task(2002, 2), b1 = Task(2001, 2);
    b1.AcceptTime = 5;
    data.mPlayerTask.push_back(b3);
    data.mPlayerTask.push_back(b2);
    data.mPlayerTask.push_back(b1);
    gui->ExtTaskList[7] = Pad_MainGUI::ExtTaskShow{"ext", "[url=openui_x][/url]", ""};
    gui->SetTaskData(false, 4095);
    std::vector<std::string> order;
    for (const auto& e : Sorted()) order.push_back(e->IsMainTask ? "main" : e->GetTaskData() ? std::to_string(e->GetTaskData()->TaskID) : "none");
    EXPECT_EQ(order, (std::vector<std::string>{"main", "none", "2001", "2002", "2003"}));
}

TEST_F(TaskTracker, DoZhiXianTaskRunsEveryShownEntrysLinkInChildOrder) {
    gui = Load();
    ASSERT_NE(gui, nullptr);
    MissionData& data = MissionData::Instance();
    data.mPlayerTask.push_back(Task(1001, 1));
    data.mPlayerTask.push_back(Task(2001, 2));
    data.mPlayerTask.push_back(Task(2002, 2));
    gui->SetTaskData(false, 4095);
    const auto entries = Entries();
    entries[0]->desc->SetText("[url=MoveToNpc_1]a[/url]");
    entries[1]->desc->SetText("[url=MoveToNpc_2]b[/url]");
    entries[2]->desc->SetText("[url=MoveToNpc_3]c[/url]");
    gui->DoZhiXianTask();
    EXPECT_EQ(links, (std::vector<std::string>{"MoveToNpc_1", "MoveToNpc_2", "MoveToNpc_3"}));
}

// The auto-run goes through each entry label's own text-link trigger: a script that replaces the
// trigger's run replaces it for the main entry and for the branch entries alike.
TEST_F(TaskTracker, TheAutoRunGoesThroughTheLabelsTextLinkTrigger) {
    gui = Load();
    ASSERT_NE(gui, nullptr);
    MissionData& data = MissionData::Instance();
    data.mPlayerTask.push_back(Task(1001, 1));
    data.mPlayerTask.push_back(Task(2001, 2));
    gui->SetTaskData(false, 4095);
    const auto entries = Entries();
    ASSERT_GE(entries.size(), 2u);
    entries[0]->desc->SetText("[url=MoveToNpc_1]a[/url]");
    entries[1]->desc->SetText("[url=MoveToNpc_2]b[/url]");
    constexpr const char* kExecuteSlot = "__UrlTrigger__Execute_Void__Delegate";
    std::vector<std::string> ran;
    ASSERT_TRUE((hotfix::FillSlot<void(void*)>(kExecuteSlot, [&ran](void* self) {
        auto* trigger = static_cast<engine::Component*>(self);
        ran.push_back(trigger->owner()->transform()->parent()->gameObject()->name());
    })));
    gui->DoMainTask();
    gui->DoZhiXianTask();
    hotfix::ClearSlot(kExecuteSlot);
    EXPECT_TRUE(links.empty()) << "the replaced trigger runs no link of its own";
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_EQ(ran[0], "mainmission");
    EXPECT_EQ(ran[1], "mainmission");
    EXPECT_EQ(ran[2], entries[1]->gameObject()->name());
}

// An entry whose text holds two links runs the one under the last touch point, as its label's
// text link would; away from every link, the first.
TEST_F(TaskTracker, TheAutoRunTakesTheLinkUnderTheLastTouchElseTheFirst) {
    gui = Load();
    ASSERT_NE(gui, nullptr);
    MissionData::Instance().mPlayerTask.push_back(Task(2001, 2));
    gui->SetTaskData(false, 4095);
    const auto entries = Entries();
    ASSERT_FALSE(entries.empty());
    const engine::Ref<UILabel> desc = entries[0]->desc;
    ASSERT_TRUE(desc);
    desc->SetText("[url=MoveToNpc_1]aaaaaa[/url] [url=MoveToNpc_2]bbbbbb[/url]");
    // A point of the label on the second link.
    const auto c = desc->worldCorners();
    std::optional<engine::Vector3> onSecond;
    for (int i = 0; i <= 200 && !onSecond; ++i) {
        const engine::Vector3 p = c[0] + (c[2] - c[0]) * (float(i) / 200.0f);
        for (float y : {0.25f, 0.5f, 0.75f}) {
            const engine::Vector3 q{p.x, c[0].y + (c[2].y - c[0].y) * y, p.z};
            if (desc->GetUrlAtPosition(q) == "MoveToNpc_2") {
                onSecond = q;
                break;
            }
        }
    }
    ASSERT_TRUE(onSecond) << "no point of the label lies on its second link";
    const auto saved = UICamera::lastHit;
    // The auto-run and a finger's tap on the label's text read the same touch point.
    UICamera::lastHit.point = *onSecond;
    gui->DoZhiXianTask();
    Tap(entries[0]);
    UICamera::lastHit.point = c[0] + engine::Vector3{-500, -500, 0};
    gui->DoZhiXianTask();
    Tap(entries[0]);
    UICamera::lastHit = saved;
    EXPECT_EQ(links, (std::vector<std::string>{"MoveToNpc_2", "MoveToNpc_2", "MoveToNpc_1", "MoveToNpc_1"}));
}

// The left area's page toggles an instance asks for: the listed ones in their place, the rest moved
// out; an empty list brings back the first two only.
TEST_F(TaskTracker, TheLeftToggleListMovesTheUnlistedOut) {
    gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_GE(gui->CopyMapTogObj.size(), 3u);
    auto shown = [this] {
        std::vector<size_t> out;
        for (size_t i = 0; i < gui->CopyMapTogObj.size(); ++i)
            if (gui->CopyMapTogObj[i] && !UtilityTools::isMoveOutOrInActive(gui->CopyMapTogObj[i])) out.push_back(i);
        return out;
    };
    for (const auto& t : gui->CopyMapTogObj) ASSERT_TRUE(t && t->activeInHierarchy());
    gui->SetLeftToggleShow({2});
    EXPECT_EQ(shown(), std::vector<size_t>{2});
    gui->SetLeftToggleShow({0, 2, 99});
    EXPECT_EQ(shown(), (std::vector<size_t>{0, 2}));
    gui->SetLeftToggleShow({});
    EXPECT_EQ(shown(), (std::vector<size_t>{0, 1}));
}

TEST_F(TaskTracker, TabSecondTapsAndTheArrow) {
    gui = Load();
    ASSERT_NE(gui, nullptr);
    Pad_MainGUI::_currnTaskOrTeamIndex = 0;
    // The task tab starts selected with no tap counted: the first tap opens nothing, the second
    // and every later one the task panel.
    gui->OnClickTaskTog();
    EXPECT_TRUE(links.empty());
    gui->OnClickTaskTog();
    EXPECT_EQ(links, (std::vector<std::string>{"openui_task"}));
    gui->OnClickTaskTog();
    EXPECT_EQ(links, (std::vector<std::string>{"openui_task", "openui_task"}));
    links.clear();
    gui->SelectLeftTab("TeamToggle");
    EXPECT_FALSE(gui->TaskInfo->activeSelf());
    gui->SelectLeftTab("TaskToggle");
    EXPECT_TRUE(gui->TaskInfo->activeSelf());
    gui->OnClickTaskTog();
    EXPECT_TRUE(links.empty());  // the team tab reset the count
    gui->SelectLeftTab("BattleTipsToggle");
    EXPECT_FALSE(gui->TaskInfo->activeSelf());
    EXPECT_FALSE(gui->TeamInfo->activeSelf());

    gui->OnClickLeftArrow();
    rt.Frames(10);
    EXPECT_FLOAT_EQ(gui->LeftInfon->transform()->localPosition().x, -405);
    EXPECT_EQ(gui->ArrowSpr->flip(), UIBasicSprite::Flip::Horizontally);
    gui->OnClickLeftArrow();
    rt.Frames(10);
    EXPECT_FLOAT_EQ(gui->LeftInfon->transform()->localPosition().x, 0);
}

TEST_F(TaskTracker, GuildEntriesShowTheirProgressOrTheirHandIn) {
    config_tables_test::Store<T_base_guild_task>("GuildTaskContainer", "TASK_ID,LINK\n11,MoveToNpc_9\n");
    gui = Load();
    ASSERT_NE(gui, nullptr);
    auto own = GuildTask11();
    auto shared = std::make_shared<Com::Message::GuildTaskMsg>(*own);
    shared->set_state(2);
    GameDataManager::clanData->myGuildTask.push_back(own);
    GameDataManager::clanData->CurrentAcceptShaerTask = shared;
    gui->SetTaskData(false, 4095);
    const std::vector<std::string> texts = ShownTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "[FFCC26]tasktitle.clantask[-][FFFFFF]tasktitle.clantask11[-]\nmission.mistae_2[url=openui_clan_2_5_2][/url]");
    EXPECT_EQ(texts[1], "[FFCC26]tasktitle.clantask[-][FFFFFF]tasktitle.clantask11[-]\ntaskdesc.clantask11(3/10)");
    // Auto-play runs what each entry's text links: the hand-in's link, nothing for the task in progress
    // (its row's raw link belongs to a tap).
    MissionData::Instance().mPlayerTask.push_back(Task(2001, 2));
    gui->SetTaskData(false, 4095);
    links.clear();
    gui->DoZhiXianTask();
    EXPECT_EQ(std::count(links.begin(), links.end(), "openui_clan_2_5_2"), 1);
    EXPECT_EQ(std::count(links.begin(), links.end(), "MoveToNpc_9"), 0);
    // A tap on the hand-in runs the link of its text; a tap on the task in progress its row's
    // link through the guild link runner, and nothing else.
    std::vector<std::string> guildRuns;
    MissionLinks::StartGuildLinkfun = [&guildRuns](const std::string& l, const T_base_guild_task* row,
                                                   const Com::Message::GuildTaskMsg* msg) {
        guildRuns.push_back(l + "/" + std::to_string(row ? row->TASK_ID : 0) + "/" + std::to_string(msg ? msg->state() : 0));
    };
    for (const auto& e : Entries()) {
        if (!e->gameObject()->activeSelf() || e->desc->text().find("clantask11") == std::string::npos) continue;
        links.clear();
        guildRuns.clear();
        Tap(e);
        if (e->desc->text().find("mistae_2") != std::string::npos) {
            EXPECT_EQ(links, (std::vector<std::string>{"openui_clan_2_5_2"}));
            EXPECT_TRUE(guildRuns.empty());
        } else {
            EXPECT_TRUE(links.empty());
            EXPECT_EQ(guildRuns, (std::vector<std::string>{"MoveToNpc_9/11/1"}));
        }
    }
    MissionLinks::StartGuildLinkfun = nullptr;
}

// A tap on a guild task's entry arms the fly-shoe a second later with the task as the link ran;
// the track redraws with a fresh record in between (here the server's answer that the task is
// done), and the icon's tap still transfers to the task's monster.
TEST_F(TaskTracker, TheFlyShoeOfAGuildEntryOutlivesTheTracksRedraw) {
    config_tables_test::Store<T_base_guild_task>(
        "GuildTaskContainer", "TASK_ID,LINK,FLYING_SHOES\n11,[url=killmon_0_7001_10][u]go[-][/url],1\n");
    config_tables_test::Store<T_base_scene_monster>("SceneMonsterContainer",
                                                    "SCENE_MONSTER_ID,SCENE_ID,POS\n7001,2,\"9000,0\"\n");
    // The main player, its auto-play running (the guild link's walk keeps it so).
    engine::Ref<engine::GameObject> majorGo = engine::GameObject::Create("Major");
    BaseController* major = majorGo->AddComponent<BaseController>().get();
    major->ObType = eObjectType::MajorCharacter;
    major->MainObject = majorGo;
    major->CacheTrans = majorGo->transform();
    major->InitComponents();
    major->components->aiMgr = std::make_unique<AImgr>(major);
    major->IsInitial = true;
    FakeWorld world;
    world.major = major;
    AImgr::World = &world;
    role.viplvl = 3;  // transfers for free
    MissionLinks::StartGuildLinkfun = [](const std::string& l, const T_base_guild_task* row,
                                         const Com::Message::GuildTaskMsg* msg) { UrlTrigger::StartGuildLinkfun(l, row, msg); };
    gui = Load();
    ASSERT_NE(gui, nullptr);
    auto own = GuildTask11();
    GameDataManager::clanData->myGuildTask.push_back(own);
    gui->SetTaskData(false, 4095);
    engine::Ref<missionTemplate> entry;
    for (const auto& e : Entries())
        if (e->gameObject()->activeSelf() && e->IsGuildTask) entry = e;
    ASSERT_TRUE(entry);
    Tap(entry);
    AImgr::MajorAI()->Run();
    // The server's answer: the task's goal is reached; the track redraws the entry from it.
    auto done = std::make_shared<Com::Message::GuildTaskMsg>(*own);
    done->set_state(2);
    GameDataManager::clanData->myGuildTask = {done};
    own.reset();
    gui->SetTaskData(false, 4095);
    rt.clock().AdvanceReal(1.1);
    TimerManager::Main().update();
    ASSERT_TRUE(gui->TransferIcon);
    EXPECT_TRUE(gui->TransferIcon->activeSelf()) << "auto-play runs: the icon shows";
    sent.clear();
    const auto listener = UIEventListener::Get(gui->TransferIcon);
    ASSERT_TRUE(listener->onClick);
    listener->onClick(gui->TransferIcon);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Com.Message.C_MAP_TRANSFER"), 1)
        << "the transfer goes for the task as the link ran";
    MissionLinks::StartGuildLinkfun = nullptr;
    AImgr::World = nullptr;
    engine::DestroyImmediate(engine::Ref<engine::Object>(majorGo));
}

TEST_F(TaskTracker, TheBranchQueryReadsTheTracksBranchListAsLastRefreshed) {
    gui = Load();
    ASSERT_NE(gui, nullptr);
    MissionData& data = MissionData::Instance();
    data.mPlayerTask.push_back(Task(2001, 2, "5,2"));
    EXPECT_FALSE(gui->CheckCurrentZhiXianTask()) << "the track has not listed the branch yet";
    gui->SetTaskData(false, 4095);
    EXPECT_TRUE(gui->CheckCurrentZhiXianTask()) << "field 2 below field 1";
    data.mPlayerTask.front().CurrentTrack = "5,5";
    EXPECT_FALSE(gui->CheckCurrentZhiXianTask());
    data.mPlayerTask.front().CurrentTrack = "5,2";
    data.mPlayerTask.clear();
    EXPECT_FALSE(gui->CheckCurrentZhiXianTask()) << "a dropped record is not read";
}

TEST_F(TaskTracker, ATimedOfferNamesItselfFromTheMissionNames) {
    engine::Ref<engine::GameObject> row = engine::GameObject::Create("timed");
    engine::Ref<missionTemplate> e = row->AddComponent<missionTemplate>();
    e->desc = row->AddComponent<UILabel>();
    T_base_maintasktime offer;
    offer.NAME = "name_90020";
    offer.TIME = 60;
    e->SetMainTimeInfo(&offer, 1);
    EXPECT_EQ(e->desc->text().rfind("[FFCC26]MissionName.name_90020[-]\n", 0), 0u) << e->desc->text();
    engine::DestroyImmediate(engine::Ref<engine::Object>(row));
}

}  // namespace

TEST_F(TaskTracker, RowsTheOrderTiesStandInTheFillOrderWhateverRowsTheyHadBefore) {
    gui = Load();
    ASSERT_NE(gui, nullptr);
    MissionData& data = MissionData::Instance();
    data.mPlayerTask.push_back(Task(1001, 1));
    // The activity entry comes first and takes the first row.
    gui->ExtTaskList[7] = Pad_MainGUI::ExtTaskShow{"ext", "[url=openui_x][/url]", ""};
    gui->SetTaskData(false, 4095);
    // Then an acceptable task: a new row, after the activity's in the hierarchy.
    auto offer = std::make_shared<Com::Message::PlayerAcceptTaskMsg>();
    offer->set_taskid(2001);
    offer->set_type(2);
    data.mAcceptTask.push_back(offer);
    gui->SetTaskData(false, 4095);
    std::vector<std::string> order;
    for (const auto& e : Sorted()) {
        const std::string text = e->desc->text();
        order.push_back(e->IsMainTask ? "main" : text.find("AutoMis_2001") != std::string::npos ? "accept"
                                              : text.find("openui_x") != std::string::npos     ? "ext"
                                                                                                : text);
    }
    // Both carry no record, so the comparison ties them: the fill order decides.
    EXPECT_EQ(order, (std::vector<std::string>{"main", "accept", "ext"}));
}

TEST_F(TaskTracker, TheGuideTogglePicksTheLeftPageWithItsChangeActions) {
    gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_EQ(gui->CopyMapTogObj.size(), 5u);
    rt.Frames(1);
    const auto toggle = [this](size_t i) { return gui->CopyMapTogObj[i]->GetComponent<UIToggle>(); };
    ASSERT_TRUE(toggle(0) && toggle(2));
    EXPECT_EQ(gui->CopyMapTogObj[2]->name(), "BattleTipsToggle");
    gui->SetLeftGuildBackInfoShow(2);
    EXPECT_TRUE(toggle(2)->value());
    EXPECT_FALSE(toggle(0)->value());
    EXPECT_EQ(Pad_MainGUI::_currnTaskOrTeamIndex, 2);
    EXPECT_FALSE(gui->TaskInfo->activeSelf());
    // Leaving the instance selects the task page again.
    gui->SetLeftGuildBackInfoShow(0);
    EXPECT_TRUE(toggle(0)->value());
    EXPECT_FALSE(toggle(2)->value());
    EXPECT_EQ(Pad_MainGUI::_currnTaskOrTeamIndex, 0);
    EXPECT_TRUE(gui->TaskInfo->activeSelf());
    // An index past the toggles changes nothing.
    gui->SetLeftGuildBackInfoShow(9);
    EXPECT_TRUE(toggle(0)->value());
}

TEST_F(TaskTracker, EachTransferTargetClearsTheKindsTheIconWouldTryFirst) {
    gui = Load();
    ASSERT_NE(gui, nullptr);
    PlayerTaskData task = Task(2001, 2);
    T_base_game_task gameRow;
    T_base_guild_task guildRow;
    Com::Message::GuildTaskMsg guildTask;
    int walks = 0;
    gui->SetMoveToNpcTransferIconState(true, [&walks] { ++walks; }, 5);
    gui->SetMissionTransferIconState(true, &task, &gameRow, nullptr);
    ASSERT_TRUE(gui->_transferPtd);
    EXPECT_NE(gui->_transferPtd.get(), &task) << "a copy: the task lists may let their entry go before the tap";
    EXPECT_EQ(gui->_transferPtd->TaskID, 2001);
    EXPECT_EQ(gui->_transferGameTask, &gameRow);
    EXPECT_FALSE(gui->_transferAction) << "the walk is dropped";
    EXPECT_EQ(gui->_transferNpcId, 5);
    // A guild target after the task: the task's rows go, its record stays.
    guildTask.set_guildtaskid(11);
    gui->SetGuildMissionTransferIconState(true, &guildTask, &guildRow);
    EXPECT_EQ(gui->_transferGameTask, nullptr);
    EXPECT_EQ(gui->_transferDailyTask, nullptr);
    ASSERT_TRUE(gui->_transferPtd);
    EXPECT_EQ(gui->_transferPtd->TaskID, 2001);
    EXPECT_EQ(gui->_transferGuildTask, &guildRow);
    ASSERT_TRUE(gui->_transferGuildPtd);
    EXPECT_NE(gui->_transferGuildPtd.get(), &guildTask) << "a copy: the poster's record may go";
    EXPECT_EQ(gui->_transferGuildPtd->guildtaskid(), 11);
    // A walk after the guild target keeps it (it ranks above the walk) and drops the task.
    gui->SetMoveToNpcTransferIconState(true, [&walks] { ++walks; }, 8);
    EXPECT_EQ(gui->_transferPtd, nullptr);
    EXPECT_EQ(gui->_transferGuildTask, &guildRow);
    EXPECT_TRUE(gui->_transferAction);
    EXPECT_EQ(gui->_transferNpcId, 8);
    // And a task target drops the guild task and the walk.
    gui->SetMissionTransferIconState(false, nullptr, nullptr, nullptr);
    EXPECT_EQ(gui->_transferGuildTask, nullptr);
    EXPECT_FALSE(gui->_transferAction);
    ASSERT_TRUE(gui->_transferGuildPtd);
    EXPECT_EQ(gui->_transferGuildPtd->guildtaskid(), 11);
    EXPECT_EQ(walks, 0);
}
